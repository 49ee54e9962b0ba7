#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "foundation/TimerBehaviour.h"

namespace vorthane {

class ImageView;
class Label;

/// A toast bar: a text, and a weapon's picture on level-up and repair bars. It closes itself after 3 s.
class MissionCompleteBar : public Component, public TimerBehaviour, public TimerListener {
public:
    static constexpr int ID_SHOW_TIMER = 1;
    static constexpr double SHOW_MS = 3000;

    void SetMission(const std::string& text, std::function<void()> onClose, bool plain = false);
    void SetWeapon(int weaponId, const std::string& text, std::function<void()> onClose);
    /// Tells the queue and removes the bar.
    void Release();

    void onTimer(int id) override;
    void onFrame() override;
    void describe(Fields& fields) override;

private:
    Handle<ImageView> IconImage;
    Handle<Label> TextLabel;
    std::function<void()> mCallback;
};

} // namespace vorthane
