#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handler.h"

namespace vorthane {

/// What a control tells its listeners: the handlers its file names (called without the value) and code that
/// belongs to a component and is dropped with it.
template <class... Args>
class ControlEvent {
public:
    /// The handler a scene or template file names, called first.
    Handler fromFile;

    void add(Handler handler) { mHandlers.push_back(std::move(handler)); }
    void add(Component& owner, std::function<void(Args...)> call) {
        mListeners.push_back({owner.handle(), std::move(call)});
    }
    void clear() {
        fromFile = {};
        mHandlers.clear();
        mListeners.clear();
    }
    bool empty() const { return !fromFile && mHandlers.empty() && mListeners.empty(); }

    /// Calls every live listener. A listener may destroy the control or add others while this runs.
    void operator()(Args... args) {
        Handler first = fromFile;
        auto handlers = mHandlers;
        auto listeners = mListeners;
        if (first)
            first();
        for (const Handler& handler : handlers) {
            if (handler)
                handler();
        }
        for (const Listener& listener : listeners) {
            if (listener.owner)
                listener.call(args...);
        }
        std::erase_if(mListeners, [](const Listener& listener) { return !listener.owner; });
    }

private:
    struct Listener {
        Handle<Component> owner;
        std::function<void(Args...)> call;
    };
    std::vector<Handler> mHandlers;
    std::vector<Listener> mListeners;
};

} // namespace vorthane
