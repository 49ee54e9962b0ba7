#pragma once

namespace vorthane {

/// A part of the engine that takes its turn in each frame beside the components: input, physics, animation,
/// drawing. The engine owns installed systems and destroys them after every object.
class System {
public:
    virtual ~System() = default;

    /// First in the frame: read the window's events and deliver interface events.
    virtual void input() {}
    /// In each physics step, after the step handlers: simulate `seconds` and report contacts and triggers.
    virtual void simulate(float /*seconds*/) {}
    /// After frame handlers, routines and tweens.
    virtual void animate(float /*seconds*/) {}
    /// After the late handlers, when the frame is drawn.
    virtual void draw() {}
    /// At a scene change, once the old scenes' objects are gone and before the new one's are made: let go of what
    /// only they used.
    virtual void trim() {}
};

} // namespace vorthane
