#include "data/records/TutorialHandler.h"

#include <string>

#include "data/GlobalData.h"
#include "data/records/BossHandler.h"
#include "data/records/StageSaveData.h"
#include "data/records/WeaponSaveData.h"
#include "foundation/Log.h"

namespace vorthane {

TutorialHandler& TutorialHandler::getInstance() {
    static TutorialHandler instance;
    return instance;
}

void TutorialHandler::init() {
    setState(0);
    bTutorialCard = bTutorialPvP = bTutorialSurvival = false;
}

void TutorialHandler::load(DataQueue& stream) {
    loadRecord(*this, mSaveHandler, stream);
    normalise();
}

void TutorialHandler::normalise() {
    Log::Print("Tutorial step before the chapter restart: iState = " + std::to_string(iState));
    WeaponSaveData& weapons = GlobalData::getWeaponHandler();
    const auto resetLevel = [&](int id, int level) {
        if (WeaponDataUnit* weapon = weapons.getWeaponDataByID(id)) {
            weapon->setLevel(level);
            weapon->setLevelUpEndTime(0);
        }
    };
    // Step 4 is saved as the first guided battle starts, and the lobby moves it on once that battle has ended. The
    // battle's end is saved as a play of the first stage, so without one the game was closed during the battle, and
    // the player meets it again from the chapter's start rather than being told it was won.
    const StageDataUnit* firstStage = GlobalData::getStageHandler().getStageData(0, 0);
    const bool firstBattleEnded = firstStage && firstStage->getPlayCount() > 0;
    if (iState <= STEP1_3 || (iState == STEP1_4 && !firstBattleEnded)) {
        iState = STEP1_0;
    } else if (iState <= STEP3_4) {
        iState = STEP2_0;
        if (WeaponDataUnit* izh = weapons.getWeaponDataByID(WeaponDefine::IZH_43)) {
            if (izh->isEquip()) {
                weapons.moveUnequip(WeaponDefine::IZH_43);
                izh->setEquip(false);
            }
            izh->setState(WeaponDefine::STATE_LOCK);
        }
        resetLevel(WeaponDefine::K_9, 1);
        resetLevel(WeaponDefine::COLT1911, 1);
        if (WeaponDataUnit* colt = weapons.getWeaponDataByID(WeaponDefine::COLT1911); colt && !colt->isEquip()) {
            weapons.moveEquip(WeaponDefine::COLT1911);
            colt->setEquip(true);
        }
    } else if (iState <= STEP4_2) {
        iState = STEP4_0;
        resetLevel(WeaponDefine::K_9, 2);
        GlobalData::getBossHandler().init(0, 1, 0, 0, 0);
    } else if (iState == STEP4_3) {
        iState = STEP5_0;
    }
    iFrame = 0;
    Log::Print("Tutorial step after the chapter restart: iState = " + std::to_string(iState));
}

} // namespace vorthane
