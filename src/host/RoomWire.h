#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace vorthane::host {

/// The messages of a room connection, between a player and the host, one a packet. Integers are little-endian;
/// an id is a byte count and that many bytes; data is a 16-bit byte count and the bytes. A packet that does not
/// decode exactly, or breaks a bound, costs the sender its connection.
namespace wire {

/// The largest message a player may relay; one game message with its framing fits with room to spare.
constexpr size_t MAX_DATA_BYTES = 2048;
constexpr size_t MAX_ID_BYTES = 64;
/// Participants of a room that one message can name.
constexpr size_t MAX_PARTICIPANTS = 16;
/// No packet of either side is larger.
constexpr size_t MAX_PACKET_BYTES = 1 + MAX_ID_BYTES + 1 + 2 + MAX_DATA_BYTES + 16;

/// The player's first message: the one-use ticket that the host gave for this connection.
struct Hello {
    std::string ticket;
};
/// Leaves any room silently and waits for a room of min + 1 to max + 1 players of the same variant.
struct QuickMatch {
    uint32_t minOpponents = 1;
    uint32_t maxOpponents = 1;
    uint32_t variant = 0;
};
struct Leave {};
/// Data for the other members of the room: every one when `to` is empty.
struct Send {
    bool reliable = true;
    std::string to;
    std::vector<uint8_t> data;
};

/// The host accepted the ticket; the connection now speaks for this player.
struct Welcome {
    std::string player;
};
struct Participant {
    std::string id;
    std::string player;
};
/// The room is complete, or could not be made. Every member hears it before any message of the room.
struct RoomConnected {
    bool success = false;
    std::string self;
    std::vector<Participant> participants;
};
struct LeftRoom {};
struct PeersDisconnected {
    std::vector<std::string> participants;
};
/// Data relayed from a member of the room, whose participant id the host put here itself.
struct Message {
    std::string sender;
    bool reliable = true;
    std::vector<uint8_t> data;
};

using ToHost = std::variant<Hello, QuickMatch, Leave, Send>;
using ToPlayer = std::variant<Welcome, RoomConnected, LeftRoom, PeersDisconnected, Message>;

std::vector<uint8_t> encode(const ToHost& message);
std::vector<uint8_t> encode(const ToPlayer& message);
std::optional<ToHost> decodeToHost(std::span<const uint8_t> bytes);
std::optional<ToPlayer> decodeToPlayer(std::span<const uint8_t> bytes);

} // namespace wire
} // namespace vorthane::host
