#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace vorthane {

class Label;

/// The online rooms before a match: five entry fees to choose from, and the player's coins beside them.
class PvPListWindowMgr : public Component {
public:
    enum ROOM { CLOSE = 0, ROOM1, ROOM2, ROOM3, ROOM4, ROOM5 };
    static constexpr int ROOM_COUNT = 5;
    using OnWindowClose = std::function<void(ROOM room)>;

    void SetClose(OnWindowClose callback) { mCallback = std::move(callback); }
    void OnCloseButtonClick();
    void OnRoom1ButtonClick() { choose(ROOM1); }
    void OnRoom2ButtonClick() { choose(ROOM2); }
    void OnRoom3ButtonClick() { choose(ROOM3); }
    void OnRoom4ButtonClick() { choose(ROOM4); }
    void OnRoom5ButtonClick() { choose(ROOM5); }
    /// The requester removes the window once it has taken the room.
    void Destory();

    void onStart() override;
    void describe(Fields& fields) override;

private:
    void choose(ROOM room);

    Handle<Label> CoinCountLabel;
    OnWindowClose mCallback;
};

} // namespace vorthane
