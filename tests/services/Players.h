#pragma once

// Players for the tests: each with a data folder of its own, an HTTP client and the game services client, and a
// listener that writes down every room event as it comes from the network thread.
#include <mutex>

#include "services/CurlHttpClient.h"
#include "services/HostGameServices.h"
#include "support/HostFixture.h"

namespace vorthane::testing {

class RecordingListener final : public services::RoomListener {
public:
    struct Event {
        enum class Kind { Connected, Failed, Left, PeersGone, Message } kind;
        std::string sender;
        services::Delivery delivery = services::Delivery::Reliable;
        std::vector<uint8_t> data;
        std::vector<std::string> participants;
    };

    void onRoomConnected(bool success, const std::string& self,
                         const std::vector<services::RoomMember>& members) override;
    void onLeftRoom() override;
    void onPeersDisconnected(const std::vector<std::string>& participants) override;
    void onMessage(const std::string& sender, services::Delivery delivery, std::vector<uint8_t> data) override;

    std::vector<Event> events() const;
    size_t count(Event::Kind kind) const;
    std::string self() const;
    std::vector<services::RoomMember> members() const;

private:
    mutable std::mutex mMutex;
    std::vector<Event> mEvents;
    std::string mSelf;
    std::vector<services::RoomMember> mMembers;
};

struct Player {
    explicit Player(const std::string& hostAddress, const std::string& name = "",
                    const std::string& certificateAuthority = "");

    /// Signs in and waits for the answer.
    bool signIn();
    services::SavedGameRead read(const std::string& name);
    bool write(const std::string& name, const std::string& bytes);

    ScratchDir dir;
    services::CurlHttpClient http;
    services::HostGameServices services;
    std::shared_ptr<RecordingListener> listener = std::make_shared<RecordingListener>();
};

/// Polls every player until `done` holds.
bool pollPlayers(std::initializer_list<Player*> players, const std::function<bool()>& done,
                 std::chrono::milliseconds timeout = std::chrono::seconds(15));

} // namespace vorthane::testing
