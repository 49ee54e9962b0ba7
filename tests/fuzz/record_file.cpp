// Feeds a record file through the file reader, and the same bytes as a record stream, enciphered as the game
// enciphers it, through the record loader; then uses the loaded record as the game would.
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "data/GlobalData.h"
#include "data/battle/GameStartData.h"
#include "data/prices/ChargeData.h"
#include "data/records/CardSaveData.h"
#include "data/records/MailSaveData.h"
#include "data/records/MissionSaveData.h"
#include "data/records/StageSaveData.h"
#include "data/records/WeaponSaveData.h"
#include "data/store/DataStoreHandler.h"
#include "foundation/Crypto.h"
#include "foundation/SerialisedByteArray.h"

using namespace vorthane;

namespace {

void useTheRecord() {
    DataQueue queue(GlobalData::getSaveSize());
    GlobalData::save(queue);
    GlobalData::getLevel();
    GlobalData::getWeaponHandler().getBringWeaponCount();
    GlobalData::getWeaponHandler().moveEquip(WeaponDefine::AK47);
    GlobalData::getStageHandler().finishStage(GlobalData::getStageHandler().getLastOpenAreaIndex(), 19);
    GlobalData::getStageHandler().getLastOpenStageIndex();
    GlobalData::getMissionHandler().addRecordCount(MissionDefine::ID_ACHIEVEMENT_CARD, 3, 1);
    WeaponUnlockHandler().check();
    for (int n = 0; n < GlobalData::getWeaponHandler().getEquipWeaponCount(); ++n) {
        const WeaponDataUnit* weapon = GlobalData::getWeaponHandler().getEquipWeaponData(n);
        const float rate = WeaponDefine::getRepairRate(weapon->getID());
        WeaponDefine::getRepairPrice(weapon->getID(), rate, weapon->getLevel());
        WeaponDefine::getRepairEndTime(weapon->getID(), rate, weapon->getLevel());
        WeaponDefine::getLevelUpEndTime(weapon->getID(), weapon->getLevel());
        WeaponDefine::getRepairFinishPrice(weapon->getRepairEndTime());
    }
    // Taking the first mail, as the mail window does.
    if (const MailDataUnit* mail = GlobalData::getMailData().get(0))
        RewardSaveData::saveReward(mail->getRewardType(), mail->getRewardCount(), mail->getRewardCardType(),
                                   mail->getRewardCardClassLevel(), mail->getRewardCardLevel());
    GameStartDataCard table;
    GlobalData::getCardData().setGameStartDataCard(table);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        ChargeData::init();
        GlobalData::Init();
        return true;
    }();
    (void)ready;
    const std::span<const uint8_t> input(data, size);

    // As a file of the data folder.
    if (const auto array = SerialisedByteArray::read(input))
        DataStoreHandler::setUnpackage(*array);

    // As a record stream behind the cipher.
    if (size == 0)
        return 0;
    std::vector<uint8_t> package(8);
    const auto body = LumbraCrypto::encryption(input);
    package.insert(package.end(), body.begin(), body.end());
    GlobalData::reset();
    DataStoreHandler::prioritySaveData(package, std::nullopt);
    DataStoreHandler::setGlobalData(package);
    useTheRecord();
    return 0;
}
