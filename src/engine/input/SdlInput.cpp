/*
 * Turns SDL events into calls on `Input`, converting window and finger coordinates into drawable
 * pixels measured from the bottom left. Each call reports whether the event was of an input kind,
 * and true does not mean that anything was passed on: a key repeat, an unmapped key or a mouse
 * event made from a touch is taken and dropped. False leaves the event to the caller.
 */
#include "engine/input/SdlInput.h"

#include <optional>

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/input/Screen.h"

namespace vorthane {
namespace {

// Window coordinates (top left, in points) to drawable pixels from the bottom left.
glm::vec2 toScreen(Uint32 windowId, float x, float y) {
    glm::vec2 pixels = Screen::size();
    float ratioX = 1, ratioY = 1;
    // An unknown window or one of zero size keeps the ratio at 1. With a 640×360 window drawn at
    // 1280×720 both ratios are 2, so the point (100, 50) becomes (200, 720 − 100) = (200, 620).
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) {
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        if (w > 0 && h > 0) {
            ratioX = pixels.x / float(w);
            ratioY = pixels.y / float(h);
        }
    }
    return {x * ratioX, pixels.y - y * ratioY};
}

std::optional<MouseButton> mouseButton(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT:
        return MouseButton::Left;
    case SDL_BUTTON_RIGHT:
        return MouseButton::Right;
    case SDL_BUTTON_MIDDLE:
        return MouseButton::Middle;
    default:
        return std::nullopt;
    }
}

} // namespace

bool feedSdlEvent(Input& input, const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        // A touch screen also reports its touches as a mouse; those arrive below as real fingers.
        if (event.button.which == SDL_TOUCH_MOUSEID)
            return true;
        // Extra buttons, such as those on the side of a mouse, map to nothing and are dropped, yet
        // still count as input.
        if (auto button = mouseButton(event.button.button))
            input.mouseButton(*button, event.type == SDL_MOUSEBUTTONDOWN,
                              toScreen(event.button.windowID, float(event.button.x), float(event.button.y)));
        return true;
    }
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID)
            input.mouseMove(toScreen(event.motion.windowID, float(event.motion.x), float(event.motion.y)));
        return true;
    case SDL_MOUSEWHEEL: {
        // SDL marks a wheel whose values are reversed; multiplying by −1 gives both kinds the same
        // sign.
        float direction = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
        input.mouseWheel(glm::vec2(float(event.wheel.x), float(event.wheel.y)) * direction);
        return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        glm::vec2 size = Screen::size();
        // Finger coordinates are fractions of the window from the top left, so they scale by the
        // screen size without `toScreen`: y = 0.25 on a height of 720 gives 540.
        glm::vec2 point{event.tfinger.x * size.x, (1 - event.tfinger.y) * size.y};
        if (event.type == SDL_FINGERDOWN)
            input.touchDown(event.tfinger.fingerId, point);
        else if (event.type == SDL_FINGERMOTION)
            input.touchMove(event.tfinger.fingerId, point);
        else
            input.touchUp(event.tfinger.fingerId, point);
        return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        bool down = event.type == SDL_KEYDOWN;
        // A held key sends repeated downs; dropping them leaves one down and one up for each
        // press.
        if (down && event.key.repeat)
            return true;
        switch (event.key.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            input.key(Key::Back, down);
            break;
        case SDLK_p:
            input.key(Key::P, down);
            break;
        case SDLK_SPACE:
            input.spaceBar(down);
            break;
        default:
            break;
        }
        return true;
    }
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
            input.setFocused(true);
        else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            input.setFocused(false);
        else
            return false;
        return true;
    default:
        return false;
    }
}

} // namespace vorthane
