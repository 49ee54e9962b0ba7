/*
 * Checks small records at the edges of their limits. Boss and matching times are passed in as
 * milliseconds, so a limit is hit exactly and without waiting. Boss, matching and character tests
 * work on objects of their own, while mail and reward tests go through the shared GlobalData and
 * need newGame first. saveReward is where the records meet: the reward's number decides whether a
 * counter, a card or the mail changes.
 */
#include <gtest/gtest.h>

#include "data/GameFixture.h"
#include "data/records/BossHandler.h"
#include "data/records/CardSaveData.h"
#include "data/records/CharacterSaveData.h"
#include "data/records/ItemDataUnit.h"
#include "data/records/MailSaveData.h"
#include "data/records/MissionSaveData.h"
#include "data/records/PvPMatchingCheck.h"

namespace vorthane {
namespace {

TEST(Boss, RunsAFightOfThirtyMinutesPerTicket) {
    const int64_t now = 1'000'000'000;
    BossHandler boss;
    boss.init(0, 1, 0, 0, 0);
    // A fight lasts 30 × 60 × 1000 = 1,800,000 ms, and a second start is refused while it runs.
    // After endBoss the one ticket is gone.
    EXPECT_TRUE(boss.startBoss(now));
    EXPECT_EQ(boss.getEndTime(), now + 1'800'000);
    EXPECT_FALSE(boss.startBoss(now + 60'000));
    boss.endBoss();
    EXPECT_EQ(boss.getBossCount(), 0);
    EXPECT_FALSE(boss.isBoss(now));
    // The end time is already outside the fight: with an end of now + 10, now counts and now + 10
    // does not. A negative count rules out a fight even before that end.
    boss.init(now + 10, 0, 0, 0, 0);
    EXPECT_TRUE(boss.isBoss(now));
    EXPECT_FALSE(boss.isBoss(now + 10));
    boss.setBossCount(-1);
    EXPECT_FALSE(boss.isBoss(now));
    boss.startResetTime(now);
    EXPECT_TRUE(boss.isResetTime(now + 299'999));
    EXPECT_FALSE(boss.isResetTime(now + 300'000));

    EventAlarmData alarms;
    // Alarm 3 is kept as bit 3, and 1 << 3 = 8. Number 9 is out of range and leaves the state at
    // 8.
    alarms.setRecvState(3, true);
    EXPECT_EQ(alarms.getState(), 8);
    EXPECT_TRUE(alarms.getRecvState(3));
    alarms.setRecvState(9, true);
    EXPECT_EQ(alarms.getState(), 8);

    GamePlayDataUnit play;
    play.setMaxSurvivalPoint(100);
    play.setMaxSurvivalPoint(50);
    EXPECT_EQ(play.getMaxSurvivalPoint(), 100);
    play.addZomebieKillCount(9, 1);
    EXPECT_EQ(play.getZombieKillCount(9), 0);
}

TEST(PvPMatching, RefusesAnOpponentForThirtyMinutes) {
    const int64_t t = 5'000'000;
    PvPMatchingCheck guard;
    EXPECT_TRUE(guard.addMatching("A", t));
    // At exactly 1,800,000 ms the opponent is still refused. The refused try at t + 60,000 does
    // not restart the wait, or the one at t + 1,800,001 would fail too.
    EXPECT_FALSE(guard.checkMatching("A", t + 1'800'000));
    EXPECT_TRUE(guard.checkMatching("A", t + 1'800'001));
    EXPECT_FALSE(guard.addMatching("A", t + 60'000));
    EXPECT_TRUE(guard.addMatching("A", t + 1'800'001));
    EXPECT_EQ(guard.slot(guard.searchMatchingID("A")).iMatchingCount, 1);

    PvPMatchingCheck full;
    for (int i = 1; i <= 10; ++i)
        full.addMatching("p" + std::to_string(i), i);
    EXPECT_TRUE(full.isFull());
    // checkMatching does more than answer: to let an eleventh opponent in, it gives up the oldest
    // entry, p1 from time 1, and leaves slot 0 empty for a later addMatching.
    EXPECT_TRUE(full.checkMatching("eleventh", 100));
    EXPECT_EQ(full.searchMatchingID("p1"), -1);
    EXPECT_EQ(full.getEmptyIndex(), 0);
}

TEST(Characters, HoldTheOneOwnedCharacter) {
    CharacterSaveData characters;
    ASSERT_EQ(characters.getCharacterCount(), 1);
    const CharacterDataUnit& player = *characters.getCharacterData(0);
    EXPECT_EQ(player.getID(), 0);
    EXPECT_EQ(player.getName(), "PLAYER_01");
    EXPECT_TRUE(player.isState(3));
    EXPECT_EQ(player.getClassLevel(), 100);
    EXPECT_TRUE(player.isEquip());
    EXPECT_EQ(characters.getEquipCharacterCount(), 1);
    EXPECT_EQ(characters.getGamePlayCharacterType(), 1);
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(characters.upgradeLevel(0));
    EXPECT_FALSE(characters.upgradeLevel(0));
    EXPECT_EQ(characters.getCharacterDataByID(1), nullptr);
    EXPECT_EQ(characters.getCharacterIDByOrderIndex(5), -1);
    CharacterDataUnit waiting(1, 7, "x", 2, 100, 1, false);
    waiting.setEquip(true);
    EXPECT_FALSE(waiting.isEquip());
}

TEST(Mail, KeepsRewardsUntilTheyAreTaken) {
    testing::newGame();
    MailSaveData& mails = GlobalData::getMailData();
    mails.add(3, 1000, 11, MailSaveData::MAIL_LIMITDAYS);
    mails.add(3, 1000, 11, 0);
    // The limit is two days of 86,400,000 ms, and the exact match needs a clock that stands still
    // between add and this line. A limit of 0 leaves the expiry at 0.
    EXPECT_EQ(mails.get(0)->getExpireDate(), Times::getNowTime() + 172'800'000);
    EXPECT_EQ(mails.get(1)->getExpireDate(), 0);
    // Removing a mail moves the later one down, so index 0 is removed twice.
    EXPECT_TRUE(mails.remove(0));
    EXPECT_TRUE(mails.remove(0));
    EXPECT_EQ(mails.get(0), nullptr);
    EXPECT_FALSE(MailSaveData::checkAbleRecv(50));
    EXPECT_FALSE(MailSaveData::checkAbleRecv(4));
    EXPECT_TRUE(MailSaveData::checkAbleRecv(17));
}

TEST(Rewards, TurnIntoRecords) {
    testing::newGame();
    GlobalData::setAutoPlayCount(3);
    // Counts stop at 0: 3 - 5 does not become -2. Positive amounts are added to what a new game
    // starts with, so the bombs and boss tickets below come to 1 + 2 = 3.
    RewardSaveData::saveReward(20, -5);
    EXPECT_EQ(GlobalData::getAutoPlayCount(), 0);
    RewardSaveData::saveReward(17, -5);
    EXPECT_EQ(GlobalData::getCardTicketCount(), 0);
    RewardSaveData::saveReward(11, 2);
    EXPECT_EQ(GlobalData::getItemData().get(ItemDefine::BOOMCOUNT), 3);
    RewardSaveData::saveReward(19, 2);
    EXPECT_EQ(GlobalData::getBossHandler().getBossCount(), 3);

    CardSaveData& cards = GlobalData::getCardData();
    RewardSaveData::saveReward(101, 0, 12, 2, 1);
    ASSERT_TRUE(cards.hasCardData(12, 2, 1));
    EXPECT_TRUE(cards.isOpenedCard(12));
    EXPECT_EQ(GlobalData::getMissionHandler().getRecordCount(MissionDefine::ID_ACHIEVEMENT_CARD), 1);
    // A card already held turns into experience, 5200 in total here. After 100,000 more, a further
    // copy ends up as a mail; the count of 1 also shows that the first two copies sent none.
    RewardSaveData::saveReward(101, 0, 12, 2, 1);
    EXPECT_EQ(cards.getCardDataByCardID(12)->getTotalExp(), 5200);
    cards.getCardDataByCardID(12)->addExp(100000);
    RewardSaveData::saveReward(101, 0, 12, 2, 1);
    EXPECT_EQ(GlobalData::getMailData().getCount(), 1);
    EXPECT_EQ(GlobalData::getMailData().get(0)->getTextID(), 11);
}

} // namespace
} // namespace vorthane
