/*
 * Saves the game record to a pair of local files per player and to a cloud snapshot, and picks the
 * best copy when loading. Going out, GlobalData fills a queue, setPackage enciphers it behind a
 * save number, and saveFile wraps that package once more; coming in, loadFile takes off the outer
 * layer and setGlobalData opens the inner one. Copies are ranked by prioritySaveData, first by
 * progress and then by save number. The running save number, the listeners and the last player id
 * are static state shared by these functions, so a load sets the number from which later saves
 * count on.
 */
#include "data/store/DataStoreHandler.h"

#include <algorithm>

#include "data/GlobalData.h"
#include "data/records/CardSaveData.h"
#include "data/records/ItemDataUnit.h"
#include "data/records/MailSaveData.h"
#include "data/records/StageSaveData.h"
#include "data/records/WeaponSaveData.h"
#include "data/seams/DataSeams.h"
#include "engine/core/Logging.h"
#include "foundation/Crypto.h"
#include "foundation/Log.h"
#include "foundation/SaveFile.h"
#include "foundation/StaticTools.h"
#include "foundation/ToolsData.h"

namespace vorthane {
namespace {

using Package = std::optional<std::vector<uint8_t>>;

// The id goes into local and cloud file names, so an id that fails the test counts as not being
// signed in, and saving and loading take the signed-out way.
std::optional<std::string> signedInId() {
    CloudSaves& cloud = *dataSeams().cloud;
    if (!cloud.isSignedIn())
        return std::nullopt;
    auto id = cloud.playerId();
    if (id && !DataStoreHandler::isSafePlayerId(*id)) {
        logWarning("the signed-in player id {:?} cannot name a save file; it is not used", *id);
        return std::nullopt;
    }
    return id;
}

} // namespace

int CompairData::compare(const CompairData& other) const {
    // The tuple is compared from the left, so a later field matters only when the earlier ones are
    // equal: 500 points with 2 weapons beat 400 points with 9. SaveNumber takes no part;
    // prioritySaveData uses it to break a tie.
    const auto order = [](const CompairData& key) {
        return std::tuple(key.LevelPoint, key.LastOpenAreaIndex, key.LastOpenStageIndex, key.HaveWeaponCount);
    };
    if (order(*this) == order(other))
        return 0;
    return order(*this) > order(other) ? 1 : 2;
}

bool DataStoreHandler::isSafePlayerId(std::string_view id) {
    if (id.empty() || id.size() > 64 || id == "." || id == "..")
        return false;
    // The cast keeps bytes of 0x80 and above from turning negative where char is signed, which
    // would make them pass for control characters.
    return std::none_of(id.begin(), id.end(), [](char c) {
        return c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
    });
}

// The id "abc" with index 1 gives "kq_abc_1.sav". getHighPriorityLocalFileName takes this form
// apart again, so the two must change together.
std::string DataStoreHandler::getFileName(std::string_view id, int index) {
    return "kq_" + std::string(id) + "_" + std::to_string(index) + ".sav";
}

std::optional<std::string> DataStoreHandler::getFileName(int index) {
    const auto id = signedInId();
    return id ? std::optional(getFileName(*id, index)) : std::nullopt;
}

std::optional<std::string> DataStoreHandler::getSnapshotFileName() {
    const auto id = signedInId();
    return id ? std::optional("Snapshot_" + *id) : std::nullopt;
}

std::vector<uint8_t> DataStoreHandler::setPackage(const DataQueue& queue) {
    const auto body = LumbraCrypto::encryption(queue.GetBuffer());
    std::vector<uint8_t> package(HEADER_SIZE + body.size());
    // Each package takes a new number, and a local save makes two: from a counter at 0 the inner
    // package gets 1 and the outer one 2. Ranking uses the inner number, since loadFile has
    // removed the outer layer by then.
    Tools::Data::LongToByteArray(package, ++lSaveNumber, 0);
    std::copy(body.begin(), body.end(), package.begin() + HEADER_SIZE);
    return package;
}

std::optional<DataQueue> DataStoreHandler::setUnpackage(std::span<const uint8_t> bytes) {
    if (bytes.size() <= static_cast<size_t>(HEADER_SIZE))
        return std::nullopt;
    try {
        const auto plain = LumbraCrypto::decryption(bytes.subspan(HEADER_SIZE));
        return DataQueue(plain);
    } catch (const CryptoError&) {
        return std::nullopt;
    }
}

int64_t DataStoreHandler::getSaveNumber(std::span<const uint8_t> bytes) {
    return bytes.size() < static_cast<size_t>(HEADER_SIZE) ? 0 : Tools::Data::GetLongFromByteArray(bytes, 0);
}

// Packs the live game data, which raises the save number even if the caller then fails to write
// the package. A save size of 0 or less gives nullopt and uses no number.
std::optional<std::vector<uint8_t>> DataStoreHandler::getGlobalData(const std::string& fileName) {
    GlobalData::setSaveFileName(fileName);
    const int size = GlobalData::getSaveSize();
    if (size <= 0)
        return std::nullopt;
    DataQueue queue(size);
    GlobalData::save(queue);
    return setPackage(queue);
}

bool DataStoreHandler::setGlobalData(std::span<const uint8_t> bytes) {
    if (bytes.empty()) {
        lSaveNumber = 0;
        return false;
    }
    // The number is taken over so that the next package is numbered above the loaded one: after 41
    // comes 42. If the load fails, counting starts from 0 again.
    lSaveNumber = getSaveNumber(bytes);
    auto queue = setUnpackage(bytes);
    if (!queue || !GlobalData::load(*queue)) {
        lSaveNumber = 0;
        return false;
    }
    return true;
}

bool DataStoreHandler::saveFile(const std::string& fileName, std::span<const uint8_t> package) {
    return SaveFile::saveFile(fileName, setPackage(DataQueue(package)));
}

std::optional<std::vector<uint8_t>> DataStoreHandler::loadFile(const std::string& fileName) {
    const auto outer = SaveFile::loadFile(fileName);
    if (!outer)
        return std::nullopt;
    // Only the outer layer comes off. The result still has its own header and enciphered body, the
    // same form as a cloud copy, so both can go to prioritySaveData.
    const auto inner = setUnpackage(*outer);
    if (!inner)
        return std::nullopt;
    const auto bytes = inner->GetBuffer();
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

CompairData DataStoreHandler::SaveDataToCompairData(DataQueue& queue) {
    CompairData key;
    if (queue.GetBufferSize() <= 3)
        return key;
    const int version = queue.GetInt();
    Log::Print("queue.mBufferSize = " + std::to_string(queue.GetBufferSize()));
    Log::Print("version = " + std::to_string(version));
    if (version <= 0)
        return key;
    // The parts carry no offsets here, so they must be read in the order they were saved, even
    // those whose values are not wanted. Leaving out this long or the mails would shift what
    // follows, and the stages come last.
    queue.GetLong();
    key.LevelPoint = CLong(queue).get();
    CLong diamonds(queue), coins(queue);
    WeaponSaveData weapons;
    weapons.load(queue);
    CardSaveData cards;
    cards.load(queue);
    ItemDataUnit items;
    items.load(queue);
    MailSaveData mails;
    mails.load(queue);
    StageSaveData stages;
    stages.load(queue);
    key.HaveWeaponCount = weapons.getHaveWeaponCount();
    key.LastOpenAreaIndex = stages.getLastOpenAreaIndex();
    key.LastOpenStageIndex = stages.getLastOpenStageIndex();
    return key;
}

// A missing package has a key of zeros. With equal progress the higher save number wins, and a
// full tie goes to the second: numbers 7 and 7 give 2, as do two missing packages. The order of
// the arguments therefore decides who wins a tie.
int DataStoreHandler::prioritySaveData(const Package& first, const Package& second) {
    const auto keyOf = [](const Package& package) {
        CompairData key;
        if (!package)
            return key;
        if (auto queue = setUnpackage(*package))
            key = SaveDataToCompairData(*queue);
        key.SaveNumber = getSaveNumber(*package);
        return key;
    };
    const CompairData one = keyOf(first);
    const CompairData two = keyOf(second);
    Log::Print("buff1_savenumber = " + std::to_string(one.SaveNumber));
    Log::Print("buff2_savenumber = " + std::to_string(two.SaveNumber));
    if (const int ret = one.compare(two); ret != 0) {
        Log::Print("ret = " + std::to_string(ret));
        return ret;
    }
    return one.SaveNumber > two.SaveNumber ? 1 : 2;
}

// Returns the player id found in the best file's name, not the file name. On a tie the later file
// replaces the best so far.
std::optional<std::string> DataStoreHandler::getHighPriorityLocalFileName() {
    std::optional<std::string> bestName;
    Package best;
    const int count = SaveFile::getFileCount("kq_", ".sav");
    for (int i = 0; i < count; ++i) {
        const auto name = SaveFile::getFileNameByIndex(i, "kq_", ".sav");
        if (!name || name->size() < 6)
            continue;
        Package package = loadFile(*name);
        if (prioritySaveData(best, package) == 2) {
            best = std::move(package);
            bestName = name;
        }
    }
    if (!bestName)
        return std::nullopt;
    // "kq_" + id + "_1.sav" or "_2.sav": the id is what stands between.
    const std::string trimmed = bestName->substr(3, bestName->size() - 6);
    // The leading "kq_" and the final "sav" are gone, so "kq_abc_1.sav" has become "abc_1."; the
    // dot stays because the markers searched for here end in it.
    const std::string id = StaticTools::subNextStrig(StaticTools::subNextStrig(trimmed, "_1."), "_2.");
    if (!isSafePlayerId(id))
        return std::nullopt;
    return id;
}

void DataStoreHandler::saveLastLoginID(std::optional<std::string> id) {
    // The cached id is set before the file is written, so after a failed write it still holds for
    // this run.
    strLastLoginID = id.value_or(UNKNOWN_FILE);
    DataQueue queue(100);
    queue.Add(*strLastLoginID);
    if (!SaveFile::saveFile(LAST_ID_FILE, queue.GetData()))
        logWarning("the last player id could not be written to the data folder");
}

std::optional<std::string> DataStoreHandler::loadLastLoginID() {
    if (SaveFile::getFileSize(LAST_ID_FILE) <= 0)
        return std::nullopt;
    const auto bytes = SaveFile::loadFile(LAST_ID_FILE);
    if (!bytes)
        return std::nullopt;
    DataQueue queue(*bytes);
    auto id = queue.GetString();
    if (id && !isSafePlayerId(*id)) {
        logWarning("the last player id in the data folder cannot name a save file; it is not used");
        return std::nullopt;
    }
    return id;
}

std::optional<std::string> DataStoreHandler::getLastLoginID() {
    // An id that was found is read from disk once; while there is none, each call looks again.
    if (!strLastLoginID) {
        strLastLoginID = loadLastLoginID();
        Log::Print("strLastLoginID = " + strLastLoginID.value_or(""));
    }
    return strLastLoginID;
}

int DataStoreHandler::saveLocalProcess() {
    // The owner is sought in three steps: the signed-in id, the last login id, then the id of the
    // best local file, which is remembered. With none of them the record goes to UNKNOWN_FILE.
    std::optional<std::string> id = signedInId();
    if (id) {
        Log::Print("Saving while signed in");
    } else if (!(id = getLastLoginID())) {
        if ((id = getHighPriorityLocalFileName()))
            saveLastLoginID(id);
    }

    std::string fileName = UNKNOWN_FILE;
    if (id) {
        const std::string first = getFileName(*id, FILE_INDEX1);
        const std::string second = getFileName(*id, FILE_INDEX2);
        if (SaveFile::getFileSize(first) <= 0) {
            fileName = first;
        } else if (SaveFile::getFileSize(second) <= 0) {
            fileName = second;
        } else {
            // With both files in use, the one with the lower number is overwritten so that the
            // newer save survives: with 8 and 9 the first file is replaced. An unreadable file
            // counts as 0; a tie replaces the second.
            const auto numberOf = [](const std::string& name) {
                const auto package = loadFile(name);
                return package ? getSaveNumber(*package) : 0;
            };
            fileName = numberOf(first) < numberOf(second) ? first : second;
        }
    }

    const auto package = getGlobalData(fileName);
    if (!package || !saveFile(fileName, *package)) {
        logWarning("the game could not be saved to {}; the earlier save is kept", fileName);
        return SAVERESULT_FAIL1;
    }
    // Only now that its successor is safely written may the record kept before the player id go.
    if (fileName != UNKNOWN_FILE && SaveFile::getFileSize(UNKNOWN_FILE) > 0) {
        Log::Print("Deleting the record kept before the player id was known");
        SaveFile::deleteFile(UNKNOWN_FILE);
    }
    return SAVERESULT_SUCCESS;
}

void DataStoreHandler::save(DataSaveListener* listener) {
    mDataSaveListener = listener;
    const int result = saveLocalProcess();
    if (const auto name = getSnapshotFileName()) {
        // The cloud copy is packed anew and gets its own number: from a counter at 0 the local
        // save uses 1 and 2, the cloud copy 3. It is attempted even after a failed local save, and
        // the listener hears only the local result.
        if (auto package = getGlobalData(*name))
            dataSeams().cloud->write(*name, std::move(*package));
    }
    if (listener)
        listener->onSaveResult(result);
}

std::optional<std::vector<uint8_t>> DataStoreHandler::betterOfPair(const std::string& id) {
    Package first = loadFile(getFileName(id, FILE_INDEX1));
    Package second = loadFile(getFileName(id, FILE_INDEX2));
    if (!first && !second)
        return std::nullopt;
    return prioritySaveData(first, second) == 1 ? first : second;
}

int DataStoreHandler::loadAgainstUnknown(const Package& candidate) {
    Log::Print("Unknown and Data Compare");
    const Package unknown = loadFile(UNKNOWN_FILE);
    // The record kept without a player id must be strictly better to win; on a tie the candidate
    // is loaded.
    if (unknown && prioritySaveData(unknown, candidate) == 1) {
        Log::Print("unknown_priority = 1");
        setGlobalData(*unknown);
        return 1;
    }
    if (candidate) {
        setGlobalData(*candidate);
        return 1;
    }
    return 0;
}

int DataStoreHandler::selectSignOutSaveData() {
    std::optional<std::string> id = getLastLoginID();
    if (!id && (id = getHighPriorityLocalFileName()))
        saveLastLoginID(id);
    return loadAgainstUnknown(id ? betterOfPair(*id) : std::nullopt);
}

int DataStoreHandler::selectSignInSaveData(const std::vector<std::vector<uint8_t>>& copies) {
    Log::Print("selectSignInSaveData()");
    Log::Print("Cloud Compare");
    Package cloudBest;
    for (const auto& copy : copies) {
        Log::Print("len = " + std::to_string(copy.size()));
        if (!copy.empty() && prioritySaveData(cloudBest, copy) == 2)
            cloudBest = copy;
    }
    Log::Print("Local Compare");
    // The id is asked for again, as this may run after the cloud read has taken a while. Without
    // one, no local pair takes part.
    const auto id = signedInId();
    const Package local = id ? betterOfPair(*id) : std::nullopt;
    Log::Print("Cloud and local Compare");
    // Only a result of 1 lets the cloud win, so a tie goes to the local record.
    const bool cloudWins = cloudBest && prioritySaveData(cloudBest, local) == 1;
    Log::Print(cloudWins ? "priority = cloud_buff" : "priority = local_buff");
    return loadAgainstUnknown(cloudWins ? cloudBest : local);
}

void DataStoreHandler::load(DataLoadListener* listener) {
    mDataLoadListener = listener;
    // The listener is looked up when the result arrives, not captured, so after release() a late
    // cloud answer calls nobody.
    const auto report = [](int result) {
        if (mDataLoadListener)
            mDataLoadListener->onLoadResult(result);
    };
    if (const auto name = getSnapshotFileName()) {
        dataSeams().cloud->read(*name, [report](CloudSaves::Copies copies) { report(selectSignInSaveData(copies)); });
        return;
    }
    report(selectSignOutSaveData());
}

// Keeps the save number, so later saves go on counting; destory resets that too.
void DataStoreHandler::release() {
    mDataSaveListener = nullptr;
    mDataLoadListener = nullptr;
    strLastLoginID.reset();
}

void DataStoreHandler::destory() {
    release();
    lSaveNumber = 0;
}

bool DataStoreHandler::readData(std::span<const uint8_t> bytes) {
    if (bytes.empty())
        return false;
    setGlobalData(bytes);
    return true;
}

void DataStoreHandler::onSaveSnapshotResult(int result) {
    if (mDataSaveListener)
        mDataSaveListener->onSaveResult(result);
}

void LoginSaveFileHandler::saveSignInFile(int state) {
    std::vector<uint8_t> bytes(4);
    Tools::Data::IntToByteArray(bytes, state, 0);
    if (!SaveFile::saveFile(FILE_NAME, bytes))
        logWarning("the sign-in wish could not be written to the data folder");
}

// A missing file, one shorter than 4 bytes and a state of 0 or less all mean no.
bool LoginSaveFileHandler::isSignIn() {
    const auto bytes = SaveFile::loadFile(FILE_NAME);
    return bytes && bytes->size() >= 4 && Tools::Data::GetIntFromByteArray(*bytes, 0) > 0;
}

void LoginSaveFileHandler::deleteSignInFile() {
    SaveFile::deleteFile(FILE_NAME);
}

} // namespace vorthane
