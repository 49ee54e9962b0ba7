#include "battle/TemplateCatalog.h"

#include "battle/GameProcess.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Prototype.h"

namespace vorthane {
namespace {

TemplateCatalog* sInstance = nullptr;
const std::string NO_TEMPLATE;

} // namespace

TemplateCatalog* TemplateCatalog::GetInstance() {
    return sInstance;
}

void TemplateCatalog::onCreate() {
    sInstance = this;
    // What play makes on the spot (zombies, props, effects, interface pieces, the guns and their icons as they are
    // changed) is read now, while the battle loads, so that the first grenade, zombie or change of gun of a battle
    // reads and parses no file in the middle of a step. A template that cannot be read is reported where it is made.
    for (const std::vector<std::string>* list : {&mEnemy, &mProp, &mEffect, &mUI, &mWeapon, &mWeaponIcon})
        for (const std::string& path : *list)
            if (!path.empty())
                try {
                    Prototype::get(path);
                } catch (const std::exception&) {
                }
}

void TemplateCatalog::onDestroy() {
    if (sInstance == this)
        sInstance = nullptr;
}

const std::string& TemplateCatalog::pick(const std::vector<std::string>& list, int index) {
    if (index < 0 || index >= int(list.size()))
        return NO_TEMPLATE;
    return list[static_cast<size_t>(index)];
}

const std::string& TemplateCatalog::GetWeaponIconTemplate(int index) const {
    return index == WeaponDefine::GRENADE ? mGrenadeIcon : pick(mWeaponIcon, index);
}

Object* TemplateCatalog::createEffect(int effect, glm::vec3 position, glm::quat rotation, float lifetime) const {
    const std::string& path = GetEffectTemplate(effect);
    if (path.empty())
        return nullptr;
    GameProcess* battle = GameProcess::GetInstance();
    Object* made = tryInstantiate(path, battle ? &battle->transform() : nullptr);
    if (!made)
        return nullptr;
    made->transform().setPosition(position);
    made->transform().setRotation(rotation);
    if (lifetime > 0)
        destroy(*made, lifetime);
    return made;
}

void TemplateCatalog::describe(Fields& fields) {
    fields.list("player", mPlayer);
    fields.list("enemy", mEnemy);
    fields.list("weapon", mWeapon);
    fields.list("effect", mEffect);
    fields.list("weaponIcon", mWeaponIcon);
    fields.field("grenadeIcon", mGrenadeIcon);
    fields.list("ui", mUI);
    fields.list("prop", mProp);
    fields.list("stage", mStage);
}

} // namespace vorthane
