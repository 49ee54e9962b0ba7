#pragma once

// Small helpers that the heads-up pieces and the battle's panels share.

#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/controls/Label.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

namespace vorthane {

/// The first animator on a heads-up piece's object or below it, inactive ones included.
inline Animator* animatorOf(const Component& piece) {
    return piece.object().getComponentInChildren<Animator>(true);
}

/// The first label on a heads-up piece's object or below it, inactive ones included.
inline Label* childLabel(const Component& piece) {
    return piece.object().getComponentInChildren<Label>(true);
}

/// Sets the trigger on the piece's first animator, if it has one.
inline void playTrigger(const Component& piece, const char* name) {
    if (Animator* animator = animatorOf(piece))
        animator->setTrigger(name);
}

/// Shows a number in a label, if the label is there.
inline void showNumber(Handle<Label>& label, int n) {
    if (label)
        label->setText(fmt::format("{}", n));
}

} // namespace vorthane
