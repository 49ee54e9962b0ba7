#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/DataQueue.h"

namespace vorthane {

class DataSaveListener {
public:
    virtual ~DataSaveListener() = default;
    virtual void onSaveResult(int result) = 0;
};

class DataLoadListener {
public:
    virtual ~DataLoadListener() = default;
    virtual void onLoadResult(int result) = 0;
};

/// The priority key of a record: more experience wins, then the later last open area, then the later last open
/// stage, then more weapons.
struct CompairData {
    int64_t SaveNumber = 0;
    int64_t LevelPoint = 0;
    int HaveWeaponCount = 0;
    int LastOpenAreaIndex = 0;
    int LastOpenStageIndex = 0;

    /// 1 when this key is the better, 2 when the other is, 0 when they are equal.
    int compare(const CompairData& other) const;
};

/// Keeps the game record in the player's pair of local files and, when signed in, in the cloud saved game.
///
/// A package is an int64 save number followed by the enciphered record; a local file holds a package of a package.
/// Every file is replaced atomically, so whatever step of a save fails, the old record or the new one is there.
class DataStoreHandler {
public:
    static constexpr int SAVERESULT_SUCCESS = 1;
    static constexpr int SAVERESULT_FAIL1 = -2;
    static constexpr int SAVERESULT_FAIL2 = -3;
    static constexpr int HEADER_SIZE = 8;
    static constexpr int FILE_INDEX1 = 1;
    static constexpr int FILE_INDEX2 = 2;
    static constexpr const char* UNKNOWN_FILE = "unknown_kq.sav";
    static constexpr const char* LAST_ID_FILE = "kq_logid.dat";

    /// Saves locally and, when signed in, to the cloud without waiting; reports SAVERESULT_FAIL1 when the local
    /// files could not be written, which leaves the old ones whole.
    static void save(DataSaveListener* listener = nullptr);
    /// Picks the best record there is and loads it; reports 1 when one was chosen, else 0.
    static void load(DataLoadListener* listener = nullptr);
    /// The result of the last local save: SAVERESULT_SUCCESS or SAVERESULT_FAIL1.
    static int saveLocalProcess();

    static std::string getFileName(std::string_view id, int index);
    static std::optional<std::string> getFileName(int index);
    static std::optional<std::string> getSnapshotFileName();
    /// A player id that can name a file in the data folder and no other place.
    static bool isSafePlayerId(std::string_view id);

    static std::optional<std::vector<uint8_t>> getGlobalData(const std::string& fileName);
    static std::vector<uint8_t> setPackage(const DataQueue& queue);
    static std::optional<DataQueue> setUnpackage(std::span<const uint8_t> bytes);
    static bool setGlobalData(std::span<const uint8_t> bytes);
    static bool saveFile(const std::string& fileName, std::span<const uint8_t> package);
    static std::optional<std::vector<uint8_t>> loadFile(const std::string& fileName);
    static int64_t getSaveNumber(std::span<const uint8_t> bytes);
    static CompairData SaveDataToCompairData(DataQueue& queue);
    /// 1 when the first package is the better record, 2 when the second is; missing packages take part too.
    static int prioritySaveData(const std::optional<std::vector<uint8_t>>& first,
                                const std::optional<std::vector<uint8_t>>& second);
    static std::optional<std::string> getHighPriorityLocalFileName();

    static void saveLastLoginID(std::optional<std::string> id);
    static std::optional<std::string> loadLastLoginID();
    static std::optional<std::string> getLastLoginID();

    static void Init() {}
    static void initSaveNumber() { lSaveNumber = 0; }
    static int64_t getRunningSaveNumber() { return lSaveNumber; }
    static void release();
    static void destory();
    static bool readData(std::span<const uint8_t> bytes);
    static void onSaveSnapshotResult(int result);

private:
    static int selectSignOutSaveData();
    static int selectSignInSaveData(const std::vector<std::vector<uint8_t>>& copies);
    static std::optional<std::vector<uint8_t>> betterOfPair(const std::string& id);
    static int loadAgainstUnknown(const std::optional<std::vector<uint8_t>>& candidate);

    static inline int64_t lSaveNumber = 0;
    static inline DataSaveListener* mDataSaveListener = nullptr;
    static inline DataLoadListener* mDataLoadListener = nullptr;
    static inline std::optional<std::string> strLastLoginID;
};

/// The player's wish to sign in at start, kept in a file of one int32.
struct LoginSaveFileHandler {
    static constexpr const char* FILE_NAME = "kqd_login.sav";
    static void saveSignInFile(int state);
    static bool isSignIn();
    static void deleteSignInFile();
};

} // namespace vorthane
