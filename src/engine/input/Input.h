#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <span>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/Touch.h"

namespace vorthane {

enum class Key { Back, P };
enum class MouseButton { Left, Right, Middle };

/// Fingers, keys, the wheel and focus, as the game reads them once a frame. Events arrive from the window (or the
/// scripted player) at any time and take effect at the next `update`; a finger or key that goes down and up between
/// two frames is seen down in one frame and up in the next, never both at once.
///
/// On a desktop the left mouse button is a finger, and the right button and the space bar hold a second finger that
/// rests on the right half of the screen, which passes over buttons but presses touch areas. Real touches pass
/// through as fingers of their own.
class Input {
public:
    static Input& instance();

    void touchDown(int64_t touchId, glm::vec2 point);
    void touchMove(int64_t touchId, glm::vec2 point);
    void touchUp(int64_t touchId, glm::vec2 point);
    void mouseButton(MouseButton button, bool down, glm::vec2 point);
    void mouseMove(glm::vec2 point);
    void mouseWheel(glm::vec2 steps);
    void key(Key key, bool down);
    void spaceBar(bool down);
    /// Losing focus lifts every finger and key.
    void setFocused(bool focused);

    /// Starts a frame: applies the events that arrived since the last one.
    void update();

    std::span<const Touch> touches() const { return mTouches; }
    const Touch* touch(int fingerId) const;
    bool keyDown(Key key) const { return mKeys[index(key)].down; }
    bool keyHeld(Key key) const { return mKeys[index(key)].held; }
    bool keyUp(Key key) const { return mKeys[index(key)].up; }
    /// Wheel steps this frame, positive away from the user, and where the pointer was.
    glm::vec2 wheel() const { return mWheel; }
    glm::vec2 mousePosition() const { return mMousePosition; }
    bool focused() const { return mFocused; }

    /// Forgets every finger, key and queued event.
    void reset();

private:
    enum class Source : uint8_t { Touch, Mouse, Resting, Keyboard, Window };
    struct SourceId {
        Source source;
        int64_t id;
        bool operator==(const SourceId&) const = default;
    };
    enum class EventType : uint8_t { Down, Move, Up, KeyDown, KeyUp, Focus, Blur };
    struct Event {
        EventType type;
        SourceId from{Source::Window, 0};
        glm::vec2 point{0};
        Key key = Key::Back;
    };
    struct Finger {
        SourceId from;
        Touch touch;
        glm::vec2 lastFramePosition;
        bool beganThisFrame = false;
    };
    struct KeyState {
        bool down = false, held = false, up = false;
    };
    static constexpr size_t kKeyCount = 2;
    static size_t index(Key key) { return size_t(key); }

    void push(Event event) { mQueue.push_back(event); }
    // Applies one event; false when it must wait for the next frame.
    bool apply(const Event& event);
    Finger* finger(SourceId from);
    int freeFingerId() const;
    void setResting(bool rightButton, bool space);
    void liftEverything();

    std::deque<Event> mQueue;
    std::vector<Finger> mFingers;
    std::vector<Touch> mTouches;
    std::array<KeyState, kKeyCount> mKeys{};
    std::array<bool, kKeyCount> mKeyBeganThisFrame{};
    glm::vec2 mWheel{0};
    glm::vec2 mPendingWheel{0};
    glm::vec2 mMousePosition{0};
    bool mLeftButton = false;
    bool mRightButton = false;
    bool mSpace = false;
    bool mFocused = true;
};

} // namespace vorthane
