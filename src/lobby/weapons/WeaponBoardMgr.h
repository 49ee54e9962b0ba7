#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "ui/seams/WeaponShowcase.h"

namespace vorthane {

class Weapon;

/// A gun's model turning slowly on a page or in a window, placed by the gun's own offsets so that it sits in the
/// middle, with an overlay while the gun is being levelled up or repaired.
class WeaponBoardMgr : public Component, public WeaponPreview {
public:
    static constexpr float TURN_DEGREES = 0.8f;
    static constexpr float MODEL_DEPTH = 2500;
    static constexpr float MODEL_YAW = 90;

    /// Where a gun sits on a board and how large it is drawn.
    struct Placement {
        float x = 0, y = 0;
        /// A fixed scale, or the caller's factor times this one.
        float scale = 280;
        bool byFactor = true;
        float scaleFor(float factor) const { return byFactor ? factor * scale : scale; }
    };
    /// The placement of a gun, from the designers' table.
    static Placement placementOf(int weaponId);

    /// Destroys the shown model and shows this gun's.
    void updateWeapon(int weaponId, float scaleFactor);
    /// The overlay shows exactly while the gun's level-up or repair runs.
    void setWaitImage();
    int weaponId() const { return iWeaponID; }
    Object* model() const { return mWeapon.get(); }

    void showWeapon(int weaponId, float scale) override { updateWeapon(weaponId, scale); }

    void onFrame() override;
    void describe(Fields& fields) override;

private:
    Handle<Object> WaitImage, mWeapon;
    Handle<Weapon> mWeaponComponent;
    int iWeaponID = -1;
};

} // namespace vorthane
