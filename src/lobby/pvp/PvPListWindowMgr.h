#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace vorthane {

class Label;

/// The list of the five online rooms, each with its entry fee; it reports the room chosen and stays until its
/// requester takes it down.
class PvPListWindowMgr : public Component {
public:
    enum ROOM { CLOSE = 0, ROOM1 = 1, ROOM2 = 2, ROOM3 = 3, ROOM4 = 4, ROOM5 = 5 };
    static constexpr int ROOM_COUNT = 5;
    using OnWindowClose = std::function<void(int room)>;

    void SetClose(OnWindowClose callback) { mCallback = std::move(callback); }
    void OnCloseButtonClick();
    void OnRoom1ButtonClick() { choose(ROOM1); }
    void OnRoom2ButtonClick() { choose(ROOM2); }
    void OnRoom3ButtonClick() { choose(ROOM3); }
    void OnRoom4ButtonClick() { choose(ROOM4); }
    void OnRoom5ButtonClick() { choose(ROOM5); }
    void Destory();

    void onStart() override;
    void describe(Fields& fields) override;

private:
    void choose(ROOM room);

    Handle<Label> CoinCountLabel;
    OnWindowClose mCallback;
};

} // namespace vorthane
