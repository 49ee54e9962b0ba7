#include "engine/input/Screen.h"

#include <SDL.h>

namespace vorthane {
namespace {

struct ScreenState {
    glm::vec2 size{1280, 720};
    Rect safeArea{{0, 0}, {1280, 720}};
    bool neverSleep = true;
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

bool Screen::neverSleeps() {
    return state().neverSleep;
}

void Screen::setNeverSleep(bool never) {
    state().neverSleep = never;
    // Without a window there is no display to keep awake; the window applies the wish when it opens.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0)
        return;
    if (never)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

} // namespace vorthane
