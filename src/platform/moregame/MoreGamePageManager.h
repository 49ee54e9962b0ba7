#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace vorthane {

class MoreGameBGManager;
class MoreGameContainer;

/// The cross-promotion page, the popup queue's window of the maker's other games.
class MoreGamePageManager : public Component {
public:
    void SetMoreGame(std::function<void()> callback);
    void destory();

private:
    Handle<MoreGameBGManager> mBG;
    Handle<MoreGameContainer> mContainer;
};

} // namespace vorthane
