#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "foundation/DataQueue.h"

namespace vorthane::pvp {

/// The type that opens every message of a match.
enum class PACKET : int32_t {
    READY = 0,
    STAGE_INFO = 1,
    PLAYER_INFO = 2,
    ENEMY_COUNT = 3,
    BOSS_HP = 4,
    WAVE_PROGRESS = 5,
    GAMECLEAR = 6,
    GAMEOVER = 7,
    DISCONNECTED = 8,
};

/// The ranges a peer's values must keep; a message outside them is dropped whole.
struct PacketLimits {
    static constexpr int MIN_AREA = 2, MAX_AREA = 5;
    static constexpr int MIN_STAGE = 0, MAX_STAGE = 19;
    static constexpr int BOSS_LEVEL = 2;
    static constexpr int MIN_WEAPON = 0, MAX_WEAPON = 19;
    static constexpr int MIN_WEAPON_LEVEL = 5, MAX_WEAPON_LEVEL = 9;
    static constexpr int MAX_WEAPONS = 5;
    static constexpr int MAX_CARDS = 5;
    /// Bytes of a name or country code as written, terminating zero included.
    static constexpr int MAX_NAME_BYTES = 256, MAX_COUNTRY_BYTES = 16;
    /// The largest entry fee of any room.
    static constexpr int MAX_FEE = 10'000'000;
    /// More enemies than any wave holds, and more waves than any plan has.
    static constexpr int MAX_WAVE_ENEMIES = 10'000, MAX_WAVES = 100;
};

/// Marks the messages that carry nothing but their type.
struct Signal {
    PACKET type = PACKET::READY;
    bool operator==(const Signal&) const = default;
};

struct StageInfo {
    struct Weapon {
        int32_t id = 0, level = 0;
        bool operator==(const Weapon&) const = default;
    };
    int32_t area = 0, stage = 0, bossLevel = 0;
    std::vector<Weapon> weapons;
    bool operator==(const StageInfo&) const = default;
};

struct PlayerInfo {
    struct Card {
        int32_t id = 0, classLevel = 0, level = 0;
        bool operator==(const Card&) const = default;
    };
    std::string name, country;
    int32_t fee = 0;
    std::vector<Card> cards;
    bool operator==(const PlayerInfo&) const = default;
};

struct EnemyCount {
    int32_t killed = 0, total = 0;
    bool operator==(const EnemyCount&) const = default;
};

struct BossHp {
    float hp = 0, maxHp = 0;
    bool operator==(const BossHp&) const = default;
};

/// The third field is always 0.
struct WaveProgress {
    int32_t wave = 0, waveCount = 0, total = 0;
    bool operator==(const WaveProgress&) const = default;
};

using Message = std::variant<Signal, StageInfo, PlayerInfo, EnemyCount, BossHp, WaveProgress>;

PACKET typeOf(const Message& message);

/// Empties the buffer and writes the message's payload into it.
void writeMessage(DataQueue& buffer, const Message& message);

/// Reads one message from a payload that starts at the type and ends with the buffer's data. A message of an
/// unknown type, one shorter or longer than its fields, or one with a value out of its range gives none, and the
/// reason is logged.
std::optional<Message> readMessage(DataQueue& payload);

/// The same for a whole framed packet, its two header integers skipped.
std::optional<Message> readPacket(DataQueue& packet);

} // namespace vorthane::pvp
