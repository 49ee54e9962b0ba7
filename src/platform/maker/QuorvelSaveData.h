#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "foundation/DataQueue.h"

namespace vorthane {

/// The maker's small record: consent flags, the device id and the count of title pages shown.
class QuorvelSaveData {
public:
    enum INDEX { IS_EU_COUNTRY = 0, AGREE_GDPR = 1, UUID = 2, AGREE_TERMS = 3, TITLE_SHOW_COUNT = 4 };

    /// Defaults for none.
    explicit QuorvelSaveData(std::optional<std::span<const uint8_t>> bytes = std::nullopt);
    /// The record, exactly its size.
    DataQueue getData() const;

    bool isEUCountry = false;
    bool isAgreeGDPR = false;
    std::optional<std::string> strUUID;
    bool isAgreeTerms = false;
    int32_t iTitleShowCount = 0;
};

} // namespace vorthane
