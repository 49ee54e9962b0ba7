#include "drive/RecordState.h"

#include <charconv>

#include "data/GlobalData.h"
#include "data/records/CardSaveData.h"
#include "data/records/ItemDataUnit.h"
#include "data/records/MailSaveData.h"
#include "data/records/OptionSaveData.h"
#include "data/records/StageSaveData.h"
#include "data/records/TutorialHandler.h"
#include "data/records/WeaponSaveData.h"
#include "data/seams/DataSeams.h"
#include "data/store/DataStoreHandler.h"
#include "engine/core/Value.h"

namespace vorthane::drive {
namespace {

std::optional<int64_t> integer(std::string_view text) {
    int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

} // namespace

void describeRecord(Value& state) {
    state.set("coins", Value(double(GlobalData::getCoinCount())));
    state.set("diamonds", Value(double(GlobalData::getDiamondCount())));
    state.set("level", Value(LevelPoint::getLevel(GlobalData::getLevelPoint())));
    state.set("tutorial", Value(GlobalData::getTutorialHandler().getState()));
    state.set("lastOpenStage", Value(GlobalData::getStageHandler().getLastOpenStageIndex()));
    state.set("weapons", Value(GlobalData::getWeaponHandler().getHaveWeaponCount()));
    state.set("cards", Value(GlobalData::getCardData().getCardCount()));
    state.set("mails", Value(GlobalData::getMailData().getCount()));
    const CloudSaves* cloud = dataSeams().cloud;
    state.set("signedIn", Value(cloud && cloud->isSignedIn()));
}

std::optional<std::string> setRecord(std::string_view key, std::string_view value) {
    std::optional<int64_t> number = integer(value);
    if (key == "tutorial" && (value == "finished" || value == "done"))
        number = TutorialHandler::FINISHED;
    if (!number)
        return "VALUE must be a whole number";
    // Before any lobby or battle has made the record there is none to change; make the new game's now, so that
    // what is set here is what the first battle plays with.
    if (!GlobalData::isInit())
        GlobalData::Init();
    if (key == "coins")
        GlobalData::calCoinCount(*number - GlobalData::getCoinCount());
    else if (key == "diamonds")
        GlobalData::calDiamondCount(*number - GlobalData::getDiamondCount());
    else if (key == "levelPoint")
        GlobalData::setLevelPoint(*number);
    else if (key == "tutorial")
        GlobalData::getTutorialHandler().setState(int(*number));
    else if (key == "language")
        GlobalData::getOptionData().getOptionData().setLanguage(int(*number));
    else
        return "KEY is one of coins, diamonds, levelPoint, tutorial or language";
    DataStoreHandler::save();
    return std::nullopt;
}

} // namespace vorthane::drive
