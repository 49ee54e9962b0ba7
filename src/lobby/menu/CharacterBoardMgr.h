#pragma once

#include <glm/vec2.hpp>

#include "engine/controls/PointerEvents.h"
#include "engine/scene/Handle.h"
#include "ui/table/ViewController.h"

namespace vorthane {

class CanvasGroup;
class Label;
class PlayerRectMgr;
class WeaponDotMgr;

/// The main menu's character board: the player's gunner holding one of his equipped weapons, its name (with the
/// countdown of a level-up or repair), a wait overlay while the weapon is busy and a dot for each equipped weapon.
/// A swipe or an arrow slides the gunner out and brings him back with the next weapon in carry order.
class CharacterBoardMgr : public ViewController, public PointerEvents {
public:
    static constexpr float SLIDE_SECONDS = 0.3f;
    /// How far a drag event moves the gunner, in world units (80 canvas units each).
    static constexpr float DRAG_STEP = 0.1f, CANVAS_UNITS_PER_WORLD_UNIT = 80;

    void setPlayer(int playerId);
    void setShow(bool on);
    void setWeaponState();
    void setWeaponIDByIndex();
    void setWeaponCount();
    void setWeaponIndex(int index);
    void setNextWeaponIndex();
    void setPrevWeaponIndex();
    void setWaitImage();
    void setWeaponName();
    void setWeaponSelectDot();
    void setCurrentPlayer();
    void setWeaponByEquipIndex(PlayerRectMgr& view);

    void onLeftButtonClick();
    void onRightButtonClick();
    void moveLeft();
    void moveRight();

    int weaponIndex() const { return iWeaponIndex; }
    int weaponId() const { return iWeaponID; }
    bool moving() const { return bMoving; }
    int dotCount() const;
    PlayerRectMgr* currentPlayer() const { return mCurrentPlayer.get(); }

    uint8_t pointerTakes() const override { return Drags; }
    void onBeginDrag(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent& event) override;

    void onCreate() override;
    void onFrame() override;
    void describe(Fields& fields) override;

private:
    /// The slide of both ways: `direction` -1 sends the gunner out to the left, +1 to the right.
    void slide(int direction);
    PlayerRectMgr* makeView();

    Handle<Object> PlayerRect, WaitImage;
    Handle<Label> WeaponNameLabel;
    Handle<WeaponDotMgr> WeaponDot;
    Handle<CanvasGroup> mCanvasGroup;
    Handle<PlayerRectMgr> mCurrentPlayer;
    int iPlayerID = 0;
    int iWeaponID = -1, iPrevWeaponID = -1;
    int iWeaponIndex = 0, iPrevWeaponIndex = -1;
    int iWeaponCount = 0, iPrevWeaponCount = 0;
    glm::vec2 startPosition{0}, prevPosition{0};
    glm::vec2 player_offsetMin{0}, player_offsetMax{0};
    bool bMoving = false;
    bool bDragging = false;
};

} // namespace vorthane
