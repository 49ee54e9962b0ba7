/*
 * Carries out the shop purchases and the grants of coins, items and rewards in the lobby. The
 * purchases go through calPrice and answerPayment and change the records only after a paid answer,
 * while the grants skip payment and write their own answer. Where weapon unlocks are checked, the
 * check comes after the records changed, so that it sees the new state, and before the save that
 * stores both.
 */
#include "data/transactions/ShopPackets.h"

#include "data/GlobalData.h"
#include "data/defines/AssetDefine.h"
#include "data/prices/ChargeData.h"
#include "data/records/ItemDataUnit.h"
#include "data/records/MailSaveData.h"
#include "data/records/MissionSaveData.h"
#include "data/records/StageSaveData.h"
#include "data/records/WeaponSaveData.h"
#include "data/store/DataStoreHandler.h"
#include "foundation/Times.h"

namespace vorthane {

void BuyShopItemPacket::send(int shopType, int row, int /*flag*/, DataQueue& stream) {
    const ChargeUnit& shop = ChargeData::getCoinShop();
    if (!answerPayment(&stream, GlobalData::calPrice(shop.getPriceType(row), shop.getPrice(row)),
                       PacketDefine::ERROR_SHORTAGE_DIAMOND))
        return;
    stream.Add(static_cast<int32_t>(shopType));
    // The pack's coins are a column of their own, apart from the diamonds just paid.
    GlobalData::calCoinCount(shop.getPriceCount(row));
    WeaponUnlockHandler().check();
    DataStoreHandler::save();
}

void BuyItemPacket::send(int itemId, int level, DataQueue& stream) {
    const ChargeUnit& items = ChargeData::getItem();
    // Item ids start at 1 and table rows at 0, so item 3 is priced by row 2.
    const int row = itemId - 1;
    const bool levelItem = ItemDefine::isLevelItem(itemId);
    // A level item's price depends on the level passed in; other items use a fixed 1.
    const int price = items.multiplePrice(row, levelItem ? level : 1);
    if (!answerPayment(&stream, GlobalData::calPrice(items.getPriceType(row), price),
                       PacketDefine::ERROR_SHORTAGE_COIN))
        return;
    if (!GlobalData::getItemData().plusItemValue(itemId, 1)) {
        sendError(stream, dialog(levelItem ? 8 : 9));
        return;
    }
    WeaponUnlockHandler().check();
    if (levelItem)
        GlobalData::getMissionHandler().addRecordCount(MissionDefine::ID_DAILY_UPGRADE_ITEM, 1, 1);
    DataStoreHandler::save();
}

void ChargePacket::send(int priceType, int price, DataQueue& stream) {
    // An unpaid price changes nothing here, so there is nothing to save.
    if (answerPayment(&stream, GlobalData::calPrice(priceType, price), shortageCode(priceType)))
        DataStoreHandler::save();
}

void SaveLevelupBonusPacket::send(int level, DataQueue& stream) {
    GlobalData::savePresent(AssetDefine::TYPE_COIN, LevelUpHandler::getRewardCoinCount(level));
    // This only reports whether the level opens a slot; the answer carries it as the value after
    // the success code.
    const bool opened = LevelUpHandler::isOpenCardBox(level);
    stream.Clear();
    stream.Add(int32_t{PacketDefine::SUCCESS});
    stream.Add(opened);
    WeaponUnlockHandler().check();
    GlobalData::setLastLevelUpDate(Times::getNowTime());
    DataStoreHandler::save();
}

void SaveLoginRewardPacket::send(int type, int count, DataQueue& stream) {
    stream.Clear();
    stream.Add(int32_t{PacketDefine::SUCCESS});
    stream.Add(static_cast<int32_t>(type));
    // Types that mail can deliver wait there. The two weapons bypass mail and go straight into the
    // weapon records.
    if (MailSaveData::checkAbleRecv(type)) {
        GlobalData::getMailData().add(type, count, 3, MailSaveData::MAIL_LIMITDAYS);
    } else if (type == AssetDefine::TYPE_ITEM_KGS_15 || type == AssetDefine::TYPE_ITEM_FAMAS_F1) {
        WeaponSaveData& weapons = GlobalData::getWeaponHandler();
        const int id = type == AssetDefine::TYPE_ITEM_KGS_15 ? WeaponDefine::KSG_15 : WeaponDefine::FAMAS_F1;
        if (WeaponDataUnit* weapon = weapons.getWeaponDataByID(id)) {
            // The weapon is marked as owned first, because the count below is taken from the owned
            // weapons.
            weapon->setState(WeaponDefine::STATE_HAVE);
            weapons.moveEquip(id);
            weapon->setEquip(true);
            if (type == AssetDefine::TYPE_ITEM_KGS_15)
                weapons.moveLeft(weapon->getIndex(), 1);
            // The achievement is set to the total rather than raised by one, so a weapon that was
            // already owned does not count twice.
            GlobalData::getMissionHandler().setRecordCount(MissionDefine::ID_ACHIEVEMENT_WEAPON,
                                                           weapons.getHaveWeaponCount(), 1);
        }
    }
    DataStoreHandler::save();
}

void SaveRewardStagePacket::send(int areaIndex, int stageIndex, DataQueue& stream) {
    GlobalData::getStageHandler().setRewardAreaStageIndex(areaIndex, stageIndex);
    GlobalData::calDiamondCount(StageDefine::getStageRewardCount(areaIndex, stageIndex));
    // The answer stays empty: this grant writes no success code.
    stream.Clear();
    DataStoreHandler::save();
}

} // namespace vorthane
