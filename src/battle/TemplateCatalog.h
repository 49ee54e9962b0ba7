#pragma once

#include <string>
#include <vector>

#include "data/records/WeaponDefine.h"
#include "engine/scene/Component.h"

namespace vorthane {

class Object;
class Transform;

/// The battle's templates by kind, listed in the battle scene and looked up by index. Each kind counts from 0;
/// NONE (−1) and indexes past the list name no template.
class TemplateCatalog : public Component {
public:
    enum PLAYER { PLAYER_NONE = -1, PLAYER_1 = 0, PLAYER_LAST };
    enum ENEMY {
        ENEMY_NONE = -1,
        ZOMBIE_ACIDER,
        ZOMBIE_FAST_RUNNER,
        ZOMBIE_MEDIC,
        ZOMBIE_MURDERER,
        ZOMBIE_OPPRESSOR,
        ZOMBIE_QUARTERMASTER,
        ZOMBIE_RUGGER_MEN,
        ZOMBIE_TANK,
        ZOMBIE_BOOMER,
        ENEMY_LAST
    };
    /// Weapons are numbered as in the records; the catalogue adds its "none" and end marks.
    using WEAPON = WeaponDefine::WEAPON;
    static constexpr int WEAPON_NONE = -1, WEAPON_LAST = WeaponDefine::LAST;
    enum EFFECT {
        EFFECT_NONE = -1,
        MUZZLE_FLASH,
        HIT_EFFECT,
        SPARK,
        EXPLOSION_AREA,
        EXPLOSION,
        TAIL,
        EXPLOSION_GRENADE,
        SPARKS,
        EXPLOSION_ROCKET,
        ROCK_EFFECT,
        ROCK_CRASH,
        STOMP,
        HELICOPTER_DUST,
        BOOMER_EXPLOSION,
        BUFF_AREA,
        HEAL,
        BARRIER,
        SHOCKWAVE,
        MUZZLE_FLASH_PISTOL,
        MUZZLE_FLASH_ASSAULT_RIFLE,
        MUZZLE_FLASH_BAZOOKA,
        MUZZLE_FLASH_MINIGUN,
        EFFECT_LAST
    };
    enum UI {
        UI_NONE = -1,
        HP_BAR,
        EFFECT_NAIL,
        EFFECT_TEETH,
        ENEMY_DAMAGE,
        NUMBER_BLUE,
        EXPLOSION_UI,
        ARROW,
        TALK,
        FOCUS,
        UI_LAST
    };
    enum PROP { PROP_NONE = -1, ROCK, BARREL_PROP, PROP_LAST };
    enum STAGE { STAGE_NONE = -1, STAGE1, STAGE_LAST };

    static TemplateCatalog* GetInstance();

    const std::string& GetPlayerTemplate(int index) const { return pick(mPlayer, index); }
    const std::string& GetEnemyTemplate(int index) const { return pick(mEnemy, index); }
    const std::string& GetWeaponTemplate(int index) const { return pick(mWeapon, index); }
    const std::string& GetEffectTemplate(int index) const { return pick(mEffect, index); }
    const std::string& GetWeaponIconTemplate(int index) const;
    const std::string& GetUITemplate(int index) const { return pick(mUI, index); }
    const std::string& GetPropTemplate(int index) const { return pick(mProp, index); }
    const std::string& GetStageTemplate(int index) const { return pick(mStage, index); }

    /// Creates an effect template at a place under the battle, destroyed after `lifetime` seconds when above 0.
    Object* createEffect(int effect, glm::vec3 position, glm::quat rotation, float lifetime = 0) const;

    void onCreate() override;
    void onDestroy() override;
    void describe(Fields& fields) override;

private:
    static const std::string& pick(const std::vector<std::string>& list, int index);

    std::vector<std::string> mPlayer, mEnemy, mWeapon, mEffect, mWeaponIcon, mUI, mProp, mStage;
    std::string mGrenadeIcon;
};

} // namespace vorthane
