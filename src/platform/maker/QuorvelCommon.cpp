/*
 * Works out which country rules apply to the player and keeps the results in static fields.
 * GetGDPRCountryCode() has to run before checkGDPRCountry(), which otherwise finds the default
 * "none" and returns false. Agreements live in QuorvelSave, whose getters answer false until its
 * record is loaded.
 */
#include "platform/maker/QuorvelCommon.h"

#include <algorithm>

#include "engine/core/Environment.h"
#include "foundation/SaveFile.h"
#include "platform/device/PlatformToolsManager.h"
#include "platform/maker/QuorvelSave.h"

namespace vorthane {
namespace {

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    // Passing both ends makes texts of different length unequal: "DE" matches "de", "deu" does
    // not.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

void QuorvelCommon::GetGDPRCountryCode() {
    gdprCountryCode = PlatformToolsManager::GetGDPRCountryCode();
    // Only the user's code turns an empty answer into "none"; gdprCountryCode stays empty, which
    // is why checkGDPRCountry() tests for both.
    userCountryCode = gdprCountryCode.empty() || gdprCountryCode == "none" ? "none" : gdprCountryCode;
}

bool QuorvelCommon::GetTermsAgree() {
    if (environment().locale.rfind("ko", 0) == 0) {
        isTermsAgree = QuorvelSave::IsAgreeTerms();
    } else {
        isTermsAgree = true;
        QuorvelSave::saveFile(QuorvelSaveData::AGREE_TERMS, true);
    }
    return isTermsAgree;
}

bool QuorvelCommon::needsConsent(std::string_view countryCode) {
    return std::any_of(gdprCountryCodes.begin(), gdprCountryCodes.end(),
                       [&](std::string_view code) { return equalIgnoringCase(code, countryCode); });
}

bool QuorvelCommon::checkGDPRCountry() {
    if (gdprCountryCode == "none" || gdprCountryCode == "UN" || gdprCountryCode.empty())
        return false;
    if (!needsConsent(gdprCountryCode))
        return false;
    // This save also loads the record if none is cached, so the agreement read below is the stored
    // one. True means the player still has to be asked.
    QuorvelSave::saveFile(QuorvelSaveData::IS_EU_COUNTRY, true);
    isGDPRCountry = true;
    return !QuorvelSave::IsAgreeGEPR();
}

std::filesystem::path QuorvelCommon::PatchFileFullPathFromDisk() {
    return SaveFile::folder() / "attachments";
}

std::filesystem::path QuorvelCommon::PrePatchFileFullPathFromDisk() {
    return SaveFile::folder() / "preattachments";
}

} // namespace vorthane
