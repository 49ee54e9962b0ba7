/*
 * Carries room events between threads as serialized records, which the reader takes in the order
 * they were queued. The push methods build a record, beginning with its type, and append it under
 * the mutex. Both the queue and the messages in it are bounded, and a sender whose message does
 * not fit is cut off rather than left with a gap.
 */
#include "platform/social/RoomEventQueue.h"

namespace vorthane {
namespace {

// The 8 bytes hold the record type and the number of ids, an int32 each.
int peersCapacity(const std::vector<std::string>& participants) {
    int size = 8;
    for (const std::string& id : participants)
        size += static_cast<int>(id.size()) + 5;
    return size;
}

} // namespace

void RoomEventQueue::pushRoomConnected(bool success, std::vector<services::RoomMember> members, std::string self) {
    DataQueue record(5);
    record.Add(int32_t{ROOM_CONNECTED});
    record.Add(success);
    // Members and record change under one lock, so whoever takes the record finds its members
    // already in place. They are stored even when the queue is full.
    const std::lock_guard lock(mMutex);
    mMembers = std::move(members);
    mSelf = std::move(self);
    if (mRecords.size() < MAX_RECORDS)
        mRecords.push_back(std::move(record));
}

void RoomEventQueue::pushLeftRoom() {
    DataQueue record(4);
    record.Add(int32_t{LEFT_ROOM});
    push(std::move(record), true);
}

void RoomEventQueue::pushPeers(MULTIPLAY_LISTENER type, const std::vector<std::string>& participants) {
    DataQueue record(peersCapacity(participants));
    record.Add(int32_t{type});
    record.Add(static_cast<int32_t>(participants.size()));
    for (const std::string& id : participants)
        record.Add(id);
    push(std::move(record), true);
}

void RoomEventQueue::pushMessage(const std::string& sender, std::span<const uint8_t> data) {
    if (data.empty())
        return;
    DataQueue record(13 + static_cast<int>(sender.size()) + static_cast<int>(data.size()));
    record.Add(int32_t{REALTIME_MESSAGE_RECEIVED});
    record.Add(sender);
    record.Add(data);
    const std::lock_guard lock(mMutex);
    // Once one message is lost, later ones would follow a gap, so everything from this sender is
    // ignored until clear.
    if (mDropped.contains(sender))
        return;
    if (mMessages < MAX_MESSAGES && mRecords.size() < MAX_RECORDS) {
        mRecords.push_back(std::move(record));
        ++mMessages;
        return;
    }
    mDropped.insert(sender);
    // The reader learns of the loss as an ordinary disconnect of one peer, queued behind the
    // messages that sender still has waiting.
    const std::vector<std::string> gone{sender};
    DataQueue notice(peersCapacity(gone));
    notice.Add(int32_t{PEERS_DISCONNECTED});
    notice.Add(int32_t{1});
    notice.Add(sender);
    if (mRecords.size() < MAX_RECORDS)
        mRecords.push_back(std::move(notice));
}

void RoomEventQueue::push(DataQueue record, bool control) {
    const std::lock_guard lock(mMutex);
    if (mRecords.size() >= (control ? MAX_RECORDS : MAX_MESSAGES))
        return;
    mRecords.push_back(std::move(record));
}

std::optional<DataQueue> RoomEventQueue::take() {
    const std::lock_guard lock(mMutex);
    if (mRecords.empty())
        return std::nullopt;
    DataQueue record = std::move(mRecords.front());
    mRecords.pop_front();
    record.InitGetPos();
    // Only message records were counted on the way in, so only they give their place back.
    if (record.GetBufferSize() > 0 && record.GetBuffer()[0] == REALTIME_MESSAGE_RECEIVED && mMessages > 0)
        --mMessages;
    return record;
}

size_t RoomEventQueue::size() const {
    const std::lock_guard lock(mMutex);
    return mRecords.size();
}

// Senders cut off earlier are heard again afterwards; the stored members and own id stay.
void RoomEventQueue::clear() {
    const std::lock_guard lock(mMutex);
    mRecords.clear();
    mMessages = 0;
    mDropped.clear();
}

std::pair<std::vector<services::RoomMember>, std::string> RoomEventQueue::connectedMembers() const {
    const std::lock_guard lock(mMutex);
    return {mMembers, mSelf};
}

} // namespace vorthane
