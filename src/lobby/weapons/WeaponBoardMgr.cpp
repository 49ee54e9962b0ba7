/*
 * Shows one gun model at a time under this object and passes it a turn on each frame. updateWeapon
 * replaces the model, places it from a table loaded on first use and then refreshes the wait
 * overlay from the gun's saved record. The frame step does not look at the record, so setWaitImage
 * has to be called again when a level-up or repair starts or ends.
 */
#include "lobby/weapons/WeaponBoardMgr.h"

#include <map>

#include "battle/weapons/Weapon.h"
#include "data/GlobalData.h"
#include "data/records/WeaponSaveData.h"
#include "engine/core/Logging.h"
#include "engine/core/Value.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Objects.h"

namespace vorthane {
namespace {

constexpr const char* PLACEMENTS = "Settings/WeaponPreview";

float number(const Value& entry, std::string_view key, float otherwise) {
    const Value* value = entry.find(key);
    return value && value->isNumber() ? float(value->asNumber()) : otherwise;
}

// Keys missing from the entry keep the values passed in. When both are present "scale" wins over
// "factor": "scale": 200 draws at 200 whatever the caller asks, while "factor": 200 with a
// caller's 1.5 gives 300.
WeaponBoardMgr::Placement read(const Value& entry, WeaponBoardMgr::Placement placement) {
    placement.x = number(entry, "x", placement.x);
    placement.y = number(entry, "y", placement.y);
    if (entry.find("scale")) {
        placement.scale = number(entry, "scale", placement.scale);
        placement.byFactor = false;
    } else if (entry.find("factor")) {
        placement.scale = number(entry, "factor", placement.scale);
        placement.byFactor = true;
    }
    return placement;
}

// The table is read once: {"other": {...}, "guns": {"M16": {"x", "y", "scale" | "factor"}, ...}}.
struct PlacementTable {
    WeaponBoardMgr::Placement other;
    std::map<std::string, WeaponBoardMgr::Placement, std::less<>> guns;

    PlacementTable() {
        if (!Resources::exists(PLACEMENTS, {".json"})) {
            logError("missing {}: guns are shown at the board's middle", PLACEMENTS);
            return;
        }
        const auto document = Resources::json(PLACEMENTS);
        // "other" has to be read before the guns, since each gun starts from it: with "other" at
        // factor 300, a gun that lists only "x": 5 still gets factor 300.
        if (const Value* entry = document->find("other"))
            other = read(*entry, other);
        if (const Value* list = document->find("guns"); list && list->isObject())
            for (const auto& [name, entry] : list->members())
                guns[name] = read(entry, other);
    }
};

} // namespace

WeaponBoardMgr::Placement WeaponBoardMgr::placementOf(int weaponId) {
    // Built on the first call and kept for the life of the program, so later edits to the file
    // have no effect until a restart.
    static const PlacementTable table;
    const std::string path = Weapon::templatePath(weaponId);
    // Guns are keyed by the last part of their template path, so "a/b/M16" looks up "M16". Without
    // a slash rfind gives npos, and adding 1 wraps to 0, which keeps the whole path.
    if (!path.empty())
        if (auto found = table.guns.find(path.substr(path.rfind('/') + 1)); found != table.guns.end())
            return found->second;
    return table.other;
}

void WeaponBoardMgr::describe(Fields& fields) {
    fields.ref("WaitImage", WaitImage);
}

void WeaponBoardMgr::updateWeapon(int weaponId, float scaleFactor) {
    if (mWeapon)
        destroy(*mWeapon);
    // Both handles are cleared before the new model is tried, so a gun without a template leaves
    // the board empty and onFrame idle.
    mWeapon.reset();
    mWeaponComponent = {};
    iWeaponID = weaponId;
    const std::string path = Weapon::templatePath(weaponId);
    if (Object* model = path.empty() ? nullptr : tryInstantiate(path, &transform())) {
        model->setLayerInChildren(object().layer());
        model->setActive(true);
        const Placement placement = placementOf(weaponId);
        model->transform().setLocalScale(glm::vec3(placement.scaleFor(scaleFactor)));
        model->transform().setLocalPosition({placement.x, placement.y, MODEL_DEPTH});
        model->transform().setLocalEuler({0, MODEL_YAW, 0});
        mWeapon = model->handle();
        if (auto* weapon = model->getComponent<Weapon>())
            mWeaponComponent = weapon->handleAs<Weapon>();
    }
    // Runs even when no model was made, because the overlay depends only on iWeaponID, which is
    // already set.
    setWaitImage();
}

void WeaponBoardMgr::setWaitImage() {
    if (!WaitImage)
        return;
    const WeaponDataUnit* record = GlobalData::getWeaponHandler().getWeaponDataByID(iWeaponID);
    if (!record)
        return;
    const bool busy = record->isDoingLevelUp() || record->isRepairing();
    if (WaitImage->activeSelf() != busy)
        WaitImage->setActive(busy);
}

void WeaponBoardMgr::onFrame() {
    if (Weapon* weapon = mWeaponComponent.get())
        weapon->Rotate(TURN_DEGREES);
}

} // namespace vorthane
