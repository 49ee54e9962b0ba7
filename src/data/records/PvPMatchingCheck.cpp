/*
 * Keeps a ten-slot table of recent opponents and decides from it who may be met again.
 * checkMatching answers the question and addMatching records the match; both look the id up first
 * and, for an unknown id with the table full, clear the slot with the earliest time. The caller
 * supplies the time, in milliseconds and from the same clock for both calls. Free slots are saved
 * too, as entries without an id.
 */
#include "data/records/PvPMatchingCheck.h"

#include <algorithm>

namespace vorthane {

int PvPMatchingCheck::searchMatchingID(std::string_view id) const {
    // An empty optional equals no text, so a free slot is not found even when the id is empty.
    for (int i = 0; i < MAX_LEN; ++i)
        if (mSlots[static_cast<size_t>(i)].strMatchingID == id)
            return i;
    return -1;
}

int PvPMatchingCheck::getEmptyIndex() const {
    for (int i = 0; i < MAX_LEN; ++i)
        if (!mSlots[static_cast<size_t>(i)].strMatchingID)
            return i;
    return -1;
}

void PvPMatchingCheck::deleteOldMatchingData() {
    // A default slot has time 0 and would win here, so callers check isFull first. Among equal
    // times the lowest index goes.
    const auto oldest = std::min_element(
        mSlots.begin(), mSlots.end(), [](const Slot& a, const Slot& b) { return a.lMatchingTime < b.lMatchingTime; });
    *oldest = Slot();
}

bool PvPMatchingCheck::checkMatching(std::string_view id, int64_t now) {
    if (const int found = searchMatchingID(id); found >= 0) {
        const Slot& slot = mSlots[static_cast<size_t>(found)];
        // The limit itself is still refused: an opponent recorded at 1000000 is turned down up to
        // 2800000 and accepted from 2800001.
        return slot.iMatchingCount < MATCHING_COUNT || slot.lMatchingTime + UNDER_LIMIT < now;
    }
    if (isFull())
        deleteOldMatchingData();
    return getEmptyIndex() >= 0;
}

bool PvPMatchingCheck::addMatching(std::string_view id, int64_t now) {
    int index = searchMatchingID(id);
    if (index >= 0) {
        Slot& slot = mSlots[static_cast<size_t>(index)];
        const bool passed = slot.lMatchingTime + OVER_LIMIT < now;
        if (slot.iMatchingCount > 0 && !passed)
            return false;
        // Starting again from 0 lets the increment below leave the count at 1 instead of growing
        // with each rematch.
        if (slot.iMatchingCount > 0 || passed)
            slot.iMatchingCount = 0;
    } else {
        if (isFull())
            deleteOldMatchingData();
        index = getEmptyIndex();
        if (index < 0)
            return false;
    }
    Slot& slot = mSlots[static_cast<size_t>(index)];
    slot.strMatchingID = std::string(id);
    slot.lMatchingTime = now;
    slot.iMatchingCount += 1;
    return true;
}

int PvPMatchingCheck::getSaveSize() {
    mSaveHandler.setHeaderSize();
    mSaveHandler.add(4);
    // The 12 bytes are the 8-byte time and the 4-byte count that follow the id in save.
    for (const Slot& slot : mSlots)
        mSaveHandler.add(SaveDataHandler::textSize(slot.strMatchingID) + 12);
    return mSaveHandler.getSaveSize();
}

void PvPMatchingCheck::save(DataQueue& stream) {
    mSaveHandler.saveHeader(stream, getSaveSize(), VERSION);
    stream.Add(int32_t{MAX_LEN});
    for (const Slot& slot : mSlots) {
        SaveDataHandler::save(stream, slot.strMatchingID);
        stream.Add(slot.lMatchingTime);
        stream.Add(slot.iMatchingCount);
    }
}

void PvPMatchingCheck::load(DataQueue& stream) {
    if (mSaveHandler.loadHeader(stream) <= 0)
        return;
    // A block of another slot count, which is never written, is cut or padded to the ten slots.
    const int count = SaveDataHandler::boundedCount(stream, 17);
    for (int i = 0; i < count; ++i) {
        Slot slot;
        slot.strMatchingID = stream.GetString();
        // Without the reset a free slot would come back as taken, and getEmptyIndex would pass
        // over it.
        if (slot.strMatchingID && slot.strMatchingID->empty())
            slot.strMatchingID.reset();
        slot.lMatchingTime = stream.GetLong();
        slot.iMatchingCount = stream.GetInt();
        // Entries past the tenth are read to move the stream on, then dropped.
        if (i < MAX_LEN)
            mSlots[static_cast<size_t>(i)] = slot;
    }
}

} // namespace vorthane
