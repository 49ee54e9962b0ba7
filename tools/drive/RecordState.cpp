/*
 * Shows the player's record and the lobby's weapon board as members of a state object, and changes
 * that record on request. The two describe functions only add keys. The others take their
 * arguments as text and answer nothing on success or the reason for a refusal. Purchases go
 * through the game's own shop packets, so the shop's answer, read back from a queue, decides the
 * outcome. Functions that change the record first make sure it exists, and the buying ones also
 * fill the price lists before sending.
 */
#include "drive/RecordState.h"

#include <charconv>

#include "data/GlobalData.h"
#include "data/prices/ChargeData.h"
#include "data/records/BossHandler.h"
#include "data/records/CardSaveData.h"
#include "data/records/ItemDataUnit.h"
#include "data/records/MailSaveData.h"
#include "data/records/OptionSaveData.h"
#include "data/records/StageSaveData.h"
#include "data/records/TutorialHandler.h"
#include "data/records/WeaponSaveData.h"
#include "data/seams/DataSeams.h"
#include "data/store/DataStoreHandler.h"
#include "data/transactions/PacketData.h"
#include "data/transactions/ShopPackets.h"
#include "data/transactions/WeaponPackets.h"
#include "engine/core/Value.h"
#include "engine/scene/Objects.h"
#include "foundation/DataQueue.h"
#include "foundation/Times.h"
#include "lobby/menu/CharacterBoardMgr.h"
#include "lobby/menu/WeaponDotMgr.h"

namespace vorthane::drive {
namespace {

// Accepts a decimal number only when it is the entire text: "-5" gives -5, while "", "12a", " 7"
// and "+7" give nothing, as does a number too large for 64 bits.
std::optional<int64_t> integer(std::string_view text) {
    int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops at the first character it can't use and still reports success, so "12a" is
    // caught only by comparing the end pointer.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

} // namespace

// Matches the Driver's StateProvider signature. Keys are set directly on the given object, so a
// key added here must not clash with another provider's.
void describeRecord(Value& state) {
    // Coin and diamond counts go through double, which holds whole numbers exactly up to 2^53.
    state.set("coins", Value(double(GlobalData::getCoinCount())));
    state.set("diamonds", Value(double(GlobalData::getDiamondCount())));
    // The level is derived from the level points, so a script changes it through setRecord's
    // levelPoint key.
    state.set("level", Value(LevelPoint::getLevel(GlobalData::getLevelPoint())));
    const TutorialHandler& tutorial = GlobalData::getTutorialHandler();
    state.set("tutorial", Value(tutorial.getState()));
    // The first-time introductions the player has seen.
    Value seen = Value::object();
    seen.set("card", Value(tutorial.getTutorialCard()));
    seen.set("survival", Value(tutorial.getTutorialSurvival()));
    seen.set("pvp", Value(tutorial.getTutorialPvP()));
    state.set("introduced", std::move(seen));
    state.set("lastOpenStage", Value(GlobalData::getStageHandler().getLastOpenStageIndex()));
    WeaponSaveData& weapons = GlobalData::getWeaponHandler();
    state.set("weapons", Value(weapons.getHaveWeaponCount()));
    // The equipped guns in carry order, each as id:level: "10:1,0:3".
    std::string carried;
    // An order without a weapon is skipped. The comma depends on the text so far and not on the
    // order, so a gap leaves no stray comma.
    for (int order = 0; order < weapons.getEquipWeaponCount(); ++order)
        if (const WeaponDataUnit* weapon = weapons.getWeaponDataOrder(order))
            carried += (carried.empty() ? "" : ",") + std::to_string(weapon->getID()) + ":" +
                       std::to_string(weapon->getLevel());
    state.set("carried", Value(carried));
    // The nine battle items in item id order: the health, power and point levels, then the counts.
    const ItemDataUnit& items = GlobalData::getItemData();
    std::string held;
    // Ids start at 1, so the third number belongs to item 3, the same id buyItem takes.
    for (int id = 1; id <= ItemDefine::MAX_ITEM; ++id)
        held += (id == 1 ? "" : ",") + std::to_string(items.get(id));
    state.set("items", Value(held));
    state.set("cards", Value(GlobalData::getCardData().getCardCount()));
    const BossHandler& boss = GlobalData::getBossHandler();
    Value raid = Value::object();
    raid.set("tickets", Value(boss.getBossCount()));
    raid.set("hp", Value(double(boss.getNowHealth())));
    raid.set("maxHp", Value(double(boss.getTotalHealth())));
    // Judged against the present game time, so the answer can change between two calls without any
    // change to the record.
    raid.set("waiting", Value(boss.isResetTime(Times::getNowTime())));
    state.set("boss", std::move(raid));
    state.set("mails", Value(GlobalData::getMailData().getCount()));
    // What the day change counts: days played, days in a row, and the day reached in the attendance cycle.
    Value days = Value::object();
    days.set("played", Value(GlobalData::getAttendanceCount()));
    days.set("inARow", Value(GlobalData::getContinueAttendanceCount()));
    days.set("attendance", Value(GlobalData::getAttendanceDays()));
    state.set("days", std::move(days));
    const OptionDataUnit& options = GlobalData::getOptionData().getOptionData();
    Value option = Value::object();
    option.set("music", Value(options.isMusicOn()));
    option.set("soundFx", Value(options.isSoundFxOn()));
    option.set("push", Value(options.isPushOn()));
    option.set("control", Value(options.getControl()));
    option.set("language", Value(options.getLanguage()));
    state.set("options", std::move(option));
    const CloudSaves* cloud = dataSeams().cloud;
    // Without a cloud service the pointer is null and the answer is false.
    state.set("signedIn", Value(cloud && cloud->isSignedIn()));
}

// Adds "board" only while a weapon board exists in the scene; elsewhere the key is absent, which a
// script can tell from a board with zero values.
void describeLobby(Value& state) {
    const CharacterBoardMgr* board = findComponent<CharacterBoardMgr>();
    if (!board)
        return;
    Value shown = Value::object();
    shown.set("weapon", Value(board->weaponId()));
    shown.set("index", Value(board->weaponIndex()));
    shown.set("dots", Value(board->dotCount()));
    shown.set("moving", Value(board->moving()));
    state.set("board", std::move(shown));
}

// A value that isn't a number is refused before the record is made or touched. A known key with a
// value out of its range, such as condition 101 or tickets -1, falls through to the same answer as
// an unknown key.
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
    // The cal and add calls take a difference, so the present count is subtracted first: with 300
    // coins held, a value of 1000 passes 700.
    if (key == "coins")
        GlobalData::calCoinCount(*number - GlobalData::getCoinCount());
    else if (key == "diamonds")
        GlobalData::calDiamondCount(*number - GlobalData::getDiamondCount());
    else if (key == "levelPoint")
        GlobalData::setLevelPoint(*number);
    else if (key == "tickets" && *number >= 0)
        GlobalData::addCardTicketCount(int(*number) - GlobalData::getCardTicketCount());
    else if (key == "shields" && *number >= 0) {
        ItemDataUnit& items = GlobalData::getItemData();
        items.calItemValue(ItemDefine::SHIELDCOUNT, int(*number) - items.get(ItemDefine::SHIELDCOUNT));
    } else if (key == "tutorial")
        GlobalData::getTutorialHandler().setState(int(*number));
    else if (key == "language")
        GlobalData::getOptionData().setLanguage(int(*number));
    else if (key == "condition" && *number >= 0 && *number <= 100)
        // The condition left in every owned gun, in percent, as battles would leave it.
        for (WeaponDataUnit& weapon : GlobalData::getWeaponHandler().getWeaponList()) {
            // Guns not owned keep their durability. A value of 80 becomes 0.8 and 100 becomes 1,
            // the point from which spendOnWeapon refuses a repair.
            if (weapon.isState(WeaponDefine::STATE_HAVE))
                weapon.setDurability(float(*number) / 100.0f);
        }
    else
        return "KEY is one of coins, diamonds, levelPoint, tickets, shields, tutorial, language or condition (0 to "
               "100)";
    // Reached only when a key matched; a refusal returns before anything is stored.
    DataStoreHandler::save();
    return std::nullopt;
}

// Runs one shop action on a gun and then brings forward the end of any wait it started, so a
// script needn't sit through it.
std::optional<std::string> spendOnWeapon(std::string_view action, std::string_view weaponId) {
    const std::optional<int64_t> id = integer(weaponId);
    if (!id)
        return "ID must be a whole number";
    if (!GlobalData::isInit())
        GlobalData::Init();
    // The pointer is used below for the level, the durability and the end times, so an unknown id
    // has to stop here.
    WeaponDataUnit* weapon = GlobalData::getWeaponHandler().getWeaponDataByID(int(*id));
    if (!weapon)
        return "no such weapon";
    // The price lists are filled when a lobby or battle opens; before either, the shop would know no price.
    ChargeData::init();
    DataQueue stream(1024);
    // Buying and levelling up leave every refusal to the shop. Repairing and selecting are checked
    // here first, so a gun not owned, or one at full durability for a repair, never reaches a
    // packet.
    if (action == "buy")
        BuyWeaponPacket().send(int(*id), &stream);
    else if (action == "levelup")
        LevelUpWeaponPacket().send(int(*id), weapon->getLevel(), &stream);
    else if (action == "repair" && weapon->isState(WeaponDefine::STATE_HAVE) && weapon->getDurability() < 1)
        RepairWeaponPacket().send(int(*id), stream);
    else if (action == "select" && weapon->isState(WeaponDefine::STATE_HAVE))
        SelectWeaponPacket().send(int(*id), stream);
    else if (action == "select" || action == "repair")
        return weapon->isState(WeaponDefine::STATE_HAVE) ? "the gun needs no repair" : "the gun is not owned";
    else
        return "ACTION is buy, levelup, repair or select";
    // The answer is read from the start of the queue: a result code, then on refusal a text.
    stream.InitGetPos();
    // The size is tested first so that the code is read only when its four bytes are there. The
    // fixed text stands in when the queue yields no string.
    if (stream.GetDataSize() < 4 || stream.GetInt() != PacketDefine::SUCCESS)
        return stream.GetString().value_or("the shop refused");
    // An end time above 0 means a wait is running; moving it to just before now makes it already
    // past.
    if (action == "levelup" && weapon->getLevelUpEndTime() > 0)
        weapon->setLevelUpEndTime(Times::getNowTime() - 1);
    if (action == "repair" && weapon->getRepairEndTime() > 0)
        weapon->setRepairEndTime(Times::getNowTime() - 1);
    // Comes after the end times are moved, so that the stored record includes them.
    DataStoreHandler::save();
    return std::nullopt;
}

// The id is checked before the record is made, so a bad one changes nothing.
std::optional<std::string> buyItem(std::string_view itemId) {
    const std::optional<int64_t> id = integer(itemId);
    if (!id || *id < 1 || *id > ItemDefine::MAX_ITEM)
        return "ID is an item id from 1 to 9";
    if (!GlobalData::isInit())
        GlobalData::Init();
    ItemDataUnit& items = GlobalData::getItemData();
    // The item window offers no purchase for a level item at its cap.
    if (items.isMaxValue(int(*id)))
        return "the item is at its highest level";
    ChargeData::init();
    DataQueue stream(125);
    // The packet is given the item's present level along with its id.
    BuyItemPacket().send(int(*id), items.getLevel(int(*id)), stream);
    stream.InitGetPos();
    if (stream.GetDataSize() < 4 || stream.GetInt() != PacketDefine::SUCCESS)
        return stream.GetString().value_or("the shop refused");
    return std::nullopt;
}

std::optional<std::string> buyCoins(std::string_view row) {
    const std::optional<int64_t> index = integer(row);
    if (!GlobalData::isInit())
        GlobalData::Init();
    ChargeData::init();
    // The price lists must be filled before this, as the row is checked against their count. With
    // five rows, 0 to 4 pass and 5 is refused.
    if (!index || *index < 0 || *index >= ChargeData::getCoinShop().getCount())
        return "ROW is a row of the shop's coin tab, from 0";
    DataQueue stream(125);
    BuyShopItemPacket().send(3, int(*index), 0, stream);
    stream.InitGetPos();
    if (stream.GetDataSize() < 4 || stream.GetInt() != PacketDefine::SUCCESS)
        return stream.GetString().value_or("the shop refused");
    return std::nullopt;
}

} // namespace vorthane::drive
