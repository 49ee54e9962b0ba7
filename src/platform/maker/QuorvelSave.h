#pragma once

#include <optional>
#include <string>

#include "platform/maker/QuorvelSaveData.h"

namespace vorthane {

/// The maker's record file, cached from the first load on; every change rewrites the file at once.
class QuorvelSave {
public:
    static constexpr std::string_view FILE_NAME = "kqd_qorv.sav";

    static void loadFile();
    static void saveFile(int index, bool value);
    static void saveFile(int index, const std::string& value);
    static void saveFile(int index, int32_t value);
    static void addTitleShowCount();
    static bool IsEUCountry() { return mData && mData->isEUCountry; }
    static bool IsAgreeGEPR() { return mData && mData->isAgreeGDPR; }
    static bool IsAgreeTerms() { return mData && mData->isAgreeTerms; }
    static std::optional<std::string> getUUID() { return mData ? mData->strUUID : std::nullopt; }
    static int GetTitleShowCount() { return mData ? mData->iTitleShowCount : 0; }
    static void deleteSignInFile();
    /// Forgets the cached record, as a new process would.
    static void forget() { mData.reset(); }

private:
    static void write();
    static inline std::optional<QuorvelSaveData> mData;
};

} // namespace vorthane
