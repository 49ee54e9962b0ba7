/*
 * Runs the input turn in a fixed order: screen size, window events, input state, layout, dispatch.
 * Layout comes before dispatch so that fingers meet this frame's rectangles.
 */
#include "engine/controls/InterfaceSystem.h"

#include <SDL.h>

#include "engine/controls/InterfaceLayout.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/input/SdlInput.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Engine.h"

namespace vorthane {

void InterfaceSystem::pollWindow() {
    if (SDL_WasInit(SDL_INIT_EVENTS) == 0)
        return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) {
            // A quit event ends here, while focus events go on to the input as well.
            Engine::instance().requestQuit();
            continue;
        }
        if (event.type == SDL_WINDOWEVENT) {
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                Engine::instance().setFocused(true);
            else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                Engine::instance().setFocused(false);
        }
        feedSdlEvent(Input::instance(), event);
    }
}

void InterfaceSystem::input() {
    if (Renderer* renderer = Renderer::current()) {
        glm::vec2 pixels = renderer->pixelSize();
        // A size with a zero side is ignored, so the last usable one stays in force.
        if (pixels != Screen::size() && pixels.x > 0 && pixels.y > 0)
            Screen::setSize(pixels);
    }
    if (mPollWindow)
        pollWindow();
    Input& input = Input::instance();
    input.update();
    layoutInterface();
    mDispatch.dispatch(input);
}

} // namespace vorthane
