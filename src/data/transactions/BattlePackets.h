#pragma once

#include "data/transactions/PacketData.h"

namespace vorthane {

/// Turns the player's records into the battle's start data just before the battle scene loads.
struct GameStartDataMgr {
    /// For PvP the area argument is the bot flag and the stage argument the room.
    static void set(int gameType, int areaIndex, int stageIndex, bool autoPlay);
};

/// Consumes the boosts that the battle will use, starts the boss timer and saves.
class GameStartPacket : public PacketData {
public:
    void send(int gameType, int areaIndex, int stageIndex, DataQueue* stream);
};

/// Applies a battle's result to the records when the lobby starts again, and saves.
class GameEndPacket : public PacketData {
public:
    void send(int gameType, int areaIndex, int stageIndex, DataQueue& stream);
};

} // namespace vorthane
