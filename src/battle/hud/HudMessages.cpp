/*
 * Shows the wave number and short messages. Both message types go through show, which starts a
 * countdown that onStep runs down to hide the object.
 */
#include "battle/hud/HudMessages.h"

#include <algorithm>
#include <fmt/format.h>

#include "battle/hud/PieceHelpers.h"
#include "engine/animation/Animator.h"
#include "engine/controls/Label.h"
#include "engine/scene/Object.h"

namespace vorthane {

void WaveInfo::SetWave(int n) {
    if (Label* text = childLabel(*this))
        text->setText(fmt::format("{}", n));
}

Label* TimedMessage::label() const {
    return childLabel(*this);
}

void TimedMessage::show(const std::string& text, const char* trigger) {
    // A new message restarts the full time, even while an earlier one is still up.
    mCountdown = 60;
    object().setActive(true);
    if (Label* l = label())
        l->setText(text);
    if (Animator* animator = animatorOf(*this))
        animator->setTrigger(trigger);
}

void TimedMessage::onStep() {
    if (mCountdown <= 0)
        return;
    if (--mCountdown == 0)
        object().setActive(false);
}

void WaveMessage::Show(int wave) {
    show(fmt::format("@ {}", wave), "Center");
}

void HeadshotMessage::Show(int combo) {
    show(combo > 1 ? fmt::format("!  {}", combo) : std::string("!"), "Top");
    // Shifts from yellow to red as the combo grows: 5 gives green 0.5, and 10 or more gives pure
    // red.
    const float a = std::clamp(float(combo) / 10, 0.0f, 1.0f);
    if (Label* l = label())
        l->setColor({1, 1 - a, 0, 1});
}

} // namespace vorthane
