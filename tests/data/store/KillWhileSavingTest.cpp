// A game killed while it saves keeps every save it finished, and at most loses the one under way: a saver process
// saves a changing record as fast as it can, and is killed outright at random moments.
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "data/GameFixture.h"
#include "data/store/DataStoreHandler.h"

namespace vorthane {
namespace {

// Signed in without a reachable cloud, the record goes to the player's pair of files; signed out, to the one file.
struct LocalOnlyCloud : CloudSaves {
    bool isSignedIn() const override { return true; }
    std::optional<std::string> playerId() const override { return "player1"; }
    void write(const std::string&, std::vector<uint8_t>) override {}
    void read(const std::string&, std::function<void(Copies)> done) override { done({}); }
};

struct Result : DataSaveListener, DataLoadListener {
    int saved = 0;
    int loaded = -1;
    void onSaveResult(int result) override { saved = result; }
    void onLoadResult(int result) override { loaded = result; }
};

// The record as a new process finds it: its number n (coins, diamonds and experience all follow from it), or none
// when there is no record, or -1 when its fields disagree with each other.
std::optional<int64_t> loadRecord(bool signedIn) {
    testing::newGame();
    LocalOnlyCloud cloud;
    if (signedIn)
        dataSeams().cloud = &cloud;
    Result result;
    DataStoreHandler::load(&result);
    resetDataSeams();
    if (result.loaded != 1)
        return std::nullopt;
    const int64_t n = GlobalData::getCoinCount();
    if (GlobalData::getDiamondCount() != 3 * n || GlobalData::getLevelPoint() != n)
        return -1;
    return n;
}

void setRecord(int64_t n) {
    GlobalData::calCoinCount(n - GlobalData::getCoinCount());
    GlobalData::calDiamondCount(3 * n - GlobalData::getDiamondCount());
    GlobalData::setLevelPoint(n);
}

// The saver: loads what is there and saves record after record, telling the test over `out` which save it starts
// ("s N") and which it finished ("d N"). It is never told to stop.
[[noreturn]] void saveForever(int out, bool signedIn) {
    int64_t n = loadRecord(signedIn).value_or(0);
    LocalOnlyCloud cloud;
    if (signedIn)
        dataSeams().cloud = &cloud;
    for (;;) {
        ++n;
        const std::string start = "s " + std::to_string(n) + "\n";
        if (::write(out, start.data(), start.size()) < 0)
            ::_exit(3);
        setRecord(n);
        Result result;
        DataStoreHandler::save(&result);
        if (result.saved != DataStoreHandler::SAVERESULT_SUCCESS)
            ::_exit(4);
        const std::string done = "d " + std::to_string(n) + "\n";
        if (::write(out, done.data(), done.size()) < 0)
            ::_exit(3);
    }
}

struct Kill {
    int64_t started = 0;  // the last save begun, 0 for none
    int64_t finished = 0; // the last save finished
};

// Starts a saver, kills it (SIGKILL) `delay` after its first save began, and reads every line it wrote.
Kill killSaver(bool signedIn, std::chrono::microseconds delay) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        throw std::runtime_error("no pipe");
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipeEnds[0]);
        saveForever(pipeEnds[1], signedIn);
    }
    ::close(pipeEnds[1]);
    FILE* lines = ::fdopen(pipeEnds[0], "r");
    Kill kill;
    char kind = 0;
    long long n = 0;
    bool killed = false;
    while (std::fscanf(lines, " %c %lld", &kind, &n) == 2) {
        (kind == 's' ? kill.started : kill.finished) = n;
        if (!killed) {
            std::this_thread::sleep_for(delay);
            ::kill(pid, SIGKILL);
            killed = true;
        }
    }
    std::fclose(lines);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL)
        throw std::runtime_error("the saver ended by itself, status " + std::to_string(status));
    return kill;
}

class KillWhileSaving : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override { testing::newGame(); }
    testing::TempDataFolder folder;
};

TEST_P(KillWhileSaving, LosesAtMostTheSaveUnderWay) {
    const bool signedIn = GetParam();
    std::mt19937 random(signedIn ? 12 : 21);
    // A save takes a few milliseconds, most of it waiting for the disk; the kills fall anywhere in the first few.
    std::uniform_int_distribution<int> delay(0, 20000);
    int64_t kept = 0;
    int lostOneUnderWay = 0;
    for (int round = 0; round < 200; ++round) {
        const Kill kill = killSaver(signedIn, std::chrono::microseconds(delay(random)));
        ASSERT_GT(kill.started, kept) << "round " << round;
        const std::optional<int64_t> loaded = loadRecord(signedIn);
        // A save that finished is never lost; the one under way is there whole or not at all.
        const int64_t before = kill.started - 1;
        if (kill.finished == kill.started) {
            ASSERT_EQ(loaded, kill.started) << "round " << round;
        } else if (before == 0) {
            ASSERT_TRUE(!loaded || *loaded == kill.started) << "round " << round << ": " << loaded.value_or(-2);
        } else {
            ASSERT_TRUE(loaded == before || loaded == kill.started)
                << "round " << round << ": started " << kill.started << ", loaded " << loaded.value_or(-2);
        }
        lostOneUnderWay += loaded != kill.started;
        kept = loaded.value_or(0);
    }
    // The kills land inside saves and not only between them.
    EXPECT_GT(lostOneUnderWay, 0);
    std::printf("%s: %d of 200 kills cut a save short, %lld saves kept\n", signedIn ? "signed in" : "signed out",
                lostOneUnderWay, static_cast<long long>(kept));
}

INSTANTIATE_TEST_SUITE_P(Store, KillWhileSaving, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "SignedIn" : "SignedOut"; });

} // namespace
} // namespace vorthane
