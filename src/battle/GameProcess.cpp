/*
 * Runs a battle: it picks and loads the stage scene, builds the player, the wave plan and the
 * interface, and steps a small state machine. The static GameStartData says what to play, and test
 * values fill it when nothing has set it up. onCreate only asks for the stage; the first onStep
 * that finds the stage object calls Init, which looks up the camera, the spawn point and the
 * result panel and ends in StartGame. After that a step gathers the lists of enemies and props
 * anew and then runs the current state, unless the battle is paused. The interface's buttons and
 * touches come in as callbacks that pass them on to the player.
 */
#include "battle/GameProcess.h"
#include "battle/hud/Aim.h"
#include "battle/hud/HudMessages.h"

#include <algorithm>

#include "battle/BattleRandom.h"
#include "battle/MaterialManager.h"
#include "battle/SoundManager.h"
#include "battle/TemplateCatalog.h"
#include "battle/actors/Enemy.h"
#include "battle/actors/Player.h"
#include "battle/actors/PlayerStats.h"
#include "battle/actors/Prop.h"
#include "battle/effects/BulletTimeShot.h"
#include "battle/hud/Arrow.h"
#include "battle/hud/EnemyCountInfo.h"
#include "battle/hud/GameMenu.h"
#include "battle/hud/GameOver.h"
#include "battle/hud/GameResult.h"
#include "battle/hud/HudButtons.h"
#include "battle/hud/MainUI.h"
#include "battle/hud/PlayerInfo.h"
#include "battle/hud/Tutorial.h"
#include "battle/hud/WeaponInfo.h"
#include "battle/weapons/Weapon.h"
#include "data/GlobalData.h"
#include "data/battle/GameResultData.h"
#include "data/battle/GameStartData.h"
#include "data/prices/ChargeData.h"
#include "data/records/OptionSaveData.h"
#include "engine/controls/Canvas.h"
#include "engine/controls/CanvasGroup.h"
#include "engine/controls/TouchArea.h"
#include "engine/core/MathUtil.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/Physics.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "foundation/Tools.h"
#include "ui/seams/UiSeams.h"
#include "ui/windows/BackButtonMgr.h"
#include "ui/windows/ProgressManager.h"
#include "ui/windows/YesNoWindowMgr.h"

namespace vorthane {

using battle::randInt;
namespace Angle = Tools::Angle;

namespace {

// The battle that GetInstance hands out: the latest one created, or null once that one is
// destroyed.
GameProcess* sGP = nullptr;
// Goes up at teardown and makes AddBattleObject, AddUI, AddEnemy and the leave question do
// nothing; the next onCreate takes it down again.
bool sIsDestroyed = false;
// The battle canvas's scaler, whose match between width and height sizes what the battle adds to its interface.
Handle<Canvas> sCanvasScaler;
// Goes up by one with a battle's creation and never down, so a caller can tell a new battle from
// the one it saw before.
int sCreatedCount = 0;

constexpr int TUTORIAL_REGENERATION = 12;
constexpr int REGENERATION = 7;
constexpr int REGENERATION_COOLDOWN = 50;
constexpr const char* LEAVE_WINDOW = "Templates/Window/YesNoWindow";
constexpr int LEAVE_QUESTION_LINE = 18;

// Numbers without a case, such as 0, 2 and 12, fall through to English, so an unknown language
// still gives a usable path.
const char* languageCode(int language) {
    switch (language) {
    case 1:
        return "KR";
    case 3:
        return "JA";
    case 4:
        return "CN_HANT";
    case 5:
        return "ES";
    case 6:
        return "PT_BR";
    case 7:
        return "ID";
    case 8:
        return "ZH_HANS";
    case 9:
        return "IT";
    case 10:
        return "FR";
    case 11:
        return "DE";
    case 13:
        return "TR";
    case 14:
        return "VI";
    case 15:
        return "HI";
    case 16:
        return "RU";
    default:
        return "EN";
    }
}

} // namespace

GameProcess* GameProcess::GetInstance() {
    return sGP;
}

int GameProcess::CreatedCount() {
    return sCreatedCount;
}

// Until Init has found the scaler the match counts as 1, so the height of the screen alone sets
// the ratio.
float GameProcess::GetScreenRatio() {
    return GetScreenRatio(sCanvasScaler ? sCanvasScaler->matchHeight() : 1);
}

// Blends width against 1280 and height against 720: m = 0 takes the width alone, m = 1 the height
// alone. A screen of 1920 x 1440 with m = 0.5 gives 1.5 * 0.5 + 2 * 0.5 = 1.75.
float GameProcess::GetScreenRatio(float m) {
    const glm::vec2 screen = Screen::size();
    return screen.x / 1280 * (1 - m) + screen.y / 720 * m;
}

glm::vec2 GameProcess::GetCanvasSize() {
    return Screen::size();
}

Transform* GameProcess::GetTransformInChildren(Transform& parent, std::string_view name) {
    Object* found = parent.object().findDescendant(name, true);
    return found ? &found->transform() : nullptr;
}

// The index counts lines from 0. A negative index, a language without its text and an index past
// the last line all give nullopt. The text is split into lines again on each call, so a caller
// that needs a line often should keep it.
std::optional<std::string> GameProcess::LoadText(int index) {
    const std::string code = languageCode(GlobalData::getOptionData().getLanguage());
    const std::string path = "Text/" + code + "/Game_" + code;
    if (index < 0 || !Resources::exists(path, {".txt"}))
        return std::nullopt;
    const std::vector<std::string> lines = Tools::String::GetStringLines(Resources::text(path));
    if (index >= int(lines.size()))
        return std::nullopt;
    std::string line = lines[size_t(index)];
    // The search goes on one character later, just behind the newline that took the tag's place,
    // so tags that follow each other directly are all replaced.
    for (size_t at = line.find("<br>"); at != std::string::npos; at = line.find("<br>", at + 1))
        line.replace(at, 4, "\n");
    return line;
}

void GameProcess::describe(Fields& fields) {
    fields.ref("aim", mAim);
    fields.ref("weaponInfo", mWeaponInfo);
    fields.ref("playerInfo", mPlayerInfo);
    fields.ref("waveInfo", mWaveInfo);
    fields.ref("enemyCountInfo", mEnemyCountInfo);
    fields.ref("grenadeButton", mGrenadeButton);
    fields.ref("bulletTimeButton", mBulletTimeButton);
    fields.ref("reloadButton", mReloadButton);
    fields.ref("changeButton", mChangeButton);
    fields.ref("shieldCount", mShieldCount);
    fields.ref("canvas", mCanvas);
    fields.ref("mainUI", mMainUI);
    fields.ref("leftScreen", mLeftScreen);
    fields.ref("rightScreen", mRightScreen);
    fields.ref("gameOver", mGameOver);
    fields.ref("gameMenu", mGameMenu);
    fields.ref("tutorial", mTutorial);
    fields.ref("groggyEffect", mGroggyEffect);
    fields.ref("shieldEffect", mShieldEffect);
    fields.ref("headshotMessage", mHeadshotMessage);
    fields.ref("waveMessage", mWaveMessage);
}

void GameProcess::onCreate() {
    Engine::instance().targetFrameRate = 60;
    // The busy indicator of the result video and the exit's ad stands over the battle's canvas.
    ProgressManager::SetProgressBar(mCanvas ? mCanvas.get() : &object());
    // Set before the stage is asked for, so that whatever starts up along with the stage already
    // gets this battle from GetInstance.
    sGP = this;
    sIsDestroyed = false;
    ++sCreatedCount;
    ChargeData::init();
    GameResultData::Init();
    mTestMode = false;
    int number = 1;
    if (GameStartData::mInit) {
        // The remainder of the area picks the scene: STAGE battles go round Stage1 to Stage3, the
        // other types round Stage1 and Stage2. Area 4 gives 4 % 3 + 1 = 2 for a STAGE battle and 4
        // % 2 + 1 = 1 for the others.
        number = GameStartData::mGameType == GameDefine::STAGE ? GameStartData::mAreaIndex % 3 + 1
                                                               : GameStartData::mAreaIndex % 2 + 1;
    } else {
        // Has to run before the number is chosen, since it sets the game type that the choice
        // reads. The test mode set next keeps the leave question from exiting such a battle.
        runTestSetUp();
        mTestMode = true;
        number = GameStartData::mGameType == GameDefine::BOSS ? randInt(1, 3) : randInt(1, 4);
    }
    mInit = false;
    // Serves both as the scene to load and as the name of the object onStep waits for. A stage
    // scene therefore needs an object of that same name, or Init never runs.
    mStageName = "Stage" + std::to_string(number);
    if (Resources::exists("Scenes/" + mStageName, {".json"}))
        SceneManager::instance().load(mStageName, LoadMode::Additive);
    else {
        // Without the stage scene the battle still runs on a bare floor of its own.
        Object& stage = createObject(mStageName);
        (void)stage;
    }
}

// Takes the place of the start data a menu would give: a survival battle in area 0, with a player
// on level 1 stats but for a fixed 3000, and weapons that take their stats at level 9 apart from
// the cooldown.
void GameProcess::runTestSetUp() {
    GlobalData::Init();
    GameStartData::mDebugMode = false;
    GameStartData::mMenuSceneName.reset();
    GameStartData::mBossLevel = 10;
    GameStartData::mGameType = GameDefine::SURVIVAL;
    GameStartData::mAreaIndex = 0;
    GameStartData::mStageIndex = 0;
    GameStartData::mStageLosingStreak = 0;
    GameStartData::mStagePlayCount = 0;
    GameStartData::mCard = GameStartDataCard();
    const PlayerStats* stats = PlayerStats::of(TemplateCatalog::PLAYER_1);
    PlayerStats none;
    // The reference needs something to point at for the reads below, so a default PlayerStats on
    // the stack steps in when the template has none.
    const PlayerStats& p = stats ? *stats : none;
    const float ml = float(p.maxLevel);
    GameStartData::mPlayer.set(std::string("name"), TemplateCatalog::PLAYER_1, p.attack.at(1, ml), p.defense.at(1, ml),
                               3000, p.recovery.at(1, ml), p.resistance.at(1, ml), p.critical.at(1, ml),
                               p.pierce.at(1, ml), p.expUp.at(1, ml), p.scoreUp.at(1, ml), 0, 3, 3);
    GameStartData::mWeapon.clear();
    for (int id :
         {WeaponDefine::K_9, WeaponDefine::P90, WeaponDefine::M4_SUPER_90, WeaponDefine::RPG_7, WeaponDefine::M134}) {
        const WeaponStats* w = Weapon::statsOf(id);
        // A weapon without template stats is left out, so the player may carry fewer than the list
        // names.
        if (!w)
            continue;
        GameStartData::mWeapon.emplace_back(id, w->GetStat_Attack(9), w->cooldown.max, w->GetStat_Magazine(9),
                                            w->GetStat_Reload(9), w->GetStat_Bullet(9), w->GetStat_Critical(9),
                                            w->GetStat_Pierce(9), w->GetStat_Accuracy(9), w->GetStat_Multishot(9), 1);
    }
}

void GameProcess::onDestroy() {
    // Raised before the rest of the teardown, so that nothing it sets off can hang new objects on
    // a battle that is going away.
    sIsDestroyed = true;
    DestroyAllArrow();
    // A newer battle may already have put itself here; clearing the pointer regardless would hide
    // that one.
    if (sGP == this)
        sGP = nullptr;
}

// Builds both lists from scratch instead of relying on registration, so enemies and props that
// came in by another way than AddEnemy are found too, and destroyed ones drop out.
void GameProcess::gatherLists() {
    mEnemyList.clear();
    for (Enemy* enemy : battleObjects<Enemy>())
        mEnemyList.emplace_back(enemy);
    mPropList.clear();
    for (Prop* prop : battleObjects<Prop>())
        mPropList.emplace_back(prop);
}

// An enemy can vanish between two gatherings, so dead handles and objects marked destroyed are
// left out here. Enemies without health stay in the result; callers that want the living test
// GetHp themselves. The raw pointers are for use at once, not for keeping.
std::vector<Enemy*> GameProcess::GetEnemyList() const {
    std::vector<Enemy*> list;
    list.reserve(mEnemyList.size());
    for (const Handle<Enemy>& enemy : mEnemyList)
        if (enemy && !enemy->object().destroyed())
            list.push_back(enemy.get());
    return list;
}

std::vector<Prop*> GameProcess::GetPropList() const {
    std::vector<Prop*> list;
    list.reserve(mPropList.size());
    for (const Handle<Prop>& prop : mPropList)
        if (prop && !prop->object().destroyed())
            list.push_back(prop.get());
    return list;
}

// Sets the player's turning range to the arc that holds the enemies as seen from the camera, with
// 10 degrees to spare on both sides. The ends start at 0, so that direction stays in range even if
// all enemies stand to one side: angles of 20 and 45 give -10 to 55.
void GameProcess::widenYawLimits() {
    Player* player = mPlayerScript.get();
    Object* camera = mMainCamera.get();
    if (!player || !camera)
        return;
    const glm::vec3 c = camera->transform().position();
    float lowest = 0, highest = 0;
    for (Enemy* enemy : GetEnemyList()) {
        const glm::vec3 e = enemy->transform().position();
        float a = Angle::GetAngle360(c.x, -c.z, e.x, -e.z);
        // Angles past 180 become negative, so an enemy at 350 counts as 10 degrees to the other
        // side and not as nearly a full turn.
        if (a > 180)
            a -= 360;
        lowest = std::min(lowest, a);
        highest = std::max(highest, a);
    }
    player->SetRotateYLimit(lowest - 10, highest + 10);
}

// Does nothing until the stage object exists; the step that finds it runs Init and goes straight
// on with the battle's first step. A pause holds back the state code and the frame count, while
// the lists, the turning limits, the scan line and the material tint carry on.
void GameProcess::onStep() {
    if (!mInit) {
        Object* stage = findObject(mStageName);
        if (!stage)
            return;
        mStage = stage->handle();
        Init();
    }
    gatherLists();
    // With no enemies the last limits stay in force, instead of shrinking to 10 degrees on either
    // side.
    if (!mEnemyList.empty())
        widenYawLimits();
    if (!mPause) {
        switch (mGameState) {
        case PLAY:
            playState();
            break;
        case SUPPLY:
            supplyState();
            break;
        case BOSS_APPEAR:
            bossAppearState();
            break;
        default:
            break;
        }
    }
    stepScanLine();
    tintMaterials();
    // Counts unpaused steps since SetGameState. It goes up after the state code, so a state set
    // from within that code starts its own first step at 1, while the one StartGame sets during
    // Init starts at 0.
    if (!mPause)
        ++mGameStateFrame;
}

// The lookups come before StartGame because it depends on them: it places the player at the spawn
// point, frees the camera from an old player and hides the result panel.
void GameProcess::Init() {
    mInit = true;
    if (inPvP())
        initPvP();
    if (Object* canvas = mCanvas.get()) {
        // STAGE battles have a result panel of their own and the other types share the simple one;
        // both are driven through the same GameResult component.
        const char* name = GameStartData::mGameType == GameDefine::STAGE ? "GameResult" : "GameResult_Simple";
        if (Object* panel = canvas->findDescendant(name))
            mGameResult = panel->getComponent<GameResult>();
    }
    if (Object* camera = findWithTag("MainCamera")) {
        mMainCamera = camera->handle();
        mBulletTimeShot = camera->getComponentInChildren<BulletTimeShot>(true);
    }
    if (Object* point = findObject("PlayerPoint"))
        mPlayerPoint = point->handle();
    if (Object* canvas = mCanvas.get())
        sCanvasScaler = canvas->getComponentInParent<Canvas>();
    StartGame();
}

void GameProcess::setPlayerControl(bool on) {
    if (Player* player = mPlayerScript.get())
        player->SetControlable(on);
}

void GameProcess::showMainUI(bool show) {
    if (MainUI* ui = mMainUI.get()) {
        if (show) {
            ui->object().setActive(true);
            ui->Show();
        } else
            ui->Hide();
    }
}

// Clears away the results, the enemies and a former player, then builds the player, the wave plan
// and the interface, and sets the opening state at the end. The player comes before the interface
// updates so that they can show its counts.
void GameProcess::StartGame() {
    GameResultData::Init();
    DestroyAllEnemys();
    if (Object* old = mPlayer.get()) {
        // The camera may hang under the old player and would be destroyed along with it, so it is
        // detached first.
        if (Object* camera = mMainCamera.get())
            camera->transform().setParent(nullptr, true);
        destroy(*old);
    }
    const GameDefine::GAMETYPE type = GameStartData::mGameType;
    TemplateCatalog* catalog = TemplateCatalog::GetInstance();
    // Without a PlayerPoint the player stands at (0, 0, -10), unturned.
    const glm::vec3 spawn = mPlayerPoint ? mPlayerPoint->transform().position() : glm::vec3(0, 0, -10);
    const glm::quat facing = mPlayerPoint ? mPlayerPoint->transform().rotation() : glm::quat(1, 0, 0, 0);
    Object* made =
        catalog ? tryInstantiate(catalog->GetPlayerTemplate(GameStartData::mPlayer.PlayerID), &transform()) : nullptr;
    if (made) {
        made->transform().setPosition(spawn);
        made->transform().setRotation(facing);
        mPlayer = made->handle();
        mPlayerScript = made->getComponent<Player>();
    }
    Player* player = mPlayerScript.get();
    if (player) {
        const GameStartDataPlayer& p = GameStartData::mPlayer;
        // A PVP match passes a fixed 500 in place of the Stamina from the start data, and its
        // weapons are not taken from there either.
        player->Init(p.Attack, p.Defense, type == GameDefine::PVP ? 500 : p.Stamina, p.Recovery, p.Resistance,
                     p.Critical, p.Pierce, p.ExpUp, p.PointUp, p.BombCount, p.BulletCount, p.ShieldCount);
        if (type != GameDefine::PVP) {
            player->ClearWeaponData();
            for (const GameStartDataWeapon& w : GameStartData::mWeapon)
                player->AddWeaponData(w.ID, int(w.BulletCount), w.Attack, int(w.Magazine), w.ShootSpeed, w.Reload,
                                      w.Critical, w.Pierce, w.Accuracy, w.Multishot, w.Durability);
            if (player->GetWeaponDataCount() > 0)
                player->EquipWeapon(0, true);
        }
    }
    if (PlayerInfo* info = mPlayerInfo.get())
        info->SetActiveRank(type == GameDefine::STAGE);
    Physics::setGravity({0, -25, 0});
    // Only the first stage of the tutorial (index 0) gives the wave plan 12 here; everything else
    // gives it 7.
    const int regeneration =
        GameStartData::mTutorial && GameStartData::mStageIndex == 0 ? TUTORIAL_REGENERATION : REGENERATION;
    if (type != GameDefine::PVP) {
        const bool stage = type == GameDefine::STAGE;
        // Area and stage matter for STAGE battles alone, the other types pass 0 for both. PVP
        // makes no plan, which is why mStageWaves is tested before use elsewhere.
        mStageWaves = std::make_unique<StageWaves>(type, stage ? GameStartData::mAreaIndex : 0,
                                                   stage ? GameStartData::mStageIndex : 0, REGENERATION_COOLDOWN,
                                                   regeneration, GameStartData::mStageLosingStreak);
    }
    if (EnemyCountInfo* counter = mEnemyCountInfo.get()) {
        counter->SetType(type == GameDefine::SURVIVAL ? EnemyCountInfo::COUNT
                         : type == GameDefine::BOSS   ? EnemyCountInfo::BOSSHP
                                                      : EnemyCountInfo::COUNT_WAVE);
        if (type != GameDefine::BOSS && mStageWaves)
            counter->InitEnemyCount(mStageWaves->GetKillEnemyCount(), mStageWaves->GetCurrentTotalEnemyCount());
    }
    UpdateWaveInfo();
    UpdateGrenadeCount();
    UpdateBulletTimeCount();
    UpdateShieldCount();
    UpdateScore();
    SetScanLine(-5, {1, 0.5f, 0.5f, 1});
    RandomBarrels();
    if (player)
        player->ResetBulletTime();
    InitRankScore();
    if (mGameMenu)
        mGameMenu->object().setActive(false);
    if (mGameOver)
        mGameOver->object().setActive(false);
    if (mGameResult)
        mGameResult->object().setActive(false);
    if (SoundManager* mixer = SoundManager::GetInstance())
        mixer->PlayBGM(true);
    if (type == GameDefine::PVP) {
        setPlayerControl(false);
        showMainUI(false);
        // Set before startMatch, so that a state the match may set while starting is not
        // overwritten.
        SetGameState(WAIT);
        startMatch();
    } else if (type == GameDefine::BOSS) {
        setPlayerControl(false);
        showMainUI(false);
        playBattleSound(SoundManager::BOSS_IN);
        playBattleSound(SoundManager::BOSS_IN2);
        SetGameState(BOSS_APPEAR);
    } else {
        // A tutorial that has ended counts as no tutorial, so a restart opens like an ordinary
        // battle. While one is still due, the wave message and its sound are left to
        // OnTutorialEnd, though the state is PLAY in both cases.
        if (!GameStartData::mTutorial || mTutorialEnd) {
            showMainUI(true);
            if (mTutorial)
                mTutorial->object().setActive(false);
            // Waves count from 0 in the plan and from 1 on the screen: index 0 is shown as 1.
            if (mWaveMessage && mStageWaves)
                mWaveMessage->Show(mStageWaves->GetWaveIdx() + 1);
            playBattleSound(SoundManager::WAVE_START, 1.5f);
        } else {
            showMainUI(false);
            if (Tutorial* tutorial = mTutorial.get()) {
                tutorial->object().setActive(true);
                tutorial->Init();
            }
        }
        SetGameState(PLAY);
    }
}

// State and frame count change together here; setting mGameState alone would let the new state go
// on with the old count. Setting the current state again restarts its count.
void GameProcess::SetGameState(GAMESTATE state) {
    mGameState = state;
    mGameStateFrame = 0;
}

int GameProcess::GetAliveEnemyCount() const {
    const std::vector<Enemy*> enemies = GetEnemyList();
    return int(std::count_if(enemies.begin(), enemies.end(), [](Enemy* e) { return e->GetHp() > 0; }));
}

// Gives the first ZOMBIE_TANK in the list, even one without health left, or null if there is none.
Enemy* GameProcess::GetBoss() const {
    for (Enemy* e : GetEnemyList())
        if (e->GetEnemyIdx() == TemplateCatalog::ZOMBIE_TANK)
            return e;
    return nullptr;
}

// The limit shrinks to the best distance so far, and only a strictly smaller one wins. With a
// limit of 5 and enemies at 5, 3 and 4, the one at 3 is returned; the one at exactly 5 never
// qualifies. The dead and the enemy asking are passed over.
Enemy* GameProcess::GetNearEnemy(const Enemy* from, float distance) const {
    if (!from)
        return nullptr;
    Enemy* nearest = nullptr;
    float best = distance;
    for (Enemy* e : GetEnemyList()) {
        if (e == from || e->GetHp() <= 0)
            continue;
        const float d = glm::distance(from->transform().position(), e->transform().position());
        if (d < best) {
            best = d;
            nearest = e;
        }
    }
    return nearest;
}

// Goes through the battle's children and not through mEnemyList, which may lag behind by a step.
// The list is emptied as well, so that no enemy on its way out is handed to a caller before the
// next gathering.
void GameProcess::DestroyAllEnemys() {
    for (Enemy* e : object().getComponentsInChildren<Enemy>(true))
        destroy(e->object());
    mEnemyList.clear();
}

void GameProcess::DestroyAllArrow() {
    if (!mMainUI)
        return;
    for (Arrow* arrow : mMainUI->object().getComponentsInChildren<Arrow>(true))
        destroy(arrow->object());
}

// Makes the object a child of the battle, which is also what lets CheckTimeScale reach it when the
// battle pauses. On null the object was not taken over and stays the caller's to deal with.
Object* GameProcess::AddBattleObject(Object* object) {
    if (sIsDestroyed || !object)
        return nullptr;
    object->transform().setParent(&transform(), true);
    return object;
}

Object* GameProcess::AddUI(Object* object) {
    if (sIsDestroyed || !object || !mCanvas)
        return nullptr;
    object->transform().setParent(&mCanvas->transform(), true);
    // Multiplies the scale the object already has, so adding it twice enlarges it twice: at a
    // ratio of 1.5 a scale of 1 becomes 1.5 and then 2.25.
    object->transform().setLocalScale(object->transform().localScale() * GetScreenRatio());
    return object;
}

glm::vec3 GameProcess::GetStageCenter() const {
    return mStage ? mStage->transform().position() : glm::vec3(0);
}

// Puts an enemy under the battle at the given point, turned by 180 degrees. The result is null
// after teardown or when the catalog or the template is not available, so callers test it.
Enemy* GameProcess::AddEnemy(int kind, float x, float y, float z, int level) {
    if (sIsDestroyed)
        return nullptr;
    // In the second wave (index 1) of the tutorial's first stage, a player with exactly one
    // grenade gets a ZOMBIE_ACIDER with its health scale set to 100, whatever kind was asked for.
    const bool grenadeLesson = GameStartData::mTutorial && GameStartData::mStageIndex == 0 && mStageWaves &&
                               mStageWaves->GetWaveIdx() == 1 && mPlayerScript && mPlayerScript->GetGrenadeCount() == 1;
    if (grenadeLesson)
        kind = TemplateCatalog::ZOMBIE_ACIDER;
    TemplateCatalog* catalog = TemplateCatalog::GetInstance();
    if (!catalog)
        return nullptr;
    Object* made = tryInstantiate(catalog->GetEnemyTemplate(kind), &transform());
    if (!made)
        return nullptr;
    made->transform().setPosition({x, y, z});
    made->transform().setRotation(eulerToQuat({0, 180, 0}));
    Enemy* enemy = made->getComponent<Enemy>();
    if (!enemy)
        return nullptr;
    enemy->Init(level);
    if (grenadeLesson)
        enemy->SetHPScale(100);
    // Listed at once so that it counts before the next step; the next gathering starts from an
    // empty list, so it does not appear twice.
    mEnemyList.emplace_back(enemy);
    return enemy;
}

void GameProcess::Pause(bool pause) {
    mPause = pause;
    CheckTimeScale();
}

// Brings the battle's pauseable children in line with mPause. Objects that do not hang under the
// battle are not reached.
void GameProcess::CheckTimeScale() {
    for (PauseableObject* pauseable : object().getComponentsInChildren<PauseableObject>(true)) {
        if (mPause)
            pauseable->Pause();
        else
            pauseable->Resume();
    }
    // The cards are shrunk to nothing during a pause instead of being switched off. Afterwards
    // they get the fixed scale back, so a card must not rely on another scale of its own.
    if (mCanvas)
        for (Object* card : findAllWithTag("PresentCard"))
            card->transform().setLocalScale(glm::vec3(mPause ? 0.0f : PRESENT_CARD_SCALE));
}

void GameProcess::onPause(bool paused) {
    // The open menu owns the pause. Without this test, coming back to the application would set
    // the battle running behind the menu.
    if (mIsGameMenu)
        return;
    if (GameStartData::mGameType == GameDefine::PVP) {
        // Leaving a match, even for a moment, gives it up.
        if (paused && mInit)
            PvPResult(PvPStatus::DISCONNECTED, PvPStatus::WIN);
        return;
    }
    Player* player = mPlayerScript.get();
    const bool tutorialRunning = GameStartData::mTutorial && !mTutorialEnd;
    const bool panelUp =
        (mGameResult && mGameResult->object().activeSelf()) || (mGameOver && mGameOver->object().activeSelf());
    // The menu opens by itself only over a running PLAY state with a player, no result or game
    // over panel and no unfinished tutorial. Otherwise the battle just pauses, and goes on when
    // the application returns.
    if (paused && !mPause && mGameState == PLAY && !panelUp && player && player->GetHp() >= 0 && !tutorialRunning)
        OnPauseButtonDown();
    else
        Pause(paused);
}

// Lets go of both touches first, so that aiming and firing do not carry on behind the menu. The
// flag at the end makes onPause leave the pause alone until OnGameMenu_X clears it.
void GameProcess::OnPauseButtonDown() {
    if (Player* player = mPlayerScript.get()) {
        player->SetLeftScreenTouch(false);
        player->SetRightScreenTouch(false);
    }
    Pause(true);
    showMainUI(false);
    if (mGameMenu)
        mGameMenu->Show();
    mIsGameMenu = true;
}

void GameProcess::OnGameMenu_X() {
    if (mGameMenu)
        mGameMenu->Hide();
    showMainUI(true);
    Pause(false);
    mIsGameMenu = false;
    // A finger (or the held fire key) that stayed on a half through the menu goes on aiming or firing.
    if (Player* player = mPlayerScript.get()) {
        player->SetLeftScreenTouch(mLeftScreen && mLeftScreen->held());
        player->SetRightScreenTouch(mRightScreen && mRightScreen->held());
        player->TakeRestingFingers();
    }
}

void GameProcess::OnGameMenu_Continue() {
    OnGameMenu_X();
}

void GameProcess::OnGameMenu_Option() {
    if (!mCanvas || !mGameMenu)
        return;
    mGameMenu->Hide();
    // The options may be closed when the menu no longer exists, so the callback keeps a handle it
    // can test and not a bare pointer. The battle stays paused meanwhile.
    Handle<GameMenu> menu = mGameMenu;
    uiSeams().battleWindows->openOptions(mCanvas->transform(), [menu] {
        if (menu)
            menu->Show();
    });
}

void GameProcess::OnGameMenu_MainMenu() {
    if (sIsDestroyed || !mCanvas)
        return;
    Object* window = tryInstantiate(LEAVE_WINDOW, &mCanvas->transform());
    YesNoWindowMgr* question = window ? window->getComponent<YesNoWindowMgr>() : nullptr;
    if (!question)
        return;
    // Leaving gives the battle up; a battle started on its own has nowhere to go back to.
    question->set(0, LoadText(LEAVE_QUESTION_LINE).value_or(""), std::nullopt, [](YesNoWindowMgr&, int button) {
        // Looked up afresh when the answer comes, since the battle that asked may be gone by then.
        GameProcess* battle = GetInstance();
        if (button != YesNoWindowMgr::BUTTON_YES || !battle || battle->mTestMode)
            return;
        // The result code is written after GameOver and before Exit, so EXIT stands when the
        // battle is left, whatever GameOver itself stores.
        battle->GameOver();
        GameResultData::mResultCode = GameResultData::EXIT;
        battle->Exit();
    });
}

void GameProcess::onLateFrame() {
    // A window's back button takes the back key first; otherwise it opens the pause menu while the main interface
    // takes input.
    if (BackButtonMgr::Check())
        return;
    if (Input::instance().keyDown(Key::Back) && !mIsGameMenu && mMainUI && mMainUI->acceptsInput())
        OnPauseButtonDown();
}

// Ends the touch on the right half before changing, so that a finger still resting there does not
// act on the next weapon at once. The reload, grenade and bullet time buttons do the same.
void GameProcess::OnWeaponChange() {
    if (Player* player = mPlayerScript.get()) {
        player->SetRightScreenTouch(false);
        player->ChangeWeapon();
    }
}

void GameProcess::OnWeaponReload() {
    if (Player* player = mPlayerScript.get()) {
        player->SetRightScreenTouch(false);
        // Reloads only a magazine that is not full, and only if mLeftBullet is not 0. Negative
        // values pass this test too, so it must not be turned into a check for more than 0 without
        // looking at who sets them.
        if (WeaponData* w = player->GetEquipedWeaponData(); w && w->mLeftBullet != 0 && w->mBullet < w->mStat_Magazine)
            player->ReloadWeapon();
    }
}

void GameProcess::OnGrenade() {
    if (Player* player = mPlayerScript.get())
        player->SetRightScreenTouch(false);
    Grenade(true);
}

void GameProcess::OnBulletTime() {
    if (Player* player = mPlayerScript.get())
        player->SetRightScreenTouch(false);
    BulletTime(true);
}

// Touches that arrive before Init are dropped, as the player is made only there; the other three
// touch callbacks keep to the same rule.
void GameProcess::OnLeftScreenTouchDown() {
    if (mInit && mPlayerScript)
        mPlayerScript->SetLeftScreenTouch(true);
}

void GameProcess::OnLeftScreenTouchUp() {
    if (mInit && mPlayerScript)
        mPlayerScript->SetLeftScreenTouch(false);
}

void GameProcess::OnRightScreenTouchDown() {
    if (mInit && mPlayerScript)
        mPlayerScript->SetRightScreenTouch(true);
}

void GameProcess::OnRightScreenTouchUp() {
    if (mInit && mPlayerScript)
        mPlayerScript->SetRightScreenTouch(false);
}

// Gives the wave message and the sound that StartGame held back for the tutorial. From here on a
// restart skips the tutorial, and onPause may open the menu again.
void GameProcess::OnTutorialEnd() {
    mTutorialEnd = true;
    SetScanLine(-5, {1, 0.7f, 0.7f, 1});
    if (mWaveMessage && mStageWaves)
        mWaveMessage->Show(mStageWaves->GetWaveIdx() + 1);
    playBattleSound(SoundManager::WAVE_START, 1.5f);
}

} // namespace vorthane
