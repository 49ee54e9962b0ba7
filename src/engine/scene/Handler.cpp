#include "engine/scene/Handler.h"

#include "engine/scene/Component.h"

namespace vorthane {

Handler::Handler(Component& target, const HandlerMethod& method, HandlerArg arg)
    : mTarget(&target), mMethod(&method), mArg(std::move(arg)) {}

Handler::Handler(Component& owner, std::function<void()> call) : mTarget(&owner), mCall(std::move(call)) {}

void Handler::operator()() const {
    Component* target = mTarget.get();
    if (!target)
        return;
    if (mCall) {
        // A copy, so that a handler that replaces itself (or destroys its owner) finishes safely.
        const std::function<void()> call = mCall;
        call();
    } else if (mMethod)
        mMethod->invoke(*target, mArg);
}

Handler::operator bool() const {
    return mTarget && (mCall || mMethod);
}

Handler Handler::retarget(Component* target) const {
    Handler copy = *this;
    copy.mTarget = Handle<Component>(target);
    return copy;
}

} // namespace vorthane
