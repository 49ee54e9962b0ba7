/*
 * Saves and loads games in a temporary folder and checks which record wins after a restart, a
 * sign-in, a damaged file or a failed write. A test changes the static GlobalData, saves through
 * DataStoreHandler, then usually calls loadedCoins, which starts a new game on the same folder and
 * loads; the coin count tells which record was taken. Without a usable player id a record goes to
 * UNKNOWN_FILE, with one to a pair such as kq_alex_1.sav and kq_alex_2.sav. The cloud and the file
 * system are replaced through process-wide hooks, so a fake must outlive its installation.
 */
#include "data/store/DataStoreHandler.h"

#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>

#include "FailingFileSystem.h"
#include "TempDataFolder.h"
#include "data/GameFixture.h"
#include "data/records/MailSaveData.h"
#include "data/records/StageSaveData.h"
#include "data/records/WeaponSaveData.h"
#include "foundation/SaveFile.h"
#include "foundation/SerialisedByteArray.h"

namespace vorthane {
namespace {

// The game services' saved game, kept in memory; it can be made to lose its copies.
struct FakeCloud : CloudSaves {
    std::optional<std::string> id = "player1";
    std::map<std::string, std::vector<uint8_t>> snapshots;
    // Affects read only: a write still stores its snapshot while this is false.
    bool reachable = true;
    bool isSignedIn() const override { return id.has_value(); }
    std::optional<std::string> playerId() const override { return id; }
    void write(const std::string& name, std::vector<uint8_t> bytes) override { snapshots[name] = std::move(bytes); }
    // Calls done before it returns. An unreachable cloud and a name without a snapshot look the
    // same to the caller, an empty list, so a load goes on with the local files instead of
    // waiting.
    void read(const std::string& name, std::function<void(Copies)> done) override {
        Copies copies;
        if (reachable && snapshots.count(name))
            copies.push_back(snapshots[name]);
        done(copies);
    }
};

// calCoinCount adds to the balance, so the difference is passed: from 5000 coins, setCoins(111)
// adds -4889.
void setCoins(int64_t coins) {
    GlobalData::calCoinCount(coins - GlobalData::getCoinCount());
}

struct Result : DataSaveListener, DataLoadListener {
    // The start values stand for "not called yet"; loadedCoins takes a loaded value of 1 as
    // success and all others as no record.
    int saved = 0;
    int loaded = -1;
    void onSaveResult(int result) override { saved = result; }
    void onLoadResult(int result) override { loaded = result; }
};

// Starts the process anew on the same folder and loads; the coins of what was loaded, or none.
std::optional<int64_t> loadedCoins() {
    testing::newGame();
    // A marker no test saves: a load that reports success but leaves the coins alone returns -1
    // and fails the comparison, rather than passing with the 5000 of a new game.
    setCoins(-1);
    Result result;
    DataStoreHandler::load(&result);
    if (result.loaded != 1)
        return std::nullopt;
    return GlobalData::getCoinCount();
}

class SaveStore : public ::testing::Test {
protected:
    void SetUp() override { testing::newGame(); }
    testing::TempDataFolder folder;
};

TEST_F(SaveStore, KeepsAFirstGameWithoutSignInInTheUnknownFile) {
    // The folder is still empty, so the load must report something other than 1. The marker coins
    // it leaves behind are why a new game is started before the save.
    EXPECT_EQ(loadedCoins(), std::nullopt);
    testing::newGame();
    Result result;
    DataStoreHandler::save(&result);
    EXPECT_EQ(result.saved, DataStoreHandler::SAVERESULT_SUCCESS);
    EXPECT_GT(SaveFile::getFileSize(DataStoreHandler::UNKNOWN_FILE), 0);
    EXPECT_EQ(SaveFile::getFileCount("kq_", ".sav"), 0);
    EXPECT_EQ(loadedCoins(), 5000);
}

TEST_F(SaveStore, AlternatesThePairWhileSignedInAndKeepsTheCloudAhead) {
    FakeCloud cloud;
    dataSeams().cloud = &cloud;
    std::vector<int64_t> inner;
    // The four saves go to file 1, 2, 1, 2. After the first save the second file does not exist
    // yet, so it is compared only once it is there.
    for (int save = 0; save < 4; ++save) {
        GlobalData::calCoinCount(1);
        DataStoreHandler::save();
        const auto first = DataStoreHandler::loadFile("kq_player1_1.sav");
        const auto second = DataStoreHandler::loadFile("kq_player1_2.sav");
        ASSERT_TRUE(first);
        // at() throws if the save brought no snapshot to the cloud, which fails the test as well.
        const int64_t cloudNumber = DataStoreHandler::getSaveNumber(cloud.snapshots.at("Snapshot_player1"));
        EXPECT_GT(cloudNumber, DataStoreHandler::getSaveNumber(*first));
        if (second) {
            EXPECT_GT(cloudNumber, DataStoreHandler::getSaveNumber(*second));
        }
        // Picks the file this save has just written. Its number grows by 3 per save, giving 1, 4,
        // 7, 10, and the cloud's number stays above both files, so numbers are not consecutive
        // within the pair.
        inner.push_back(DataStoreHandler::getSaveNumber(save % 2 == 0 ? *first : *second));
    }
    EXPECT_EQ(inner, (std::vector<int64_t>{1, 4, 7, 10}));
    // 5000 starting coins plus one for each of the four saves.
    EXPECT_EQ(loadedCoins(), 5004);
}

// prioritySaveData answers 1 or 2 for the argument to keep. Progress decides first: the record
// with 100 level points beats one taken later with 0. At equal progress the higher save number
// wins, whichever side it stands on, and a full tie goes to the second argument.
TEST_F(SaveStore, RanksRecordsByProgressThenSaveNumber) {
    GlobalData::setLevelPoint(100);
    const auto ahead = DataStoreHandler::getGlobalData("a");
    GlobalData::setLevelPoint(0);
    const auto later = DataStoreHandler::getGlobalData("b");
    // Nothing changes between these two records except their save number, which getGlobalData
    // advances on each call.
    const auto laterStill = DataStoreHandler::getGlobalData("c");
    EXPECT_EQ(DataStoreHandler::prioritySaveData(ahead, later), 1);
    EXPECT_EQ(DataStoreHandler::prioritySaveData(later, laterStill), 2);
    EXPECT_EQ(DataStoreHandler::prioritySaveData(laterStill, later), 1);
    EXPECT_EQ(DataStoreHandler::prioritySaveData(later, later), 2);
    GlobalData::getStageHandler().finishStage(0, 0);
    const auto furtherStage = DataStoreHandler::getGlobalData("d");
    EXPECT_EQ(DataStoreHandler::prioritySaveData(furtherStage, laterStill), 1);
    // A missing record and one that cannot be read, here three stray bytes, both lose to a
    // readable one.
    EXPECT_EQ(DataStoreHandler::prioritySaveData(std::nullopt, later), 2);
    EXPECT_EQ(DataStoreHandler::prioritySaveData(later, std::vector<uint8_t>{9, 9, 9}), 1);
}

// The first save has no id and goes to the unknown file. Once the last id is "alex", the next save
// writes that player's pair and removes the unknown file, so the 111 coins cannot come back over
// the 222.
TEST_F(SaveStore, TakesTheUnknownFileOnlyWhenItIsBetter) {
    setCoins(111);
    DataStoreHandler::save();
    DataStoreHandler::saveLastLoginID("alex");
    setCoins(222);
    DataStoreHandler::save();
    EXPECT_EQ(SaveFile::getFileSize(DataStoreHandler::UNKNOWN_FILE), 0);
    EXPECT_EQ(loadedCoins(), 222);
    // A last-id file written by one process leads the next one to its pair.
    EXPECT_EQ(DataStoreHandler::getLastLoginID(), "alex");
}

TEST_F(SaveStore, CountsAnUnreadableFileAsEmptyAndOverwritesItNext) {
    DataStoreHandler::saveLastLoginID("alex");
    // Two saves fill both files of the pair, so by plain alternation the third would go to file 1.
    // Damaging file 2 makes it count as empty, and the third save goes there instead, leaving the
    // good record in file 1 untouched while it writes.
    DataStoreHandler::save();
    DataStoreHandler::save();
    SaveFile::saveFile("kq_alex_2.sav", std::vector<uint8_t>(64, 0x5A));
    setCoins(333);
    DataStoreHandler::save();
    EXPECT_TRUE(DataStoreHandler::loadFile("kq_alex_2.sav"));
    EXPECT_EQ(loadedCoins(), 333);
}

TEST_F(SaveStore, RefusesPlayerIdsThatCouldLeaveTheDataFolder) {
    // The id becomes part of a file name, so separators of either kind, dots that climb up,
    // control characters and an empty id are refused.
    for (const char* id : {"../evil", "a/b", "..", "", "tab\tid", "back\\slash"})
        EXPECT_FALSE(DataStoreHandler::isSafePlayerId(id)) << id;
    EXPECT_TRUE(DataStoreHandler::isSafePlayerId("g12345678901234567890"));
    FakeCloud cloud;
    cloud.id = "../../outside";
    dataSeams().cloud = &cloud;
    // The player counts as signed in, yet the id is refused: the save falls back to the unknown
    // file and sends nothing to the cloud, so the progress is kept without using the id as a name.
    DataStoreHandler::save();
    EXPECT_FALSE(std::filesystem::exists(folder.path().parent_path() / "outside_1.sav"));
    EXPECT_TRUE(cloud.snapshots.empty());
    EXPECT_GT(SaveFile::getFileSize(DataStoreHandler::UNKNOWN_FILE), 0);
}

TEST_F(SaveStore, KeepsTheSignInWish) {
    EXPECT_FALSE(LoginSaveFileHandler::isSignIn());
    LoginSaveFileHandler::saveSignInFile(1);
    EXPECT_TRUE(LoginSaveFileHandler::isSignIn());
    LoginSaveFileHandler::saveSignInFile(0);
    EXPECT_FALSE(LoginSaveFileHandler::isSignIn());
}

// Fails each file operation of a save in turn, a full disk among them, and finds the old or the new record.
void failEveryStep(FakeCloud* cloud, const char* lastId) {
    // The loop needs no count of the file operations: it ends after the first pass in which the
    // save finished before reaching operation failAt. If a save takes 5 operations, passes 1 to 5
    // each fail one and pass 6 runs through undisturbed.
    for (int failAt = 1;; ++failAt) {
        testing::newGame();
        if (cloud)
            dataSeams().cloud = cloud;
        if (lastId)
            DataStoreHandler::saveLastLoginID(lastId);
        setCoins(1111);
        // Saved twice so that both files of a pair hold 1111. The folder is not emptied between
        // passes, and a 2222 left by an earlier pass would otherwise hide a lost record.
        DataStoreHandler::save();
        DataStoreHandler::save();
        setCoins(2222);
        testing::FailingFileSystem failing(failAt);
        installFileSystem(&failing);
        Result result;
        DataStoreHandler::save(&result);
        // The real file system must be back before the load, and before failing goes out of scope
        // at the end of the pass.
        installFileSystem(nullptr);
        // With the cloud cut off, the local files alone must yield the record; a cloud copy could
        // cover up their loss.
        if (cloud)
            cloud->reachable = false;
        const auto coins = loadedCoins();
        // Restored before the assertion, which leaves this function at once when it fails.
        if (cloud)
            cloud->reachable = true;
        ASSERT_TRUE(coins == 1111 || coins == 2222) << "step " << failAt;
        // A save that reported success must be the one found. After a reported failure either
        // record will do, as the failing step may come after the new one was written.
        if (result.saved == DataStoreHandler::SAVERESULT_SUCCESS)
            EXPECT_EQ(coins, 2222) << "step " << failAt;
        else
            EXPECT_EQ(result.saved, DataStoreHandler::SAVERESULT_FAIL1) << "step " << failAt;
        if (failing.steps() < failAt)
            break;
    }
}

TEST_F(SaveStore, FindsTheOldOrTheNewRecordWhateverStepFailsSignedOut) {
    // The first call has no id and exercises the unknown file, the second exercises the pair of
    // the last player who signed in.
    failEveryStep(nullptr, nullptr);
    failEveryStep(nullptr, "alex");
}

TEST_F(SaveStore, FindsTheOldOrTheNewRecordWhateverStepFailsSignedIn) {
    FakeCloud cloud;
    failEveryStep(&cloud, nullptr);
}

TEST_F(SaveStore, KeepsTheUnknownFileUntilItsSuccessorIsWritten) {
    FakeCloud cloud;
    for (int failAt = 1;; ++failAt) {
        testing::newGame();
        // Each pass has to start as a first sign-in, so the pair written by the pass before must
        // go.
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            std::filesystem::remove(entry.path());
        setCoins(1111);
        DataStoreHandler::save();
        ASSERT_GT(SaveFile::getFileSize(DataStoreHandler::UNKNOWN_FILE), 0);
        // The player signs in for the first time, and the first save of the pair is cut short.
        dataSeams().cloud = &cloud;
        // A snapshot left by the previous pass would otherwise compete with this one's records.
        cloud.snapshots.clear();
        setCoins(2222);
        testing::FailingFileSystem failing(failAt);
        installFileSystem(&failing);
        Result result;
        DataStoreHandler::save(&result);
        installFileSystem(nullptr);
        cloud.reachable = false;
        const auto coins = loadedCoins();
        cloud.reachable = true;
        // Detaches the cloud, as the next pass begins with a signed-out save that has to land in
        // the unknown file.
        resetDataSeams();
        ASSERT_TRUE(coins == 1111 || coins == 2222) << "step " << failAt;
        // Until the pair holds a record, the unknown file is the only local copy, so a failed save
        // may not have removed it.
        if (result.saved != DataStoreHandler::SAVERESULT_SUCCESS) {
            EXPECT_GT(SaveFile::getFileSize(DataStoreHandler::UNKNOWN_FILE), 0) << "step " << failAt;
        }
        if (failing.steps() < failAt)
            break;
    }
}

TEST_F(SaveStore, TakesTheCloudCopyWhenItIsAhead) {
    FakeCloud cloud;
    dataSeams().cloud = &cloud;
    setCoins(1000);
    DataStoreHandler::save();
    // The cloud's copy comes from a longer game on another device.
    GlobalData::setLevelPoint(50000);
    setCoins(7777);
    // Puts the record straight into the cloud, so the local pair still holds 1000 coins with less
    // progress and the load has to choose between them.
    cloud.write("Snapshot_player1", *DataStoreHandler::getGlobalData("Snapshot_player1"));
    testing::newGame();
    dataSeams().cloud = &cloud;
    Result result;
    DataStoreHandler::load(&result);
    EXPECT_EQ(result.loaded, 1);
    EXPECT_EQ(GlobalData::getCoinCount(), 7777);

    // Behind the local pair, it is passed over.
    GlobalData::setLevelPoint(90000);
    setCoins(4444);
    DataStoreHandler::save();
    cloud.snapshots.clear();
    // The cloud gets the record at 90000 level points; saveLocalProcess then stores 100000 on the
    // local side only, so the local pair must win with 5555.
    cloud.write("Snapshot_player1", *DataStoreHandler::getGlobalData("Snapshot_player1"));
    GlobalData::setLevelPoint(100000);
    setCoins(5555);
    DataStoreHandler::saveLocalProcess();
    testing::newGame();
    dataSeams().cloud = &cloud;
    DataStoreHandler::load(&result);
    EXPECT_EQ(GlobalData::getCoinCount(), 5555);
}

// A record file committed with the tests: a change of the format, the masks or the key fails here.
TEST_F(SaveStore, ReadsTheCommittedSavedGameAndWritesItAgainByteForByte) {
    const std::filesystem::path fixture = std::filesystem::path(FIXTURES) / "kq_fixture_1.sav";
    // The last id decides the file name: the first save of this player goes to kq_fixture_1.sav.
    DataStoreHandler::saveLastLoginID("fixture");
    // The result is compared byte for byte, so changing a value set here requires the fixture to
    // be written again.
    GlobalData::setLevelPoint(700000);
    setCoins(4321);
    GlobalData::setUserID("Fixture");
    GlobalData::getStageHandler().finishStage(0, 0);
    GlobalData::getWeaponHandler().getWeaponDataByID(WeaponDefine::MP_5)->setState(WeaponDefine::STATE_HAVE);
    GlobalData::getMailData().add(3, 1000, 11, 0);
    GlobalData::setPvPWinRate(1, 20);
    DataStoreHandler::save();
    const auto written = SaveFile::loadFile("kq_fixture_1.sav");
    ASSERT_TRUE(written);

    // With this variable set, the fresh file replaces the fixture and the test ends as skipped, so
    // the comparison needs another run without it.
    if (std::getenv("VORTHANE_WRITE_FIXTURES")) {
        std::filesystem::copy_file(folder.path() / "kq_fixture_1.sav", fixture,
                                   std::filesystem::copy_options::overwrite_existing);
        GTEST_SKIP() << "fixture written";
    }
    std::ifstream file(fixture, std::ios::binary);
    // The braces as the second argument keep this line from being parsed as a function
    // declaration. A missing fixture gives an empty vector, which the next assertion reports with
    // its path.
    const std::vector<uint8_t> committed(std::istreambuf_iterator<char>(file), {});
    ASSERT_FALSE(committed.empty()) << fixture;
    EXPECT_EQ(SerialisedByteArray::write(*written), committed);

    // Leaves the committed bytes as the only record of the pair, under the other name, so the load
    // cannot succeed with the file written above.
    std::filesystem::copy_file(fixture, folder.path() / "kq_fixture_2.sav");
    SaveFile::deleteFile("kq_fixture_1.sav");
    EXPECT_EQ(loadedCoins(), 4321);
    EXPECT_EQ(GlobalData::getLevel(), 20);
    EXPECT_EQ(GlobalData::getUserID(), "Fixture");
    // The name comes from inside the record, so it still says file 1 although file 2 was read.
    EXPECT_EQ(GlobalData::getSaveFileName(), "kq_fixture_1.sav");
    EXPECT_EQ(GlobalData::getStageHandler().getLastOpenStageIndex(), 2);
    // The two weapons of a new game plus MP_5.
    EXPECT_EQ(GlobalData::getWeaponHandler().getHaveWeaponCount(), 3);
    EXPECT_EQ(GlobalData::getPvPWinRate(1), 20);
    EXPECT_EQ(DataStoreHandler::getRunningSaveNumber(), 1);
}

} // namespace
} // namespace vorthane
