#pragma once

#include <functional>
#include <utility>

#include <glm/glm.hpp>

#include "engine/scene/Lifeline.h"

namespace vorthane {

/// The curve a tween follows over its normalised time.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    OutBounce,
};

/// The eased value of normalised time `t` (0..1).
float ease(Ease curve, float t);

/// A value that moves from `from` to `to` over `duration` seconds after `delay`, calling `onUpdate` with each new
/// value (the last call gets `to` exactly) and then `onComplete` once. Scaled time unless `unscaled`.
template <class V>
struct TweenSpecOf {
    V from{};
    V to{};
    float duration = 0;
    float delay = 0;
    Ease ease = Ease::Linear;
    bool unscaled = false;
    std::function<void(V)> onUpdate;
    std::function<void()> onComplete;
};
using TweenSpec = TweenSpecOf<float>;
using Tween2Spec = TweenSpecOf<glm::vec2>;
using Tween3Spec = TweenSpecOf<glm::vec3>;

class TweenTask;

/// A weak reference to a running tween, for stopping it early. It tests false once the tween has completed.
class TweenHandle {
public:
    TweenHandle() = default;
    TweenHandle(TweenTask* task, LifelineRef line) : mTask(task), mLine(std::move(line)) {}
    explicit operator bool() const { return mLine.alive(); }
    /// Stops the tween where it stands; its completion callback does not run.
    void kill();
    /// Jumps to the end: the last update and the completion callback run now.
    void complete();

private:
    TweenTask* mTask = nullptr;
    LifelineRef mLine;
};

} // namespace vorthane
