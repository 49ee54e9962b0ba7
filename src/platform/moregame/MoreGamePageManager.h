#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace vorthane {

class MoreGameBGManager;
class MoreGameContainer;

/// The cross-promotion page, the popup queue's window of the maker's other games.
class MoreGamePageManager : public Component {
public:
    /// Queues the page; when its close or start button is pressed the page goes, its slot is freed and `onClosed`
    /// (when given) is told. False when the queue cannot take it.
    static bool open(std::function<void()> onClosed = {});

    void SetMoreGame(std::function<void()> callback);
    void destory();

private:
    Handle<MoreGameBGManager> mBG;
    Handle<MoreGameContainer> mContainer;
};

} // namespace vorthane
