/*
 * Compares saved records byte for byte with hand-written sequences, then sends them back through
 * load. blockOf gives the bytes a record saves, and Bytes builds the expected run field by field.
 * A block opens with its size, which counts its own four bytes too, then a version that tells load
 * which fields to expect. Tests that use the shared GlobalData call newGame first. The option
 * tests go further, from locale names through the environment to the text shaper and the lobby
 * sounds.
 */
#include <gtest/gtest.h>

#include "data/Bytes.h"
#include "data/GameFixture.h"
#include "data/records/BossHandler.h"
#include "data/records/CardSaveData.h"
#include "data/records/CharacterSaveData.h"
#include "data/records/ItemDataUnit.h"
#include "data/records/MissionSaveData.h"
#include "data/records/OptionSaveData.h"
#include "data/records/PvPMatchingCheck.h"
#include "data/records/TutorialHandler.h"
#include "data/records/WeaponSaveData.h"
#include "engine/controls/TextShaper.h"

#include <cstdlib>

namespace vorthane {
namespace {

using testing::blockOf;
using testing::Bytes;

TEST(RecordBlocks, OfANewGameAreTheWorkedBytes) {
    testing::newGame();
    // Two blocks are nested here. The inner one has 25 bytes: size 4, version 4, four flags, three
    // ints and a last byte. The outer size and version add 8 to make 33, so a new option field
    // changes both sizes.
    EXPECT_EQ(blockOf(GlobalData::getOptionData()),
              std::vector<uint8_t>(Bytes().i32(33).i32(1).i32(25).i32(1).raw({1, 1, 1, 1}).i32(2).i32(2).i32(1).u8(1)));
    EXPECT_EQ(blockOf(GlobalData::getTutorialHandler()),
              std::vector<uint8_t>(Bytes().i32(15).i32(1).i32(0).raw({0, 0, 0})));
    EXPECT_EQ(blockOf(GlobalData::getBossHandler()),
              std::vector<uint8_t>(Bytes().i32(36).i32(1).masked64(0).masked32(1).f32(0).f32(0).masked64(0)));
    Bytes items;
    items.i32(48).i32(1).i32(9);
    for (const int count : {1, 1, 1, 1, 0, 0, 0, 0, 0})
        items.masked32(count);
    EXPECT_EQ(blockOf(GlobalData::getItemData()), std::vector<uint8_t>(items));
    Bytes guard;
    // Empty slots are written too, at 4 + 1 + 8 + 4 = 17 bytes each, so the block has 12 + 10 × 17
    // = 182 bytes even with no opponent in it.
    guard.i32(182).i32(1).i32(10);
    for (int slot = 0; slot < 10; ++slot)
        guard.i32(1).u8(0).i64(0).i32(0);
    EXPECT_EQ(blockOf(GlobalData::getPvPMatchingCheck()), std::vector<uint8_t>(guard));
    EXPECT_EQ(blockOf(GlobalData::getEventAlarmData()), std::vector<uint8_t>(Bytes().i32(12).i32(1).i32(0)));
    // Only the header is written although a new list already holds one character, so that
    // character is not restored from these bytes.
    EXPECT_EQ(blockOf(GlobalData::getCharacterData()), std::vector<uint8_t>(Bytes().i32(8).i32(1)));
    MissionDataUnit mission(2, 8, 0, 3, 5, true);
    EXPECT_EQ(
        blockOf(mission),
        std::vector<uint8_t>(Bytes().i32(29).i32(1).masked32(2).masked32(8).masked32(3).masked32(5).u8(1).masked32(0)));
    EXPECT_EQ(GlobalData::getCardData().getSaveSize(), 8 + 8 + 20 + 8 + 49);
}

TEST(RecordBlocks, ReadBackWhatTheyWrite) {
    testing::newGame();
    CardSaveData cards;
    cards.add(MakeCardData::make(12, CardDefine::CLASS_B, 3));
    cards.setCardBoxID(0, 12);
    cards.calDeckSlotCount(4);
    cards.setOpendCardCard(12);
    auto bytes = blockOf(cards);
    DataQueue queue(bytes);
    CardSaveData back;
    back.load(queue);
    // An empty queue shows that load took exactly what save wrote; a field left unread would shift
    // the record behind it. Comparing the bytes again covers fields without a check of their own.
    EXPECT_EQ(queue.GetDataSize(), 0);
    EXPECT_EQ(blockOf(back), bytes);
    EXPECT_TRUE(back.isOpenedCard(12));
    // calDeckSlotCount adds to the count and does not set it: 24 + 4 = 28.
    EXPECT_EQ(back.getDeckSlotCount(), 28);

    WeaponSaveData& weapons = GlobalData::getWeaponHandler();
    weapons.getWeaponDataByID(5)->setDurability(0.5f);
    weapons.getWeaponDataByID(5)->setRepairEndTime(123456);
    bytes = blockOf(weapons);
    DataQueue weaponQueue(bytes);
    WeaponSaveData weaponsBack;
    weaponsBack.load(weaponQueue);
    EXPECT_EQ(blockOf(weaponsBack), bytes);
    EXPECT_EQ(weaponsBack.getWeaponDataByID(5)->getRepairEndTime(), 123456);
}

TEST(RecordBlocks, OfOlderVersionsKeepWhatTheyLack) {
    // A version-1 weapon record: the first seven fields only.
    DataQueue queue(64);
    const std::optional<std::string> name = "AK47";
    // The size is the sum of the fields: header 8, id 4, name 9 (five more than its four
    // characters), state, class and level 12, the bool 1, index 4, together 38.
    queue.Add(int32_t{8 + 4 + 9 + 12 + 1 + 4});
    queue.Add(int32_t{1});
    CInt(5).save(queue);
    queue.Add(name);
    CInt(WeaponDefine::STATE_HAVE).save(queue);
    CInt(WeaponDefine::CLASS_B).save(queue);
    CInt(4).save(queue);
    queue.Add(true);
    queue.Add(int32_t{3});
    WeaponDataUnit weapon;
    // Set before load because version 1 has no bytes for these two: load has to leave 0.25 and 99
    // alone, where a reset to defaults would wipe them.
    weapon.setDurability(0.25f);
    weapon.setLevelUpEndTime(99);
    weapon.load(queue);
    EXPECT_EQ(weapon.getID(), 5);
    EXPECT_EQ(weapon.getName(), "AK47");
    EXPECT_EQ(weapon.getLevel(), 4);
    EXPECT_EQ(weapon.getIndex(), 3);
    EXPECT_FLOAT_EQ(weapon.getDurability(), 0.25f);
    EXPECT_EQ(weapon.getLevelUpEndTime(), 99);
    EXPECT_EQ(queue.GetDataSize(), 0);

    // A stored options block of version 0 loads the defaults, whatever the device's language.
    environment().locale = "ko_KR";
    OptionSaveData options;
    options.init();
    EXPECT_EQ(options.getLanguage(), 1);
    // Only the inner version is 0; the outer one stays 1. The flags are stored as 0, yet music is
    // on afterwards, so the stored values are dropped.
    std::vector<uint8_t> stored = Bytes().i32(33).i32(1).i32(25).i32(0).raw({0, 0, 0, 0}).i32(0).i32(1).i32(0).u8(0);
    DataQueue zero(stored);
    options.load(zero);
    EXPECT_EQ(options.getLanguage(), 2);
    EXPECT_TRUE(options.getOptionData().isMusicOn());
}

// The region decides for Chinese: zh_TW gives 4 and zh_CN 8, while a bare zh gives 2, the same
// answer as for th_TH, hi_IN and C.
TEST(Options, TakeTheFirstLanguageFromTheSystem) {
    for (const auto& [locale, id] : std::initializer_list<std::pair<const char*, int>>{{"ko_KR", 1},
                                                                                       {"ja_JP", 3},
                                                                                       {"zh_TW", 4},
                                                                                       {"zh_CN", 8},
                                                                                       {"zh", 2},
                                                                                       {"th_TH", 2},
                                                                                       {"pt_BR", 6},
                                                                                       {"de_DE", 11},
                                                                                       {"ru_RU", 16},
                                                                                       {"hi_IN", 2},
                                                                                       {"C", 2}}) {
        EXPECT_EQ(OptionDefine::languageOfLocale(locale), id) << locale;
    }
}

TEST(Options, AFirstStartSpeaksTheDesktopsLanguageAndDrawsItsLetters) {
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        int language;
    };
    // LC_ALL outranks LC_MESSAGES, which outranks LANG; an empty variable counts as unset.
    const Case cases[] = {
        {nullptr, nullptr, "ja_JP.UTF-8", 3},  {nullptr, "zh_TW.UTF-8", "de_DE.UTF-8", 4},
        {"ru_RU.UTF-8", "fr_FR", "es_ES", 16}, {"", "", "ko_KR.UTF-8", 1},
        {nullptr, nullptr, "de_DE@euro", 11},  {nullptr, nullptr, nullptr, 2},
    };
    const std::string saved = environment().locale;
    for (const Case& test : cases) {
        for (const auto& [name, value] :
             {std::pair{"LC_ALL", test.lcAll}, {"LC_MESSAGES", test.lcMessages}, {"LANG", test.lang}})
            value ? setenv(name, value, 1) : unsetenv(name);
        // desktopLocale reads the variables set just above, so it runs after them and before init,
        // which takes the language from this locale.
        environment().locale = Environment::desktopLocale();
        const int64_t generation = TextShaper::languageGeneration();
        OptionSaveData options;
        options.init();
        EXPECT_EQ(options.getLanguage(), test.language) << (test.lang ? test.lang : "no LANG");
        // A language other than the one before changes the letter forms of every label.
        if (test.language != 2) {
            EXPECT_NE(TextShaper::languageGeneration(), generation) << test.language;
        }
        // Back to 2, so that the next case starts from a known language. A case that itself ends
        // in 2 changes nothing, which is why it has no generation check.
        options.setLanguage(2);
    }
    environment().locale = saved;
}

struct FakeSounds : LobbySounds {
    int music = 0, stops = 0, effects = 0;
    void playMusic() override { ++music; }
    void stopMusic() override { ++stops; }
    void playEffect(int) override { ++effects; }
};

TEST(Options, GateTheLobbySounds) {
    testing::newGame();
    FakeSounds sounds;
    dataSeams().sounds = &sounds;
    OptionSaveData& options = GlobalData::getOptionData();
    options.playBGM();
    options.playEffect(3);
    options.getOptionData().setMusicOn(false);
    options.getOptionData().setSoundFxOn(false);
    // With music switched off stopBGM no longer reaches stopMusic, hence 0 stops. The second
    // playEffect is held back in the same way and leaves effects at 1.
    options.stopBGM();
    options.playEffect(3);
    EXPECT_EQ(sounds.music, 1);
    EXPECT_EQ(sounds.stops, 0);
    EXPECT_EQ(sounds.effects, 1);
}

} // namespace
} // namespace vorthane
