/*
 * Turns touches, the mouse, keys and focus changes into queued events, which update() applies to
 * produce the touches and key states of one frame. The left mouse button acts as a finger, and the
 * right button and space bar together act as one resting finger. apply() refuses an event that
 * would end a press in the update that began it; update() then keeps it for the next one. Wheel
 * steps skip the queue and are summed until the next update.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/input/Screen.h"

namespace vorthane {

Input& Input::instance() {
    static Input input;
    return input;
}

void Input::touchDown(int64_t touchId, glm::vec2 point) {
    push({EventType::Down, {Source::Touch, touchId}, point});
}

void Input::touchMove(int64_t touchId, glm::vec2 point) {
    push({EventType::Move, {Source::Touch, touchId}, point});
}

void Input::touchUp(int64_t touchId, glm::vec2 point) {
    push({EventType::Up, {Source::Touch, touchId}, point});
}

void Input::mouseButton(MouseButton button, bool down, glm::vec2 point) {
    // A repeated report of the same button state queues nothing.
    if (button == MouseButton::Left && down != mLeftButton) {
        mLeftButton = down;
        push({down ? EventType::Down : EventType::Up, {Source::Mouse, 0}, point});
    } else if (button == MouseButton::Right) {
        setResting(down, mSpace);
    }
}

void Input::mouseMove(glm::vec2 point) {
    push({EventType::Move, {Source::Mouse, 0}, point});
}

void Input::mouseWheel(glm::vec2 steps) {
    mPendingWheel += steps;
}

void Input::key(Key key, bool down) {
    // Each key is a source of its own, so a release that has to wait does not delay other keys.
    push({down ? EventType::KeyDown : EventType::KeyUp, {Source::Keyboard, int64_t(index(key))}, {}, key});
}

void Input::spaceBar(bool down) {
    setResting(mRightButton, down);
}

void Input::setResting(bool rightButton, bool space) {
    bool wasHeld = mRightButton || mSpace;
    mRightButton = rightButton;
    mSpace = space;
    bool held = mRightButton || mSpace;
    // With the right button held, pressing space changes nothing; the finger lifts when both are
    // up.
    if (held == wasHeld)
        return;
    // The finger rests in the middle of the right half, where the battle's fire area is.
    glm::vec2 size = Screen::size();
    // On a 1920 by 1080 screen this is (1440, 540).
    push({held ? EventType::Down : EventType::Up, {Source::Resting, 0}, {size.x * 0.75f, size.y * 0.5f}});
}

void Input::setFocused(bool focused) {
    if (!focused) {
        // The blur event cancels the fingers itself, so the flags are cleared without queuing
        // releases. A release reported later then matches the cleared flag and adds nothing.
        mLeftButton = mRightButton = mSpace = false;
    }
    push({focused ? EventType::Focus : EventType::Blur});
}

Input::Finger* Input::finger(SourceId from) {
    // An ended finger stays listed until the next update. Skipping it lets the same source press
    // again at once, as a new finger.
    auto found = std::find_if(mFingers.begin(), mFingers.end(),
                              [&](const Finger& f) { return f.from == from && !f.touch.ended(); });
    return found == mFingers.end() ? nullptr : &*found;
}

int Input::freeFingerId() const {
    for (int id = 0;; ++id) {
        // Ended fingers still count, so an id is not reused in the frame that reports its end.
        // With 0 and 2 taken, the result is 1.
        bool used =
            std::any_of(mFingers.begin(), mFingers.end(), [&](const Finger& f) { return f.touch.fingerId == id; });
        if (!used)
            return id;
    }
}

bool Input::apply(const Event& event) {
    switch (event.type) {
    case EventType::Down:
        if (!finger(event.from)) {
            // The last position starts at the point of the press, so a new finger has no movement
            // unless a move follows in the same update.
            Finger added{event.from, {}, event.point, true};
            added.touch = {freeFingerId(), TouchPhase::Began, event.point,
                           {0, 0},         event.point,       event.from.source == Source::Resting};
            mFingers.push_back(added);
        }
        if (event.from.source == Source::Mouse)
            mMousePosition = event.point;
        return true;
    case EventType::Move:
        if (event.from.source == Source::Mouse)
            mMousePosition = event.point;
        if (Finger* moved = finger(event.from))
            moved->touch.position = event.point;
        return true;
    case EventType::Up:
        if (Finger* lifted = finger(event.from)) {
            // A tap that starts and ends between two updates shows as Began in the first and Ended
            // in the next, so readers polling once a frame don't miss it.
            if (lifted->beganThisFrame)
                return false;
            lifted->touch.phase = TouchPhase::Ended;
            // The resting finger ends where it was pressed, even if the screen size has changed
            // since.
            if (event.from.source != Source::Resting)
                lifted->touch.position = event.point;
        }
        return true;
    case EventType::KeyDown: {
        KeyState& state = mKeys[index(event.key)];
        // Repeated key-down events of a held key are ignored, so `down` marks just the start of a
        // press.
        if (!state.held) {
            state.down = state.held = true;
            mKeyBeganThisFrame[index(event.key)] = true;
        }
        return true;
    }
    case EventType::KeyUp: {
        KeyState& state = mKeys[index(event.key)];
        if (state.held) {
            // As with fingers, the release waits for the next update when the press is from this
            // one.
            if (mKeyBeganThisFrame[index(event.key)])
                return false;
            state.held = false;
            state.up = true;
        }
        return true;
    }
    case EventType::Focus:
        mFocused = true;
        return true;
    case EventType::Blur:
        mFocused = false;
        liftEverything();
        return true;
    }
    return true;
}

void Input::liftEverything() {
    for (Finger& f : mFingers) {
        // Cancelled, unlike Ended, tells readers that the finger was not lifted by the player.
        if (!f.touch.ended())
            f.touch.phase = TouchPhase::Cancelled;
    }
    for (KeyState& state : mKeys) {
        if (state.held) {
            state.held = false;
            state.up = true;
        }
    }
}

void Input::update() {
    // Fingers that ended in the previous update go first, before the loop below overwrites their
    // phase. Each end is thus reported for one frame.
    std::erase_if(mFingers, [](const Finger& f) { return f.touch.ended(); });
    for (Finger& f : mFingers) {
        f.touch.phase = TouchPhase::Stationary;
        f.lastFramePosition = f.touch.position;
        f.beganThisFrame = false;
    }
    for (KeyState& state : mKeys)
        state.down = state.up = false;
    mKeyBeganThisFrame.fill(false);

    // Events of a source that must wait hold back that source's later events too, so that each keeps its order.
    std::deque<Event> waiting;
    std::vector<SourceId> held;
    for (const Event& event : mQueue) {
        bool blocked = std::find(held.begin(), held.end(), event.from) != held.end();
        // Take Down, Up, Down from one source in one frame. The first Down is applied, the Up is
        // refused and the second Down waits behind it; the next update ends the old finger and
        // begins a new one under another id.
        if (blocked || !apply(event)) {
            waiting.push_back(event);
            if (!blocked)
                held.push_back(event.from);
        }
    }
    mQueue = std::move(waiting);

    mTouches.clear();
    for (Finger& f : mFingers) {
        f.touch.deltaPosition = f.touch.position - f.lastFramePosition;
        // Only a stationary finger becomes Moved, so that Began, Ended and Cancelled survive a
        // movement in the same frame.
        if (f.touch.phase == TouchPhase::Stationary && f.touch.deltaPosition != glm::vec2(0))
            f.touch.phase = TouchPhase::Moved;
        mTouches.push_back(f.touch);
    }
    // The wheel shows the steps gathered since the last update, and the sum starts again from
    // zero.
    mWheel = mPendingWheel;
    mPendingWheel = {0, 0};
}

// The pointer leads into mTouches, which update() rebuilds, so it must not be kept across frames.
const Touch* Input::touch(int fingerId) const {
    auto found = std::find_if(mTouches.begin(), mTouches.end(), [&](const Touch& t) { return t.fingerId == fingerId; });
    return found == mTouches.end() ? nullptr : &*found;
}

void Input::reset() {
    // Waiting events are dropped too, or they would show up in the next update.
    mQueue.clear();
    mFingers.clear();
    mTouches.clear();
    mKeys = {};
    mKeyBeganThisFrame.fill(false);
    mWheel = mPendingWheel = {0, 0};
    mLeftButton = mRightButton = mSpace = false;
    mFocused = true;
}

} // namespace vorthane
