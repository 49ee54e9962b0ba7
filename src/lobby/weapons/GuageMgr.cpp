/*
 * Builds a three-layer bar from a template and sets each layer's fill from a whole number. Until
 * init has made the bar and looked up its images by name, the image handles are empty and setting
 * a value does nothing, so init has to come first.
 */
#include "lobby/weapons/GuageMgr.h"

#include "engine/controls/ImageView.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "engine/scene/Objects.h"

namespace vorthane {
namespace {

Handle<ImageView> imageNamed(Object& root, std::string_view name) {
    Object* found = root.findDescendant(name, true);
    ImageView* image = found ? found->getComponent<ImageView>() : nullptr;
    return image ? image->handleAs<ImageView>() : Handle<ImageView>();
}

} // namespace

void GuageMgr::describe(Fields& fields) {
    fields.resource("guageTemplate", guageTemplate, {".json"});
}

void GuageMgr::init() {
    // A second call keeps the bar already made, so no copies pile up.
    if (guage)
        return;
    Object* made = tryInstantiate(guageTemplate, &transform());
    if (!made)
        return;
    made->setActive(true);
    guage = made->handle();
    mBlueGuage = imageNamed(*made, "BlueGuage");
    mYellowGuage = imageNamed(*made, "YellowGuage");
    mDarkYellowGuage = imageNamed(*made, "DarkYellowGuage");
}

void GuageMgr::setGuage(int maxLevel, int minLevel, int myLevel) {
    setDarkYellowGuage(maxLevel);
    setYellowGuage(myLevel);
    setBlueGuage(minLevel);
}

// The value is not clamped here: 50 fills the layer (50 * 0.02 = 1.0), 25 fills half.
void GuageMgr::setFill(const Handle<ImageView>& image, int value) {
    if (ImageView* shown = image.get())
        shown->setFillAmount(float(value) * FILL_PER_VALUE);
}

} // namespace vorthane
