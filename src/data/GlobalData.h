/*
 * Keeps one account state for the whole process in static members, so callers need no object of
 * the class. Init comes first, since it creates the records; load then fills the state from a
 * stream, save writes it back, and reset returns it to a new game. Larger records are reached
 * through references, while single values go through small inline accessors over CInt, CLong or
 * plain fields. A purchase goes through calPrice, which leaves the balances alone on a shortage;
 * the plus, minus and cal accessors hand their number straight to the counter.
 */
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "foundation/CInt.h"
#include "foundation/DataQueue.h"

namespace vorthane {

// Forward declarations are enough because the records are only returned by reference here. A
// source file that calls a method on a record has to include that record's own header.
class BossHandler;
class CardSaveData;
class CharacterSaveData;
class EventAlarmData;
class GamePlayDataUnit;
class ItemDataUnit;
class MailSaveData;
class MissionSaveData;
class OptionSaveData;
class PvPMatchingCheck;
class StageSaveData;
class TutorialHandler;
class WeaponSaveData;

/// The player's game record while the game runs: every record, currency, counter, time stamp and flag of the
/// account. Screens, transactions and the battle read and change it here and keep no copies.
class GlobalData {
public:
    /// The stream version that `save` writes; `load` reads 1 to 4.
    static constexpr int SAVE_VERSION = 4;
    // Sizes the win rate array and is the starting value of iPvPRoomCount, so the slots and the
    // reported number of rooms agree at start.
    static constexpr int PVP_ROOMS = 5;

    /// Creates every record once per process and ends in a new game.
    static void Init();
    /// Whether `Init` has run in this process, so that a second caller keeps the record the first one loaded.
    static bool isInit() { return sInitDone; }
    /// A new game. The mailbox, the connect time and the user id are kept.
    static void reset();

    // The getters return references to the shared records, so a change made through one is seen by
    // the next caller at once. Bind the result to a reference; use them after Init, which is what
    // creates the records.
    static CharacterSaveData& getCharacterData();
    static WeaponSaveData& getWeaponHandler();
    static CardSaveData& getCardData();
    static StageSaveData& getStageHandler();
    static ItemDataUnit& getItemData();
    static MissionSaveData& getMissionHandler();
    static MailSaveData& getMailData();
    static OptionSaveData& getOptionData();
    static GamePlayDataUnit& getGamePlayData();
    static BossHandler& getBossHandler();
    static EventAlarmData& getEventAlarmData();
    static TutorialHandler& getTutorialHandler();
    static PvPMatchingCheck& getPvPMatchingCheck();

    /// The account level of the experience points, never above 99.
    static int getLevel();
    /// Takes a price: 1 when paid, 0 when diamonds or coins are short, −1 when tickets are short or for a price
    /// type that cannot be paid. A shortage changes nothing.
    static int calPrice(int priceType, int price);
    /// Grants coins (3) or diamonds (2); 0 for any other type.
    static int savePresent(int presentType, int count);
    static int check() { return 1; }

    /// The save stream: the account's values and one block per record.
    static bool load(DataQueue& stream);
    static int getSaveSize();
    static void save(DataQueue& stream);
    static void log() {}

    // Held in milliseconds as a plain number. As reset leaves it alone, starting a new game does
    // not lose the last connect time.
    static int64_t getConnectTime() { return lConnectTimeMillis; }
    static void setConnectTime(int64_t time) { lConnectTimeMillis = time; }
    // The account level is not stored beside these points: getLevel works it out from them, so
    // changing the points is what changes the level.
    static int64_t getLevelPoint() { return lLevelPoint.get(); }
    static void setLevelPoint(int64_t points) { lLevelPoint.set(points); }
    static void calLevelPoint(int64_t points) { lLevelPoint.cal(points); }
    static int64_t getDiamondCount() { return lDiamondCount.get(); }
    static void plusDiamondCount(int64_t n) { lDiamondCount.plus(n); }
    // Subtracts without looking at the balance here. Use calPrice when the player may not have
    // enough, because it reports a shortage by its result and then changes nothing.
    static void minusDiamondCount(int64_t n) { lDiamondCount.minus(n); }
    static void calDiamondCount(int64_t n) { lDiamondCount.cal(n); }
    static int64_t getCoinCount() { return lCoinCount.get(); }
    static void plusCoinCount(int64_t n) { lCoinCount.plus(n); }
    static void minusCoinCount(int64_t n) { lCoinCount.minus(n); }
    static void calCoinCount(int64_t n) { lCoinCount.cal(n); }
    // An empty optional means that no id is set, which differs from an id that is an empty string.
    // The reference points at the shared field, so a later setUserID changes what an earlier
    // caller sees; copy it to keep the old value.
    static const std::optional<std::string>& getUserID() { return strName; }
    static void setUserID(std::optional<std::string> id) { strName = std::move(id); }
    static int getAttendanceCount() { return iAttendanceCount.get(); }
    static void addAttendanceCount(int n = 1) { iAttendanceCount.plus(n); }
    static int getContinueAttendanceCount() { return iContinueAttendanceCount.get(); }
    // The running streak, counted apart from iAttendanceCount: resetContinueAttendanceCount puts
    // only this one back to 0 and leaves the total as it is. A day that counts for both needs a
    // call to both add methods.
    static void addContinueAttendanceCount(int n = 1) { iContinueAttendanceCount.plus(n); }
    static void resetContinueAttendanceCount() { iContinueAttendanceCount.set(0); }
    static int getCardTicketCount() { return iCardTicketCount.get(); }
    // Normal and premium tickets are separate counters, so adding to or spending one kind leaves
    // the other unchanged.
    static void addCardTicketCount(int n) { iCardTicketCount.plus(n); }
    static void minusCardTicketCount(int n) { iCardTicketCount.minus(n); }
    static int getCardPremiumTicketCount() { return iCardPremiumTicketCount.get(); }
    static void addCardPremiumTicketCount(int n) { iCardPremiumTicketCount.plus(n); }
    static void minusCardPremiumTicketCount(int n) { iCardPremiumTicketCount.minus(n); }
    static int getFriendCount() { return iFriendCount.get(); }
    // Replaces the count as a whole; there is no add method, so the caller passes the new total
    // and not the difference.
    static void setFriendCount(int n) { iFriendCount.set(n); }
    static int64_t getFirstPlayDate() { return lFirstPlayDate.get(); }
    static void setFirstPlayDate(int64_t time) { lFirstPlayDate.set(time); }
    static int64_t getLastLevelUpDate() { return lLastLevelUpDate.get(); }
    static void setLastLevelUpDate(int64_t time) { lLastLevelUpDate.set(time); }

    /// Battles of a game type (1 stage, 2 survival, 3 PvP) today; other types read 0 and change nothing.
    static int getDailyPlayCount(int gameType);
    // Three slots serve the game types 1 to 3, so the GameDefine types COINBONUS (4) and BOSS (5)
    // have no count of their own.
    static void setDailyPlayCount(int gameType, int count);
    static void addDailyPlayCount(int gameType);
    /// Battles of a game type since the last title pass.
    static int getOncePlayCount(int gameType);
    // Kept in an array of its own, so clearing the daily counts does not clear these, and a battle
    // that should show in both needs both add calls.
    static void setOncePlayCount(int gameType, int count);
    static void addOncePlayCount(int gameType);

    static int64_t getAppPlayDate() { return lAppPlayDate; }
    static void setAppPlayDate(int64_t time) { lAppPlayDate = time; }
    static int getFacebookInviteCount() { return iFacebookInviteCount; }
    // The invite and share counters are plain integers that go up by one for each call; their init
    // methods put them back to 0 one at a time.
    static void addFacebookInviteCount() { ++iFacebookInviteCount; }
    static void initFacebookInviteCount() { iFacebookInviteCount = 0; }
    static int getFacebookShareCount() { return iFacebookShareCount; }
    static void addFacebookShareCount() { ++iFacebookShareCount; }
    static void initFacebookShareCount() { iFacebookShareCount = 0; }
    // The Google and Facebook flags are independent and can both be true; setting one does not
    // clear the other. bGoogleLoginState is a third flag with its own setter, so changing
    // bLoginGoogle does not update it.
    static bool isLoginGoogle() { return bLoginGoogle; }
    static void setLoginGoogle(bool on) { bLoginGoogle = on; }
    static bool isLoginFacebook() { return bLoginFacebook; }
    static void setLoginFacebook(bool on) { bLoginFacebook = on; }
    static bool isGoogleLoginState() { return bGoogleLoginState; }
    static void setGoogleLoginState(bool on) { bGoogleLoginState = on; }
    static bool getAlarmNotice() { return bAlarmNotice; }
    static void setAlarmNotice(bool on) { bAlarmNotice = on; }
    static int getAutoPlayCount() { return iAutoPlayCount.get(); }
    static void setAutoPlayCount(int n) { iAutoPlayCount.set(n); }
    // Goes through calClamped, as calPvpPlayLevel and calPvPBotLevel do, whereas addAttendaceDays
    // and its like call cal on the counter directly. Keep that difference when adding a counter of
    // either kind.
    static void calAutoPlayCount(int n) { calClamped(iAutoPlayCount, n); }
    static int64_t getAttendanceStartTime() { return lAttendanceStartTime.get(); }
    static void setAttendanceStartTime(int64_t time) { lAttendanceStartTime.set(time); }
    static int getAttendanceDays() { return iAttendanceDays.get(); }
    // No range is checked here. The reward table in AttendanceDefine covers the days 0 to 6 and
    // answers 0 for any other day.
    static void setAttendanceDays(int days) { iAttendanceDays.set(days); }
    static void addAttendaceDays(int n) { iAttendanceDays.cal(n); }
    static int getAttendanceFinishCount() { return iAttendanceFinishCount.get(); }
    static void setAttendanceFinishCount(int n) { iAttendanceFinishCount.set(n); }
    static void addAttendanceFinishCount(int n) { iAttendanceFinishCount.cal(n); }
    static bool getAttendanceUpdate() { return bAttendanceUpdate; }
    static void setAttendanceUpdate(bool on) { bAttendanceUpdate = on; }

    // The survival results come as a current set and a previous set. Writing a current value does
    // not move the old one to its Prev field, so a caller that wants to keep it must store it
    // there before overwriting.
    static int64_t getSurvivalRank() { return lSurvivalRank.get(); }
    static void setSurvivalRank(int64_t v) { lSurvivalRank.set(v); }
    static int64_t getSurvivalPoint() { return lSurvivalPoint.get(); }
    static void setSurvivalPoint(int64_t v) { lSurvivalPoint.set(v); }
    static int64_t getPrevSurvivalRank() { return lPrevSurvivalRank.get(); }
    static void setPrevSurvivalRank(int64_t v) { lPrevSurvivalRank.set(v); }
    static int64_t getPrevSurvivalPoint() { return lPrevSurvivalPoint.get(); }
    static void setPrevSurvivalPoint(int64_t v) { lPrevSurvivalPoint.set(v); }
    static int64_t getSurvivalTotalCount() { return lSurvivalTotalCount.get(); }
    static void setSurvivalTotalCount(int64_t v) { lSurvivalTotalCount.set(v); }
    static int64_t getPrevSurvivalTotalCount() { return lPrevSurvivalTotalCount.get(); }
    static void setPrevSurvivalTotalCount(int64_t v) { lPrevSurvivalTotalCount.set(v); }
    static int getSurvivalState() { return iSurvivalState.get(); }
    static void setSurvivalState(int v) { iSurvivalState.set(v); }
    // The same arrangement as for survival, in fields of its own: current and previous PvP results
    // are written separately and neither follows the other.
    static int64_t getPvPRank() { return lPvPRank.get(); }
    static void setPvPRank(int64_t v) { lPvPRank.set(v); }
    static int64_t getPvPPoint() { return lPvPPoint.get(); }
    static void setPvPPoint(int64_t v) { lPvPPoint.set(v); }
    static int64_t getPrevPvPRank() { return lPrevPvPRank.get(); }
    static void setPrevPvPRank(int64_t v) { lPrevPvPRank.set(v); }
    static int64_t getPrevPvPPoint() { return lPrevPvPPoint.get(); }
    static void setPrevPvPPoint(int64_t v) { lPrevPvPPoint.set(v); }
    static int64_t getPvPTotalCount() { return lPvPTotalCount.get(); }
    static void setPvPTotalCount(int64_t v) { lPvPTotalCount.set(v); }
    static int64_t getPrevPvPTotalCount() { return lPrevPvPTotalCount.get(); }
    static void setPrevPvPTotalCount(int64_t v) { lPrevPvPTotalCount.set(v); }
    static int getPvPState() { return iPvPState.get(); }
    static void setPvPState(int v) { iPvPState.set(v); }
    static int getSurvivalRankWeek() { return iSurvivalRankWeek.get(); }
    static void setSurvivalRankWeek(int v) { iSurvivalRankWeek.set(v); }
    static int getPvPRankWeek() { return iPvPRankWeek.get(); }
    static void setPvPRankWeek(int v) { iPvPRankWeek.set(v); }
    static int getAdPlayCount() { return iAdPlayCount.get(); }
    static void setAdPlayCount(int v) { iAdPlayCount.set(v); }
    static void addAdPlayCount(int n) { iAdPlayCount.cal(n); }
    static int getNormalGachaCount() { return iNormalGachaCount.get(); }
    static void setNormalGachaCount(int v) { iNormalGachaCount.set(v); }
    static void addNormalGachaCount(int n) { iNormalGachaCount.cal(n); }
    static int getPremiumGachaCount() { return iPremiumGachaCount.get(); }
    static void setPremiumGachaCount(int v) { iPremiumGachaCount.set(v); }
    static void addPremiumGachaCount(int n) { iPremiumGachaCount.cal(n); }
    static int getPvpPlayLevel() { return iPvpPlayLevel.get(); }
    static void setPvpPlayLevel(int v) { iPvpPlayLevel.set(v); }
    static void calPvpPlayLevel(int n) { calClamped(iPvpPlayLevel, n); }
    static int64_t getGamePlayCount() { return lGamePlayCount.get(); }
    // Sets the same field that getGamePlayCount reads and addGamePlayCount changes, although the
    // name differs from theirs.
    static void setGamePlayerCount(int64_t v) { lGamePlayCount.set(v); }
    static void addGamePlayCount(int64_t n) { lGamePlayCount.cal(n); }
    static uint8_t getPreviewWindow() { return byPreviewWindow; }
    // The value is one byte, so it holds 0 to 255; a larger integer passed in is cut to its low
    // eight bits, for example 256 becomes 0.
    static void setPreviewWindow(uint8_t v) { byPreviewWindow = v; }
    static int getBonusPlayCount() { return iBonusPlayCount.get(); }
    static void setBonusPlayCount(int v) { iBonusPlayCount.set(v); }
    static void addBonusPlayCount(int n) { iBonusPlayCount.cal(n); }
    static int getGoogleSignInFalseDays() { return iGoogleSignInFalseDays; }
    static void setGoogleSignInFalseDays(int v) { iGoogleSignInFalseDays = v; }
    // Adds to a plain integer, so a negative n lowers the count and no lower bound is kept.
    static void addGoogleSignInFalseDays(int n) { iGoogleSignInFalseDays += n; }
    // As with the user id, an empty optional means that no name is set, and the returned reference
    // follows later changes.
    static const std::optional<std::string>& getSaveFileName() { return strSaveFileName; }
    static void setSaveFileName(std::optional<std::string> name) { strSaveFileName = std::move(name); }
    static int getPvPBotLevel() { return iPvPBotLevel.get(); }
    static void setPvPBotLevel(int v) { iPvPBotLevel.set(v); }
    static void calPvPBotLevel(int n) { calClamped(iPvPBotLevel, n); }
    static int getSurvivalRewardWeek() { return iSurvivalRewardWeek.get(); }
    static void setSurvivalRewardWeek(int v) { iSurvivalRewardWeek.set(v); }
    static int getPvPRewardWeek() { return iPvPRewardWeek.get(); }
    static void setPvPRewardWeek(int v) { iPvPRewardWeek.set(v); }
    static int getSurvivalRewardCount() { return iSurvivalRewardCount.get(); }
    static void setSurvivalRewardCount(int v) { iSurvivalRewardCount.set(v); }
    static void addSurvivalRewardCount(int n) { iSurvivalRewardCount.cal(n); }
    static int getPvPRewardCount() { return iPvPRewardCount.get(); }
    static void setPvPRewardCount(int v) { iPvPRewardCount.set(v); }
    static void addPvPRewardCount(int n) { iPvPRewardCount.cal(n); }
    static int getLastVersion() { return iLastVersion.get(); }
    static void setLastVersion(int v) { iLastVersion.set(v); }
    static int getDoubleBonus() { return iDoubleBonus; }
    static void setDoubleBonus(int v) { iDoubleBonus = v; }
    // The number is read only from outside: there is no setter, and it starts at PVP_ROOMS.
    static int getPvPRoomCount() { return iPvPRoomCount; }
    /// 0 for a room outside the rooms there are.
    static float getPvPWinRate(int room);
    static void setPvPWinRate(int room, float rate);

    // This flag and those after it are plain switches that a caller raises and lowers. Reading one
    // does not clear it, so whoever acts on it must also set it back to false, or the action is
    // taken again at the next look.
    static bool isRecvLoginReward() { return bRecvLoginReward; }
    static void setRecvLoginReward(bool on) { bRecvLoginReward = on; }
    static bool isLevelUp() { return bLevelUp; }
    static void setLevelUp(bool on) { bLevelUp = on; }
    static bool isEndGame() { return bEndGame; }
    static void setEndGame(bool on) { bEndGame = on; }
    static bool getSurvivalReward() { return bSurvivalReward; }
    static void setSurvivalReward(bool on) { bSurvivalReward = on; }
    static bool getPvPReward() { return bPvPReward; }
    static void setPvPReward(bool on) { bPvPReward = on; }
    static bool isGameLoad() { return bGameLoad; }
    static void setGameLoad(bool on) { bGameLoad = on; }

private:
    // Static and inline, so all source files share this one flag; with a copy in each file, isInit
    // could answer differently depending on the caller.
    static inline bool sInitDone = false;
    // Only declared here, which keeps the record headers out of this widely included header. Code
    // that touches its members needs the full definition.
    struct Records;
    static Records& records();
    // Takes the counter by reference and changes it in place.
    static void calClamped(CInt& number, int n);
    // Declared without a body, so it can be instantiated only where its definition is visible. F
    // being a template parameter lets one walk over the fields serve different stream operations,
    // and version tells that walk which layout it deals with.
    template <class F>
    static void accountFields(F& f, int version);

    // The initializers from here on run once, at program start. A later new game takes its values
    // from reset, so a changed starting value has to be checked there too.
    static inline int64_t lConnectTimeMillis = 0;
    static inline CLong lLevelPoint, lDiamondCount, lCoinCount;
    static inline std::optional<std::string> strName;
    static inline CInt iAttendanceCount, iContinueAttendanceCount, iReserved1, iReserved2;
    static inline CLong lReserved3;
    static inline CInt iCardTicketCount, iFriendCount;
    static inline CLong lFirstPlayDate, lReserved4, lLastLevelUpDate;
    // One slot for each of the game types 1 to 3, starting at 0.
    static inline std::array<int32_t, 3> iDailyPlayCount{}, iOncePlayCount{};
    static inline int64_t lAppPlayDate = 0;
    static inline int32_t iFacebookInviteCount = 0, iFacebookShareCount = 0;
    static inline bool bLoginGoogle = false, bLoginFacebook = false, bGoogleLoginState = false, bAlarmNotice = false;
    static inline CInt iAutoPlayCount, iReserved5{-1};
    static inline CLong lAttendanceStartTime;
    static inline CInt iAttendanceDays, iCardPremiumTicketCount, iAttendanceFinishCount;
    static inline CLong lSurvivalRank, lSurvivalPoint, lPrevSurvivalRank, lPrevSurvivalPoint;
    static inline CInt iSurvivalState;
    static inline CLong lSurvivalTotalCount, lPrevSurvivalTotalCount;
    static inline CInt iAdPlayCount, iNormalGachaCount, iPremiumGachaCount, iSurvivalRankWeek, iPvpPlayLevel;
    static inline CLong lPvPRank, lPvPPoint, lPrevPvPRank, lPrevPvPPoint;
    static inline CInt iPvPState;
    static inline CLong lPvPTotalCount, lPrevPvPTotalCount;
    static inline CInt iPvPRankWeek;
    static inline CLong lGamePlayCount;
    static inline uint8_t byPreviewWindow = 0;
    // Starts at 10, unlike the neighbouring counters that take the default.
    static inline CInt iBonusPlayCount{10};
    static inline int32_t iGoogleSignInFalseDays = 0;
    static inline std::optional<std::string> strSaveFileName;
    static inline CInt iPvPBotLevel, iSurvivalRewardWeek, iSurvivalRewardCount, iPvPRewardWeek, iPvPRewardCount,
        iLastVersion;
    static inline bool bAttendanceUpdate = false;
    static inline int32_t iDoubleBonus = 0;
    static inline CInt iReserved6;
    static inline int32_t iPvPRoomCount = PVP_ROOMS;
    // One rate per room, 0 to 4 as array positions, all 0 until setPvPWinRate is called.
    static inline std::array<float, PVP_ROOMS> fPvPWinRate{};

    static inline bool bRecvLoginReward = false, bLevelUp = false, bEndGame = false, bSurvivalReward = false,
                       bPvPReward = false, bGameLoad = false;
};

} // namespace vorthane
