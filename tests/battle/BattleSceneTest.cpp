#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>

#include <nlohmann/json.hpp>

#include "battle/BattleRules.h"
#include "battle/GameProcess.h"
#include "battle/StageWaves.h"
#include "battle/TemplateCatalog.h"
#include "battle/actors/BuffDebuff.h"
#include "battle/actors/Enemy.h"
#include "battle/actors/Player.h"
#include "battle/actors/Prop.h"
#include "battle/effects/MainCamera.h"
#include "battle/effects/Shockwave.h"
#include "battle/effects/Spark.h"
#include "battle/hud/EnemyCountInfo.h"
#include "battle/hud/GameResult.h"
#include "battle/pvp/PvPInfo.h"
#include "battle/pvp/PvPPlayerInfo.h"
#include "data/GlobalData.h"
#include "data/battle/GameResultData.h"
#include "data/battle/GameStartData.h"
#include "data/records/CardSaveData.h"
#include "data/records/ItemDataUnit.h"
#include "data/records/WeaponDefine.h"
#include "data/records/WeaponSaveData.h"
#include "data/seams/DataSeams.h"
#include "data/transactions/CardPackets.h"
#include "data/transactions/ShopPackets.h"
#include "data/transactions/WeaponPackets.h"
#include "drive/Driver.h"
#include "engine/core/Logging.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Object.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Transform.h"
#include "foundation/DataQueue.h"
#include "foundation/Tools.h"
#include "platform/ads/AdHandler.h"
#include "ui/windows/ProgressManager.h"

namespace vorthane {
namespace {

class BattleScene : public ::testing::Test {
protected:
    void SetUp() override {
        drive::DriverOptions options;
        options.game.dataDir =
            std::filesystem::temp_directory_path() /
            ("vorthane-battle-scene-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(options.game.dataDir);
        options.seed = 3;
        dataDir = options.game.dataDir;
        driver = std::make_unique<drive::Driver>(options);
    }
    void TearDown() override {
        driver.reset();
        std::filesystem::remove_all(dataDir);
    }
    nlohmann::json run(const std::string& line) {
        auto answer = nlohmann::json::parse(*driver->execute(line));
        EXPECT_TRUE(answer["ok"].get<bool>()) << line << ": " << answer.dump();
        return answer;
    }
    std::filesystem::path dataDir;
    std::unique_ptr<drive::Driver> driver;
};

TEST_F(BattleScene, ABoomerThatBlowsItselfUpCountsOnceAndLeavesNoRunners) {
    run("battle TEST 0 0");
    GameProcess* battle = GameProcess::GetInstance();
    ASSERT_TRUE(battle);
    // Hold the waves back, so that only this boomer walks at the player.
    battle->GetStageWaves()->StopRegen(100000);
    battle->DestroyAllEnemys();
    run("run 0.1");
    const int killsBefore = GameResultData::mKill;
    const float rankBefore = battle->GetRankScore();
    Enemy* boomer = battle->AddEnemy(TemplateCatalog::ZOMBIE_BOOMER, 0, 0, -7, 1);
    ASSERT_TRUE(boomer);
    for (int i = 0; i < 40 && !battle->GetEnemyList().empty(); ++i)
        run("run 0.5");
    EXPECT_TRUE(battle->GetEnemyList().empty()) << "no runners split off a boomer that blew itself up";
    EXPECT_EQ(GameResultData::mKill, killsBefore + 1);
    EXPECT_LE(battle->GetRankScore(), rankBefore) << "a boomer that got through earns the player no rank";
    EXPECT_LT(battle->GetPlayerScript()->GetHp(), battle->GetPlayerScript()->GetMaxHp()) << "its blast hurt the player";
    EXPECT_EQ(loggedErrorCount(), 0);
}

// A rugger man that has charged into the gunner stands closer than the camera's own reach: its head lies below the
// view's lowest angle. Auto-play holds the view at that angle, where its shots still meet the zombie, and fells it.
TEST_F(BattleScene, UnderAutoPlayAZombieAtTheGunnersFeetIsShotDown) {
    run("battle TEST 0 0");
    GameProcess* battle = GameProcess::GetInstance();
    ASSERT_TRUE(battle);
    GameStartData::mAutoPlay = true;
    battle->GetStageWaves()->StopRegen(100000);
    battle->DestroyAllEnemys();
    run("run 0.1");
    Enemy* rugger = battle->AddEnemy(TemplateCatalog::ZOMBIE_RUGGER_MEN, 0, 0, -7, 31);
    ASSERT_TRUE(rugger);
    float steepest = 0;
    for (int i = 0; i < 60 * 30 && rugger->GetHp() > 0; ++i) {
        run("run 0.0167");
        const glm::vec3 forward = battle->GetMainCamera()->transform().forward();
        steepest = std::max(steepest, glm::degrees(std::asin(-forward.y)));
    }
    GameStartData::mAutoPlay = false;
    EXPECT_LE(rugger->GetHp(), 0) << "steepest view " << steepest << " degrees down";
    EXPECT_EQ(loggedErrorCount(), 0);
}

TEST_F(BattleScene, AHitOnTheShieldFlashesItsOverlayOnceEachTime) {
    run("battle STAGE 1 0");
    GameProcess* battle = GameProcess::GetInstance();
    Player* player = battle->GetPlayerScript();
    Object* overlay = battle->GetShieldEffect();
    ASSERT_TRUE(player && overlay);
    player->AddShield(2);
    for (int hit = 0; hit < 2; ++hit) {
        EXPECT_FALSE(overlay->activeSelf()) << hit;
        EXPECT_EQ(player->Damage(10, true), -1) << "the shield takes the hit";
        EXPECT_TRUE(overlay->activeSelf()) << hit;
        run("run 1");
        EXPECT_FALSE(overlay->activeSelf()) << "the flash is over within a second, not left on the screen";
    }
}

TEST_F(BattleScene, TheBossEntranceShakesTheScreenOnceAtEachCue) {
    run("battle BOSS 0 0");
    GameProcess* battle = GameProcess::GetInstance();
    ASSERT_EQ(battle->GetGameState(), GameProcess::BOSS_APPEAR);
    while (battle->GetGameStateFrame() < 160)
        run("run 0.05");
    // One ring from step 98 and two from step 155, each still spreading.
    EXPECT_EQ(battle->battleObjects<Shockwave>().size(), 3u);
    ASSERT_TRUE(battle->GetBoss());
    const glm::vec3 landed = battle->GetBoss()->transform().position();
    EXPECT_NEAR(landed.x, battle->GetStageCenter().x, 1.5f) << "the leap lands where it aimed";
    EXPECT_NEAR(landed.z, battle->GetStageCenter().z, 1.5f);
    run("run 1");
    EXPECT_EQ(battle->GetGameState(), GameProcess::PLAY);
    EXPECT_EQ(loggedErrorCount(), 0);
}

TEST_F(BattleScene, EveryGunFiresAndReloads) {
    run("battle TEST 0 0");
    GameProcess* battle = GameProcess::GetInstance();
    battle->GetStageWaves()->StopRegen(100000);
    battle->DestroyAllEnemys();
    Player* player = battle->GetPlayerScript();
    player->ClearWeaponData();
    for (int id = 0; id < TemplateCatalog::WEAPON_LAST; ++id)
        player->AddWeaponData(id, 1, 1);
    ASSERT_EQ(player->GetWeaponDataCount(), 20);
    for (int slot = 0; slot < 20; ++slot) {
        player->EquipWeapon(slot, false);
        WeaponData* gun = player->GetEquipedWeaponData();
        ASSERT_TRUE(gun);
        SCOPED_TRACE(WeaponDefine::GetWeaponName(gun->mWeaponIdx).value_or(""));
        EXPECT_TRUE(player->GetWeapon()) << "the model is in the hand";
        const int loaded = gun->mBullet;
        ASSERT_GT(loaded, 0);
        int shots = 0;
        for (int frame = 0; frame < 600 && gun->mBullet > 0; ++frame) {
            shots += player->Shoot(Player::NORMAL);
            run("run 0.0167");
        }
        EXPECT_EQ(gun->mBullet, 0);
        EXPECT_GE(shots, 1);
        if (gun->mLeftBullet != 0) {
            EXPECT_TRUE(player->ReloadWeapon());
            run("run 3");
            EXPECT_GT(gun->mBullet, 0) << "reloaded";
        }
        run("run 0.5");
    }
    EXPECT_EQ(loggedErrorCount(), 0);
}

TEST_F(BattleScene, SparksStopAtTheirLimit) {
    run("battle TEST 0 0");
    GameProcess* battle = GameProcess::GetInstance();
    battle->AddSpark(0, 2, 5, 1, 1, 140, Spark::NORMAL);
    const size_t first = battle->battleObjects<Spark>().size();
    ASSERT_GE(first, 112u);
    battle->AddSpark(0, 2, 5, 1, 1, 70, Spark::CRITICAL);
    EXPECT_EQ(battle->battleObjects<Spark>().size(), 150u);
}

// The scripted player can skip a stage's early waves, to play its fullest one: the counter, the wave shown and the
// zombies that come are those of the wave asked for, and the way back or beyond the plan is refused.
TEST_F(BattleScene, AStageBattleMovesOnToALaterWaveAsThoughTheEarlierOnesWereCleared) {
    run("battle STAGE 2 19 auto");
    GameProcess* battle = GameProcess::GetInstance();
    const StageWaves& waves = *battle->GetStageWaves();
    const nlohmann::json plan = run("state")["battle"]["waves"];
    ASSERT_EQ(int(plan.size()), waves.GetTotalWave());
    ASSERT_GE(plan.size(), 2u);
    for (int w = 0; w < waves.GetTotalWave(); ++w)
        EXPECT_EQ(plan[size_t(w)], waves.GetTotalEnemyCount(w));

    const int last = waves.GetTotalWave();
    for (const int refused : {0, 1, last + 1}) {
        const auto answer = nlohmann::json::parse(*driver->execute("wave " + std::to_string(refused)));
        EXPECT_FALSE(answer["ok"].get<bool>()) << refused;
    }
    run("wave " + std::to_string(last));
    EXPECT_EQ(run("state")["battle"]["wave"], last);
    EXPECT_EQ(GameResultData::mWave, last);
    EXPECT_EQ(battle->GetEnemyCountInfo()->GetEnemyTotalCount(), waves.GetTotalEnemyCount(last - 1));
    EXPECT_EQ(battle->GetEnemyCountInfo()->GetWaveNum(), last);
    run("run 5");
    EXPECT_LT(waves.GetLeftEnemyCount(), waves.GetTotalEnemyCount(last - 1)) << "the last wave's zombies come";
    EXPECT_FALSE(nlohmann::json::parse(*driver->execute("wave " + std::to_string(last)))["ok"].get<bool>());
    EXPECT_EQ(loggedErrorCount(), 0);
}

TEST_F(BattleScene, APausedBattleKeepsTheScreenEffectsOfItsDebuffs) {
    run("battle TEST 0 0");
    GameProcess* battle = GameProcess::GetInstance();
    ASSERT_TRUE(battle && battle->GetPlayerScript() && MainCamera::GetInstance());
    battle->GetPlayerScript()->SetBuffDebuff(BuffDebuff::DEBUFF_STUN, 200, 1, 0);
    battle->GetPlayerScript()->SetBuffDebuff(BuffDebuff::DEBUFF_BLEEDING, 200, 1, 0);
    run("run 0.2");
    const auto kinds = [] {
        std::multiset<int> listed;
        for (int i = 0; i < MainCamera::GetInstance()->count(); ++i)
            listed.insert(MainCamera::GetInstance()->effect(i).mPPE);
        return listed;
    };
    battle->CheckPPE();
    const std::multiset<int> playing = kinds();
    EXPECT_EQ(playing.count(PostProcessEffect::BLUR), 1u);
    EXPECT_EQ(playing.count(PostProcessEffect::OVERLAY), 1u);
    battle->Pause(true);
    run("run 0.2");
    battle->CheckPPE();
    EXPECT_EQ(kinds(), playing);
}

TEST_F(BattleScene, ADebugBattleLogsWhatTheReloadCardsTakeOff) {
    run("battle TEST 0 0");
    Player* player = GameProcess::GetInstance()->GetPlayerScript();
    WeaponData* gun = player->GetEquipedWeaponData();
    ASSERT_TRUE(gun);
    GameStartData::mCard = GameStartDataCard();
    GameStartData::mCard.set(BattleRules::reloadCard(gun->GetWeaponType()), -20);
    std::vector<std::string> lines;
    setLogListener([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    const float reload = gun->mStat_Reload;
    const int quiet = player->GetReloadFrame();
    EXPECT_TRUE(lines.empty()) << "outside a debug battle nothing is logged";
    GameStartData::mDebugMode = true;
    const int logged = player->GetReloadFrame();
    GameStartData::mDebugMode = false;
    setLogListener({});
    EXPECT_EQ(quiet, logged);
    EXPECT_EQ(logged, int(std::max(reload + float(int(reload * -20 / 100)), 5.0f)));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("Reload down ("), std::string::npos);
    EXPECT_NE(lines[0].find("): -20%"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("Reload down in all: -20%: "), std::string::npos) << lines[1];
}

// The battle's ads, with the game's own stand-ins: the result video and the interstitial on the way out.
class BattleAds : public ::testing::Test {
protected:
    void begin(const std::string& rewarded, const std::string& interstitial, const std::string& type = "STAGE") {
        const std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        folder = std::filesystem::temp_directory_path() / ("vorthane-battle-ads-" + name);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        drive::DriverOptions options;
        options.game.dataDir = folder / "data";
        options.game.settingsFile = folder / "settings.toml";
        std::ofstream(options.game.settingsFile) << "[services.ads]\nbanner = \"\"\ninterstitial = \"" << interstitial
                                                 << "\"\nrewarded = \"" << rewarded << "\"\n";
        options.seed = 3;
        driver = std::make_unique<drive::Driver>(options);
        // The lobby's consent step starts the ads; the battle is entered here without it.
        AdHandler::GetInstance()->Init();
        run("battle " + type + " 0 0");
        // Nobody meets an ad before the tutorial has ended.
        run("set tutorial finished");
        run("run 0.1");
        battle = GameProcess::GetInstance();
        ASSERT_TRUE(battle);
    }
    void TearDown() override {
        driver.reset();
        std::filesystem::remove_all(folder);
    }
    nlohmann::json run(const std::string& line) {
        auto answer = nlohmann::json::parse(*driver->execute(line));
        EXPECT_TRUE(answer["ok"].get<bool>()) << line << ": " << answer.dump();
        return answer;
    }
    /// Clears the stage with coins to show, on top of what a first clear pays.
    void clearWithCoins(int coins) {
        GameResultData::mCoin = coins;
        battle->GameClear();
        run("run 1");
    }
    std::string scene() { return run("state")["scene"].get<std::string>(); }

    std::filesystem::path folder;
    std::unique_ptr<drive::Driver> driver;
    GameProcess* battle = nullptr;
};

TEST_F(BattleAds, AWatchedResultVideoTriplesTheCoinsAndTheWayOutShowsNoMoreAds) {
    begin("stand-in-rewarded", "stand-in-interstitial");
    clearWithCoins(100);
    GameResult* panel = battle->GetGameResult();
    ASSERT_TRUE(panel && panel->object().activeInHierarchy());
    // The panel's coins are the first clear's and the ones set here; the video offers three times them.
    ASSERT_GT(GameResultData::mCoin, 100);
    EXPECT_EQ(panel->GetAdCoinCount(), 3 * GameResultData::mCoin);
    const int64_t coins = GlobalData::getCoinCount();
    run("tap AdButton");
    run("wait VideoAdCard");
    EXPECT_FALSE(ProgressManager::current()) << "the busy indicator goes once the video is up";
    run("run 6");
    run("tap CollectButton");
    run("gone VideoAdCard");
    run("run 0.5");
    EXPECT_EQ(GlobalData::getCoinCount(), coins + panel->GetAdCoinCount());
    EXPECT_FALSE(ProgressManager::current());
    EXPECT_FALSE(findObject("AdButton")) << "the video is offered once";
    // Leaving after a video shows no interstitial.
    battle->OnGameClear_X();
    run("run 0.5");
    EXPECT_FALSE(findObject("AdCard"));
    EXPECT_NE(scene(), "Hexmarrow");
    EXPECT_EQ(loggedErrorCount(), 0);
}

TEST_F(BattleAds, WithoutAVideoNothingWaitsForOneAndTheWayOutShowsTheInterstitial) {
    begin("", "stand-in-interstitial");
    clearWithCoins(100);
    EXPECT_FALSE(findObject("AdButton")) << "no video to offer";
    // A press that comes anyway (a button shown a moment before the video went) leaves no busy indicator behind.
    battle->OnGameClear_Ad();
    run("run 0.5");
    EXPECT_FALSE(ProgressManager::current());
    battle->OnGameClear_X();
    run("wait AdCard");
    EXPECT_EQ(scene(), "Hexmarrow") << "the lobby waits for the ad to close";
    run("tap AdCard/CloseButton");
    run("gone AdCard");
    run("run 0.5");
    EXPECT_FALSE(ProgressManager::current());
    EXPECT_NE(scene(), "Hexmarrow");
    EXPECT_EQ(loggedErrorCount(), 0);
}

// Where a zombie's head is drawn: the middle of the skin's vertices that follow its head bone, as bent for this frame.
std::optional<glm::vec3> drawnHead(Enemy& zombie) {
    Object* head = zombie.GetHead() ? &zombie.GetHead()->object() : nullptr;
    glm::vec3 sum(0);
    int count = 0;
    for (SkinnedMeshRenderer* skin : zombie.object().getComponentsInChildren<SkinnedMeshRenderer>()) {
        const Mesh* source = skin->mesh().get();
        if (!source || source->joints.size() != source->positions.size())
            continue;
        std::vector<DrawItem> items;
        skin->collect(CameraFacing{}, items);
        if (items.empty() || items[0].mesh->positions.size() != source->positions.size())
            continue;
        const Mesh& bent = *items[0].mesh;
        for (size_t v = 0; v < source->positions.size(); ++v) {
            const glm::vec4 w = source->weights[v];
            int strongest = 0;
            for (int i = 1; i < 4; ++i)
                if (w[i] > w[strongest])
                    strongest = i;
            const size_t joint = source->joints[v][strongest];
            if (joint < skin->bones().size() && skin->bones()[joint].get() == head) {
                sum += glm::vec3(items[0].model * glm::vec4(bent.positions[v], 1));
                ++count;
            }
        }
    }
    if (count == 0)
        return std::nullopt;
    return sum / float(count);
}

// A shot through the screen point where each zombie's head is drawn, as it walks at the player, hits its head first.
TEST_F(BattleScene, AShotAtADrawnHeadIsAHeadShotForEveryZombie) {
    run("battle TEST 0 0");
    GameProcess* battle = GameProcess::GetInstance();
    ASSERT_TRUE(battle && battle->GetMainCamera());
    battle->GetStageWaves()->StopRegen(100000);
    const uint32_t shotMask = Layers::mask({"ENEMY_BONE", "PROP", "STAGE"});
    for (int kind :
         {TemplateCatalog::ZOMBIE_ACIDER, TemplateCatalog::ZOMBIE_FAST_RUNNER, TemplateCatalog::ZOMBIE_MEDIC,
          TemplateCatalog::ZOMBIE_MURDERER, TemplateCatalog::ZOMBIE_OPPRESSOR, TemplateCatalog::ZOMBIE_QUARTERMASTER,
          TemplateCatalog::ZOMBIE_RUGGER_MEN, TemplateCatalog::ZOMBIE_TANK, TemplateCatalog::ZOMBIE_BOOMER}) {
        SCOPED_TRACE(kind);
        battle->DestroyAllEnemys();
        run("run 0.1");
        Enemy* zombie = battle->AddEnemy(kind, 1, 0, kind == TemplateCatalog::ZOMBIE_TANK ? 12 : 6, 1);
        ASSERT_TRUE(zombie);
        // Into its walk, mid-stride.
        run("run 0.7");
        const std::optional<glm::vec3> head = drawnHead(*zombie);
        ASSERT_TRUE(head) << "no vertex follows the head bone";
        const Camera* camera = battle->GetMainCamera()->getComponent<Camera>();
        const glm::vec3 screen = camera->worldToScreen(*head);
        ASSERT_GT(screen.z, 0) << "the head is in front of the camera";
        const Ray ray = camera->screenToRay(glm::vec2(screen));
        std::vector<RayHit> hits = Physics::raycastAll(ray.origin, ray.direction, 100, shotMask);
        ASSERT_FALSE(hits.empty()) << "the shot hits nothing";
        const RayHit& first =
            *std::min_element(hits.begin(), hits.end(), [](auto& a, auto& b) { return a.distance < b.distance; });
        const std::string& name = first.collider->object().name();
        EXPECT_TRUE(name == "Head_jnt" || name == "GasMask_mesh") << "the shot hits " << name << " first";
    }
    EXPECT_EQ(loggedErrorCount(), 0);
}

TEST_F(BattleScene, UnderAutoPlayTheBossUsesEachAttackAndARockIsShotDown) {
    run("battle BOSS 0 0 auto");
    GameProcess* battle = GameProcess::GetInstance();
    ASSERT_TRUE(battle);
    Player* player = battle->GetPlayerScript();
    using M = Character::MOTION;
    const std::set<M> attacks = {M::MOTION_TANK_ATTACK_LEFT, M::MOTION_TANK_ATTACK_RIGHT, M::MOTION_TANK_STOMP,
                                 M::MOTION_TANK_DASH,        M::MOTION_TANK_THROW,        M::MOTION_TANK_LEAPATTACK};
    std::set<M> used;
    bool rockShotDown = false;
    // A dash ends on its goal or at the gunner; the longest run there is, from the far end of the street past the
    // gunner's side, takes well under five seconds at the giant's charging pace.
    int dashSteps = 0;
    int longestDash = 0;
    for (int step = 0; step < 60 * 600 && (used != attacks || !rockShotDown); ++step) {
        // Auto-play only ever aims at zombies; once a rock is flying, the gun is turned on it and fired as a
        // player would, and auto-play takes over again when it is gone.
        const Prop* flying = nullptr;
        for (const Prop* prop : battle->GetPropList())
            if (prop->GetPropIdx() == TemplateCatalog::ROCK && !prop->object().destroyed() &&
                !prop->object().getComponentInParent<Enemy>())
                flying = prop;
        GameStartData::mAutoPlay = !flying;
        if (flying) {
            player->ResetAutoTarget();
            const glm::vec3 c = battle->GetMainCamera()->transform().position();
            const glm::vec3 r = flying->transform().position();
            float yaw = Tools::Angle::GetAngle360(c.x, -c.z, r.x, -r.z);
            float pitch = Tools::Angle::GetAngle360(-c.y, -c.z, -r.y, -r.z);
            player->SetRotateAngle(pitch > 180 ? pitch - 360 : pitch, yaw > 180 ? yaw - 360 : yaw);
            player->Shoot(Player::NORMAL);
            rockShotDown |= flying->GetHp() <= 0;
        }
        // Neither side may win before the boss has shown every attack: its punches come a minute or so apart,
        // from either side at random.
        player->AddHp(player->GetMaxHp());
        if (Enemy* boss = battle->GetBoss(); boss && boss->GetHp() > 0)
            boss->SetHp(boss->GetHp() + 1000);
        run("run 0.0167");
        const Enemy* boss = battle->GetBoss();
        if (boss && attacks.count(boss->GetMotion()))
            used.insert(boss->GetMotion());
        dashSteps = boss && boss->GetMotion() == M::MOTION_TANK_DASH ? dashSteps + 1 : 0;
        longestDash = std::max(longestDash, dashSteps);
        if (GameResultData::mResultCode != GameResultData::EXIT)
            break;
    }
    for (M attack : attacks)
        EXPECT_TRUE(used.count(attack)) << "motion " << int(attack);
    EXPECT_LT(longestDash, 60 * 5) << "a dash ran on for " << longestDash << " frames";
    EXPECT_TRUE(rockShotDown) << "shots broke a thrown rock in the air";
    EXPECT_EQ(loggedErrorCount(), 0);
}

// One survival run under auto-play, to its end or the start of wave 21. A fallen player with diamonds to spare buys
// each continue the game-over panel offers, as a player would. Answers the last wave reached, the score and the
// continues bought.
struct SurvivalRun {
    int wave = 0;
    int score = 0;
    int continues = 0;
};

SurvivalRun surviveUnderAutoPlay(const std::function<nlohmann::json(const std::string&)>& run) {
    run("battle SURVIVAL 0 0 auto");
    GameProcess* battle = GameProcess::GetInstance();
    if (!battle || !battle->GetStageWaves()) {
        ADD_FAILURE() << "no survival battle";
        return {};
    }
    const StageWaves& waves = *battle->GetStageWaves();
    for (int step = 0; step < 60 * 60 * 60 && waves.GetWaveIdx() < 20; ++step) {
        run("run 0.0167");
        if (GameResultData::mResultCode == GameResultData::GAMEOVER && battle->GetContinueGame() < 3)
            battle->OnGameOver_Continue();
        if (GameResultData::mResultCode != GameResultData::EXIT)
            break;
    }
    return {waves.GetWaveIdx() + 1, int(GameResultData::mScore), battle->GetContinueGame()};
}

// A late career, made through the game's own purchases: account level 40 with the bonuses and card-box slots of
// each level-up on the way; the six strongest guns of the roster bought, levelled to their top and carried alone;
// the health, power and point levels raised to 40 and every count item stocked; and top-class cards for bullets,
// attack, head shots and stamina. Under auto-play, with the continues bought in both runs, that record starts wave
// 21 of survival, where the zombies stand at level 39, while the starting guns fall in the first few waves.
TEST_F(BattleScene, UnderAutoPlayALateCareerPassesWaveTwentyOfSurvival) {
    const auto step = [this](const std::string& line) { return run(line); };
    run("set tutorial finished");
    run("set diamonds 2000000000");
    const SurvivalRun starting = surviveUnderAutoPlay(step);

    run("set coins 2000000000");
    run("set levelPoint " + std::to_string(LevelPoint::getTotalPoint(39)));
    ASSERT_EQ(GlobalData::getLevel(), 40);
    DataQueue stream(1024);
    // Each level-up on the way paid its bonus and opened the card-box slots of its level.
    for (int level = 2; level <= 40; ++level)
        SaveLevelupBonusPacket().send(level, stream);
    ASSERT_EQ(GlobalData::getCardData().getBoxSlotCount(), 4);
    std::set<int> carried;
    for (int index = WeaponDefine::WEAPON_COUNT - 1; index >= WeaponDefine::WEAPON_COUNT - 6; --index) {
        const int id = WeaponDefine::getWeaponIDByDefaultIndex(index);
        carried.insert(id);
        run("weapon buy " + std::to_string(id));
        WeaponDataUnit* weapon = GlobalData::getWeaponHandler().getWeaponDataByID(id);
        ASSERT_TRUE(weapon);
        while (weapon->getLevel() < WeaponDefine::MAX_LEVEL) {
            const int before = weapon->getLevel();
            run("weapon levelup " + std::to_string(id));
            dataSeams().lobby->finishLevelUp(id);
            ASSERT_EQ(weapon->getLevel(), before + 1) << "weapon " << id;
        }
    }
    for (WeaponDataUnit& weapon : GlobalData::getWeaponHandler().getWeaponList())
        if (weapon.isEquip() && !carried.count(weapon.getID()))
            SelectWeaponPacket().send(weapon.getID(), stream);
    ASSERT_EQ(GlobalData::getWeaponHandler().getEquipWeaponCount(), 6);
    // The three level items raised as far as the account level, and a full stock of every count item.
    ItemDataUnit& items = GlobalData::getItemData();
    for (const int id : {ItemDefine::HEALTHLEVEL, ItemDefine::POWERLEVEL, ItemDefine::POINTLEVEL})
        while (items.getLevel(id) < 40) {
            const int before = items.getLevel(id);
            BuyItemPacket().send(id, before, stream);
            ASSERT_EQ(items.getLevel(id), before + 1) << "item " << id;
        }
    for (const int id : {ItemDefine::BOOMCOUNT, ItemDefine::BULLETCOUNT, ItemDefine::SHIELDCOUNT,
                         ItemDefine::MAGAZINECOUNT, ItemDefine::CRITICALCOUNT}) {
        for (int have = items.get(id); have < 3; ++have)
            BuyItemPacket().send(id, 1, stream);
        ASSERT_EQ(items.get(id), 3) << "item " << id;
    }
    // Top-class cards: the bullet count works by being owned; the bullet drop, attack, head-shot attack and
    // stamina cards sit in the four open card-box slots.
    const int topClass = CardLevelData::GetTotalExp(CardDefine::CLASS_S, 1);
    CardSaveData& cards = GlobalData::getCardData();
    SaveCardDataPacket().send(CardDataUnit(CardDefine::BULLET_COUNT, 0, topClass), stream);
    int slot = 0;
    for (const int id :
         {CardDefine::BULLET_DROP, CardDefine::ATTACK, CardDefine::HEADSHOT_ATTACK, CardDefine::STAMINA}) {
        SaveCardDataPacket().send(CardDataUnit(id, 0, topClass), stream);
        SaveCardBoxPacket().send(slot++, id, stream);
        ASSERT_TRUE(cards.isUseCardByID(id)) << "card " << id;
    }
    ASSERT_TRUE(cards.isUseCardByID(CardDefine::BULLET_COUNT));
    const SurvivalRun late = surviveUnderAutoPlay(step);
    // The record's boosts reached that battle: the count items, the bullet drop, and more bullets than a gun's level
    // alone gives.
    EXPECT_EQ(
        GameStartData::mPlayer.BombCount + GameStartData::mPlayer.BulletCount + GameStartData::mPlayer.ShieldCount, 9);
    EXPECT_GT(GameStartData::mCard.get(GameStartDataCard::BULLET_DROP), 0);
    for (const GameStartDataWeapon& gun : GameStartData::mWeapon)
        EXPECT_GT(gun.BulletCount, WeaponDefine::getBulletCount(gun.ID, WeaponDefine::MAX_LEVEL))
            << "weapon " << gun.ID;

    RecordProperty("starting_wave", starting.wave);
    RecordProperty("starting_score", starting.score);
    RecordProperty("late_wave", late.wave);
    RecordProperty("late_score", late.score);
    RecordProperty("late_continues", late.continues);
    std::printf("survival under auto-play: starting guns wave %d, %d points; late career wave %d, %d points, "
                "%d continues\n",
                starting.wave, starting.score, late.wave, late.score, late.continues);
    EXPECT_EQ(late.wave, 21);
    EXPECT_LT(starting.wave, 12);
    EXPECT_GT(late.score, 5 * starting.score);
    EXPECT_EQ(loggedErrorCount(), 0);
}

// The race against the bot, won: every zombie and then the own boss fall before the bot is through. The winner's
// panel shows twice the fee, the coins are paid and the room's rating rises by 40 from the 20 the match cost.
TEST_F(BattleScene, BeatingTheBotToTheBossWinsTwiceTheFee) {
    run("battle PVP -1 0");
    GameProcess* battle = GameProcess::GetInstance();
    ASSERT_TRUE(battle);
    run("wait Canvas/PvPInfo/Countdown 5");
    run("gone Canvas/PvPInfo 15");
    ASSERT_EQ(battle->GetGameState(), GameProcess::PLAY);
    const int64_t coins = GlobalData::getCoinCount();
    for (int i = 0; i < 600 && battle->GetGameState() != GameProcess::PVP_RESULT; ++i) {
        for (Enemy* enemy : battle->GetEnemyList())
            if (enemy->GetHp() > 0)
                enemy->Damage({GameProcess::MAX_DAMAGE, battle->GetPlayerScript(), enemy, 0, 1, false});
        run("run 0.25");
    }
    ASSERT_EQ(battle->GetGameState(), GameProcess::PVP_RESULT);
    ASSERT_TRUE(battle->GetPvPMatch().outcome());
    EXPECT_EQ(battle->GetPvPMatch().outcome()->mine, pvp::STATUS::WIN);
    EXPECT_EQ(battle->GetPvPMatch().outcome()->opponent, pvp::STATUS::LOSE);
    EXPECT_EQ(battle->GetPvPInfo()->GetMyPlayerInfo()->GetCoin(), 2000);
    EXPECT_EQ(battle->GetPvPInfo()->GetOpponentPlayerInfo()->GetCoin(), 0);
    EXPECT_EQ(GlobalData::getCoinCount(), coins + 2000);
    EXPECT_FLOAT_EQ(GlobalData::getPvPWinRate(GameStartData::mPvPRoomIdx), 40);
    // The bot's own clear, when it comes, changes nothing.
    run("run 30");
    EXPECT_EQ(battle->GetPvPMatch().outcome()->mine, pvp::STATUS::WIN);
    EXPECT_EQ(GlobalData::getCoinCount(), coins + 2000);
    EXPECT_EQ(loggedErrorCount(), 0);
}

TEST_F(BattleAds, AResultWithoutAVideoButtonKeepsItsPrompt) {
    begin("stand-in-rewarded", "", "SURVIVAL");
    clearWithCoins(100);
    ASSERT_TRUE(battle->GetGameResult());
    EXPECT_EQ(battle->GetGameResult()->object().name(), "GameResult_Simple");
    EXPECT_TRUE(findObject("Canvas/GameResult_Simple/Panel/TouchToContinue"));
}

TEST_F(BattleScene, AZombiesBodyTakesItsFadesAndItsHealthBarFadesWithIt) {
    run("battle TEST 0 0");
    GameProcess* battle = GameProcess::GetInstance();
    ASSERT_TRUE(battle);
    battle->GetStageWaves()->StopRegen(100000);
    battle->DestroyAllEnemys();
    run("run 0.1");
    Enemy* zombie = battle->AddEnemy(TemplateCatalog::ZOMBIE_QUARTERMASTER, 0, 0, -3, 5);
    ASSERT_TRUE(zombie);
    zombie->SetHoldFrame(100000);
    const auto bodyMaterials = [&] {
        std::vector<Material*> found;
        for (auto* renderer : zombie->object().getComponentsInChildren<SkinnedMeshRenderer>(true))
            for (Material* material : renderer->materials())
                found.push_back(material);
        return found;
    };
    ASSERT_FALSE(bodyMaterials().empty());
    // Its eyes shine by themselves: they burn in and fade with the body, unlit all the while.
    const auto glows = [](const Material* material) {
        return material->shaderName().find("Glow") != std::string::npos;
    };
    ASSERT_TRUE(std::ranges::any_of(bodyMaterials(), glows));
    run("run 0.3");
    for (Material* material : bodyMaterials()) {
        EXPECT_EQ(material->shaderName(),
                  glows(material) ? "Custom/TransparentGlowDissolve" : "Custom/TransparentLightmapDissolve")
            << "it burns in at its spawn";
        EXPECT_GT(material->getFloat("_Cut"), 0);
    }
    ASSERT_TRUE(zombie->GetShadow());
    for (Material* material : zombie->GetShadow()->object().getComponent<MeshRenderer>()->materials())
        EXPECT_EQ(material->getFloat("_Cut"), 0) << "the shadow keeps its own look";

    run("run 5");
    Object* bar = nullptr;
    for (int i = 0; i < battle->transform().childCount(); ++i)
        if (Object& child = battle->transform().child(i)->object(); child.name() == "HP_BAR" && !child.destroyed())
            bar = &child;
    ASSERT_TRUE(bar);
    GameProcess::AttackInfo hit;
    hit.mFinalPower = zombie->GetHp() / 2;
    zombie->Damage(hit);
    run("run 0.1");
    for (Material* material : bodyMaterials())
        EXPECT_GT(material->color("_AddColor").r, 0.2f) << "a hit flashes it red";
    run("run 0.5");
    EXPECT_TRUE(bar->activeSelf());
    for (Material* material : bodyMaterials()) {
        EXPECT_LT(material->color().a, 0.5f) << "it fades back out of sight";
        EXPECT_EQ(material->shaderName(), glows(material) ? "Custom/TransparentGlow" : "Custom/TransparentLightmap");
    }
    for (auto* renderer : bar->getComponentsInChildren<MeshRenderer>(true))
        for (Material* material : renderer->materials())
            EXPECT_LT(material->getFloat("_Alpha"), 0.5f) << "its health bar does not give it away";
    EXPECT_EQ(loggedErrorCount(), 0);
}

} // namespace
} // namespace vorthane
