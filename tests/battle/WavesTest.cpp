/*
 * Builds stage files in memory and checks two layers against them: StageFile, which turns bytes
 * into stage records, and StageWaves, which picks a plan from those records by game mode and
 * spawns enemies from it. The fixture joins the layers by installing a file source that looks up
 * the bytes a test stored under a file number. A test therefore fills that map before it
 * constructs its StageWaves.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <vector>

#include "battle/StageFile.h"
#include "battle/StageWaves.h"
#include "data/battle/GameStartData.h"
#include "engine/core/Environment.h"
#include "engine/core/Logging.h"

namespace vorthane {
namespace {

/// A stage file written as the bake writes them.
struct FileWriter {
    std::vector<uint8_t> bytes;
    FileWriter& operator<<(int32_t value) {
        // Low byte first, so 1000 becomes E8 03 00 00. The unsigned cast keeps the shift well
        // defined for negatives such as the -1 kind.
        for (int i = 0; i < 4; ++i)
            bytes.push_back(uint8_t(uint32_t(value) >> (8 * i)));
        return *this;
    }
};

using Wave = std::vector<std::array<int, 3>>;

// Each level is prefixed by its own count: a leading 1, the number of stages, then waves per
// stage, entries per wave and three integers per entry. One stage with one wave of one entry takes
// 2 + 1 + 1 + 3 = 7 integers, or 28 bytes.
std::vector<uint8_t> file(const std::vector<std::vector<Wave>>& stages) {
    FileWriter out;
    out << 1 << int32_t(stages.size());
    for (const auto& stage : stages) {
        out << int32_t(stage.size());
        for (const Wave& wave : stage) {
            out << int32_t(wave.size());
            for (const auto& [kind, count, level] : wave)
                out << kind << count << level;
        }
    }
    return out.bytes;
}

class Waves : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed seed makes the random draws repeat from run to run, which the tolerance on the
        // spawn mix relies on.
        environment().random = RandomGenerator(11);
        // The map is read when the source is called, so tests can fill it after SetUp. A number
        // nobody stored yields empty bytes.
        StageWaves::SetFileSource([this](int area) { return files[StageFile::fileNumber(area)]; });
    }
    // The source is static and captures this fixture, so it must be dropped before the fixture is
    // destroyed.
    void TearDown() override { StageWaves::SetFileSource({}); }
    std::map<int, std::vector<uint8_t>> files;
};

TEST(StageFileNumbers, AreasPastTheSixthTakeTurns) {
    // Areas 0 to 5 use files 1 to 6; later ones cycle through files 3 to 6, so area 13 gives 3 +
    // (13 - 6) % 4 = 6.
    const std::pair<int, int> cases[] = {{0, 1}, {5, 6}, {6, 3}, {7, 4}, {9, 6}, {10, 3}, {13, 6}};
    for (const auto& [area, number] : cases)
        EXPECT_EQ(StageFile::fileNumber(area), number) << "area " << area;
    // The argument is an area index, not a file number: area 6 resolves to file 3.
    EXPECT_EQ(StageFile::resourcePath(6), "StageData/StageData3");
}

TEST(StageFileKinds, OldNumbersMapToZombies) {
    const std::pair<int, int> cases[] = {{101, 0}, {102, 1}, {103, 2}, {104, 0}, {105, 0}, {106, 0}, {107, 8},
                                         {108, 3}, {109, 6}, {110, 4}, {111, 5}, {7, 7},   {-1, -1}};
    for (const auto& [fileKind, kind] : cases)
        EXPECT_EQ(StageFile::remapKind(fileKind), kind) << fileKind;
}

TEST(StageFileReader, CountsAreHeldToTheFilesLengthAndUnknownKindsAreLeftOut) {
    // A stage claims a billion waves; its one wave claims a million entries, of which two follow.
    FileWriter out;
    out << 1 << 1000 << 1000000000 << 1000000 << 0 << 5 << 1 << 42 << 3 << 1;
    StageFile reader(out.bytes);
    EXPECT_EQ(reader.stageCount(), 8) << "the 32 bytes left hold at most eight stage records";
    const int errorsBefore = loggedErrorCount();
    auto stage = reader.nextStage();
    ASSERT_TRUE(stage);
    ASSERT_FALSE(stage->mWaveList.empty());
    const auto& entries = stage->mWaveList[0].mEnemyList;
    ASSERT_EQ(entries.size(), 1u) << "kind 42 is no zombie";
    EXPECT_EQ(entries[0].mEnemyIdx, 0);
    EXPECT_EQ(entries[0].mEnemyCount, 5);
    EXPECT_EQ(loggedErrorCount(), errorsBefore) << "a skipped entry is a warning, not an error";
    // The bound exceeds the eight possible records, so a reader that never ran out would fail the
    // next check instead of hanging.
    for (int i = 0; i < 10 && reader.nextStage(); ++i) {
    }
    EXPECT_FALSE(reader.nextStage());
}

TEST_F(Waves, AStagePlanIsItsRecordAndAPvPStageKeepsThreeWaves) {
    const Wave one = {{0, 4, 1}};
    files[1] = file({{one, one}, {one, one, one, one, one}, {one, one}});
    StageWaves stage(GameDefine::STAGE, 0, 1, 50, 7, 0);
    EXPECT_EQ(stage.GetTotalWave(), 5);
    StageWaves pvp(GameDefine::PVP, 0, 1, 50, 7, 0);
    EXPECT_EQ(pvp.GetTotalWave(), 3);
    // Index 7 lies past the three records in the file, which gives an empty plan, and stepping it
    // spawns nothing.
    StageWaves past(GameDefine::STAGE, 0, 7, 50, 7, 0);
    EXPECT_EQ(past.GetTotalWave(), 0);
    EXPECT_FALSE(past.Step(0));
}

TEST_F(Waves, CoinBonusAndMissingPlansHaveNoWaves) {
    StageWaves bonus(GameDefine::COINBONUS, 0, 0, 50, 7, 0);
    EXPECT_EQ(bonus.GetTotalWave(), 0);
    EXPECT_TRUE(bonus.IsLastWave());
    EXPECT_EQ(bonus.GetLeftEnemyCount(), 0);
}

TEST_F(Waves, SurvivalWalksStagesAndRaisesLevels) {
    std::vector<std::vector<Wave>> stages;
    for (int s = 0; s < 20; ++s)
        stages.push_back({{{0, 10 + s, 9}}, {{1, 10 + s, 9}}});
    files[1] = file(stages);
    files[2] = file(stages);
    StageWaves survival(GameDefine::SURVIVAL, 0, 0, 50, 7, 0);
    const int expectedLevels[] = {1, 1, 3, 5, 7};
    const int expectedStages[] = {0, 5, 10, 15, 0};
    for (int wave = 0; wave < 5; ++wave) {
        ASSERT_EQ(survival.GetTotalWave(), 1);
        EXPECT_EQ(survival.GetWaveList()[0].mEnemyList[0].mEnemyLevel, expectedLevels[wave]) << "wave " << wave + 1;
        EXPECT_EQ(survival.GetStageIdx(), expectedStages[wave]);
        EXPECT_EQ(survival.GetLeftEnemyCount(), 10 + expectedStages[wave]);
        EXPECT_FALSE(survival.IsLastWave());
        EXPECT_TRUE(survival.NextWave());
    }
    // Stages advance by five, and stage 20 would be past the end, so the fourth advance moved on
    // to stage 0 of area 1, served from file 2.
    EXPECT_EQ(survival.GetAreaIdx(), 1);
}

TEST_F(Waves, SpawnsFollowTheCountsLeftAndPauseAfterAGrenade) {
    files[1] = file({{{{0, 900, 1}, {1, 100, 1}}}});
    StageWaves stage(GameDefine::STAGE, 0, 0, 0, 7, 0);
    int runners = 0;
    for (int i = 0; i < 500; ++i) {
        auto spawn = stage.Step(0);
        ASSERT_TRUE(spawn);
        runners += spawn->kind == 1;
        EXPECT_GE(spawn->x, -5);
        EXPECT_LE(spawn->x, 5);
        EXPECT_GE(spawn->z, 0);
        EXPECT_LE(spawn->z, 15);
    }
    // Kind 1 holds 100 of the 1000 enemies, so 500 spawns should contain about 500 * 100 / 1000 =
    // 50.
    EXPECT_NEAR(runners, 50, 20);
    EXPECT_EQ(stage.GetLeftEnemyCount(), 500);

    StageWaves paced(GameDefine::STAGE, 0, 0, 3, 7, 0);
    EXPECT_TRUE(paced.Step(0));
    paced.StopRegen(35);
    int quiet = 0;
    while (!paced.Step(0))
        ++quiet;
    // The pause is added to the spawn interval of 3 given to the constructor, rather than
    // overlapping it.
    EXPECT_EQ(quiet, 35 + 3);
}

TEST_F(Waves, TheBossPlanIsOneTankAtTheBossLevel) {
    // Set before construction because the plan takes its level from here; no file is stored, so
    // the single entry cannot come from one.
    GameStartData::mBossLevel = 4;
    StageWaves boss(GameDefine::BOSS, 0, 0, 50, 7, 0);
    ASSERT_EQ(boss.GetTotalWave(), 1);
    auto spawn = boss.Step(0);
    ASSERT_TRUE(spawn);
    EXPECT_EQ(spawn->kind, 7);
    EXPECT_EQ(spawn->level, 4);
    EXPECT_EQ(boss.GetTotalEnemyCount(), 1);
}

TEST_F(Waves, KillsAndTotalsAreCountedPerWave) {
    files[1] = file({{{{0, 3, 1}}, {{1, 5, 2}, {-1, 9, 1}}}});
    StageWaves stage(GameDefine::STAGE, 0, 0, 0, 7, 0);
    EXPECT_EQ(stage.GetCurrentTotalEnemyCount(), 3);
    // The stage total includes the 9 of the kind -1 entry, while the per-wave counts leave it out.
    EXPECT_EQ(stage.GetTotalEnemyCount(), 3 + 5 + 9);
    EXPECT_EQ(stage.GetLeftEnemyCount(1), 5) << "empty entries are not due";
    stage.AddKillEnemyCount(2);
    EXPECT_TRUE(stage.NextWave());
    // Advancing starts the kill count afresh, so the two kills from the first wave are not carried
    // over.
    EXPECT_EQ(stage.GetKillEnemyCount(), 0);
    EXPECT_EQ(stage.GetCurrentTotalEnemyCount(), 5);
    EXPECT_TRUE(stage.IsLastWave());
    EXPECT_FALSE(stage.NextWave());
}

} // namespace
} // namespace vorthane
