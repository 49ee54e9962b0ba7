#pragma once

#include "engine/animation/Animator.h"
#include "engine/controls/Label.h"
#include "engine/scene/Component.h"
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

} // namespace vorthane
