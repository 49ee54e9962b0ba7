/*
 * Starts a battle from a type, an area and a stage, reports when it has come up, moves a stage
 * battle on to a later wave and describes the running battle as a Value. start() prepares the
 * record and the static GameStartData, notes how many controllers exist and loads the scene;
 * started() then compares against that count. skipToWave() and describe() work on the current
 * GameProcess instance and need it initialised. Where an optional string is returned, it holds the
 * reason for a refusal, and nullopt means success.
 */
#include "battle/BattleScript.h"

#include <array>

#include "battle/BattleRules.h"
#include "battle/GameProcess.h"
#include "battle/StageWaves.h"
#include "battle/TemplateCatalog.h"
#include "battle/actors/Enemy.h"
#include "battle/actors/Player.h"
#include "battle/actors/Prop.h"
#include "battle/hud/EnemyCountInfo.h"
#include "battle/pvp/PvPBot.h"
#include "data/GlobalData.h"
#include "data/battle/GameResultData.h"
#include "data/battle/GameStartData.h"
#include "data/records/StageSaveData.h"
#include "data/transactions/BattlePackets.h"
#include "engine/core/Value.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "platform/social/SocialMgr.h"

namespace vorthane::BattleScript {
namespace {

constexpr std::array<std::pair<std::string_view, GameDefine::GAMETYPE>, 5> TYPES = {{
    {"STAGE", GameDefine::STAGE},
    {"SURVIVAL", GameDefine::SURVIVAL},
    {"PVP", GameDefine::PVP},
    {"COINBONUS", GameDefine::COINBONUS},
    {"BOSS", GameDefine::BOSS},
}};

constexpr int PVP_ROOMS = 5;
// describe() indexes this by the game state's number without a bounds check, so the order and
// length must follow that enum; RESULT_NAMES depends on the result code in the same way.
constexpr std::array<std::string_view, 5> STATE_NAMES = {"WAIT", "PLAY", "SUPPLY", "BOSS_APPEAR", "PVP_RESULT"};
constexpr std::array<std::string_view, 3> RESULT_NAMES = {"EXIT", "GAMECLEAR", "GAMEOVER"};
constexpr std::array<std::string_view, 9> KIND_NAMES = {
    "acider", "fast_runner", "medic", "murderer", "oppressor", "quartermaster", "rugger_men", "tank", "boomer"};

/// The controllers made before the battle last asked for; its own comes after them.
int controllersBefore = 0;

// Opens the areas before `area` to their last stage and `area` itself up to and including `stage`:
// for area 2, stage 4, that is areas 0 and 1 in full and stages 0 to 4 of area 2. Only CLOSED
// stages change, so progress already recorded is kept.
void openStagesUpTo(int area, int stage) {
    StageSaveData& stages = GlobalData::getStageHandler();
    for (int a = 0; a <= area; ++a) {
        // The record may hold fewer areas than asked for, so they are added until index a exists.
        while (stages.getAreaCount() <= a)
            stages.addAreaProc();
        const int last = a < area ? StageDefine::AREA_STAGE_COUNT - 1 : stage;
        for (int s = 0; s <= last; ++s)
            if (StageDataUnit* unit = stages.getStageData(a, s); unit && unit->getState() == StageDefine::CLOSED)
                unit->setState(StageDefine::OPENED);
    }
}

} // namespace

// The type, area and stage are checked before the record is touched, so a refusal there leaves it
// as it was. The refusal for a missing weapon comes later, when the record and GameStartData may
// already have changed.
std::optional<std::string> start(std::string_view type, int area, int stage, bool autoPlay) {
    if (type == "TEST") {
        // The battle scene on its own, without start data, runs the controller's test set-up.
        GameStartData::mInit = false;
        controllersBefore = GameProcess::CreatedCount();
        SceneManager::instance().load("Hexmarrow");
        return std::nullopt;
    }
    const auto found = std::find_if(TYPES.begin(), TYPES.end(), [&](const auto& t) { return t.first == type; });
    if (found == TYPES.end())
        return "TYPE is one of STAGE, SURVIVAL, BOSS, COINBONUS or TEST";
    // A match against another player needs the lobby's room; here only the bot can be met, in room STAGE.
    if (found->second == GameDefine::PVP && (area != -1 || stage < 0 || stage >= PVP_ROOMS))
        return "a PVP battle is against the bot: AREA -1 and STAGE the room, 0..4";
    if (found->second != GameDefine::PVP && (area < 0 || stage < 0 || stage >= StageDefine::AREA_STAGE_COUNT))
        return "AREA must be 0 or more and STAGE 0..19";
    // Without a lobby before it in this process the record starts as a new game; after one it is the lobby's.
    if (!GlobalData::isInit())
        GlobalData::Init();
    if (found->second == GameDefine::STAGE)
        openStagesUpTo(area, stage);
    // The bot talks to the battle through the game services' component, as a peer would.
    if (found->second == GameDefine::PVP)
        SocialMgr::init();
    // Raises a used-up count to 1 and leaves a larger one alone.
    if (autoPlay && GlobalData::getAutoPlayCount() <= 0)
        GlobalData::setAutoPlayCount(1);
    GameStartDataMgr::set(found->second, area, stage, autoPlay);
    // Has to follow set(): SURVIVAL and COINBONUS take the requested area over what set() left,
    // while BOSS keeps the index already there.
    if (found->second != GameDefine::STAGE && found->second != GameDefine::PVP)
        GameStartData::mAreaIndex = found->second == GameDefine::BOSS ? GameStartData::mAreaIndex : area;
    if (GameStartData::mWeapon.empty())
        return "the record carries no weapon";
    // Read before the load, so that the new battle's controller raises the count above it.
    controllersBefore = GameProcess::CreatedCount();
    SceneManager::instance().load("Hexmarrow");
    return std::nullopt;
}

// The current instance may still be the previous battle's, already initialised, so the count
// decides: with 1 made before start(), this stays false until a second has been made and the
// instance is initialised.
bool started() {
    GameProcess* battle = GameProcess::GetInstance();
    return battle && battle->IsInit() && GameProcess::CreatedCount() > controllersBefore;
}

std::optional<std::string> skipToWave(int wave) {
    GameProcess* battle = GameProcess::GetInstance();
    StageWaves* waves = battle && battle->IsInit() ? battle->GetStageWaves() : nullptr;
    if (!waves || GameStartData::mGameType != GameDefine::STAGE)
        return "no stage battle runs";
    // GetWaveIdx() counts from 0 and `wave` from 1. At index 1, the second wave, asking for 2 is
    // refused, while asking for 5 steps on until the index is 4.
    if (wave <= waves->GetWaveIdx() + 1 || wave > waves->GetTotalWave())
        return "WAVE must lie after the current wave and within the plan";
    while (waves->GetWaveIdx() + 1 < wave)
        waves->NextWave();
    // The waves were moved directly, so the enemy counter, the wave display and the result's wave
    // number are brought into line here.
    if (EnemyCountInfo* counter = battle->GetEnemyCountInfo())
        counter->InitEnemyCount(waves->GetKillEnemyCount(), waves->GetCurrentTotalEnemyCount());
    battle->UpdateWaveInfo();
    GameResultData::mWave = waves->GetWaveIdx() + 1;
    return std::nullopt;
}

// Adds a `battle` entry only when an initialised battle runs; otherwise `state` is left untouched,
// and the missing entry tells the reader so.
void describe(Value& state) {
    GameProcess* battle = GameProcess::GetInstance();
    if (!battle || !battle->IsInit())
        return;
    Value out = Value::object();
    out.set("state", Value(std::string(STATE_NAMES[size_t(battle->GetGameState())])));
    const Player* player = battle->GetPlayerScript();
    out.set("hp", Value(player ? double(player->GetHp()) : 0.0));
    out.set("kills", Value(GameResultData::mKill));
    const StageWaves* waves = battle->GetStageWaves();
    out.set("wave", Value(waves ? waves->GetWaveIdx() + 1 : 0));
    Value plan = Value::array();
    for (int w = 0; waves && w < waves->GetTotalWave(); ++w)
        plan.push(Value(waves->GetTotalEnemyCount(w)));
    out.set("waves", std::move(plan));
    out.set("result", Value(std::string(RESULT_NAMES[size_t(GameResultData::mResultCode)])));
    out.set("headShots", Value(GameResultData::mHeadShot));
    out.set("score", Value(double(GameResultData::mScore)));
    out.set("paused", Value(battle->IsPause()));
    out.set("continues", Value(battle->GetContinueGame()));
    // Without a player these keys are absent, and the hp above is 0.
    if (player) {
        out.set("grenades", Value(player->GetGrenadeCount()));
        out.set("bulletTimes", Value(player->GetBulletTimeCount()));
        out.set("bulletTime", Value(player->IsBulletTime()));
        out.set("aimX", Value(double(player->GetRotateAngleX())));
        out.set("aimY", Value(double(player->GetRotateAngleY())));
        if (const WeaponData* w = const_cast<Player*>(player)->GetEquipedWeaponData()) {
            out.set("weapon", Value(w->mWeaponIdx));
            out.set("magazine", Value(w->mBullet));
            out.set("reserve", Value(w->mLeftBullet));
            // What one body shot of the gun in hand does before the critical roll: the cards in the slots raise it.
            BattleRules::AttackInput shot;
            // The target flags and critical chances keep their defaults, since this is a plain
            // body shot and the critical percentage is thrown away.
            shot.weaponPower = w->mStat_Power;
            shot.weaponType = w->GetWeaponType();
            shot.playerAttack = player->GetAttack();
            shot.cards = &GameStartData::mCard;
            float critical = 0;
            out.set("shotPower", Value(double(BattleRules::attackPowerBeforeCritical(shot, critical).power)));
        }
        out.set("motion", Value(int(player->GetMotion())));
        Value debuffs = Value::array();
        player->GetBuffDebuffTable().forEach([&](const BuffDebuff& condition) {
            // Lists a condition only while it has frames left: at 59 of 60 it is in, at 60 of 60
            // it is out.
            if (condition.GetFrame() < condition.GetTotalFrame())
                debuffs.push(Value(int(condition.GetBuffDebuff())));
        });
        out.set("conditions", std::move(debuffs));
    }
    int barrels = 0;
    // The comparison adds 1 for a standing barrel; a destroyed one is skipped even while it is
    // still listed.
    for (const Prop* prop : battle->GetPropList())
        barrels += prop->GetPropIdx() == TemplateCatalog::BARREL_PROP && !prop->object().destroyed();
    out.set("barrels", Value(barrels));
    if (GameStartData::mGameType == GameDefine::PVP) {
        constexpr std::array<std::string_view, 5> STATUS_NAMES = {"READY", "CONNECTING", "DISCONNECTED", "WIN", "LOSE"};
        Value match = Value::object();
        // As long as this holds no value, both sides are reported as PLAYING.
        const auto& outcome = battle->GetPvPMatch().outcome();
        match.set("mine", Value(std::string(outcome ? STATUS_NAMES[size_t(outcome->mine)] : "PLAYING")));
        match.set("opponent", Value(std::string(outcome ? STATUS_NAMES[size_t(outcome->opponent)] : "PLAYING")));
        match.set("progress", Value(battle->GetMyPvPProgress()));
        match.set("opponentProgress", Value(battle->GetOpponentPvPProgress()));
        match.set("bot", Value(battle->GetPvPBot() ? battle->GetPvPBot()->GetAILevel() : 0));
        const EnemyCountInfo* rival = battle->GetOpponentEnemyCountInfo();
        match.set("opponentKills", Value(rival ? rival->GetEnemyCount() : 0));
        match.set("area", Value(waves ? waves->GetAreaIdx() : -1));
        match.set("stage", Value(waves ? waves->GetStageIdx() : -1));
        // Empty slots are skipped, so a position in this list is not a slot number.
        Value carried = Value::array();
        if (player)
            for (const auto& weapon : player->GetWeaponDataList())
                if (weapon)
                    carried.push(Value(weapon->mWeaponIdx));
        match.set("weapons", std::move(carried));
        out.set("pvp", std::move(match));
    }
    Value zombies = Value::array();
    const Object* cameraObject = battle->GetMainCamera();
    const Camera* camera = cameraObject ? cameraObject->getComponent<Camera>() : nullptr;
    for (const Enemy* enemy : battle->GetEnemyList()) {
        if (enemy->object().destroyed())
            continue;
        Value zombie = Value::object();
        const int kind = enemy->GetEnemyIdx();
        // Unlike the state names, an index outside the table is tolerated here and named unknown.
        zombie.set("kind", Value(std::string(kind >= 0 && kind < 9 ? KIND_NAMES[size_t(kind)] : "unknown")));
        zombie.set("hp", Value(double(enemy->GetHp())));
        // What it is doing (its motion number) and whether it has reached the gunner.
        zombie.set("motion", Value(int(enemy->GetMotion())));
        zombie.set("linked", Value(enemy->GetLinkedTarget() != nullptr));
        // The head is the reference point where there is one, else the enemy's own position; the
        // screen point and the distance both use it.
        glm::vec3 head = enemy->GetHead() ? enemy->GetHead()->position() : enemy->transform().position();
        // Without a Camera component the point is 0, 0. The distance needs only the camera's
        // object and is left out when that is missing.
        const glm::vec3 screen = camera ? camera->worldToScreen(head) : glm::vec3(0);
        zombie.set("x", Value(double(screen.x)));
        zombie.set("y", Value(double(screen.y)));
        if (cameraObject)
            zombie.set("distance", Value(double(glm::length(head - cameraObject->transform().position()))));
        zombies.push(std::move(zombie));
    }
    out.set("zombies", std::move(zombies));
    state.set("battle", std::move(out));
}

} // namespace vorthane::BattleScript
