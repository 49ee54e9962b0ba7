/*
 * Finds a gun's template from its id, reads the stat ranges in it and turns or logs the gun's
 * model. For lookups by id, templatePath gives the path, statsOf loads the JSON there and
 * readStats copies the numbers of its "Weapon" component; the outcome stays in a cache for the
 * whole run. A weapon object holds its own ranges, which are bound through describe and do not
 * pass through that cache.
 */
#include "battle/weapons/Weapon.h"

#include <array>
#include <map>
#include <memory>

#include "battle/weapons/WeaponTables.h"
#include "engine/core/Logging.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Value.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace vorthane {
namespace {

// The position in this list is the weapon id: 0 is COLT1911, 3 is RPG_7, 19 is KSG_15. The
// spelling is part of the resource path, so it has to match the template's file name. A list
// shorter than WEAPON_COUNT would still compile and leave empty names at its end.
constexpr std::array<std::string_view, WeaponDefine::WEAPON_COUNT> TEMPLATE_NAMES = {
    "COLT1911",    "M16",     "SAWED_OFF_SHOTGUN",
    "RPG_7",       "M134",    "AK47",
    "M4_SUPER_90", "P90",     "REVOLVER",
    "UZI",         "K_9",     "IZH_43",
    "FAMAS_F1",    "MP_5",    "G36K",
    "GLOCK18",     "SPAS_12", "SCAR_L",
    "UMP45",       "KSG_15",
};

} // namespace

std::string Weapon::templatePath(int weaponId) {
    // An id out of range gives an empty path, which statsOf takes as "no template".
    if (weaponId < 0 || weaponId >= WeaponDefine::WEAPON_COUNT)
        return {};
    return "Templates/Battle/Weapons/" + std::string(TEMPLATE_NAMES[size_t(weaponId)]);
}

// A key that the settings lack leaves its field untouched, so the defaults of WeaponStats stay,
// such as 9 for the highest level. The keys are the same as in WeaponStats::describe; a new stat
// needs its keys in both places.
bool Weapon::readStats(const Value& settings, WeaponStats& stats) {
    const auto number = [&](std::string_view key, auto& into) {
        // The cast goes to the field's own type, so a fraction is cut off when the field is an
        // int.
        if (const Value* v = settings.find(key))
            into = static_cast<std::remove_reference_t<decltype(into)>>(v->asNumber());
    };
    number("weaponIdx", stats.mWeaponIdx);
    const auto range = [&](std::string_view minKey, std::string_view maxKey, StatRange& stat) {
        number(minKey, stat.min);
        number(maxKey, stat.max);
    };
    range("attackMin", "attackMax", stats.attack);
    range("cooldownMin", "cooldownMax", stats.cooldown);
    range("magazineMin", "magazineMax", stats.magazine);
    range("reloadMin", "reloadMax", stats.reload);
    range("bulletMin", "bulletMax", stats.bullet);
    range("criticalMin", "criticalMax", stats.critical);
    range("pierceMin", "pierceMax", stats.pierce);
    range("accuracyMin", "accuracyMax", stats.accuracy);
    range("multishotMin", "multishotMax", stats.multishot);
    number("maxLevel", stats.mStat_MaxLevel);
    return true;
}

// The cache owns each WeaponStats through a pointer and nothing erases entries, so a returned
// pointer stays valid as more guns are added. A gun without a template is cached as null too, and
// its files are not searched again.
const WeaponStats* Weapon::statsOf(int weaponId) {
    static std::map<int, std::unique_ptr<WeaponStats>> cache;
    if (auto found = cache.find(weaponId); found != cache.end())
        return found->second.get();
    std::unique_ptr<WeaponStats> stats;
    const std::string path = templatePath(weaponId);
    if (!path.empty() && Resources::exists(path, {".json"})) {
        const auto document = Resources::json(path);
        if (const Value* components = document->find("components"); components && components->isArray())
            for (const Value& component : components->items())
                if (const Value* type = component.find("type");
                    type && type->isString() && type->asString() == "Weapon") {
                    // Made afresh for each "Weapon" component, so with two of them the last one
                    // counts and takes nothing over from the first.
                    stats = std::make_unique<WeaponStats>();
                    readStats(component, *stats);
                }
    }
    return cache.emplace(weaponId, std::move(stats)).first->second.get();
}

std::string Weapon::GetWeaponName(int weaponId) {
    return WeaponDefine::GetWeaponName(weaponId).value_or("");
}

std::string Weapon::GetWeaponTypeName(int weaponId) {
    return WeaponDefine::GetWeaponTypeName(WeaponDefine::GetWeaponType(weaponId)).value_or("");
}

void Weapon::Rotate(float degrees) {
    // Worked in the parent's frame: the lobby's canvas scales its children unevenly, and a turn taken in the world
    // would skew there and carry the gun round its grip instead of its middle.
    Transform& t = transform();
    // Without a "Center" child the pivot stays at the model's own position, and the turn then
    // changes its rotation but not its place.
    glm::vec3 pivot = t.localPosition();
    if (Object* center = object().findDescendant("Center"))
        pivot += t.localRotation() * (t.localScale() * t.inverseTransformPoint(center->transform().position()));
    const glm::quat turn = eulerToQuat({0, degrees, 0});
    // The offset from the pivot is turned and added back. With the model at (1, 0, 0) and the
    // pivot at (1, 0, 2), 180 degrees moves the model to (1, 0, 4), and its centre is still at (1,
    // 0, 2).
    t.setLocalPosition(pivot + turn * (t.localPosition() - pivot));
    // Multiplying from the left turns about the parent's vertical axis; from the right it would be
    // the model's own axis, tilted with the model.
    t.setLocalRotation(turn * t.localRotation());
}

void Weapon::Info() const {
    logInfo("# Weapon: {}", GetWeaponName());
    const auto line = [](std::string_view label, const StatRange& stat) {
        logInfo("{}{} ~ {}", label, stat.min, stat.max);
    };
    line("## Attack ", mStats.attack);
    line("## Cooldown ", mStats.cooldown);
    line("## Magazine ", mStats.magazine);
    line("## Reload ", mStats.reload);
    line("## Bullets ", mStats.bullet);
    line("## Critical ", mStats.critical);
    line("## Pierce ", mStats.pierce);
    line("## Accuracy ", mStats.accuracy);
    line("## Multishot ", mStats.multishot);
    logInfo("## Max level {}", mStats.mStat_MaxLevel);
}

void Weapon::describe(Fields& fields) {
    mStats.describe(fields);
}

} // namespace vorthane
