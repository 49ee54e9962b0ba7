/*
 * Sends the lobby's packets one by one and checks both the reply and the change in the player's
 * records. A packet works directly on GlobalData and writes its answer to the stream; Reply then
 * takes that answer apart, first the code and then the fields in the order they were written. Code
 * 1 means done, 2001 too few diamonds, 2002 too few coins, and 2000 a refusal for another reason,
 * with a message. The tests use the fixture's one stream over and over, which works because a new
 * reply replaces the one before.
 */
#include <gtest/gtest.h>

#include "data/prices/ChargeData.h"
#include "data/records/CardSaveData.h"
#include "data/records/ItemDataUnit.h"
#include "data/records/MailSaveData.h"
#include "data/records/MissionSaveData.h"
#include "data/records/StageSaveData.h"
#include "data/records/TutorialHandler.h"
#include "data/records/WeaponSaveData.h"
#include "data/transactions/CardPackets.h"
#include "data/transactions/ShopPackets.h"
#include "data/transactions/TransactionTestKit.h"
#include "data/transactions/WeaponPackets.h"

namespace vorthane {
namespace {

using testing::Reply;

class LobbyPackets : public ::testing::Test {
protected:
    void SetUp() override {
        testing::newGame();
        // Makes a message come back as "Dialog" and its number, so a test can check which text was
        // chosen without depending on its wording.
        dataSeams().texts = &texts;
        // Ends the tutorial, during which weapons cost nothing; without this the shortage and
        // price checks would not hold.
        GlobalData::getTutorialHandler().setFinishStage();
    }
    testing::NamedTexts texts;
    DataQueue stream{255};
    // Both references are taken before SetUp starts a new game, so they rely on newGame keeping
    // the same objects.
    WeaponSaveData& weapons = GlobalData::getWeaponHandler();
    CardSaveData& cards = GlobalData::getCardData();
};

TEST_F(LobbyPackets, BuyWeaponsForTheirTripledPrice) {
    BuyWeaponPacket().send(WeaponDefine::IZH_43, &stream);
    Reply shortage(stream);
    EXPECT_EQ(shortage.code, 2002);
    EXPECT_EQ(shortage.message(), "Dialog 1");
    // Nothing may follow the message in an error reply.
    EXPECT_EQ(shortage.queue.GetDataSize(), 0);
    // A refused purchase must leave both the weapon and the coins as they were.
    EXPECT_TRUE(weapons.getWeaponDataByID(WeaponDefine::IZH_43)->isState(WeaponDefine::STATE_LOCK));
    EXPECT_EQ(GlobalData::getCoinCount(), 5000);

    // Back in the tutorial, the same purchase goes through and leaves all 5000 coins. The weapon
    // comes equipped in third place, and the achievement counts it together with the two weapons
    // of a new game.
    GlobalData::getTutorialHandler().setState(3);
    BuyWeaponPacket().send(WeaponDefine::IZH_43, &stream);
    EXPECT_EQ(Reply(stream).code, 1);
    EXPECT_EQ(GlobalData::getCoinCount(), 5000);
    EXPECT_TRUE(weapons.getWeaponDataByID(WeaponDefine::IZH_43)->isEquip());
    EXPECT_EQ(weapons.getWeaponOrderIndexByID(WeaponDefine::IZH_43), 2);
    EXPECT_EQ(GlobalData::getMissionHandler().getRecordCount(MissionDefine::ID_ACHIEVEMENT_WEAPON), 3);
}

TEST_F(LobbyPackets, StartLevelUpsAndRepairsAndFinishThemEarly) {
    WeaponDataUnit& colt = *weapons.getWeaponDataByID(WeaponDefine::COLT1911);
    colt.setLevel(3);
    testing::setCoins(100000);
    LevelUpWeaponPacket().send(WeaponDefine::COLT1911, 3, &stream);
    EXPECT_EQ(Reply(stream).code, 1);
    // At level 3 the price is three times 1400 plus 1000 for each of the two levels above the
    // first: 10200, leaving 89800.
    EXPECT_EQ(GlobalData::getCoinCount(), 100000 - 3 * (1400 + 2 * 1000));
    // Paying only starts the wait: the level stays at 3 and the end time lies ahead.
    EXPECT_EQ(colt.getLevel(), 3);
    EXPECT_GT(colt.getLevelUpEndTime(), Times::getNowTime());

    colt.setLevel(9);
    LevelUpWeaponPacket().send(WeaponDefine::COLT1911, 8, &stream);
    Reply capped(stream);
    EXPECT_EQ(capped.code, 2000);
    EXPECT_EQ(capped.message(), "Dialog 8");

    colt.setDurability(1);
    RepairWeaponPacket().send(WeaponDefine::COLT1911, stream);
    // A weapon without wear needs no repair time, so its repair ends at once. The comparison needs
    // a clock that reads the same during the packet and here.
    EXPECT_EQ(colt.getRepairEndTime(), Times::getNowTime());
    colt.setDurability(0.5f);
    colt.setRepairEndTime(Times::getNowTime() + 90000);
    // Five diamonds cover the price of 2 for finishing the repair, but not the 9 asked for next.
    testing::setDiamonds(5);
    WaitingFinishPacket().send(1, WeaponDefine::COLT1911, 2, 2, stream);
    Reply finished(stream);
    EXPECT_EQ(finished.code, 1);
    EXPECT_EQ(finished.next(), WeaponDefine::COLT1911);
    EXPECT_FLOAT_EQ(colt.getDurability(), 1);
    // An end time of 0 means that no repair is running.
    EXPECT_EQ(colt.getRepairEndTime(), 0);
    WaitingFinishPacket().send(2, WeaponDefine::COLT1911, 2, 9, stream);
    EXPECT_EQ(Reply(stream).code, 2001);
}

TEST_F(LobbyPackets, PayTheClassUpOfAClassSWeapon) {
    WeaponDataUnit& m16 = *weapons.getWeaponDataByID(WeaponDefine::M16);
    for (int i = 0; i < 4; ++i)
        m16.upgradeClass();
    testing::setCoins(1'000'000);
    // Short of the diamonds of the class-up, the reply names diamonds, so the shop opens on their tab.
    testing::setDiamonds(4099);
    LevelUpWeaponPacket().send(WeaponDefine::M16, 1, &stream);
    Reply shortage(stream);
    EXPECT_EQ(shortage.code, PacketDefine::ERROR_SHORTAGE_DIAMOND);
    EXPECT_EQ(shortage.message(), "Dialog 0");
    EXPECT_EQ(GlobalData::getDiamondCount(), 4099);
    testing::setDiamonds(10000);
    LevelUpWeaponPacket().send(WeaponDefine::M16, 1, &stream);
    EXPECT_EQ(GlobalData::getDiamondCount(), 10000 - 4100);
    // With a second weapon in the same class at level 9, the request for M16 is paid in coins
    // instead. The total of 140000 also shows that the class-up paid in diamonds took no coins.
    WeaponDataUnit& izh = *weapons.getWeaponDataByID(WeaponDefine::IZH_43);
    for (int i = 0; i < 4; ++i)
        izh.upgradeClass();
    izh.setLevel(9);
    LevelUpWeaponPacket().send(WeaponDefine::M16, 1, &stream);
    EXPECT_EQ(GlobalData::getCoinCount(), 1'000'000 - 140000);
}

// The same packet equips and puts away, and the flag in the reply tells which of the two it did.
// Once K_9 is away, COLT1911 is the last weapon in hand and is refused. K_9 then comes back behind
// it, at index 1, though a new game has it in front.
TEST_F(LobbyPackets, EquipAndPutAwayButKeepOneWeapon) {
    SelectWeaponPacket().send(WeaponDefine::K_9, stream);
    Reply away(stream);
    EXPECT_EQ(away.code, 1);
    EXPECT_FALSE(away.flag());
    SelectWeaponPacket().send(WeaponDefine::COLT1911, stream);
    Reply last(stream);
    EXPECT_EQ(last.code, 2000);
    EXPECT_EQ(last.message(), "Dialog 11");
    EXPECT_TRUE(weapons.getWeaponDataByID(WeaponDefine::COLT1911)->isEquip());
    SelectWeaponPacket().send(WeaponDefine::K_9, stream);
    Reply back(stream);
    EXPECT_EQ(back.code, 1);
    EXPECT_TRUE(back.flag());
    EXPECT_EQ(weapons.getEquipWeaponOrderIndexByID(WeaponDefine::K_9), 1);
}

TEST_F(LobbyPackets, RevealAndUnlockWeapons) {
    UnlockWeaponPacket().send(UnlockWeaponPacket::TYPE_REVEAL, WeaponDefine::M16, &stream);
    Reply revealed(stream);
    EXPECT_EQ(revealed.code, 1);
    EXPECT_EQ(revealed.next(), WeaponDefine::M16);
    UnlockWeaponPacket().send(UnlockWeaponPacket::TYPE_UNLOCK, WeaponDefine::M16, &stream);
    EXPECT_EQ(Reply(stream).code, 2001);
    // Exactly the price, so a balance equal to the cost has to be enough.
    testing::setDiamonds(3600);
    UnlockWeaponPacket().send(UnlockWeaponPacket::TYPE_UNLOCK, WeaponDefine::M16, &stream);
    EXPECT_EQ(Reply(stream).code, 1);
    EXPECT_EQ(GlobalData::getDiamondCount(), 0);
    EXPECT_TRUE(weapons.getWeaponDataByID(WeaponDefine::M16)->isEquip());
    TutorialRewardPacket().send(WeaponDefine::IZH_43);
    // The reward weapon takes third place in the order although M16 was gained before it.
    EXPECT_EQ(weapons.getWeaponOrderIndexByID(WeaponDefine::IZH_43), 2);
}

TEST_F(LobbyPackets, PayDrawsWithTicketsFirst) {
    GlobalData::addCardTicketCount(2);
    BuyGachaPacket().send(1, stream);
    Reply ticket(stream);
    EXPECT_EQ(ticket.code, 1);
    EXPECT_EQ(ticket.next(), 1);
    // The second value tells what the draw was paid with: 17 for a ticket, 3 for coins.
    EXPECT_EQ(ticket.next(), 17);
    EXPECT_EQ(GlobalData::getCardTicketCount(), 1);
    // Uses up the last ticket, which would otherwise pay for the next draw ahead of the coins.
    GlobalData::minusCardTicketCount(1);
    testing::setCoins(10000);
    BuyGachaPacket().send(1, stream);
    Reply coins(stream);
    EXPECT_EQ(coins.next(), 1);
    EXPECT_EQ(coins.next(), 3);
    testing::setDiamonds(49);
    BuyGachaPacket().send(2, stream);
    Reply short_(stream);
    EXPECT_EQ(short_.code, 2001);
    EXPECT_EQ(short_.message(), "Dialog 0");
    // Counts the ticket draw and the coin draw; the refused one adds nothing.
    EXPECT_EQ(GlobalData::getMissionHandler().getRecordCount(MissionDefine::ID_DAILY_BUY_GACHA), 2);
}

TEST_F(LobbyPackets, StoreSellAndBoxCards) {
    SaveCardDataPacket().send(MakeCardData::make(12, CardDefine::CLASS_B, 1), stream);
    // A second copy of a card does not take a slot of its own but turns into experience of the
    // first, so the achievement still counts one card.
    SaveCardDataPacket().send(MakeCardData::make(12, CardDefine::CLASS_B, 1), stream);
    EXPECT_EQ(cards.getCardDataByCardID(12)->getTotalExp(), 5200);
    EXPECT_EQ(GlobalData::getMissionHandler().getRecordCount(MissionDefine::ID_ACHIEVEMENT_CARD), 1);
    // Fills the card's experience to the limit. A further copy can no longer add to it and becomes
    // a mail instead.
    cards.getCardDataByCardID(12)->addExp(1'000'000);
    SaveCardDataPacket().send(MakeCardData::make(12, CardDefine::CLASS_B, 1), stream);
    EXPECT_EQ(GlobalData::getMailData().getCount(), 1);

    // A slot of -1 asks for the first free one, and the reply names it: slot 0. A new game has one
    // slot, so the next card is refused.
    SaveCardBoxPacket().send(-1, 12, stream);
    Reply boxed(stream);
    EXPECT_EQ(boxed.next(), 0);
    EXPECT_EQ(boxed.next(), 12);
    SaveCardBoxPacket().send(-1, 13, stream);
    Reply full(stream);
    EXPECT_EQ(full.code, 2000);
    EXPECT_EQ(full.message(), "Dialog 59");

    const int64_t coins = GlobalData::getCoinCount();
    SellCardPacket().send(12, stream);
    EXPECT_EQ(GlobalData::getCoinCount(), coins + 5000);
    // Selling a card that lies in the box must empty its slot too, or the box would point to a
    // card the player no longer has.
    EXPECT_EQ(cards.getCardBoxID(0), -1);
    EXPECT_FALSE(cards.hasCardDataByCardID(12));
    SaveCardDataPacket().send(MakeCardData::make(12), stream);
    // Getting a card again after selling it is not a new find for the achievement.
    EXPECT_EQ(GlobalData::getMissionHandler().getRecordCount(MissionDefine::ID_ACHIEVEMENT_CARD), 1);
}

TEST_F(LobbyPackets, BuySlotsAndMailAttendanceRewards) {
    // 150 diamonds pay for the four deck slots at 100, taking them from 24 to 28. The 50 left are
    // not enough for the box slots, so their count stays at 1.
    testing::setDiamonds(150);
    BuyCardDeckSocketPacket().send(4, 2, 100, &stream);
    EXPECT_EQ(cards.getDeckSlotCount(), 28);
    BuyCardBoxSocketPacket().send(1, 2, 100, &stream);
    EXPECT_EQ(Reply(stream).code, 2001);
    EXPECT_EQ(cards.getBoxSlotCount(), 1);

    cards.add(MakeCardData::make(1));
    cards.add(MakeCardData::make(5, CardDefine::CLASS_S, 40));
    // Has to run before the rewards are asked for, as it settles whether there is an attendance to
    // reward. Each of the two cards then yields one mail, and the packet clears the attendance.
    cards.checkAttendance();
    GetAttendanceRewardPacket().send(stream);
    MailSaveData& mails = GlobalData::getMailData();
    ASSERT_EQ(mails.getCount(), 2);
    EXPECT_EQ(mails.get(0)->getRewardCount(), 1000);
    EXPECT_EQ(mails.get(1)->getRewardType(), 2);
    EXPECT_EQ(mails.get(1)->getRewardCount(), 90);
    EXPECT_EQ(mails.get(1)->getTextID(), 8);
    EXPECT_FALSE(cards.isAttendance());
}

TEST_F(LobbyPackets, SellCoinsItemsAndRewards) {
    testing::setDiamonds(1100);
    BuyShopItemPacket().send(3, 2, 0, stream);
    Reply bought(stream);
    EXPECT_EQ(bought.next(), 3);
    // The 5000 coins of a new game plus 140000 for 1100 diamonds.
    EXPECT_EQ(GlobalData::getCoinCount(), 145000);
    EXPECT_EQ(GlobalData::getDiamondCount(), 0);
    testing::setDiamonds(4799);
    BuyShopItemPacket().send(3, 4, 0, stream);
    EXPECT_EQ(Reply(stream).code, 2001);

    ItemDataUnit& items = GlobalData::getItemData();
    items.setItem(0, 4);
    BuyItemPacket().send(ItemDefine::HEALTHLEVEL, 4, stream);
    EXPECT_EQ(GlobalData::getCoinCount(), 145000 - 2800);
    EXPECT_EQ(items.get(ItemDefine::HEALTHLEVEL), 5);
    BuyItemPacket().send(ItemDefine::BOOMCOUNT, 1, stream);
    // The step from health level 4 to 5 took 2800 and the bomb 1500, together 4300.
    EXPECT_EQ(GlobalData::getCoinCount(), 145000 - 4300);
    // Only the raised health level counts as an upgrade; the bomb is bought as a supply.
    EXPECT_EQ(GlobalData::getMissionHandler().getRecordCount(MissionDefine::ID_DAILY_UPGRADE_ITEM), 1);
    items.setItem(1, 1000);
    // The item's recorded level of 1000 decides the refusal, not the 1 passed with the packet.
    BuyItemPacket().send(ItemDefine::POWERLEVEL, 1, stream);
    Reply capped(stream);
    EXPECT_EQ(capped.code, 2000);
    EXPECT_EQ(capped.message(), "Dialog 8");

    SaveLevelupBonusPacket().send(20, stream);
    Reply bonus(stream);
    EXPECT_EQ(bonus.code, 1);
    EXPECT_TRUE(bonus.flag());
    EXPECT_EQ(cards.getBoxSlotCount(), 2);

    // A weapon reward is handed over at once and equipped, whereas the 250 of the next reward wait
    // in a mail.
    SaveLoginRewardPacket().send(51, 1, stream);
    EXPECT_EQ(Reply(stream).next(), 51);
    EXPECT_TRUE(weapons.getWeaponDataByID(WeaponDefine::FAMAS_F1)->isEquip());
    SaveLoginRewardPacket().send(2, 250, stream);
    EXPECT_EQ(GlobalData::getMailData().get(0)->getTextID(), 3);

    const int64_t diamonds = GlobalData::getDiamondCount();
    SaveRewardStagePacket().send(0, 12, stream);
    EXPECT_EQ(GlobalData::getDiamondCount(), diamonds + 30);
    // An earlier stage pays nothing more, yet the stored index follows the packet and goes back
    // from 12 to 5.
    SaveRewardStagePacket().send(0, 5, stream);
    EXPECT_EQ(GlobalData::getDiamondCount(), diamonds + 30);
    EXPECT_EQ(GlobalData::getStageHandler().getRewardStageIndex(), 5);
}

TEST_F(LobbyPackets, ReplaceAnEarlierReplyAndIgnoreAMissingStream) {
    // The coins do not suffice, so an error with its message is left unread in the stream. The
    // next reply has to replace it completely: old bytes would show up as a wrong code or as data
    // left over after it.
    BuyWeaponPacket().send(WeaponDefine::IZH_43, &stream);
    testing::setDiamonds(100);
    ChargePacket().send(2, 10, stream);
    Reply paid(stream);
    EXPECT_EQ(paid.code, 1);
    EXPECT_EQ(paid.queue.GetDataSize(), 0);
    // Callers may pass no stream when they do not want an answer; the error is then dropped
    // without a crash.
    PacketData::sendError(nullptr, 2000, "ignored");
    ChargePacket().send(17, 1, stream);
    EXPECT_EQ(stream.GetOffset(), 0);
}

} // namespace
} // namespace vorthane
