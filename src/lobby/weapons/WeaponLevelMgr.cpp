/*
 * Builds a row of level steps from one template and lights them from the left. makeLevelBar has to
 * run before updateLevel, which works on the steps that exist and does nothing on an empty row.
 */
#include "lobby/weapons/WeaponLevelMgr.h"

#include "engine/controls/RectTransform.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Objects.h"

namespace vorthane {

void WeaponLevelBarMgr::Turn(bool on) {
    for (auto [name, shown] : {std::pair{"LevelFull", on}, std::pair{"LevelEmpty", !on}})
        if (Object* part = object().findDescendant(name, true); part && part->activeSelf() != shown)
            part->setActive(shown);
}

void WeaponLevelMgr::describe(Fields& fields) {
    fields.resource("stepTemplate", stepTemplate, {".json"});
    fields.field("barCount", barCount);
    fields.field("spacing", spacing);
}

void WeaponLevelMgr::makeLevelBar() {
    // A step may already be gone with its parent, so the handle is tested before destroying.
    for (Handle<Object>& step : levelBar)
        if (step)
            destroy(*step);
    levelBar.clear();
    for (int i = 0; i < barCount; ++i) {
        Object* step = tryInstantiate(stepTemplate, &transform());
        // If the template cannot be made, the row stops at the steps already built.
        if (!step)
            return;
        step->setActive(true);
        if (auto* rect = step->getComponent<RectTransform>()) {
            const glm::vec2 at = rect->anchoredPosition();
            // Offsets count from the template's own position: at a spacing of 42, step 2 sits 84
            // to its right.
            rect->setAnchoredPosition({at.x + float(i) * spacing, at.y});
        } else {
            const glm::vec3 at = step->transform().localPosition();
            step->transform().setLocalPosition({at.x + float(i) * spacing, at.y, 0});
        }
        levelBar.push_back(step->handle());
    }
}

void WeaponLevelMgr::updateLevel(int level) {
    // Level 3 lights indices 0 to 2; a level beyond the row lights every step.
    for (int i = 0; i < int(levelBar.size()); ++i)
        Trun(i, i < level);
}

void WeaponLevelMgr::Trun(int index, bool on) {
    if (index < 0 || index >= int(levelBar.size()) || !levelBar[size_t(index)])
        return;
    if (auto* step = levelBar[size_t(index)]->getComponent<WeaponLevelBarMgr>())
        step->Turn(on);
}

} // namespace vorthane
