/*
 * Clones one dot per counted weapon from a template object and lights the one whose index is
 * selected. The set call rebuilds the row unlit, so setSelectDotActive must follow it.
 */
#include "lobby/menu/WeaponDotMgr.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Objects.h"

namespace vorthane {

void DotMgr::describe(Fields& fields) {
    fields.ref("SelectImage", SelectImage);
}

void DotMgr::setSelectImage(bool on) {
    if (SelectImage)
        SelectImage->setActive(on);
}

void WeaponDotMgr::describe(Fields& fields) {
    fields.ref("Dot", Dot);
}

void WeaponDotMgr::set(int count) {
    for (Handle<DotMgr>& dot : Dots)
        if (dot)
            destroy(dot->object());
    Dots.clear();
    iDotCount = count;
    if (!Dot)
        return;
    // The template stays hidden and serves only as the source of the clones, which are switched on
    // one by one.
    Dot->setActive(false);
    for (int i = 0; i < count; ++i) {
        Object& made = clone(*Dot, &transform());
        made.setActive(true);
        if (auto* dot = made.getComponent<DotMgr>()) {
            dot->setSelectImage(false);
            Dots.push_back(dot->handleAs<DotMgr>());
        }
    }
}

// Lighting one dot turns off the others in the same pass; an index outside the row, such as -1,
// leaves them all unlit.
void WeaponDotMgr::setSelectDotActive(int index) {
    for (size_t i = 0; i < Dots.size(); ++i)
        if (Dots[i])
            Dots[i]->setSelectImage(static_cast<int>(i) == index);
}

} // namespace vorthane
