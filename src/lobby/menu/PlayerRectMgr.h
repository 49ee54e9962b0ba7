#pragma once

#include <glm/vec3.hpp>

#include "engine/scene/Handle.h"
#include "ui/table/ViewController.h"

namespace vorthane {

class Player;

/// One view of the main menu's character board: the player's whole gunner, slowly turning, holding one weapon.
class PlayerRectMgr : public ViewController {
public:
    /// How fast the gunner turns, in degrees a second.
    static constexpr float TURN_SPEED = 10;

    void setPlayer(int playerId);
    /// Puts the weapon in the gunner's hands at once; -1 leaves his hands as they are.
    void equipWeapon(int weaponId);
    Player* player() const { return mPlayer.get(); }

    void onFrame() override;
    void describe(Fields& fields) override;

private:
    Handle<Player> mPlayer;
    bool bRotate = true;
    /// Where the gunner stands in his view, in canvas units: feet below the centre, well in front of the interface.
    float modelScale = 190;
    glm::vec3 modelPosition{0, -275, 2500};
    glm::vec3 modelRotation{0, 150, 0};
};

} // namespace vorthane
