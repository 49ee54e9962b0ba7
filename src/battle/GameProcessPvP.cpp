// The PvP half of the battle controller: the room set-up, the messages both sides send and receive, the versus
// screen and the outcome of the match with its coins, win rating and leaderboard.
#include <algorithm>

#include "battle/BattleRandom.h"
#include "battle/GameProcess.h"
#include "battle/SoundManager.h"
#include "battle/TemplateCatalog.h"
#include "battle/actors/Enemy.h"
#include "battle/actors/Player.h"
#include "battle/hud/EnemyCountInfo.h"
#include "battle/hud/HudMessages.h"
#include "battle/hud/MainUI.h"
#include "battle/pvp/PvPBot.h"
#include "battle/pvp/PvPInfo.h"
#include "battle/pvp/PvPPlayerInfo.h"
#include "data/GlobalData.h"
#include "data/battle/GameStartData.h"
#include "data/prices/ChargeData.h"
#include "data/records/CardSaveData.h"
#include "data/store/DataStoreHandler.h"
#include "engine/core/Logging.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Transform.h"
#include "foundation/Tools.h"
#include "platform/device/PlatformToolsManager.h"
#include "platform/social/MultiplayManager.h"
#include "platform/social/MultiplayPlayer.h"
#include "platform/social/SocialDefine.h"
#include "platform/social/SocialMgr.h"
#include "ui/toast/MissionCompleteBarManager.h"
#include "ui/windows/ProgressManager.h"

namespace vorthane {

using battle::randInt;
using pvp::STATUS;

namespace {

constexpr const char* VERSUS_SCREEN = "Templates/Battle/UI/PvPInfo";
constexpr const char* RIVAL_COUNTER = "Templates/Battle/UI/RivalCounter";
constexpr int SEND_BUFFER_SIZE = 1024;
constexpr int PLAN_COOLDOWN = 50, PLAN_REGENERATION = 7;
// Each match hands out this many weapons, with ids taken from a random order of the second number.
constexpr int MATCH_WEAPONS = 5, WEAPON_IDS = 20;
constexpr int BOSS_LEVEL = 2;
constexpr int TOUCH_TO_CONTINUE_MS = 2000;
constexpr int TEXT_WAVE_CLEARED = 0, TEXT_OPPONENT_WON = 6, TEXT_OPPONENT_GONE = 7;

int roomIndex() {
    return GameStartData::mPvPRoomIdx;
}

int roomFee() {
    return ChargeData::getPvPEntryFee().getPrice(roomIndex());
}

// A line that does not exist becomes an empty text, so callers can build a notice without testing
// for it.
std::string battleText(int line) {
    return GameProcess::LoadText(line).value_or("");
}

/// The whole health of the boss a side meets, as its template gives it at the match's boss level.
float bossHealth(int level) {
    TemplateCatalog* catalog = TemplateCatalog::GetInstance();
    if (!catalog)
        return 0;
    // The health can be asked only of an Enemy component, so a tank is made for the question and
    // destroyed again before returning. Without a catalog, a template or that component the answer
    // is 0.
    Object* made = tryInstantiate(catalog->GetEnemyTemplate(TemplateCatalog::ZOMBIE_TANK));
    if (!made)
        return 0;
    float hp = 0;
    if (Enemy* tank = made->getComponent<Enemy>())
        hp = tank->GetStat_Hp(level);
    destroy(*made);
    return hp;
}

} // namespace

bool GameProcess::inPvP() const {
    return GameStartData::mGameType == GameDefine::PVP;
}

// Prepares the room before either side has introduced itself: the waiting bar, the win rate, the
// hidden versus screen and rival counter, and then the callbacks.
void GameProcess::initPvP() {
    if (Object* canvas = mCanvas.get())
        ProgressManager::SetProgressBar(canvas);
    ProgressManager::makeProgressBar();
    const int room = roomIndex();
    // The starting rate is stored and saved before the match is played. PvPResult writes the rate
    // again only for a win, so a match that is lost or left halfway keeps this value.
    GlobalData::setPvPWinRate(room, pvp::PvPMatch::winRateAtStart(GlobalData::getPvPWinRate(room)));
    DataStoreHandler::save();
    if (!mSendPacketBuffer)
        mSendPacketBuffer.emplace(SEND_BUFFER_SIZE);
    if (Object* canvas = mCanvas.get()) {
        // Made only if there is none yet, so a second call reuses the screen. It stays hidden
        // until applyPlayerInfo or PvPResult shows it.
        if (!mPvPInfo)
            if (Object* screen = tryInstantiate(VERSUS_SCREEN, &canvas->transform())) {
                screen->setActive(false);
                mPvPInfo = screen->getComponent<PvPInfo>();
            }
        // Hidden until StartPvPGame. It sits under the main interface when there is one and
        // directly on the canvas otherwise.
        if (!mOpponentEnemyCountInfo)
            if (Object* rival = tryInstantiate(RIVAL_COUNTER, mMainUI ? &mMainUI->transform() : &canvas->transform())) {
                rival->setActive(false);
                mOpponentEnemyCountInfo = rival->getComponent<EnemyCountInfo>();
            }
    }
    if (PvPInfo* screen = mPvPInfo.get()) {
        // The callbacks hold a handle and not a plain pointer, because they may be called after
        // the battle object is gone; the test on self then turns them into nothing.
        Handle<GameProcess> self = handleAs<GameProcess>();
        screen->setOnCountdownEnd([self] {
            if (self)
                self->StartPvPGame();
        });
        screen->setOnClose([self] {
            if (self)
                self->OnPvPInfo_X();
        });
    }
    Handle<GameProcess> self = handleAs<GameProcess>();
    SocialMgr::Multiplay_SetListener(
        {},
        [self] {
            // A bot match is played without the room, so losing the connection must not decide it.
            // Against a real opponent the lost connection counts as the opponent's win.
            if (self && !GameStartData::mPvPBot)
                self->PvPResult(STATUS::DISCONNECTED, STATUS::WIN);
        },
        {}, {},
        [self](const std::vector<std::string>& gone) {
            if (!self || GameStartData::mPvPBot)
                return;
            // Which side has left is worked out from the list of those gone and this player's own
            // id; an unknown own player is passed as an empty id.
            MultiplayPlayer* me = SocialMgr::Multiplay_GetMyPlayer();
            const auto outcome =
                pvp::PvPMatch::outcomeOfDisconnection(me ? me->GetParticipantId() : std::string(), gone);
            self->PvPResult(outcome.mine, outcome.opponent);
        },
        [self](const std::string& sender, MultiplayPlayer* player) {
            if (self)
                self->OnPvPMessage(sender, player);
        });
    // Called last, when the screens exist and the listener is set to receive what arrives.
    SocialMgr::Resume();
}

// Opens the match in one of two ways. Against a bot everything is set up locally and nothing is
// exchanged; against a person the player with number 0 deals the stage, and both sides introduce
// themselves.
void GameProcess::startMatch() {
    if (GameStartData::mPvPBot) {
        if (MultiplayManager* roster = SocialMgr::GetMultiplayManager())
            roster->Clear();
        // The player has to be in the roster before makePlayerInfo runs, since that reads the name
        // from the participant.
        SocialMgr::Multiplay_AddMyParticipant();
        // The returned packets are dropped on purpose; the calls are made for what they set up.
        // This one builds the wave plan and sets the boss level, both of which are read below, so
        // it has to come first.
        makeStageInfo();
        makePlayerInfo();
        std::vector<int> waves;
        // The totals are copied out of the plan and the bot's callback owns that copy, so it stays
        // valid if the plan is replaced later. A wave outside the plan counts 0 enemies.
        if (mStageWaves)
            for (int i = 0; i < mStageWaves->GetTotalWave(); ++i)
                waves.push_back(mStageWaves->GetTotalEnemyCount(i));
        Object& made = createObject("PvPBot");
        made.transform().setParent(&transform(), false);
        PvPBot& bot = made.addComponent<PvPBot>();
        mPvPBot = bot.handleAs<PvPBot>();
        PvPBot::Match match;
        match.waveEnemies = [waves](int wave) {
            return wave >= 0 && wave < int(waves.size()) ? waves[size_t(wave)] : 0;
        };
        match.bossHealth = bossHealth(GameStartData::mBossLevel);
        match.country = PlatformToolsManager::GetGDPRCountryCode();
        match.fee = roomFee();
        // The bot's level follows the player's win rate in this room.
        bot.Init(PvPBot::levelFor(GlobalData::getPvPWinRate(roomIndex())), std::move(match));
        bot.Resume();
        return;
    }
    const MultiplayPlayer* me = SocialMgr::Multiplay_GetMyPlayer();
    const MultiplayManager* roster = SocialMgr::GetMultiplayManager();
    // Only the first player of the roster, or one who has no roster at all, deals the stage. The
    // other side builds nothing here and waits for the stage message.
    if (!roster || roster->GetPlayerNumber(me ? me->GetParticipantId() : std::string()) == 0)
        SendPacket_StageInfo(makeStageInfo());
    // Sent after the stage, because the introduction is what starts the countdown on the receiving
    // side, and the weapons and waves should be in place by then.
    SendPacket_PlayerInfo(makePlayerInfo());
    // The connection may already be lost at this point; the match is then ended at once instead of
    // waiting for an answer.
    if (SocialMgr::Multiplay_IsDisconnected())
        PvPResult(STATUS::DISCONNECTED, STATUS::WIN);
}

// Replaces the whole plan, so a pointer taken from GetStageWaves before this call no longer holds.
void GameProcess::buildPvPPlan(int area, int stage) {
    mStageWaves = std::make_unique<StageWaves>(GameDefine::PVP, area, stage, PLAN_COOLDOWN, PLAN_REGENERATION, 0);
}

// Draws the terms of the match and applies them to this side through the same method the receiver
// uses, so both end up with the same weapons, waves and boss. The + 1 on the upper limits is there
// so the highest value can be drawn too.
pvp::StageInfo GameProcess::makeStageInfo() {
    pvp::StageInfo info;
    info.area = randInt(pvp::PacketLimits::MIN_AREA, pvp::PacketLimits::MAX_AREA + 1);
    info.stage = randInt(pvp::PacketLimits::MIN_STAGE, pvp::PacketLimits::MAX_STAGE + 1);
    info.bossLevel = BOSS_LEVEL;
    const std::vector<int> order = Tools::Rand::GetRandomNumbers(WEAPON_IDS);
    GameStartData::mBossLevel = BOSS_LEVEL;
    // The second test stops early if the random order holds fewer ids than the match has weapons.
    for (int slot = 0; slot < MATCH_WEAPONS && slot < int(order.size()); ++slot)
        info.weapons.push_back({order[size_t(slot)],
                                randInt(pvp::PacketLimits::MIN_WEAPON_LEVEL, pvp::PacketLimits::MAX_WEAPON_LEVEL + 1)});
    applyStageInfo(info);
    return info;
}

// Replaces the player's weapons with those of the match. Weapons beyond the screen's slots are
// ignored, and slots left over are shown with id -1 while the player gets nothing for them.
void GameProcess::applyStageInfo(const pvp::StageInfo& info) {
    Player* player = mPlayerScript.get();
    if (player)
        player->ClearWeaponData();
    for (int slot = 0; slot < PvPInfo::WEAPON_SLOTS; ++slot) {
        const bool given = slot < int(info.weapons.size());
        const pvp::StageInfo::Weapon weapon = given ? info.weapons[size_t(slot)] : pvp::StageInfo::Weapon{-1, 0};
        if (given && player)
            player->AddWeaponData(weapon.id, weapon.level, 1);
        if (PvPInfo* screen = mPvPInfo.get())
            screen->SetWeapon(slot, weapon.id, weapon.level);
    }
    // The old weapons were cleared above, so the first new one is put in hand; an empty set leaves
    // nothing to equip.
    if (player && player->GetWeaponDataCount() > 0)
        player->EquipWeapon(0, true);
    buildPvPPlan(info.area, info.stage);
    GameStartData::mBossLevel = info.bossLevel;
}

// Builds this side's introduction and fills both halves of the versus screen: its own with real
// data, the opponent's with placeholders. Without a screen the packet is still built and returned.
pvp::PlayerInfo GameProcess::makePlayerInfo() {
    pvp::PlayerInfo info;
    if (const MultiplayPlayer* me = SocialMgr::Multiplay_GetMyPlayer(); me && me->GetName())
        info.name = *me->GetName();
    info.country = PlatformToolsManager::GetGDPRCountryCode();
    info.fee = roomFee();
    CardSaveData& cards = GlobalData::getCardData();
    for (int slot = 0; slot < PvPPlayerInfo::CARD_SLOTS; ++slot) {
        // A slot just opened by a level-up holds 0, which is no card.
        const int id = cards.getCardBoxID(slot);
        if (id <= 0)
            continue;
        // Cards are packed without gaps: with cards in boxes 0 and 2 only, they travel and show as
        // slots 0 and 1. An id with no card data behind it is left out.
        if (const CardDataUnit* card = cards.getCardDataByCardID(id))
            info.cards.push_back({id, card->getClassLevel(), card->getLevel()});
    }
    // Kept for PvPResult, which settles the coins from the fees of both sides.
    mMyFee = info.fee;
    PvPInfo* screen = mPvPInfo.get();
    if (PvPPlayerInfo* mine = screen ? screen->GetMyPlayerInfo() : nullptr) {
        for (int slot = 0; slot < PvPPlayerInfo::CARD_SLOTS; ++slot) {
            const bool given = slot < int(info.cards.size());
            const pvp::PlayerInfo::Card card = given ? info.cards[size_t(slot)] : pvp::PlayerInfo::Card{-1, 0, 0};
            mine->SetCard(slot, card.id, card.classLevel, card.level);
        }
        mine->SetName(info.name);
        mine->SetCountry(info.country);
        mine->SetCoin(info.fee);
        mine->SetStatus(STATUS::READY);
    }
    // Clears whatever the opponent's half showed before; applyPlayerInfo fills it in when the
    // introduction arrives.
    if (PvPPlayerInfo* rival = screen ? screen->GetOpponentPlayerInfo() : nullptr) {
        rival->SetName("???");
        rival->SetCountry("");
        rival->SetCoin(0);
        rival->SetStatus(STATUS::CONNECTING);
        for (int slot = 0; slot < PvPPlayerInfo::CARD_SLOTS; ++slot)
            rival->SetCard(slot, -1, 0, 0);
    }
    return info;
}

// Takes in the opponent's introduction and opens the versus screen. The fee it names is kept for
// the final settlement.
void GameProcess::applyPlayerInfo(const pvp::PlayerInfo& info) {
    mOpponentFee = info.fee;
    PvPInfo* screen = mPvPInfo.get();
    if (PvPPlayerInfo* rival = screen ? screen->GetOpponentPlayerInfo() : nullptr) {
        for (int slot = 0; slot < PvPPlayerInfo::CARD_SLOTS; ++slot) {
            const bool given = slot < int(info.cards.size());
            const pvp::PlayerInfo::Card card = given ? info.cards[size_t(slot)] : pvp::PlayerInfo::Card{-1, 0, 0};
            rival->SetCard(slot, card.id, card.classLevel, card.level);
        }
        rival->SetName(info.name);
        rival->SetCountry(info.country);
        rival->SetCoin(info.fee);
        rival->SetStatus(STATUS::READY);
    }
    if (screen) {
        if (PvPPlayerInfo* mine = screen->GetMyPlayerInfo())
            mine->SetStatus(STATUS::READY);
        // When the countdown ends, the callback set in initPvP calls StartPvPGame.
        screen->StartCountdown();
        screen->object().setActive(true);
    }
    // The wait for an opponent that initPvP put on the screen is over.
    ProgressManager::destoryProgressBar();
}

void GameProcess::OnPvPMessage(const std::string& /*sender*/, MultiplayPlayer* player) {
    if (!player)
        return;
    // One call may bring several packets or only part of one; the loop runs until no whole packet
    // is left, and a partial one waits for the next call.
    while (std::optional<DataQueue> packet = player->GetPacketData()) {
        if (std::optional<pvp::Message> message = mMatch.receive(*packet))
            applyPvPMessage(*player, *message);
        // Asked after each packet, whether or not it gave a message, because receive can settle
        // the match without returning anything to apply.
        if (const auto outcome = mMatch.takePendingOutcome())
            PvPResult(outcome->mine, outcome->opponent);
    }
    // Looked at after the loop, so packets that arrived whole before the stream broke are still
    // applied. The match object then decides what an unreadable opponent means.
    if (player->isBroken()) {
        mMatch.opponentUnreadable();
        if (const auto outcome = mMatch.takePendingOutcome())
            PvPResult(outcome->mine, outcome->opponent);
    }
}

void GameProcess::applyPvPMessage(MultiplayPlayer& sender, const pvp::Message& message) {
    EnemyCountInfo* rival = mOpponentEnemyCountInfo.get();
    // After the result is known the rival's counter and progress still follow late messages, but
    // no more notices are shown for them.
    const bool decided = mGameState == PVP_RESULT;
    if (const auto* info = std::get_if<pvp::StageInfo>(&message)) {
        applyStageInfo(*info);
    } else if (const auto* info = std::get_if<pvp::PlayerInfo>(&message)) {
        // The opponent introduces itself once, before the race; a later copy would reopen the versus screen.
        if (!mMatch.raceStarted() && !mMatch.ended() && !(mPvPInfo && mPvPInfo->CountingDown()))
            applyPlayerInfo(*info);
    } else if (const auto* count = std::get_if<pvp::EnemyCount>(&message)) {
        // The counter may have been showing boss health, so its type is set back before the
        // numbers.
        if (rival) {
            rival->SetType(EnemyCountInfo::COUNT_WAVE);
            rival->InitEnemyCount(count->killed, count->total);
        }
    } else if (const auto* boss = std::get_if<pvp::BossHp>(&message)) {
        if (rival) {
            // Wave progress means nothing while the boss is fought, so it is emptied before the
            // counter turns to health.
            rival->SetWaveProgress(0, 0);
            rival->SetType(EnemyCountInfo::BOSSHP);
            rival->SetHp(boss->hp);
        }
        mOpponentProgress = pvp::PvPProgress::boss(boss->hp, boss->maxHp);
        // Asking for the next notice comes after the test on the result, so steps of the boss's
        // health are not used up once the match is decided. The value and the lead line are added
        // only when the notice calls for them.
        if (!decided)
            if (const auto notice = mPVPEnemyBossHPStep.next(boss->hp, boss->maxHp)) {
                std::string text = battleText(notice->textIndex);
                if (notice->value)
                    text = pvp::fillPlaceholder(text, *notice->value);
                if (notice->withLead)
                    text += "\n" + leadLine();
                showPvPNotice(text);
            }
    } else if (const auto* wave = std::get_if<pvp::WaveProgress>(&message)) {
        if (rival) {
            rival->SetWaveProgress(wave->wave, wave->waveCount);
            // A new wave starts with 0 killed out of its own total.
            rival->InitEnemyCount(0, wave->total);
        }
        mOpponentProgress = pvp::PvPProgress::opponentWaves(wave->wave, wave->waveCount);
        // Waves arrive counted from 1, so a message for wave 3 announces that wave 2 is cleared,
        // and wave 1 announces nothing. The lead line reads the opponent's progress, which is why
        // that is updated first.
        if (wave->wave >= 2 && !decided)
            showPvPNotice(pvp::fillPlaceholder(battleText(TEXT_WAVE_CLEARED), wave->wave - 1) + "\n" + leadLine());
    } else if (const auto* signal = std::get_if<pvp::Signal>(&message)) {
        if (signal->type == pvp::PACKET::READY) {
            sender.Ready(true);
            // Once all players are ready the marks are taken back, so the next round of ready
            // signals starts from nothing.
            if (MultiplayManager* roster = SocialMgr::GetMultiplayManager(); roster && roster->IsAllReady())
                roster->ReadyAll(false);
        } else if (const auto outcome = pvp::PvPMatch::outcomeOf(signal->type)) {
            // PvPResult returns true only for the call that ends the match, so a repeated signal
            // does not repeat the notice.
            if (PvPResult(outcome->mine, outcome->opponent) && signal->type == pvp::PACKET::GAMEOVER)
                showPvPNotice(battleText(TEXT_OPPONENT_WON));
        }
    }
}

// During the waves the figure comes from the player's own counter, and while that shows boss
// health, from the boss itself. With no counter, or no boss to read, it is 0.
int GameProcess::GetMyPvPProgress() const {
    const EnemyCountInfo* own = mEnemyCountInfo.get();
    if (!own)
        return 0;
    if (own->GetType() != EnemyCountInfo::BOSSHP)
        return pvp::PvPProgress::ownWaves(own->GetWaveNum(), own->GetTotalWave(), own->GetEnemyCount(),
                                          own->GetEnemyTotalCount());
    const Enemy* boss = GetBoss();
    return boss ? pvp::PvPProgress::boss(boss->GetHp(), boss->GetMaxHp()) : 0;
}

// Compares both sides' percentages; the comparison chooses the text as well as the difference that
// goes into it.
std::string GameProcess::leadLine() const {
    const pvp::PvPProgress::Lead lead = pvp::PvPProgress::lead(GetMyPvPProgress(), mOpponentProgress);
    return pvp::fillPlaceholder(battleText(lead.textIndex), lead.difference);
}

void GameProcess::showPvPNotice(const std::string& text) {
    if (MissionCompleteBarManager* bars = MissionCompleteBarManager::GetInstance())
        bars->ShowPvPMessageBar(mCanvas.get(), text);
}

// All outgoing messages pass through here. Outside a PvP battle nothing happens, which lets the
// senders below be called from any game type.
void GameProcess::sendPvP(const pvp::Message& message) {
    if (!inPvP())
        return;
    if (!mSendPacketBuffer)
        mSendPacketBuffer.emplace(SEND_BUFFER_SIZE);
    pvp::writeMessage(*mSendPacketBuffer, message);
    // In a bot match, or when signed out, the message is written but goes nowhere. The buffer's
    // offset is given as the end, so only the written part travels and not the full buffer.
    if (SocialMgr::IsSignIn() && !GameStartData::mPvPBot)
        SocialMgr::Multiplay_SendPacketToAll(SocialMgr::RELIABLE, mSendPacketBuffer->GetData(), 0,
                                             mSendPacketBuffer->GetOffset());
}

void GameProcess::SendPacket_StageInfo(const pvp::StageInfo& info) {
    sendPvP(info);
}

void GameProcess::SendPacket_PlayerInfo(const pvp::PlayerInfo& info) {
    sendPvP(info);
}

// The numbers come from the counter on the screen and not from the plan; without a counter nothing
// is sent.
void GameProcess::SendPacket_EnemyCount() {
    if (const EnemyCountInfo* own = mEnemyCountInfo.get())
        sendPvP(pvp::EnemyCount{own->GetEnemyCount(), own->GetEnemyTotalCount()});
}

void GameProcess::SendPacket_BossHp(Enemy* boss) {
    if (!boss)
        boss = GetBoss();
    if (boss && mEnemyCountInfo)
        sendPvP(pvp::BossHp{boss->GetHp(), boss->GetMaxHp()});
}

// The index is raised by one, as the receiver counts waves from 1: the first wave of three goes
// out as 1 of 3.
void GameProcess::SendPacket_WaveProgress() {
    if (mStageWaves)
        sendPvP(pvp::WaveProgress{mStageWaves->GetWaveIdx() + 1, mStageWaves->GetTotalWave(),
                                  mStageWaves->GetCurrentTotalEnemyCount()});
}

void GameProcess::SendPacket_GameClear() {
    sendPvP(pvp::Signal{pvp::PACKET::GAMECLEAR});
}

void GameProcess::SendPacket_GameOver() {
    sendPvP(pvp::Signal{pvp::PACKET::GAMEOVER});
}

void GameProcess::SendPacket_Disconnected() {
    sendPvP(pvp::Signal{pvp::PACKET::DISCONNECTED});
}

// Runs when the versus countdown ends. Marking the race as started comes first; from then on
// applyPvPMessage ignores a repeated introduction.
void GameProcess::StartPvPGame() {
    mMatch.startRace();
    SetGameState(PLAY);
    setPlayerControl(true);
    showMainUI(true);
    if (mStageWaves) {
        // Both sides play the same plan, so the rival's counter can start from this side's own
        // numbers until its first message arrives.
        const int killed = mStageWaves->GetKillEnemyCount(), total = mStageWaves->GetCurrentTotalEnemyCount();
        if (EnemyCountInfo* own = mEnemyCountInfo.get())
            own->InitEnemyCount(killed, total);
        if (mWaveMessage)
            mWaveMessage->Show(mStageWaves->GetWaveIdx() + 1);
        if (EnemyCountInfo* rival = mOpponentEnemyCountInfo.get()) {
            rival->object().setActive(true);
            rival->SetType(EnemyCountInfo::COUNT_WAVE);
            rival->InitEnemyCount(killed, total);
            rival->SetWaveProgress(mStageWaves->GetWaveIdx() + 1, mStageWaves->GetTotalWave());
        }
    }
    UpdateWaveInfo();
    InitRankScore();
    // A depth of -5 is below the limit, so this also starts the sweep that stepScanLine carries
    // on.
    SetScanLine(-5, {1, 0.7f, 0.7f, 1});
    RefreshShader();
    playBattleSound(SoundManager::WAVE_START, 1.5f);
    // The bot was made before the countdown and is told to play only now, so that it does not gain
    // a head start.
    if (PvPBot* bot = mPvPBot.get())
        bot->SetGameState(PvPBot::PLAY);
}

bool GameProcess::PvPResult(STATUS mine, STATUS opponent) {
    // Signals, a lost connection and the end of the battle can each report an outcome; the first
    // one counts. The match object refuses a second ending as well.
    if (mGameState == PVP_RESULT)
        return false;
    // The coins and the new win rate are worked out here, from both fees and the rate as stored,
    // before anything below changes it.
    const std::optional<pvp::PvPMatch::Result> result =
        mMatch.end({mine, opponent}, mMyFee, mOpponentFee, GlobalData::getPvPWinRate(roomIndex()));
    if (!result)
        return false;
    ProgressManager::destoryProgressBar();
    // The state changes before any packet or notice goes out, so a call that comes back in from
    // one of them is turned away at the top.
    SetGameState(PVP_RESULT);
    Pause(true);
    // The opponent is told this side's own status, one signal for each outcome; any other status
    // sends nothing.
    switch (mine) {
    case STATUS::WIN:
        SendPacket_GameClear();
        break;
    case STATUS::DISCONNECTED:
        SendPacket_Disconnected();
        showPvPNotice("<color=#ff0000>DISCONNECTED</color>");
        break;
    case STATUS::LOSE:
        SendPacket_GameOver();
        showPvPNotice("<color=#ff0000>LOSE</color>");
        break;
    default:
        break;
    }
    // Tested apart from the switch because it depends on the other side's status and can go along
    // with a win here.
    if (opponent == STATUS::DISCONNECTED)
        showPvPNotice(battleText(TEXT_OPPONENT_GONE));
    setPlayerControl(false);
    showMainUI(false);
    PvPInfo* screen = mPvPInfo.get();
    if (screen) {
        // The versus screen returns as the result screen, with the countdown reset and the prompt
        // to continue requested.
        screen->object().setActive(true);
        screen->ResetCountdown();
        screen->ActiveTouchToContinue(TOUCH_TO_CONTINUE_MS);
    }
    if (PvPPlayerInfo* own = screen ? screen->GetMyPlayerInfo() : nullptr) {
        own->SetStatus(mine);
        own->SetCoin(result->myCoins);
    }
    // Only a win pays coins and raises the stored figures; any other outcome leaves the rate that
    // initPvP saved.
    if (mine == STATUS::WIN) {
        GlobalData::plusCoinCount(result->myCoins);
        GlobalData::setPvPWinRate(roomIndex(), result->winRate);
        // The present score has to be loaded first, as the new one is that score plus one. The
        // callback captures nothing from the battle, so it may arrive after the battle is gone.
        SocialMgr::LoadLeaderboard(SocialDefine::LEAD_PVP_RANKING, [](int64_t score) {
            SocialMgr::SendLeaderboardScore(SocialDefine::LEAD_PVP_RANKING, score + 1);
        });
    }
    // Saved after the coins and the rate are both set, so they are stored together.
    DataStoreHandler::save();
    if (PvPPlayerInfo* rival = screen ? screen->GetOpponentPlayerInfo() : nullptr) {
        rival->SetStatus(opponent);
        rival->SetCoin(result->opponentCoins);
    }
    return true;
}

void GameProcess::OnPvPInfo_X() {
    Exit();
}

} // namespace vorthane
