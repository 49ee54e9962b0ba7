#pragma once

#include <functional>
#include <string>
#include <variant>

#include "engine/scene/Handle.h"

namespace vorthane {

class Component;
struct ComponentType;

/// The argument that a scene file passes to a handler: none, a number or a text.
using HandlerArg = std::variant<std::monostate, int, std::string>;

/// A method of a component that scene files can name, as "Type.method".
struct HandlerMethod {
    const ComponentType* owner = nullptr;
    std::string name;
    /// Which argument the method takes; a file must pass that kind.
    enum class Takes { Nothing, Int, Text } takes = Takes::Nothing;
    std::function<void(Component&, const HandlerArg&)> invoke;
};

/// A callback that a button or another control calls: a registered method of a target component with its
/// argument (from a scene file), or code bound to an owner. It does nothing once its target or owner is destroyed.
class Handler {
public:
    Handler() = default;
    Handler(Component& target, const HandlerMethod& method, HandlerArg arg = {});
    /// Code that belongs to `owner` and is dropped with it.
    Handler(Component& owner, std::function<void()> call);

    void operator()() const;
    explicit operator bool() const;

    Component* target() const { return mTarget.get(); }
    const HandlerMethod* method() const { return mMethod; }
    const HandlerArg& arg() const { return mArg; }
    /// The same call on another target, as a clone binds it.
    Handler retarget(Component* target) const;

private:
    Handle<Component> mTarget;
    const HandlerMethod* mMethod = nullptr;
    HandlerArg mArg;
    std::function<void()> mCall;
};

} // namespace vorthane
