#pragma once

#include "engine/scene/Component.h"

namespace vorthane {

class ImageView;

/// The busy indicator's turning fill: round once in `timeToComplete` seconds, for as long as it shows. It stays in
/// front of its siblings.
class ProgressBarMgr : public Component {
public:
    float fill() const { return mFill; }

    void onStart() override;
    void describe(Fields& fields) override;

private:
    Routine spin();

    int timeToComplete = 3;
    Handle<ImageView> BarImage;
    float mFill = 0;
};

} // namespace vorthane
