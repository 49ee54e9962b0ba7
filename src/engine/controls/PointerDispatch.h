#pragma once

#include <map>

#include <glm/vec2.hpp>

#include "engine/scene/Handle.h"

namespace vorthane {

class Component;
class Input;

/// Turns the fingers of a frame into press, click and drag events on interface objects, each finger on its own.
class PointerDispatch {
public:
    void dispatch(const Input& input);
    /// Forgets every finger without telling anyone (the scene went away).
    void reset() { mFingers.clear(); }

private:
    struct Finger {
        Handle<Component> press;
        Handle<Component> drag;
        bool dragging = false;
        glm::vec2 last{0};
        glm::vec2 pressPoint{0};
        bool touchAreasOnly = false;
    };
    std::map<int, Finger> mFingers;
};

} // namespace vorthane
