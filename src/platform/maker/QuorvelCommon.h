#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace vorthane {

/// The maker's country codes and terms rule, taken once at start-up.
class QuorvelCommon {
public:
    static inline std::string userCountryCode = "none";
    static inline std::string gdprCountryCode = "none";
    static inline bool isGDPRCountry = false;
    static inline bool isFirstShowMoreGame = false;
    static inline bool isTermsAgree = false;
    static constexpr std::array<std::string_view, 31> gdprCountryCodes{
        "gr", "nl", "dk", "de", "lv", "ro", "lu", "lt", "mt", "be", "bg", "se", "es", "sk", "si", "ie",
        "ee", "gb", "at", "it", "cz", "hr", "cy", "pt", "pl", "fr", "fi", "hu", "is", "li", "no"};

    static void GetCountryCode() { userCountryCode = "kr"; }
    static void GetGDPRCountryCode();
    /// Players whose system language is Korean agree to the terms in their window; others have agreed.
    static bool GetTermsAgree();
    static bool checkGDPRCountry();
    /// Whether a country's players must be asked for ad consent.
    static bool needsConsent(std::string_view countryCode);
    /// The cross-promotion pictures' folder.
    static std::filesystem::path PatchFileFullPathFromDisk();
    static std::filesystem::path PrePatchFileFullPathFromDisk();
};

} // namespace vorthane
