/*
 * Turns the record into bytes and back. The constructor reads the fields in the order in which
 * getData() adds them, so a change to one must be matched in the other.
 */
#include "platform/maker/QuorvelSaveData.h"

namespace vorthane {

QuorvelSaveData::QuorvelSaveData(std::optional<std::span<const uint8_t>> bytes) {
    if (!bytes)
        return;
    DataQueue record(*bytes);
    isEUCountry = record.GetBoolean();
    isAgreeGDPR = record.GetBoolean();
    strUUID = record.GetString();
    isAgreeTerms = record.GetBoolean();
    iTitleShowCount = record.GetInt();
}

DataQueue QuorvelSaveData::getData() const {
    // A missing id is still written, as empty text, to hold its place.
    const std::string id = strUUID.value_or("");
    DataQueue record(static_cast<int>(id.size()) + 12);
    record.Add(isEUCountry);
    record.Add(isAgreeGDPR);
    record.Add(id);
    record.Add(isAgreeTerms);
    record.Add(iTitleShowCount);
    return record;
}

} // namespace vorthane
