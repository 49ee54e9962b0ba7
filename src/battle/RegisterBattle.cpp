/*
 * Ties the battle's classes and button methods to text names in the Registry, through which scene
 * and template data can reach them. One function enters them all in a single pass, components
 * first and then most of the handlers. It has to run before a scene or template that uses these
 * names is loaded.
 */
#include "battle/RegisterBattle.h"

#include "battle/GameProcess.h"
#include "battle/MaterialManager.h"
#include "battle/MenuTest.h"
#include "battle/SoundManager.h"
#include "battle/TemplateCatalog.h"
#include "battle/actors/Enemy.h"
#include "battle/actors/Player.h"
#include "battle/actors/Prop.h"
#include "battle/effects/BulletTimeShot.h"
#include "battle/effects/Explosion.h"
#include "battle/effects/HitEffect.h"
#include "battle/effects/MainCamera.h"
#include "battle/effects/MuzzleFlash.h"
#include "battle/effects/Shockwave.h"
#include "battle/effects/Spark.h"
#include "battle/hud/Aim.h"
#include "battle/hud/Arrow.h"
#include "battle/hud/DynamicUI.h"
#include "battle/hud/EnemyCountInfo.h"
#include "battle/hud/GameMenu.h"
#include "battle/hud/GameOver.h"
#include "battle/hud/GameResult.h"
#include "battle/hud/HudButtons.h"
#include "battle/hud/HudMessages.h"
#include "battle/hud/MainUI.h"
#include "battle/hud/PlayerInfo.h"
#include "battle/hud/ShortLivedPiece.h"
#include "battle/hud/Tutorial.h"
#include "battle/hud/WeaponInfo.h"
#include "battle/pvp/PvPInfo.h"
#include "battle/pvp/PvPPlayerInfo.h"
#include "battle/weapons/Weapon.h"
#include "engine/scene/Registry.h"

namespace vorthane {

void registerBattleComponents() {
    // The first name entered below serves as the mark for the whole list, so a repeated call
    // returns without registering anything twice. If that name changes, this check must change
    // with it, or it would no longer recognise an earlier pass.
    if (Registry::find("GameProcess"))
        return;
    // The text is what the data refers to, while the template argument is what the code creates. A
    // class can be renamed freely as long as its text stays; a changed text cuts off scenes and
    // templates that still use the old one, and the compiler does not notice.
    Registry::component<GameProcess>("GameProcess");
    Registry::component<TemplateCatalog>("TemplateCatalog");
    Registry::component<SoundManager>("SoundManager");
    Registry::component<PvPInfo>("PvPInfo");
    // A handler belongs to a component type as well as a name. The method is given as a member
    // pointer, so renaming it in the class stops the build here, unlike a changed text.
    Registry::handler<PvPInfo>("OnCloseButton", &PvPInfo::OnCloseButton);
    Registry::component<PvPPlayerInfo>("PvPPlayerInfo");
    Registry::component<MaterialManager>("MaterialManager");
    Registry::component<MainCamera>("MainCamera");
    Registry::component<Player>("Player");
    Registry::component<Enemy>("Enemy");
    Registry::component<Prop>("Prop");
    Registry::component<Weapon>("Weapon");
    Registry::component<Explosion>("Explosion");
    // This class, like several of the HUD pieces below, has no header named after it in the
    // include list; its declaration comes in through one of the others.
    Registry::component<ExplosionArea>("ExplosionArea");
    Registry::component<HitEffect>("HitEffect");
    Registry::component<MuzzleFlash>("MuzzleFlash");
    Registry::component<Shockwave>("Shockwave");
    Registry::component<BulletTimeShot>("BulletTimeShot");
    Registry::component<Spark>("Spark");
    Registry::component<MainUI>("MainUI");
    Registry::component<Aim>("Aim");
    Registry::component<Arrow>("Arrow");
    Registry::component<GrenadeButton>("GrenadeButton");
    Registry::component<BulletTimeButton>("BulletTimeButton");
    Registry::component<ShieldCount>("ShieldCount");
    Registry::component<ChangeButton>("ChangeButton");
    Registry::component<ReloadButton>("ReloadButton");
    Registry::component<WaveInfo>("WaveInfo");
    Registry::component<WaveMessage>("WaveMessage");
    Registry::component<HeadshotMessage>("HeadshotMessage");
    Registry::component<TopMessage>("TopMessage");
    Registry::component<DynamicUI>("DynamicUI");
    Registry::component<EffectNail>("EffectNail");
    Registry::component<EffectTeeth>("EffectTeeth");
    Registry::component<OverlayFlash>("OverlayFlash");
    Registry::component<EnemyDamageNumber>("EnemyDamageNumber");
    Registry::component<WeaponInfo>("WeaponInfo");
    Registry::component<PlayerInfo>("PlayerInfo");
    Registry::component<EnemyCountInfo>("EnemyCountInfo");
    Registry::component<EnemyCountGauge>("EnemyCountGauge");
    Registry::component<EnemyCountBlock>("EnemyCountBlock");
    Registry::component<GameMenu>("GameMenu");
    Registry::component<GameOver>("GameOver");
    Registry::component<GameResult>("GameResult");
    Registry::component<Tutorial>("Tutorial");
    // GameProcess::showTalk looks for Talk and then Focus on the objects it makes from their
    // templates, and gives up if the component is missing. These two names therefore carry the
    // tutorial prompts.
    Registry::component<Talk>("Talk");
    Registry::component<Focus>("Focus");
    Registry::component<MenuTest>("MenuTest");
    // The spelling has to agree with whatever data uses it. GlobalPuase::Instance searches for an
    // object with the same text, but that is an object name and is not linked to this entry.
    Registry::component<GlobalPuase>("GlobalPuase");

    // The names repeat the method names, which makes a button's entry in the data easy to trace to
    // its code. A new button method needs its own line here before data can call it.
    Registry::handler<GameProcess>("OnPauseButtonDown", &GameProcess::OnPauseButtonDown);
    Registry::handler<GameProcess>("OnGameMenu_X", &GameProcess::OnGameMenu_X);
    Registry::handler<GameProcess>("OnGameMenu_Continue", &GameProcess::OnGameMenu_Continue);
    Registry::handler<GameProcess>("OnGameMenu_Option", &GameProcess::OnGameMenu_Option);
    Registry::handler<GameProcess>("OnGameMenu_MainMenu", &GameProcess::OnGameMenu_MainMenu);
    Registry::handler<GameProcess>("OnWeaponChange", &GameProcess::OnWeaponChange);
    Registry::handler<GameProcess>("OnWeaponReload", &GameProcess::OnWeaponReload);
    Registry::handler<GameProcess>("OnGrenade", &GameProcess::OnGrenade);
    Registry::handler<GameProcess>("OnBulletTime", &GameProcess::OnBulletTime);
    // Down and up are entered as a pair for each half of the screen, so that a touch that begins
    // in the data's wiring can also be ended.
    Registry::handler<GameProcess>("OnLeftScreenTouchDown", &GameProcess::OnLeftScreenTouchDown);
    Registry::handler<GameProcess>("OnLeftScreenTouchUp", &GameProcess::OnLeftScreenTouchUp);
    Registry::handler<GameProcess>("OnRightScreenTouchDown", &GameProcess::OnRightScreenTouchDown);
    Registry::handler<GameProcess>("OnRightScreenTouchUp", &GameProcess::OnRightScreenTouchUp);
    Registry::handler<GameProcess>("OnGameOver_Continue", &GameProcess::OnGameOver_Continue);
    Registry::handler<GameProcess>("OnGameOver_Restart", &GameProcess::OnGameOver_Restart);
    Registry::handler<GameProcess>("OnGameOver_Exit", &GameProcess::OnGameOver_Exit);
    Registry::handler<GameProcess>("OnGameOver_Result", &GameProcess::OnGameOver_Result);
    Registry::handler<GameProcess>("OnGameClear_X", &GameProcess::OnGameClear_X);
    Registry::handler<GameProcess>("OnGameClear_Ad", &GameProcess::OnGameClear_Ad);
    Registry::handler<Tutorial>("SkipTutorial", &Tutorial::SkipTutorial);
    Registry::handler<Talk>("OnTouchDown", &Talk::OnTouchDown);
    Registry::handler<Focus>("OnTouchDownFocus", &Focus::OnTouchDownFocus);
    // The test launcher's button reaches ChangeScene through this name.
    Registry::handler<MenuTest>("ChangeScene", &MenuTest::ChangeScene);
}

} // namespace vorthane
