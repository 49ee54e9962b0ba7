/*
 * Launches test battles and holds a debugging freeze of the clock. The launcher loads the battle
 * scene as soon as it is created, and ChangeScene fills the shared GameStartData with fixed values
 * before loading the same scene again. The freeze lives on one named object that survives scene
 * loads.
 */
#include "battle/MenuTest.h"

#include "battle/TemplateCatalog.h"
#include "battle/actors/PlayerStats.h"
#include "battle/weapons/Weapon.h"
#include "data/battle/GameStartData.h"
#include "engine/controls/Label.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneManager.h"

namespace vorthane {

void MenuTest::describe(Fields& fields) {
    fields.ref("text", mText);
}

void MenuTest::onCreate() {
    SceneManager::instance().load("Hexmarrow");
}

void MenuTest::onStart() {
    if (mText && Resources::exists("Text/text2", {".txt"}))
        mText->setPlainText(Resources::text("Text/text2"));
}

void MenuTest::onFrame() {
    if (Input::instance().keyHeld(Key::Back))
        Engine::instance().requestQuit();
}

// The start data must be complete before the load at the end, since the battle reads its type,
// stage and boss HP from there.
void MenuTest::ChangeScene() {
    GameStartData::mMenuSceneName = "MenuTest";
    GameStartData::mGameType = GameDefine::STAGE;
    GameStartData::mAreaIndex = 0;
    GameStartData::mStageIndex = 0;
    GameStartData::mBossLevel = 1;
    GameStartData::mBossHp = 0;
    GameStartData::mStageLosingStreak = 0;
    GameStartData::mStagePlayCount = 0;
    GameStartData::mAutoPlay = false;
    GameStartData::mCard = GameStartDataCard();
    // Default stats stand in when the catalogue has none for this player. They are a local of the
    // whole function because p may refer to them until the player data is built.
    PlayerStats none;
    const PlayerStats* found = PlayerStats::of(TemplateCatalog::PLAYER_1);
    const PlayerStats& p = found ? *found : none;
    const float ml = float(p.maxLevel);
    GameStartData::mPlayer =
        GameStartDataPlayer(std::string("name"), TemplateCatalog::PLAYER_1, p.attack.at(1, ml), p.defense.at(1, ml),
                            p.hp.at(1, ml), p.recovery.at(1, ml), p.resistance.at(1, ml), p.critical.at(1, ml),
                            p.pierce.at(1, ml), p.expUp.at(1, ml), p.scoreUp.at(1, ml), 3, 3, 3);
    // Clearing first keeps a second press from adding the guns twice. Ids without stats are
    // skipped, so a position in the list need not equal the weapon id.
    GameStartData::mWeapon.clear();
    for (int id = 0; id < TemplateCatalog::WEAPON_LAST; ++id)
        if (const WeaponStats* w = Weapon::statsOf(id))
            GameStartData::mWeapon.emplace_back(id, w->GetStat_Attack(9), w->cooldown.max, w->GetStat_Magazine(9),
                                                w->GetStat_Reload(9), w->GetStat_Bullet(9), w->GetStat_Critical(9),
                                                w->GetStat_Pierce(9), w->GetStat_Accuracy(9), w->GetStat_Multishot(9),
                                                1);
    SceneManager::instance().load("Hexmarrow");
}

// Finds the freeze by object name and creates it on first use. Keeping the object across loads
// lets later calls find the same one, with its pause state, in another scene.
GlobalPuase& GlobalPuase::Instance() {
    if (Object* existing = findObject("GlobalPuase"))
        if (GlobalPuase* freeze = existing->getComponent<GlobalPuase>())
            return *freeze;
    Object& made = createObject("GlobalPuase");
    SceneManager::instance().keepAcrossLoads(made);
    return made.addComponent<GlobalPuase>();
}

void GlobalPuase::onFrame() {
    if (!Input::instance().keyDown(Key::P))
        return;
    Time& time = Time::get();
    if (!mIsPause) {
        mIsPause = true;
        // The running scale is saved so that a freeze during slow motion returns to it: a scale of
        // 0.5 comes back as 0.5, not 1.
        mTimeScale = time.timeScale;
        // The step length stays: a step of no length would never end the frame. A still clock runs no steps anyway.
        time.timeScale = 0;
    } else {
        mIsPause = false;
        time.timeScale = mTimeScale;
    }
}

} // namespace vorthane
