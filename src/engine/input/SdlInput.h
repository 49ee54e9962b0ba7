#pragma once

union SDL_Event;

namespace vorthane {

class Input;

/// Hands one window event to the input: mouse, touch, keys, wheel and focus. Points are turned into drawable pixels
/// from the bottom left, so a high-DPI window reads the same as any other. Returns whether the event was input.
bool feedSdlEvent(Input& input, const SDL_Event& event);

} // namespace vorthane
