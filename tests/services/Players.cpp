/*
 * Implements the test players and their recording listener. The listener appends room events under
 * a mutex as they arrive, and the tests read copies of them from their own thread. A player's
 * calls start an operation on the game services, poll until its callback has filled a local
 * result, and return that result as a plain value.
 */
#include "services/Players.h"

namespace vorthane::testing {

using Kind = RecordingListener::Event::Kind;

void RecordingListener::onRoomConnected(bool success, const std::string& self,
                                        const std::vector<services::RoomMember>& members) {
    std::lock_guard lock(mMutex);
    mEvents.push_back({success ? Kind::Connected : Kind::Failed});
    // A failed connection leaves the id and members of an earlier room in place, so look at the
    // events before using them.
    if (success) {
        mSelf = self;
        mMembers = members;
    }
}

void RecordingListener::onLeftRoom() {
    std::lock_guard lock(mMutex);
    mEvents.push_back({Kind::Left});
}

void RecordingListener::onPeersDisconnected(const std::vector<std::string>& participants) {
    std::lock_guard lock(mMutex);
    // The fields go by position: kind, sender, delivery, data, participants. Only the kind and the
    // participants mean something here.
    mEvents.push_back({Kind::PeersGone, {}, {}, {}, participants});
}

void RecordingListener::onMessage(const std::string& sender, services::Delivery delivery, std::vector<uint8_t> data) {
    std::lock_guard lock(mMutex);
    mEvents.push_back({Kind::Message, sender, delivery, std::move(data)});
}

// Returns a copy made under the lock, so a caller can walk through it while new events arrive.
std::vector<RecordingListener::Event> RecordingListener::events() const {
    std::lock_guard lock(mMutex);
    return mEvents;
}

size_t RecordingListener::count(Event::Kind kind) const {
    std::lock_guard lock(mMutex);
    return static_cast<size_t>(
        std::count_if(mEvents.begin(), mEvents.end(), [&](const Event& event) { return event.kind == kind; }));
}

std::string RecordingListener::self() const {
    std::lock_guard lock(mMutex);
    return mSelf;
}

std::vector<services::RoomMember> RecordingListener::members() const {
    std::lock_guard lock(mMutex);
    return mMembers;
}

namespace {
services::HostGameServices::Options optionsFor(const std::string& hostAddress, const std::string& name,
                                               const ScratchDir& dir, const std::string& certificateAuthority) {
    services::HostGameServices::Options options;
    options.certificateAuthority = certificateAuthority;
    options.hostAddress = hostAddress;
    options.playerName = name;
    options.dataDir = dir.path();
    // Well under the 15 seconds pollPlayers waits by default, so a dead host can be reported as a
    // failure before the test stops waiting.
    options.timeout = std::chrono::milliseconds(3000);
    return options;
}
} // namespace

// The data folder and the HTTP client are declared before the services in Player. They are
// therefore built before the services use them and destroyed after; moving the members around
// would break this.
Player::Player(const std::string& hostAddress, const std::string& name, const std::string& certificateAuthority)
    : services(optionsFor(hostAddress, name, dir, certificateAuthority), http) {}

bool Player::signIn() {
    std::optional<bool> result;
    services.signIn([&](bool success) { result = success; });
    pollPlayers({this}, [&] { return result.has_value(); });
    return result.value_or(false);
}

services::SavedGameRead Player::read(const std::string& name) {
    std::optional<services::SavedGameRead> result;
    services.readSavedGame(name, [&](services::SavedGameRead read) { result = std::move(read); });
    pollPlayers({this}, [&] { return result.has_value(); });
    // A wait that runs out gives a default read, so a test should check the status before the
    // data.
    return result.value_or(services::SavedGameRead{});
}

bool Player::write(const std::string& name, const std::string& bytes) {
    std::optional<bool> result;
    services.writeSavedGame(name, std::vector<uint8_t>(bytes.begin(), bytes.end()),
                            services::SaveResolution::MostRecent, [&](bool success) { result = success; });
    pollPlayers({this}, [&] { return result.has_value(); });
    return result.value_or(false);
}

bool pollPlayers(std::initializer_list<Player*> players, const std::function<bool()>& done,
                 std::chrono::milliseconds timeout) {
    return pollUntil(
        done,
        [&] {
            for (Player* player : players)
                player->services.poll();
        },
        timeout);
}

} // namespace vorthane::testing
