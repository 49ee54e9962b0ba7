/*
 * Joins the game to the game services in both directions. Static calls go out through one
 * connected services pointer, and answers return through callbacks held in statics or in the
 * request itself. A match begins in Multiplay_CreateQuickGame, which makes a new roster and a new
 * event queue; the services' thread fills that queue, and dispatch, run from onStep, drains it,
 * calls the game's listeners and updates the roster. The order is connect, then init, then a
 * match, because a match cannot be created while the component does not exist.
 */
#include "platform/social/SocialMgr.h"

#include <cstring>

#include <fmt/ranges.h>

#include "engine/core/Logging.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneManager.h"
#include "foundation/Log.h"
#include "platform/windows/AchievementWindowMgr.h"
#include "platform/windows/LeaderboardWindowMgr.h"
#include "ui/windows/ProgressManager.h"

namespace vorthane {

/// Hears the services' room events on their thread and queues them. It holds the queue, not the component, so
/// that a late event after the component is gone lands nowhere harmful.
class SocialMgr::Listener final : public services::RoomListener {
public:
    explicit Listener(std::shared_ptr<RoomEventQueue> queue) : mQueue(std::move(queue)) {}

    void onRoomConnected(bool success, const std::string& self,
                         const std::vector<services::RoomMember>& members) override {
        logInfo("[Multiplay] OnRoomConnected : {}", success ? "True" : "False");
        mQueue->pushRoomConnected(success, members, self);
    }
    void onLeftRoom() override {
        logInfo("[Multiplay] OnLeftRoom");
        mQueue->pushLeftRoom();
    }
    void onPeersDisconnected(const std::vector<std::string>& participants) override {
        logInfo("[Multiplay] OnPeersDisconnected : {}", fmt::join(participants, ", "));
        mQueue->pushPeers(RoomEventQueue::PEERS_DISCONNECTED, participants);
    }
    void onMessage(const std::string& sender, services::Delivery delivery, std::vector<uint8_t> data) override {
        logInfo("[Multiplay] OnRealTimeMessageReceived : {}, {}, {} bytes",
                delivery == services::Delivery::Reliable ? "True" : "False", sender, data.size());
        // The delivery kind goes to the log alone; the queued record holds just the sender and the
        // bytes.
        mQueue->pushMessage(sender, data);
    }

private:
    std::shared_ptr<RoomEventQueue> mQueue;
};

// The pointer is stored without ownership, so the services must outlive the calls made through it,
// while the settings are copied. A null pointer is allowed and means that the player stays signed
// out.
void SocialMgr::connect(services::GameServices* services, const services::ServiceSettings& settings) {
    sServices = services;
    sSettings = settings;
}

// May be called again: a live instance is kept and no second object is made. The object is kept
// across scene loads, so the roster, the listeners and the queue survive a change of scene in the
// middle of a match.
void SocialMgr::init() {
    if (!sInstance) {
        Object& object = createObject("SocialMgr");
        sInstance = object.addComponent<SocialMgr>().handleAs<SocialMgr>();
        SceneManager::instance().keepAcrossLoads(object);
    }
    if (!sServices)
        logWarning("SocialMgr: no game services are connected; the player stays signed out");
}

SocialMgr* SocialMgr::GetInstance() {
    return sInstance.get();
}

void SocialMgr::onCreate() {
    // A second component removes its whole object and returns before it gets a queue, which is why
    // the code that drains or counts events tests the queue for null.
    if (sInstance && sInstance.get() != this) {
        destroy(object());
        return;
    }
    sInstance = handleAs<SocialMgr>();
    mListenerQueue = std::make_shared<RoomEventQueue>();
}

void SocialMgr::onDestroy() {
    // The handle is compared through its destroyed form because this component is already on its
    // way out. A duplicate removed by onCreate does not match, so its end leaves the real instance
    // registered.
    if (sInstance.getDestroyed() == this)
        sInstance.reset();
}

bool SocialMgr::IsSignIn() {
    return sServices && sServices->isSignedIn();
}

// An empty callback is accepted. Without services the answer is false and arrives before this call
// returns, so callers must be ready for the callback to run at once.
void SocialMgr::SignIn(std::function<void(bool)> callback) {
    if (!sServices) {
        if (callback)
            callback(false);
        return;
    }
    sServices->signIn([callback = std::move(callback)](bool success) {
        if (callback)
            callback(success);
    });
}

std::string SocialMgr::getPlayerID() {
    return sServices ? sServices->playerId() : std::string();
}

// An unknown key gives an empty string rather than an error, and callers use that as the sign that
// the settings lack it.
std::string SocialMgr::achievementId(std::string_view key) {
    const auto found = sSettings.achievements.find(std::string(key));
    return found == sSettings.achievements.end() ? std::string() : found->second;
}

std::string SocialMgr::leaderboardId(std::string_view key) {
    const auto found = sSettings.leaderboards.find(std::string(key));
    return found == sSettings.leaderboards.end() ? std::string() : found->second;
}

namespace {

// Shared path of unlock and reveal, which differ just in the progress they pass, 100 or 0. A
// signed-out player is passed over silently and nothing is stored for later, while a key without
// an id is logged.
void reportAchievement(std::string_view key, int progress) {
    if (!SocialMgr::IsSignIn())
        return;
    const std::string id = SocialMgr::achievementId(key);
    if (id.empty()) {
        logWarning("SocialMgr: the settings give no id for the achievement {}", key);
        return;
    }
    SocialMgr::services()->reportAchievement(id, progress);
}

} // namespace

void SocialMgr::UnlockAchievement(std::string_view key) {
    reportAchievement(key, 100);
}

void SocialMgr::RevealAchievement(std::string_view key) {
    reportAchievement(key, 0);
}

void SocialMgr::ShowAchievementUI() {
    if (IsSignIn()) {
        AchievementWindowMgr::open();
        return;
    }
    // The progress bar goes up before the sign-in starts, because the answer that takes it down
    // may come within the call. It is removed on failure as well as on success.
    ProgressManager::makeProgressBar();
    SignIn([](bool success) {
        ProgressManager::destoryProgressBar();
        if (success)
            AchievementWindowMgr::open();
    });
}

// The callback reports the outcome of a submission that was really made. When the player is signed
// out or the board has no id, the method returns without calling it, so callers must not wait on
// it.
void SocialMgr::SendLeaderboardScore(std::string_view board, int64_t score, std::function<void(bool)> callback) {
    if (!IsSignIn())
        return;
    const std::string id = leaderboardId(board);
    if (id.empty()) {
        logWarning("SocialMgr: the settings give no id for the leaderboard {}", board);
        return;
    }
    sServices->submitScore(id, score, [callback = std::move(callback)](bool success) {
        if (callback)
            callback(success);
    });
}

void SocialMgr::ShowLeaderboardUI() {
    if (IsSignIn()) {
        LeaderboardWindowMgr::open({});
        return;
    }
    SignIn([](bool success) {
        if (success)
            LeaderboardWindowMgr::open({});
    });
}

void SocialMgr::ShowLeaderboardUI(std::string_view board) {
    if (!IsSignIn()) {
        SignIn([](bool success) {
            if (success)
                LeaderboardWindowMgr::open({});
        });
        return;
    }
    // Unlike score submission, this passes an empty id on when the settings do not name the board.
    LeaderboardWindowMgr::open(leaderboardId(board));
}

// There is one static callback slot, so a second load started before the first has answered takes
// over both answers. A score of 0 stands for no services, an unknown board, a failed load and a
// player without a score, as well as for a real 0.
void SocialMgr::LoadLeaderboard(std::string_view board, OnLoadLeaderboard callback) {
    mOnLoadLeaderboard = std::move(callback);
    const std::string id = leaderboardId(board);
    if (!sServices || id.empty()) {
        if (mOnLoadLeaderboard)
            mOnLoadLeaderboard(0);
        return;
    }
    sServices->loadLeaderboard(id, 0, [](std::optional<services::Leaderboard> loaded) {
        if (mOnLoadLeaderboard)
            mOnLoadLeaderboard(loaded && loaded->score ? *loaded->score : 0);
    });
}

void SocialMgr::LoadSnapshot(const std::string& fileName, LoadSnapshotCallback callback) {
    sLoadSnapshotCallback = std::move(callback);
    // The name is copied because the answer may come after the caller's string is gone; the result
    // is labelled from this copy. Name and callback are single slots, so loads should follow one
    // another and not overlap.
    sLoadSnapshotFileName = fileName;
    if (!sServices) {
        if (sLoadSnapshotCallback)
            sLoadSnapshotCallback(std::nullopt);
        return;
    }
    sServices->readSavedGame(fileName, [](services::SavedGameRead read) {
        if (!sLoadSnapshotCallback)
            return;
        // An empty file counts as no copy, so a caller that gets a value can rely on one entry
        // with at least one byte.
        if (read.status != services::SavedGameRead::Status::Found || read.data.empty()) {
            sLoadSnapshotCallback(std::nullopt);
            return;
        }
        sLoadSnapshotCallback(std::vector<SnapshotData>{{std::move(read.data), sLoadSnapshotFileName}});
    });
}

void SocialMgr::SaveSnapshot(const std::string& fileName, std::vector<uint8_t> data, SaveSnapshotCallback callback) {
    sSaveSnapshotCallback = std::move(callback);
    sSaveSnapshotData = std::move(data);
    // The services refuse saves until the cloud copy has been read, so that a fresh local state
    // cannot overwrite progress not yet seen. The warning is kept for that case; with no services
    // at all the callback just gets false.
    if (!sServices || !sServices->maySaveGames()) {
        if (sServices)
            logWarning("SocialMgr: the cloud copy is not written before it has been read");
        if (sSaveSnapshotCallback)
            sSaveSnapshotCallback(false);
        return;
    }
    sServices->writeSavedGame(fileName, sSaveSnapshotData, services::SaveResolution::MostRecent, [](bool success) {
        if (sSaveSnapshotCallback)
            sSaveSnapshotCallback(success);
    });
}

// The room.

void SocialMgr::Multiplay_CreateQuickGame(uint32_t minOpponents, uint32_t maxOpponents,
                                          OnMultiplayRoomConnected roomConnected, OnMultiplayLeftRoom leftRoom,
                                          OnMultiplayRoomReady roomReady, OnMultiplayPeersConnected peersConnected,
                                          OnMultiplayPeersDisconnected peersDisconnected,
                                          OnMultiplayMessageReceived messageReceived) {
    SocialMgr* self = GetInstance();
    if (!self)
        return;
    // This is the one place that lifts the disconnected mark set by onPause, so a match
    // interrupted by a pause stays disconnected until another is created.
    self->mMultiplayDisconnected = false;
    if (self->mMultiplayManager)
        self->mMultiplayManager->Clear();
    self->mMinOpponentCount = static_cast<int32_t>(minOpponents);
    self->mMaxOpponentCount = static_cast<int32_t>(maxOpponents);
    // The old roster is destroyed here, so MultiplayPlayer pointers taken from it must not be kept
    // across this call.
    self->mMultiplayManager = std::make_unique<MultiplayManager>();
    // Until the new room names its members, Multiplay_GetMyPlayer returns null instead of looking
    // for the id of the previous room.
    self->mMyParticipantId.reset();
    // A fresh queue, so that a late event of the room left behind cannot reach the new one.
    self->mListenerQueue = std::make_shared<RoomEventQueue>();
    // Listeners, limits, roster and queue are all in place before the match is requested, since
    // events may arrive from the other thread as soon as it is.
    Multiplay_SetListener(std::move(roomConnected), std::move(leftRoom), std::move(roomReady),
                          std::move(peersConnected), std::move(peersDisconnected), std::move(messageReceived));
    // Without services a failed connection is queued instead of reported here, so the game hears
    // of it from dispatch, the same way as a real failure.
    if (sServices)
        sServices->quickMatch(minOpponents, maxOpponents, 0, std::make_shared<Listener>(self->mListenerQueue));
    else
        self->OnRoomConnected(false);
}

void SocialMgr::Multiplay_SetListener(OnMultiplayRoomConnected roomConnected, OnMultiplayLeftRoom leftRoom,
                                      OnMultiplayRoomReady roomReady, OnMultiplayPeersConnected peersConnected,
                                      OnMultiplayPeersDisconnected peersDisconnected,
                                      OnMultiplayMessageReceived messageReceived) {
    SocialMgr* self = GetInstance();
    if (!self)
        return;
    self->mOnMultiplayRoomConnected = std::move(roomConnected);
    self->mOnMultiplayLeftRoom = std::move(leftRoom);
    self->mOnMultiplayRoomReady = std::move(roomReady);
    self->mOnMultiplayPeersConnected = std::move(peersConnected);
    self->mOnMultiplayPeersDisconnected = std::move(peersDisconnected);
    self->mOnMultiplayMessageReceived = std::move(messageReceived);
}

// Events go on being queued and the roster goes on being updated; just the game's callbacks fall
// silent.
void SocialMgr::Multiplay_ClearListener() {
    Multiplay_SetListener({}, {}, {}, {}, {}, {});
}

SocialMgr::OnMultiplayMessageReceived SocialMgr::Multiplay_GetMessageReceivedListener() {
    SocialMgr* self = GetInstance();
    return self ? self->mOnMultiplayMessageReceived : OnMultiplayMessageReceived();
}

// Stops the draining of room events, not the room. Records pile up in the bounded queue until
// Resume, so a long pause can cost messages and peers. This flag is separate from the application
// pause that onPause handles.
void SocialMgr::Pause() {
    if (SocialMgr* self = GetInstance())
        self->mPause = true;
}

void SocialMgr::Resume() {
    if (SocialMgr* self = GetInstance())
        self->mPause = false;
}

// A missing component counts as disconnected, so callers need no separate test for it.
bool SocialMgr::Multiplay_IsDisconnected() {
    SocialMgr* self = GetInstance();
    return !self || self->mMultiplayDisconnected;
}

MultiplayManager* SocialMgr::GetMultiplayManager() {
    SocialMgr* self = GetInstance();
    return self ? self->mMultiplayManager.get() : nullptr;
}

MultiplayPlayer* SocialMgr::Multiplay_GetPlayer(std::string_view participantId) {
    MultiplayManager* roster = GetMultiplayManager();
    return roster ? roster->GetMultiplayPlayer(participantId) : nullptr;
}

// Null until a room has connected or Multiplay_AddMyParticipant has run, and also when the own id
// is no longer in the roster.
MultiplayPlayer* SocialMgr::Multiplay_GetMyPlayer() {
    SocialMgr* self = GetInstance();
    if (!self || !self->mMyParticipantId)
        return nullptr;
    return Multiplay_GetPlayer(*self->mMyParticipantId);
}

// Puts the local player into the roster under a fixed id without any room, creating the roster if
// needed, so that Multiplay_GetMyPlayer works outside a match too.
void SocialMgr::Multiplay_AddMyParticipant() {
    SocialMgr* self = GetInstance();
    if (!self)
        return;
    if (!self->mMultiplayManager)
        self->mMultiplayManager = std::make_unique<MultiplayManager>();
    self->mMyParticipantId = "MyParticipantId";
    self->mMultiplayManager->AddMultiplayPlayer(*self->mMyParticipantId);
    if (MultiplayPlayer* me = self->mMultiplayManager->GetMultiplayPlayer(*self->mMyParticipantId))
        me->SetName(sServices ? sServices->playerName() : std::string());
}

// Builds total length, send counter and payload, in that order: two 4-byte integers in the
// machine's own byte order, then the data from byte 8. The length includes the header. A negative
// len becomes 0 and a len beyond the data is cut: 3 bytes with a len of 10 give a payload of 3.
// The offset is ignored, so the payload starts at the beginning of the data.
std::vector<uint8_t> SocialMgr::MakePacket(std::span<const uint8_t> data, int /*offset*/, int len) {
    const size_t count = std::min(static_cast<size_t>(std::max(len, 0)), data.size());
    const SocialMgr* self = GetInstance();
    const int32_t total = static_cast<int32_t>(count) + MultiplayPlayer::HEADER_SIZE;
    const int32_t counter = self ? self->mSendPacketCount : 0;
    std::vector<uint8_t> packet(static_cast<size_t>(total));
    std::memcpy(packet.data(), &total, 4);
    std::memcpy(packet.data() + 4, &counter, 4);
    // Skipped for an empty payload, where the data pointer may be null and must not reach memcpy.
    if (count > 0)
        std::memcpy(packet.data() + 8, data.data(), count);
    return packet;
}

namespace {

/// Frames the first `len` bytes and hands them to `send` once a way the type asks for, when the game services are
/// there; false, with nothing sent, for a packet longer than any peer reads.
bool sendFramed(SocialMgr::SENDTYPE type, std::span<const uint8_t> data, int len,
                const std::function<void(services::Delivery, std::span<const uint8_t>)>& send) {
    // The sum is made in 64 bits because a len near the largest int would overflow once the header
    // is added. It tests the len asked for, before MakePacket cuts it to the data.
    if (static_cast<int64_t>(std::max(len, 0)) + MultiplayPlayer::HEADER_SIZE > MultiplayPlayer::MAX_PACKET_SIZE) {
        logError("SocialMgr: a packet of {} bytes is longer than any peer reads", len);
        return false;
    }
    const std::vector<uint8_t> packet = SocialMgr::MakePacket(data, 0, len);
    // Missing services still count as success, so the send counter moves on just as it does when
    // the packet goes out.
    if (!SocialMgr::services())
        return true;
    // BOTH sends the same bytes twice, unreliable first, so the two copies carry the same counter.
    if (type == SocialMgr::UNRELIABLE || type == SocialMgr::BOTH)
        send(services::Delivery::Unreliable, packet);
    if (type == SocialMgr::RELIABLE || type == SocialMgr::BOTH)
        send(services::Delivery::Reliable, packet);
    return true;
}

} // namespace

void SocialMgr::Multiplay_SendPacketToAll(SENDTYPE type, std::span<const uint8_t> data, int /*offset*/, int len) {
    SocialMgr* self = GetInstance();
    // The counter rises after the sending, once for each accepted packet and not for each
    // delivery: a BOTH packet built with counter 7 goes out twice as 7, and the next one gets 8. A
    // refused packet uses up no number.
    if (self && sendFramed(type, data, len, [](services::Delivery delivery, std::span<const uint8_t> bytes) {
            sServices->sendToAll(delivery, bytes);
        }))
        ++self->mSendPacketCount;
}

void SocialMgr::Multiplay_SendPacket(SENDTYPE type, const std::string& participantId, std::span<const uint8_t> data,
                                     int /*offset*/, int len) {
    SocialMgr* self = GetInstance();
    if (self && sendFramed(type, data, len, [&](services::Delivery delivery, std::span<const uint8_t> bytes) {
            sServices->sendTo(participantId, delivery, bytes);
        }))
        ++self->mSendPacketCount;
}

void SocialMgr::Multiplay_LeaveRoom() {
    if (sServices)
        sServices->leaveRoom();
}

// Queueing, from the services' thread.

void SocialMgr::OnRoomConnected(bool success, std::vector<services::RoomMember> members, std::string self) {
    logInfo("[Multiplay] OnRoomConnected : {}", success ? "True" : "False");
    mListenerQueue->pushRoomConnected(success, std::move(members), std::move(self));
}

void SocialMgr::OnLeftRoom() {
    logInfo("[Multiplay] OnLeftRoom");
    mListenerQueue->pushLeftRoom();
}

void SocialMgr::OnPeersConnected(const std::vector<std::string>& participants) {
    logInfo("[Multiplay] OnPeersConnected : {}", fmt::join(participants, ", "));
    // Listener has no handler for joining peers, so records of this kind enter the queue here.
    mListenerQueue->pushPeers(RoomEventQueue::PEERS_CONNECTED, participants);
}

void SocialMgr::OnPeersDisconnected(const std::vector<std::string>& participants) {
    logInfo("[Multiplay] OnPeersDisconnected : {}", fmt::join(participants, ", "));
    mListenerQueue->pushPeers(RoomEventQueue::PEERS_DISCONNECTED, participants);
}

void SocialMgr::OnRealTimeMessageReceived(bool isReliable, const std::string& sender, std::span<const uint8_t> data) {
    logInfo("[Multiplay] OnRealTimeMessageReceived : {}, {}, {} bytes", isReliable ? "True" : "False", sender,
            data.size());
    mListenerQueue->pushMessage(sender, data);
}

// Dispatch, on the main thread.

void SocialMgr::onStep() {
    dispatch();
}

// An application pause marks the match as disconnected, and coming back does not undo it.
void SocialMgr::onPause(bool paused) {
    if (paused)
        mMultiplayDisconnected = true;
}

void SocialMgr::dispatch() {
    if (!mListenerQueue)
        return;
    // The queue may be replaced by a listener that starts a new match; keep the one being drained alive.
    const std::shared_ptr<RoomEventQueue> queue = mListenerQueue;
    // Both conditions are tested again before each record, because a listener may call Pause or
    // start a new match in the middle of the drain. After a pause the rest waits for Resume; after
    // a new match the rest of the old queue is given up.
    while (!mPause && queue == mListenerQueue) {
        std::optional<DataQueue> record = queue->take();
        if (!record)
            return;
        // Reads a count and then that many strings. The test on the remaining data stops a count
        // larger than the record, and an id that cannot be read is left out.
        auto readIds = [&] {
            std::vector<std::string> ids;
            const int32_t count = record->GetInt();
            for (int32_t i = 0; i < count && record->GetDataSize() > 0; ++i)
                if (std::optional<std::string> id = record->GetString())
                    ids.push_back(std::move(*id));
            return ids;
        };
        const int32_t kind = record->GetInt();
        switch (kind) {
        case RoomEventQueue::ROOM_CONNECTED: {
            const bool success = record->GetBoolean();
            // The listener is copied before the call, here and below, because it may set or clear
            // the listeners itself, which would otherwise destroy the function while it runs.
            if (auto listener = mOnMultiplayRoomConnected)
                listener(success);
            // Runs after a failed connection too; an empty member list then leaves the roster as
            // it is.
            rebuildRoster();
            break;
        }
        case RoomEventQueue::LEFT_ROOM:
            if (auto listener = mOnMultiplayLeftRoom)
                listener();
            break;
        case RoomEventQueue::PEERS_CONNECTED:
        case RoomEventQueue::PEERS_DISCONNECTED: {
            const bool joined = kind == RoomEventQueue::PEERS_CONNECTED;
            const std::vector<std::string> ids = readIds();
            // The listener runs before the roster changes, so it can still look up a player who is
            // leaving but does not yet find one who is joining.
            if (auto listener = joined ? mOnMultiplayPeersConnected : mOnMultiplayPeersDisconnected)
                listener(ids);
            if (mMultiplayManager) {
                for (const std::string& id : ids) {
                    if (joined)
                        mMultiplayManager->AddMultiplayPlayer(id);
                    else
                        mMultiplayManager->RemoveMultiplayPlayer(id);
                }
                applyRoomReady();
            }
            break;
        }
        case RoomEventQueue::REALTIME_MESSAGE_RECEIVED: {
            const std::string sender = record->GetString().value_or("");
            const std::optional<std::vector<uint8_t>> data = record->GetByteArray();
            MultiplayPlayer* player = mMultiplayManager ? mMultiplayManager->GetMultiplayPlayer(sender) : nullptr;
            // The bytes go into the player's stream before the listener is called, so the listener
            // can read the packets from the player it is given. A sender outside the roster still
            // reaches the listener, with a null player.
            if (player && data)
                player->AddPacketData(std::span<const uint8_t>(*data));
            if (auto listener = mOnMultiplayMessageReceived)
                listener(sender, player);
            // The listener may have replaced the roster; look the sender up again.
            player = mMultiplayManager ? mMultiplayManager->GetMultiplayPlayer(sender) : nullptr;
            if (player && player->isBroken())
                dropBrokenPeer(*player);
            break;
        }
        default:
            // An unknown kind ends the drain for this step; the record is already taken, so the
            // next step goes on with the one after it.
            return;
        }
    }
}

void SocialMgr::dropBrokenPeer(MultiplayPlayer& player) {
    // The id is copied first because removal destroys the player that the reference points to;
    // after that, only the copy may be used. Unlike an ordinary disconnection, the listener here
    // runs when the player is already gone from the roster.
    const std::vector<std::string> ids{player.GetParticipantId()};
    logWarning("[Multiplay] {} sent a stream that no peer of ours sends; it counts as disconnected", ids.front());
    mMultiplayManager->RemoveMultiplayPlayer(ids.front());
    if (auto listener = mOnMultiplayPeersDisconnected)
        listener(ids);
    applyRoomReady();
}

void SocialMgr::rebuildRoster() {
    if (!mMultiplayManager)
        return;
    auto [members, self] = mListenerQueue->connectedMembers();
    // The roster is replaced as a whole only when the room gave members, so an empty list does not
    // wipe players added by other events.
    if (!members.empty()) {
        mMultiplayManager->Clear();
        const std::string me = getPlayerID();
        for (const services::RoomMember& member : members) {
            if (member.participant.empty())
                continue;
            mMultiplayManager->AddMultiplayPlayer(member.participant);
            if (MultiplayPlayer* entry = mMultiplayManager->GetMultiplayPlayer(member.participant))
                entry->SetPlayerId(member.player);
            // The own entry is known by its participant id or, failing that, by the account's
            // player id. The test for an empty account id matters: without it a signed-out player
            // would match any member whose player id is empty.
            if (member.participant == self || (!me.empty() && member.player == me)) {
                mMyParticipantId = member.participant;
                if (MultiplayPlayer* entry = mMultiplayManager->GetMultiplayPlayer(member.participant))
                    entry->SetName(sServices ? sServices->playerName() : std::string());
            }
        }
    }
    applyRoomReady();
}

void SocialMgr::applyRoomReady() {
    if (!mMultiplayManager)
        return;
    // The count includes this player while the limits count opponents, hence the 1 on both sides:
    // with 1 to 3 opponents the room is ready at 2, 3 or 4 players. This is tested after each
    // roster event, so the listener can be called several times for one room.
    const int count = mMultiplayManager->GetPlayerCount();
    if (mMinOpponentCount + 1 <= count && count <= mMaxOpponentCount + 1)
        if (auto listener = mOnMultiplayRoomReady)
            listener(mMultiplayManager->GetMultiplayPlayers());
}

} // namespace vorthane
