/*
 * Holds the player's account: currencies, counters, dates and one set of record objects, and
 * carries them to and from a byte stream. Init and reset give the starting values, and the methods
 * after them spend, credit and count. getSaveSize, save and load all run the same accountFields,
 * so a single list of fields decides the size, the writing and the reading.
 */
#include "data/GlobalData.h"

#include <algorithm>

#include "data/records/BossHandler.h"
#include "data/records/CardSaveData.h"
#include "data/records/CharacterSaveData.h"
#include "data/records/ItemDataUnit.h"
#include "data/records/MailSaveData.h"
#include "data/records/MissionSaveData.h"
#include "data/records/OptionSaveData.h"
#include "data/records/PvPMatchingCheck.h"
#include "data/records/StageSaveData.h"
#include "data/records/TutorialHandler.h"
#include "data/records/WeaponSaveData.h"
#include "foundation/Log.h"
#include "foundation/SaveDataHandler.h"
#include "foundation/Times.h"

namespace vorthane {

// The records that exist once per process, reached through the getters below. The tutorial handler
// is missing here because it is its own singleton, though reset and accountFields include it.
struct GlobalData::Records {
    CharacterSaveData characters;
    WeaponSaveData weapons;
    CardSaveData cards;
    StageSaveData stages;
    ItemDataUnit items;
    MissionSaveData missions;
    MailSaveData mails;
    OptionSaveData options;
    GamePlayDataUnit gamePlay;
    BossHandler boss;
    EventAlarmData eventAlarm;
    PvPMatchingCheck pvpMatching;
};

// The set is built at the first call and lives until the program ends, so the references that the
// getters return stay valid; reset changes the objects in place.
GlobalData::Records& GlobalData::records() {
    static Records instance;
    return instance;
}

CharacterSaveData& GlobalData::getCharacterData() {
    return records().characters;
}
WeaponSaveData& GlobalData::getWeaponHandler() {
    return records().weapons;
}
CardSaveData& GlobalData::getCardData() {
    return records().cards;
}
StageSaveData& GlobalData::getStageHandler() {
    return records().stages;
}
ItemDataUnit& GlobalData::getItemData() {
    return records().items;
}
MissionSaveData& GlobalData::getMissionHandler() {
    return records().missions;
}
MailSaveData& GlobalData::getMailData() {
    return records().mails;
}
OptionSaveData& GlobalData::getOptionData() {
    return records().options;
}
GamePlayDataUnit& GlobalData::getGamePlayData() {
    return records().gamePlay;
}
BossHandler& GlobalData::getBossHandler() {
    return records().boss;
}
EventAlarmData& GlobalData::getEventAlarmData() {
    return records().eventAlarm;
}
TutorialHandler& GlobalData::getTutorialHandler() {
    return TutorialHandler::getInstance();
}
PvPMatchingCheck& GlobalData::getPvPMatchingCheck() {
    return records().pvpMatching;
}

// reset runs last and has the final word: diamonds end at 100 and coins at 5000, not at the zeros
// set here.
void GlobalData::Init() {
    Log::Print("GlobalData.Init()");
    sInitDone = true;
    records();
    lDiamondCount = lCoinCount = lLevelPoint = CLong(0);
    iReserved5.set(-1);
    iBonusPlayCount.set(10);
    iDailyPlayCount.fill(0);
    iOncePlayCount.fill(0);
    lAppPlayDate = 0;
    iFacebookInviteCount = iFacebookShareCount = 0;
    bLoginGoogle = bLoginFacebook = bGoogleLoginState = bAlarmNotice = false;
    byPreviewWindow = 0;
    iGoogleSignInFalseDays = 0;
    strSaveFileName.reset();
    bAttendanceUpdate = false;
    iDoubleBonus = 0;
    reset();
}

void GlobalData::reset() {
    Log::Print("GlobalData : reset()");
    Records& r = records();
    r.characters.init();
    r.weapons.init();
    r.cards.init();
    r.stages.init();
    r.items.init();
    r.missions.init();
    r.options.init();
    r.gamePlay = GamePlayDataUnit();
    lLevelPoint.set(0);
    // What a new account owns at the start.
    lDiamondCount.set(100);
    lCoinCount.set(5000);
    r.cards.init();
    r.items.init();
    r.gamePlay.init();
    r.boss.init(0, 1, 0, 0, 0);

    // A counter that belongs to the account has to be in this list or the next one, or be set by
    // itself below; otherwise it keeps its old value through a reset.
    for (CInt* number : {&iAttendanceCount,
                         &iContinueAttendanceCount,
                         &iReserved1,
                         &iReserved2,
                         &iCardTicketCount,
                         &iFriendCount,
                         &iAutoPlayCount,
                         &iAttendanceDays,
                         &iCardPremiumTicketCount,
                         &iAttendanceFinishCount,
                         &iSurvivalState,
                         &iAdPlayCount,
                         &iNormalGachaCount,
                         &iPremiumGachaCount,
                         &iSurvivalRankWeek,
                         &iPvpPlayLevel,
                         &iPvPState,
                         &iPvPRankWeek,
                         &iPvPBotLevel,
                         &iSurvivalRewardWeek,
                         &iSurvivalRewardCount,
                         &iPvPRewardWeek,
                         &iPvPRewardCount,
                         &iLastVersion,
                         &iReserved6})
        number->set(0);
    for (CLong* number :
         {&lReserved3, &lReserved4, &lAttendanceStartTime, &lSurvivalRank, &lSurvivalPoint, &lPrevSurvivalRank,
          &lPrevSurvivalPoint, &lSurvivalTotalCount, &lPrevSurvivalTotalCount, &lPvPRank, &lPvPPoint, &lPrevPvPRank,
          &lPrevPvPPoint, &lPvPTotalCount, &lPrevPvPTotalCount, &lGamePlayCount})
        number->set(0);
    iReserved5.set(-1);
    iBonusPlayCount.set(10);
    // Read once, so that both dates of a new account are equal.
    const int64_t now = Times::getNowTime();
    lFirstPlayDate.set(now);
    lLastLevelUpDate.set(now);
    iDailyPlayCount.fill(0);
    iOncePlayCount.fill(0);
    lAppPlayDate = 0;
    iFacebookInviteCount = iFacebookShareCount = 0;
    bLoginGoogle = bLoginFacebook = bGoogleLoginState = bAlarmNotice = false;
    bAttendanceUpdate = false;
    byPreviewWindow = 0;
    iGoogleSignInFalseDays = 0;
    strSaveFileName.reset();
    iDoubleBonus = 0;
    r.eventAlarm.init();
    getTutorialHandler().init();
    r.pvpMatching.init();
    // Loading can lower the room count, so it is put back here along with the rates.
    iPvPRoomCount = PVP_ROOMS;
    fPvPWinRate.fill(0);
    // Has to stay behind the init of both weapons and missions: the number comes from the fresh
    // weapons and goes into the fresh mission records.
    r.missions.setRecordCount(MissionDefine::ID_ACHIEVEMENT_WEAPON, r.weapons.getHaveWeaponCount(), 1);
}

// The level shown to callers stops at 99 however many points there are.
int GlobalData::getLevel() {
    return std::min(LevelPoint::getLevel(lLevelPoint.get()), 99);
}

// Pays a price and returns 1, or takes nothing and returns another number. Too few diamonds (2) or
// coins (3) give 0; too few card tickets (17), premium tickets (18) or auto plays (20) give −1, as
// does an unknown price type. With 20 coins a price of 30 returns 0 and leaves the 20; a price of
// exactly 20 is paid.
int GlobalData::calPrice(int priceType, int price) {
    // Generic because the currencies are CLong and the tickets CInt; the shortage answer differs
    // between them as well.
    const auto pay = [price](auto& count, int shortAnswer) {
        if (count.get() < price)
            return shortAnswer;
        count.minus(price);
        return 1;
    };
    switch (priceType) {
    case 2:
        return pay(lDiamondCount, 0);
    case 3:
        return pay(lCoinCount, 0);
    case 17:
        return pay(iCardTicketCount, -1);
    case 18:
        return pay(iCardPremiumTicketCount, -1);
    case 20: {
        if (iAutoPlayCount.get() < price)
            return -1;
        calAutoPlayCount(-price);
        return 1;
    }
    default:
        return -1;
    }
}

// Uses the same numbers as calPrice, 3 for coins and 2 for diamonds. Any other type credits
// nothing and returns 0.
int GlobalData::savePresent(int presentType, int count) {
    if (presentType == 3)
        lCoinCount.plus(count);
    else if (presentType == 2)
        lDiamondCount.plus(count);
    else
        return 0;
    return 1;
}

// A result below zero becomes 0, so a count left at −2 by the change is stored as 0.
void GlobalData::calClamped(CInt& number, int n) {
    number.cal(n);
    if (number.get() < 0)
        number.set(0);
}

namespace {

// Game types count from 1 and the arrays from 0, so type 3 is slot 2. For the −1 of an unknown
// type the getters answer 0 and the setters do nothing.
int playSlot(int gameType) {
    return gameType >= 1 && gameType <= 3 ? gameType - 1 : -1;
}

} // namespace

int GlobalData::getDailyPlayCount(int gameType) {
    const int slot = playSlot(gameType);
    return slot < 0 ? 0 : iDailyPlayCount[static_cast<size_t>(slot)];
}

void GlobalData::setDailyPlayCount(int gameType, int count) {
    if (const int slot = playSlot(gameType); slot >= 0)
        iDailyPlayCount[static_cast<size_t>(slot)] = count;
}

// An unknown type reads as 0, and the setter then drops the 1.
void GlobalData::addDailyPlayCount(int gameType) {
    setDailyPlayCount(gameType, getDailyPlayCount(gameType) + 1);
}

int GlobalData::getOncePlayCount(int gameType) {
    const int slot = playSlot(gameType);
    return slot < 0 ? 0 : iOncePlayCount[static_cast<size_t>(slot)];
}

void GlobalData::setOncePlayCount(int gameType, int count) {
    if (const int slot = playSlot(gameType); slot >= 0)
        iOncePlayCount[static_cast<size_t>(slot)] = count;
}

void GlobalData::addOncePlayCount(int gameType) {
    setOncePlayCount(gameType, getOncePlayCount(gameType) + 1);
}

// The limit is the current room count, which a loaded stream may have made smaller than the array.
// Rooms past it read as 0, and setPvPWinRate ignores them.
float GlobalData::getPvPWinRate(int room) {
    return room >= 0 && room < iPvPRoomCount ? fPvPWinRate[static_cast<size_t>(room)] : 0;
}

void GlobalData::setPvPWinRate(int room, float rate) {
    if (room >= 0 && room < iPvPRoomCount)
        fPvPWinRate[static_cast<size_t>(room)] = rate;
}

// The save stream's fields after its version, in their fixed order; `version` is the stream's when loading.
template <class F>
void GlobalData::accountFields(F& f, int version) {
    // The pass held by f decides whether a field is counted, written or read, so the order here is
    // the layout of the stream. Fields carry no names in this list: inserting, removing or moving
    // one shifts everything behind it in existing saves. A new field belongs at the end, behind a
    // test for a new version, with SAVE_VERSION raised to match.
    Records& r = records();
    f(lConnectTimeMillis)(lLevelPoint)(lDiamondCount)(lCoinCount)(r.weapons)(r.cards)(r.items)(r.mails)(r.stages);
    f(strName)(r.boss)(iAttendanceCount)(iContinueAttendanceCount)(iReserved1)(iReserved2)(lReserved3);
    f(iCardTicketCount)(iFriendCount)(lFirstPlayDate)(lReserved4)(lLastLevelUpDate);
    f(iDailyPlayCount[0])(iDailyPlayCount[1])(iOncePlayCount[0])(iOncePlayCount[1])(lAppPlayDate);
    f(iFacebookInviteCount)(iFacebookShareCount)(bLoginGoogle)(bLoginFacebook)(bGoogleLoginState);
    f(r.missions)(bAlarmNotice)(iAutoPlayCount)(iReserved5)(r.eventAlarm)(lAttendanceStartTime)(iAttendanceDays);
    f(iCardPremiumTicketCount)(iAttendanceFinishCount)(lSurvivalRank)(lSurvivalPoint)(lPrevSurvivalRank);
    f(lPrevSurvivalPoint)(iSurvivalState)(lSurvivalTotalCount)(lPrevSurvivalTotalCount)(iAdPlayCount);
    f(iNormalGachaCount)(iPremiumGachaCount)(iSurvivalRankWeek)(iPvpPlayLevel)(lPvPRank)(lPvPPoint)(lPrevPvPRank);
    f(lPrevPvPPoint)(iPvPState)(lPvPTotalCount)(lPrevPvPTotalCount)(iPvPRankWeek)(lGamePlayCount);
    // The third play slot stands here, apart from the first two; moving it up to them would change
    // the layout.
    f(iDailyPlayCount[2])(iOncePlayCount[2])(byPreviewWindow)(iBonusPlayCount)(iGoogleSignInFalseDays);
    f(getTutorialHandler())(strSaveFileName)(iPvPBotLevel)(iSurvivalRewardWeek)(iSurvivalRewardCount);
    f(iPvPRewardWeek)(iPvPRewardCount)(iLastVersion)(bAttendanceUpdate)(iDoubleBonus)(r.options);
    // A version 1 stream ends its fields before this one, and loading it leaves iReserved6 as it
    // was. The later version tests work the same way.
    if (version >= 2)
        f(iReserved6);
    if (version >= 3) {
        switch (f.pass()) {
        case RecordFields::Pass::Count:
            // This pass needs sizes and no values, so iDoubleBonus is counted once for the room
            // count and once per rate: five rooms make six.
            for (int i = 0; i < 1 + iPvPRoomCount; ++i)
                f(iDoubleBonus);
            break;
        case RecordFields::Pass::Save:
            // The count goes ahead of the rates because loading has to know how many follow.
            f.stream().Add(static_cast<int32_t>(iPvPRoomCount));
            for (int room = 0; room < iPvPRoomCount; ++room)
                f.stream().Add(fPvPWinRate[static_cast<size_t>(room)]);
            break;
        case RecordFields::Pass::Load: {
            // Five rooms have a place; rates of further rooms, which no stream carries, are skipped.
            const int stored = SaveDataHandler::boundedCount(f.stream(), 4);
            // A stream with three rooms lowers the count to 3; one with seven gives 5, the size of
            // the array.
            iPvPRoomCount = std::min(stored, PVP_ROOMS);
            for (int room = 0; room < stored; ++room) {
                // Read for skipped rooms too, since the matching record of version 4 follows and
                // must start at the right place.
                const float rate = f.stream().GetFloat();
                if (room < PVP_ROOMS)
                    fPvPWinRate[static_cast<size_t>(room)] = rate;
            }
            break;
        }
        }
    }
    if (version >= 4)
        f(r.pvpMatching);
}

// Runs the field list without a stream and adds 24 bytes: fields of 1000 bytes give 1024. The
// result depends on the current contents, such as the room count, so it has to be asked for again
// after they change.
int GlobalData::getSaveSize() {
    SaveDataHandler handler;
    RecordFields fields(RecordFields::Pass::Count, handler, nullptr, SAVE_VERSION);
    accountFields(fields, SAVE_VERSION);
    // The version and the trailer, and 16 spare bytes that travel with every stream.
    return handler.getSaveSize() + 4 + 4 + 16;
}

// Writes the version first, since load needs it to choose the fields, then the fields and last the
// size.
void GlobalData::save(DataQueue& stream) {
    SaveDataHandler handler;
    stream.Add(int32_t{SAVE_VERSION});
    RecordFields fields(RecordFields::Pass::Save, handler, &stream, SAVE_VERSION);
    accountFields(fields, SAVE_VERSION);
    // The size includes its own four bytes: an offset of 1004 gives 1008.
    const int32_t size = stream.GetOffset() + 4;
    stream.Add(size);
    Log::Print("#######size = " + std::to_string(size));
}

// Returns false when the buffer is too short for a version number, and has then changed nothing. A
// version of 0 or less returns true without reading any field, so the account keeps the values it
// had.
bool GlobalData::load(DataQueue& stream) {
    if (stream.GetBufferSize() < 4)
        return false;
    const int version = stream.GetInt();
    Log::Print("version = " + std::to_string(version));
    if (version <= 0)
        return true;
    SaveDataHandler handler;
    // Takes the stream's own version, not SAVE_VERSION, so that fields added later are not looked
    // for in an older save.
    RecordFields fields(RecordFields::Pass::Load, handler, &stream, version);
    accountFields(fields, version);
    const int64_t now = Times::getNowTime();
    // A date below 1 counts as not set and becomes the time of loading.
    if (lFirstPlayDate.get() < 1)
        lFirstPlayDate.set(now);
    if (lLastLevelUpDate.get() < 1)
        lLastLevelUpDate.set(now);
    return true;
}

} // namespace vorthane
