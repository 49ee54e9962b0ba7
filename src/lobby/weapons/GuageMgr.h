#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace vorthane {

class ImageView;

/// A stat gauge of three layers: the stat at the highest level behind, at the gun's level in front of it, and at
/// the first level in front of all. A gauge value runs from 1 to 50.
class GuageMgr : public Component {
public:
    static constexpr float FILL_PER_VALUE = 0.02f;

    /// Makes the gauge from its template under this object.
    void init();
    void setGuage(int maxLevel, int minLevel, int myLevel);
    void setBlueGuage(int value) { setFill(mBlueGuage, value); }
    void setYellowGuage(int value) { setFill(mYellowGuage, value); }
    void setDarkYellowGuage(int value) { setFill(mDarkYellowGuage, value); }

    void describe(Fields& fields) override;

private:
    static void setFill(const Handle<ImageView>& image, int value);

    std::string guageTemplate = "Templates/Weapon/Guage";
    Handle<Object> guage;
    Handle<ImageView> mBlueGuage, mYellowGuage, mDarkYellowGuage;
};

} // namespace vorthane
