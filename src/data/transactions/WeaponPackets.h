#pragma once

#include "data/transactions/PacketData.h"

namespace vorthane {

/// Buys a weapon at its purchase price (free in the tutorial) and equips it.
class BuyWeaponPacket : public PacketData {
public:
    void send(int weaponId, DataQueue* stream);
};

/// Pays a level-up (a class-up for a class-S weapon) and starts its timer; the level rises when it completes.
class LevelUpWeaponPacket : public PacketData {
public:
    void send(int weaponId, int level, DataQueue* stream);
};

/// Pays a repair in coins and starts its timer.
class RepairWeaponPacket : public PacketData {
public:
    void send(int weaponId, DataQueue& stream);
};

/// Finishes a repair (type 1) or a level-up at once, for the price the caller fixed.
class WaitingFinishPacket : public PacketData {
public:
    void send(int type, int weaponId, int priceType, int price, DataQueue& stream);
};

/// Reveals a locked weapon (type 1) or unlocks it for diamonds (type 2).
class UnlockWeaponPacket : public PacketData {
public:
    static constexpr int TYPE_REVEAL = 1;
    static constexpr int TYPE_UNLOCK = 2;
    void send(int type, int weaponId, DataQueue* stream);
};

/// Equips or puts away a weapon; the last equipped weapon stays.
class SelectWeaponPacket : public PacketData {
public:
    void send(int weaponId, DataQueue& stream);
};

/// Gives the tutorial's weapon.
class TutorialRewardPacket : public PacketData {
public:
    void send(int weaponId);
};

} // namespace vorthane
