/*
 * Keeps players, achievements, scores, saved games and grants in one SQLite database. Each
 * operation locks mMutex, binds its values to a Statement and steps it; writeSave and payGrants,
 * which decide by what they read, also hold a Transaction. The mutex is needed because callers
 * share one connection, and with it any open transaction. An empty outer optional or false means
 * that the operation failed or was refused; where having no row is a normal answer, a second
 * optional inside tells it apart.
 */
#include "host/Store.h"

#include <chrono>
#include <sqlite3.h>
#include <sys/stat.h>

#include "engine/core/Logging.h"

namespace vorthane::host {
namespace {

// Runs at every open, so each statement must do nothing when its table or index is there. A column
// changed here doesn't reach an existing database, as IF NOT EXISTS leaves the old table alone.
constexpr const char* SCHEMA = R"(
CREATE TABLE IF NOT EXISTS players(id TEXT PRIMARY KEY, public_key TEXT NOT NULL, name TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS achievements(player TEXT NOT NULL, id TEXT NOT NULL, state INTEGER NOT NULL,
    PRIMARY KEY(player, id));
CREATE TABLE IF NOT EXISTS scores(board TEXT NOT NULL, player TEXT NOT NULL, score INTEGER NOT NULL,
    updated INTEGER NOT NULL, PRIMARY KEY(board, player));
CREATE INDEX IF NOT EXISTS scores_by_rank ON scores(board, score DESC, updated);
CREATE TABLE IF NOT EXISTS saves(player TEXT NOT NULL, name TEXT NOT NULL, data BLOB NOT NULL,
    revision INTEGER NOT NULL, playtime INTEGER NOT NULL, PRIMARY KEY(player, name));
CREATE TABLE IF NOT EXISTS grants(id INTEGER PRIMARY KEY, support TEXT NOT NULL, amount INTEGER NOT NULL,
    paid INTEGER NOT NULL DEFAULT 0);
CREATE INDEX IF NOT EXISTS grants_by_support ON grants(support, paid);
)";

int64_t nowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// One prepared statement, bound by position and finalised with its scope.
class Statement {
public:
    // A failed prepare leaves mStatement null. The binds then do nothing, step gives SQLITE_ERROR
    // and finalising null is allowed, so callers can chain the calls and check just the outcome.
    Statement(sqlite3* database, const char* sql) : mDatabase(database) {
        if (sqlite3_prepare_v2(database, sql, -1, &mStatement, nullptr) != SQLITE_OK)
            logWarning("host store: {}", sqlite3_errmsg(database));
    }
    ~Statement() { sqlite3_finalize(mStatement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    explicit operator bool() const { return mStatement != nullptr; }

    Statement& bind(const std::string& text) {
        // SQLite numbers parameters from 1, hence the increment first; binds must follow the order
        // of the question marks. SQLITE_TRANSIENT makes SQLite copy the bytes, so the argument may
        // go away before step.
        sqlite3_bind_text(mStatement, ++mIndex, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& bindBlob(const std::string& bytes) {
        sqlite3_bind_blob(mStatement, ++mIndex, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& bind(int64_t value) {
        sqlite3_bind_int64(mStatement, ++mIndex, value);
        return *this;
    }

    /// SQLITE_ROW, SQLITE_DONE or an error, which is logged.
    int step() {
        if (!mStatement)
            return SQLITE_ERROR;
        const int result = sqlite3_step(mStatement);
        if (result != SQLITE_ROW && result != SQLITE_DONE)
            logWarning("host store: {}", sqlite3_errmsg(mDatabase));
        return result;
    }
    bool run() { return step() == SQLITE_DONE; }

    int64_t integer(int column) const { return sqlite3_column_int64(mStatement, column); }
    // Reads raw bytes with their length, so zero bytes inside survive and it serves blobs as well
    // as text. SQLite gives a null pointer for NULL and for a blob of length 0; both become an
    // empty string.
    std::string text(int column) const {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(mStatement, column));
        return bytes ? std::string(bytes, static_cast<size_t>(sqlite3_column_bytes(mStatement, column)))
                     : std::string();
    }

private:
    sqlite3* mDatabase;
    sqlite3_stmt* mStatement = nullptr;
    int mIndex = 0;
};

// Rolls back unless committed, so that a failure half way changes nothing.
class Transaction {
public:
    explicit Transaction(sqlite3* database) : mDatabase(database) {
        // IMMEDIATE takes the write lock at the start, so no other connection can change the data
        // between the reads and the writes that depend on them.
        mOpen = sqlite3_exec(database, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~Transaction() {
        if (mOpen)
            sqlite3_exec(mDatabase, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    explicit operator bool() const { return mOpen; }
    bool commit() {
        // Cleared first, so that the destructor doesn't roll back again. A COMMIT that fails, for
        // instance on a busy database, can leave the transaction open, hence the explicit
        // ROLLBACK.
        mOpen = false;
        if (sqlite3_exec(mDatabase, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK)
            return true;
        sqlite3_exec(mDatabase, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }

private:
    sqlite3* mDatabase;
    bool mOpen;
};

} // namespace

std::unique_ptr<Store> Store::open(const std::filesystem::path& file) {
    sqlite3* database = nullptr;
    if (sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        // SQLite usually hands out a handle even when opening fails; it carries the error text and
        // must still be closed.
        logWarning("cannot open the host store {}: {}", file.string(), database ? sqlite3_errmsg(database) : "");
        sqlite3_close(database);
        return nullptr;
    }
    ::chmod(file.c_str(), S_IRUSR | S_IWUSR);
    // From here the store owns the handle, so the early return below closes it.
    std::unique_ptr<Store> store(new Store(database));
    sqlite3_busy_timeout(database, 5000);
    if (!store->execute("PRAGMA journal_mode=WAL") || !store->execute("PRAGMA synchronous=FULL") ||
        !store->execute(SCHEMA))
        return nullptr;
    return store;
}

Store::~Store() {
    // Statements live only inside the methods, so none is left to make the close fail.
    sqlite3_close(mDatabase);
}

bool Store::execute(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(mDatabase, sql, nullptr, nullptr, &message) == SQLITE_OK)
        return true;
    logWarning("host store: {}", message ? message : "");
    sqlite3_free(message);
    return false;
}

// Registering a known id again changes the name alone; the public key stays the one stored first.
bool Store::registerPlayer(const std::string& player, const std::string& publicKey, const std::string& name) {
    std::lock_guard lock(mMutex);
    Statement statement(mDatabase, "INSERT INTO players(id, public_key, name) VALUES(?, ?, ?) "
                                   "ON CONFLICT(id) DO UPDATE SET name = excluded.name");
    return statement.bind(player).bind(publicKey).bind(name).run();
}

std::optional<Store::AchievementState> Store::reportAchievement(const std::string& player, const std::string& id,
                                                                int progress) {
    const AchievementState reported = progress >= 100 ? AchievementState::Unlocked : AchievementState::Revealed;
    std::lock_guard lock(mMutex);
    // max keeps the state with the higher number, so a lower report changes nothing and RETURNING
    // gives the state that stands. This relies on the numeric order of AchievementState.
    Statement statement(mDatabase, "INSERT INTO achievements(player, id, state) VALUES(?, ?, ?) "
                                   "ON CONFLICT(player, id) DO UPDATE SET state = max(state, excluded.state) "
                                   "RETURNING state");
    statement.bind(player).bind(id).bind(static_cast<int64_t>(reported));
    if (statement.step() != SQLITE_ROW)
        return std::nullopt;
    const auto state = static_cast<AchievementState>(statement.integer(0));
    // The row arrives before the statement is complete; the step to SQLITE_DONE ends it and lets
    // the change commit.
    if (statement.step() != SQLITE_DONE)
        return std::nullopt;
    return state;
}

std::optional<std::map<std::string, Store::AchievementState>> Store::achievements(const std::string& player) {
    std::lock_guard lock(mMutex);
    Statement statement(mDatabase, "SELECT id, state FROM achievements WHERE player = ?");
    statement.bind(player);
    std::map<std::string, AchievementState> states;
    int result;
    while ((result = statement.step()) == SQLITE_ROW)
        states[statement.text(0)] = static_cast<AchievementState>(statement.integer(1));
    // An error half way discards what was read, so a partial list isn't taken for the whole.
    if (result != SQLITE_DONE)
        return std::nullopt;
    return states;
}

std::optional<int64_t> Store::submitScore(const std::string& board, const std::string& player, int64_t score) {
    std::lock_guard lock(mMutex);
    // Only a higher score replaces the stored one. With 500 stored, 400 or another 500 leaves the
    // row and its time alone, the insert still succeeds and the query below gives 500.
    Statement statement(mDatabase,
                        "INSERT INTO scores(board, player, score, updated) VALUES(?, ?, ?, ?) "
                        "ON CONFLICT(board, player) DO UPDATE SET score = excluded.score, updated = excluded.updated "
                        "WHERE excluded.score > scores.score");
    if (!statement.bind(board).bind(player).bind(score).bind(nowMs()).run())
        return std::nullopt;
    Statement best(mDatabase, "SELECT score FROM scores WHERE board = ? AND player = ?");
    best.bind(board).bind(player);
    if (best.step() != SQLITE_ROW)
        return std::nullopt;
    return best.integer(0);
}

// The rank is one more than the number of strictly better scores, so equals share it: 900, 700,
// 700 and 500 rank 1, 2, 2 and 4. A player without a score on the board gives a set outer optional
// with nothing inside.
std::optional<std::optional<Store::Rank>> Store::rankOf(const std::string& board, const std::string& player) {
    std::lock_guard lock(mMutex);
    Statement statement(mDatabase,
                        "SELECT score, (SELECT count(*) FROM scores AS better WHERE better.board = mine.board "
                        "AND better.score > mine.score) + 1 FROM scores AS mine WHERE board = ? AND player = ?");
    statement.bind(board).bind(player);
    const int result = statement.step();
    if (result == SQLITE_DONE)
        return std::optional<Rank>();
    if (result != SQLITE_ROW)
        return std::nullopt;
    return std::optional<Rank>(Rank{statement.integer(0), statement.integer(1)});
}

std::optional<std::vector<Store::BoardEntry>> Store::top(const std::string& board, int limit) {
    std::lock_guard lock(mMutex);
    // rank() numbers ties as rankOf does and is worked out before LIMIT cuts the list. Of equal
    // scores the earlier comes first. The LEFT JOIN keeps scores whose player has no row in
    // players.
    Statement statement(mDatabase,
                        "SELECT scores.player, coalesce(players.name, ''), scores.score, "
                        "rank() OVER (ORDER BY scores.score DESC) FROM scores LEFT JOIN players ON players.id = "
                        "scores.player WHERE board = ? ORDER BY scores.score DESC, scores.updated LIMIT ?");
    statement.bind(board).bind(static_cast<int64_t>(limit));
    std::vector<BoardEntry> entries;
    int result;
    while ((result = statement.step()) == SQLITE_ROW)
        entries.push_back({statement.text(0), statement.text(1), statement.integer(2), statement.integer(3)});
    if (result != SQLITE_DONE)
        return std::nullopt;
    return entries;
}

std::optional<std::optional<Store::SavedGame>> Store::loadSave(const std::string& player, const std::string& name) {
    std::lock_guard lock(mMutex);
    Statement statement(mDatabase, "SELECT data, revision, playtime FROM saves WHERE player = ? AND name = ?");
    statement.bind(player).bind(name);
    const int result = statement.step();
    if (result == SQLITE_DONE)
        return std::optional<SavedGame>();
    if (result != SQLITE_ROW)
        return std::nullopt;
    return std::optional<SavedGame>(SavedGame{statement.text(0), statement.integer(1), statement.integer(2)});
}

std::optional<Store::WriteOutcome> Store::writeSave(const std::string& player, const std::string& name,
                                                    const std::string& data, std::optional<int64_t> basedOn,
                                                    int64_t playtime, Resolution resolution, int maxSavesPerPlayer) {
    std::lock_guard lock(mMutex);
    // Comes after the lock, so a rollback by the destructor still runs under the mutex. The
    // revision compared below is then still the stored one when the write replaces it.
    Transaction transaction(mDatabase);
    if (!transaction)
        return std::nullopt;
    Statement current(mDatabase, "SELECT revision, playtime FROM saves WHERE player = ? AND name = ?");
    current.bind(player).bind(name);
    const int found = current.step();
    if (found != SQLITE_ROW && found != SQLITE_DONE)
        return std::nullopt;
    WriteOutcome outcome;
    if (found == SQLITE_ROW) {
        const int64_t revision = current.integer(0);
        outcome.revision = revision;
        // A caller without a base counts as based on revision 0. Say revision 7 with playtime 900
        // is stored and the write is based on 6: under LongestPlaytime a playtime of 600 is turned
        // away, while 900 or more is written as revision 8. Another resolution writes in spite of
        // the conflict.
        outcome.conflict = basedOn.value_or(0) != revision;
        if (outcome.conflict && resolution == Resolution::LongestPlaytime && current.integer(1) > playtime)
            outcome.kept = false;
    } else {
        // The limit applies to new names only, so a player who has reached it can still overwrite
        // a save.
        Statement count(mDatabase, "SELECT count(*) FROM saves WHERE player = ?");
        count.bind(player);
        if (count.step() != SQLITE_ROW || count.integer(0) >= maxSavesPerPlayer)
            return std::nullopt;
        outcome.conflict = basedOn.value_or(0) != 0;
    }
    if (!outcome.kept)
        return outcome;
    ++outcome.revision;
    Statement write(mDatabase, "INSERT INTO saves(player, name, data, revision, playtime) VALUES(?, ?, ?, ?, ?) "
                               "ON CONFLICT(player, name) DO UPDATE SET data = excluded.data, revision = "
                               "excluded.revision, playtime = excluded.playtime");
    // commit is reached only if the write succeeded; otherwise the destructor rolls back.
    if (!write.bind(player).bind(name).bindBlob(data).bind(outcome.revision).bind(playtime).run() ||
        !transaction.commit())
        return std::nullopt;
    return outcome;
}

bool Store::addGrant(const std::string& supportId, int64_t amount) {
    std::lock_guard lock(mMutex);
    Statement statement(mDatabase, "INSERT INTO grants(support, amount) VALUES(?, ?)");
    return statement.bind(supportId).bind(amount).run();
}

// Sums and marks under one write lock, so the rows marked are exactly those summed. Unpaid grants
// of 100 and 250 give 350, and the next call gives 0. The amount is returned only after the
// commit, so a failure before it reports nothing as paid.
std::optional<int64_t> Store::payGrants(const std::string& supportId) {
    std::lock_guard lock(mMutex);
    Transaction transaction(mDatabase);
    if (!transaction)
        return std::nullopt;
    Statement sum(mDatabase, "SELECT coalesce(sum(amount), 0) FROM grants WHERE support = ? AND paid = 0");
    sum.bind(supportId);
    if (sum.step() != SQLITE_ROW)
        return std::nullopt;
    const int64_t amount = sum.integer(0);
    Statement pay(mDatabase, "UPDATE grants SET paid = 1 WHERE support = ? AND paid = 0");
    if (!pay.bind(supportId).run() || !transaction.commit())
        return std::nullopt;
    return amount;
}

} // namespace vorthane::host
