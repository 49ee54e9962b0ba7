#include "engine/input/Screen.h"

namespace vorthane {
namespace {

struct ScreenState {
    glm::vec2 size{1280, 720};
    Rect safeArea{{0, 0}, {1280, 720}};
};

ScreenState& state() {
    static ScreenState screen;
    return screen;
}

} // namespace

glm::vec2 Screen::size() {
    return state().size;
}

Rect Screen::safeArea() {
    return state().safeArea;
}

void Screen::setSize(glm::vec2 pixels) {
    state().size = pixels;
    state().safeArea = Rect{{0, 0}, pixels};
}

void Screen::setSafeArea(const Rect& pixels) {
    state().safeArea = pixels;
}

} // namespace vorthane
