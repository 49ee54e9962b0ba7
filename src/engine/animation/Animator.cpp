/*
 * Plays controller states on an object and the objects below it. In each update the playback
 * advances, the current state and, during a fade, the previous one add their weighted clip values
 * into shared targets, and apply then writes the sums to transforms, colours and active switches.
 * States find their targets when first sampled, and a target remembers the resting value that
 * fills any weight the clips leave open. Enabled animators sit in one static list that updateAll
 * walks, and each keeps its own index in it, so list and indices must change together.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimatedColor.h"
#include "engine/core/Logging.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"

namespace vorthane {
namespace {

// The enabled animators, each at the index held in its mRegistered. Null entries appear only while
// an update runs; `holes` asks for their removal afterwards.
struct Registered {
    std::vector<Animator*> animators;
    bool updating = false;
    bool holes = false;
};

Registered& registered() {
    // Built on first use, so it exists before the first animator enters, whatever the order of
    // static initialisation.
    static Registered instance;
    return instance;
}

// Clip keys keep a quaternion as x, y, z, w, while the glm::quat constructor used in apply takes w
// first.
glm::vec4 asVec4(glm::quat q) {
    return {q.x, q.y, q.z, q.w};
}

} // namespace

Animator::Animator() = default;

// Leaving the list here keeps updateAll from reaching a destroyed animator.
Animator::~Animator() {
    if (mRegistered >= 0)
        onDisable();
}

void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
    // Bindings hold indices into these lists and belong to the old controller's states, so all
    // three go together. The next binding takes the resting values anew.
    mStates.clear();
    mPoses.clear();
    mValues.clear();
    if (!controller) {
        mPlayback.reset();
        return;
    }
    mPlayback.emplace(std::move(controller));
    mStates.resize(mPlayback->controller().states.size());
}

// Without a controller the setters do nothing and keep nothing for later, so parameters must be
// set after the controller. The getters then answer 0 or false.
void Animator::setInteger(std::string_view name, int value) {
    if (mPlayback)
        mPlayback->setInteger(name, value);
}

void Animator::setFloat(std::string_view name, float value) {
    if (mPlayback)
        mPlayback->setFloat(name, value);
}

void Animator::setBool(std::string_view name, bool value) {
    if (mPlayback)
        mPlayback->setBool(name, value);
}

void Animator::setTrigger(std::string_view name) {
    if (mPlayback)
        mPlayback->setTrigger(name);
}

void Animator::resetTrigger(std::string_view name) {
    if (mPlayback)
        mPlayback->resetTrigger(name);
}

int Animator::getInteger(std::string_view name) const {
    return mPlayback ? mPlayback->getInteger(name) : 0;
}

float Animator::getFloat(std::string_view name) const {
    return mPlayback ? mPlayback->getFloat(name) : 0;
}

bool Animator::getBool(std::string_view name) const {
    return mPlayback && mPlayback->getBool(name);
}

// Without a controller the speed reads as the normal 1, not 0.
float Animator::speed() const {
    return mPlayback ? mPlayback->speed() : 1;
}

void Animator::setSpeed(float speed) {
    if (mPlayback)
        mPlayback->setSpeed(speed);
}

void Animator::play(std::string_view state, float normalizedTime) {
    if (!mPlayback)
        return;
    const int index = mPlayback->controller().findState(state);
    // An unknown name is logged and the present state plays on.
    if (index < 0) {
        logError("The controller {} has no state \"{}\"", mPlayback->controller().name, state);
        return;
    }
    mPlayback->play(index, normalizedTime);
}

std::string_view Animator::currentState() const {
    if (!mPlayback)
        return {};
    return mPlayback->controller().states[size_t(mPlayback->current().state)].name;
}

float Animator::normalizedTime() const {
    return mPlayback ? mPlayback->normalizedTime() : 0;
}

bool Animator::inTransition() const {
    return mPlayback && mPlayback->fading();
}

void Animator::update(float seconds) {
    if (!mPlayback)
        return;
    mPlayback->advance(seconds);
    // Only the weights are reset. A weight of 0 marks the old sum as stale, and the first clip to
    // add to it overwrites it.
    for (PoseTarget& pose : mPoses)
        pose.positionWeight = pose.rotationWeight = pose.scaleWeight = 0;
    for (ValueTarget& value : mValues)
        value.weight = value.bestWeight = 0;
    const float weight = mPlayback->weight();
    // The two shares add up to 1: a current weight of 0.25 leaves 0.75 for the previous state. The
    // current state must come first, as it wins a tie between active switches.
    sample(mPlayback->current(), weight);
    if (mPlayback->fading())
        sample(mPlayback->previous(), 1 - weight);
    apply();
}

void Animator::sample(const AnimatorPlayback::Layer& layer, float weight) {
    if (layer.state < 0 || weight <= 0)
        return;
    const auto& state = mPlayback->controller().states[size_t(layer.state)];
    if (!state.clip)
        return;
    // Targets are looked up when a state first plays, so states that never play cost no search.
    if (!mStates[size_t(layer.state)].bound)
        bind(layer.state);
    const float time = mPlayback->clipTime(layer);
    auto& bindings = mStates[size_t(layer.state)].channels;
    for (size_t i = 0; i < bindings.size(); ++i) {
        ChannelBinding& binding = bindings[i];
        // Bind found no target for this channel.
        if (binding.pose < 0 && binding.value < 0)
            continue;
        const ClipChannel& channel = state.clip->channels[i];
        // The cursor belongs to this animator's binding, so the clip itself stays constant while
        // it is sampled.
        const glm::vec4 value = channel.sample(time, binding.cursor);
        if (binding.pose >= 0) {
            PoseTarget& pose = mPoses[size_t(binding.pose)];
            switch (channel.property) {
            case ClipProperty::Position:
                pose.position =
                    pose.positionWeight > 0 ? pose.position + glm::vec3(value) * weight : glm::vec3(value) * weight;
                pose.positionWeight += weight;
                break;
            case ClipProperty::Scale:
                pose.scale = pose.scaleWeight > 0 ? pose.scale + glm::vec3(value) * weight : glm::vec3(value) * weight;
                pose.scaleWeight += weight;
                break;
            default: {
                // Quaternions blend along the shorter way round.
                const float sign = pose.rotationWeight > 0 && glm::dot(pose.rotation, value) < 0 ? -1.f : 1.f;
                // Turning the key to the sum's side matters because q and −q are the same
                // rotation, yet adding them would cancel out.
                pose.rotation = pose.rotationWeight > 0 ? pose.rotation + value * (weight * sign) : value * weight;
                pose.rotationWeight += weight;
                break;
            }
            }
        } else {
            ValueTarget& target = mValues[size_t(binding.value)];
            if (target.property == ClipProperty::Active) {
                // A switch cannot blend: the clip with the larger share decides.
                if (weight > target.bestWeight) {
                    target.value = value;
                    target.bestWeight = weight;
                }
            } else {
                target.value = target.weight > 0 ? target.value + value * weight : value * weight;
            }
            // Counted for active switches too, because apply skips targets whose weight is 0.
            target.weight += weight;
        }
    }
}

void Animator::apply() {
    for (PoseTarget& pose : mPoses) {
        // The handle is tested before the plain transform pointer is used, since the object may
        // have been destroyed after binding.
        if ((pose.positionWeight <= 0 && pose.rotationWeight <= 0 && pose.scaleWeight <= 0) || !pose.object)
            continue;
        Transform& transform = *pose.transform;
        // A property that only one of two fading clips moves blends with the object's resting pose.
        const auto settle = [](float weight, auto sum, auto rest) {
            // The sum already carries its weight: a key of 10 at 0.25 gives 2.5, and a rest of 4
            // adds 4 × 0.75 = 3, which makes 5.5.
            return weight >= 1 ? sum : sum + rest * (1 - weight);
        };
        // The pose is written as a whole, so a property that no clip moves this time must pass its
        // present value through.
        const glm::vec3 position = pose.positionWeight > 0
                                       ? settle(pose.positionWeight, pose.position, pose.restPosition)
                                       : transform.localPosition();
        const glm::vec3 scale =
            pose.scaleWeight > 0 ? settle(pose.scaleWeight, pose.scale, pose.restScale) : transform.localScale();
        glm::quat rotation = transform.localRotation();
        if (pose.rotationWeight > 0) {
            glm::vec4 sum = pose.rotation;
            // The rest rotation takes the missing share, turned to the sum's side for the same
            // reason as the keys.
            if (pose.rotationWeight < 1) {
                const glm::vec4 rest = asVec4(pose.restRotation);
                sum += rest * ((glm::dot(sum, rest) < 0 ? -1.f : 1.f) * (1 - pose.rotationWeight));
            }
            const float length = glm::length(sum);
            // A weighted sum of quaternions is shorter than 1 and must be normalised. If it
            // cancelled out to zero, the present rotation stays, which avoids a division by zero.
            if (length > 0)
                rotation = glm::quat(sum.w / length, sum.x / length, sum.y / length, sum.z / length);
        }
        transform.setLocalPose(position, rotation, scale);
    }
    for (ValueTarget& target : mValues) {
        // A colour component can go while its object stays, so its owner is checked as well before
        // the plain colour pointer is used.
        if (target.weight <= 0 || !target.object || (target.color && !target.colorOwner))
            continue;
        if (target.property == ClipProperty::Active) {
            const bool active = target.value.x > 0.5f;
            // The switch is set only when it changes, not in every frame in which the clip holds
            // it.
            if (target.object->activeSelf() != active)
                target.object->setActive(active);
            continue;
        }
        const glm::vec4 value = target.weight >= 1 ? target.value : target.value + target.rest * (1 - target.weight);
        glm::vec4 color = target.color->animatedColor();
        // An alpha channel replaces only the fourth number of the colour just read, so red, green
        // and blue keep what other channels or code gave them.
        if (target.property == ClipProperty::Alpha)
            color.a = value.x;
        else
            color = value;
        target.color->setAnimatedColor(color);
    }
}

// Resolves the channels of a state's clip; sample calls it only for states that have one.
void Animator::bind(int state) {
    StateBinding& binding = mStates[size_t(state)];
    // Marked even if some targets turn out missing, so the search and its warnings do not repeat
    // in each frame.
    binding.bound = true;
    const AnimationClip& clip = *mPlayback->controller().states[size_t(state)].clip;
    // Bindings run parallel to the clip's channels, and those without a target keep their negative
    // indices, so sample can use one index for both.
    binding.channels.assign(clip.channels.size(), ChannelBinding{});
    for (size_t i = 0; i < clip.channels.size(); ++i) {
        const ClipChannel& channel = clip.channels[i];
        Transform* target = findTarget(clip, channel.target);
        if (!target)
            continue;
        switch (channel.property) {
        case ClipProperty::Position:
        case ClipProperty::Rotation:
        case ClipProperty::Scale:
            binding.channels[i].pose = poseTarget(*target);
            break;
        default:
            binding.channels[i].value = valueTarget(target->object(), channel);
            break;
        }
    }
}

Transform* Animator::findTarget(const AnimationClip& clip, const std::string& target) {
    Object* found = nullptr;
    // Skeleton clips name a bone at any depth below this object; interface clips give a path,
    // where an empty one means the object itself.
    if (!clip.byPath)
        found = object().findDescendant(target);
    else
        found = target.empty() ? &object() : object().findChild(target);
    // A rig's clips move bones that not every model of the rig has; those channels are left out quietly.
    if (!found && clip.byPath)
        logWarning("{}: the clip {} moves {}, which is not there", object().path(), clip.name, target);
    return found ? &found->transform() : nullptr;
}

int Animator::poseTarget(Transform& transform) {
    // Clips that move the same transform must share one target, or their weighted parts could not
    // add up during a fade.
    for (size_t i = 0; i < mPoses.size(); ++i)
        if (mPoses[i].transform == &transform)
            return int(i);
    PoseTarget pose;
    pose.object = transform.object().handle();
    pose.transform = &transform;
    // Taken once, when a clip first binds this transform. Later states reuse the entry, so an
    // animated pose does not replace the resting one.
    pose.restPosition = transform.localPosition();
    pose.restRotation = transform.localRotation();
    pose.restScale = transform.localScale();
    mPoses.push_back(pose);
    return int(mPoses.size() - 1);
}

int Animator::valueTarget(Object& target, const ClipChannel& channel) {
    const ClipProperty property = channel.property;
    // Object, property and component must all match: the alpha and the colour of one object are
    // separate targets, and so are two components on it.
    for (size_t i = 0; i < mValues.size(); ++i)
        if (mValues[i].object.getDestroyed() == &target && mValues[i].property == property &&
            mValues[i].component == channel.component)
            return int(i);
    ValueTarget value;
    value.object = target.handle();
    value.property = property;
    value.component = channel.component;
    if (property == ClipProperty::Active) {
        value.rest = glm::vec4(target.activeSelf() ? 1.f : 0.f);
    } else {
        // The first component with a colour wins, unless the channel names a type, which must then
        // match too.
        for (const auto& component : target.components())
            if (auto* color = dynamic_cast<AnimatedColor*>(component.get());
                color && (channel.component.empty() || component->type().name == channel.component)) {
                value.color = color;
                value.colorOwner = component->handle();
                break;
            }
        if (!value.color) {
            logWarning("{}: a clip fades {}, which has no {}", object().path(), target.path(),
                       channel.component.empty() ? "colour" : channel.component);
            // Nothing was added, and the −1 makes sample skip the channel.
            return -1;
        }
        const glm::vec4 color = value.color->animatedColor();
        // Alpha keys lie in x, so the resting alpha must be there too for the blend in apply.
        value.rest = property == ClipProperty::Alpha ? glm::vec4(color.a) : color;
    }
    mValues.push_back(value);
    return int(mValues.size() - 1);
}

void Animator::updateAll(float seconds) {
    Registered& all = registered();
    all.updating = true;
    // An update may enable other animators, which can move the list's storage. Indexing and
    // reading the size anew in each round stays valid and reaches the newcomers in the same pass.
    for (size_t i = 0; i < all.animators.size(); ++i)
        if (Animator* animator = all.animators[i])
            animator->update(seconds);
    all.updating = false;
    if (all.holes) {
        // The holes close only after the loop. Every later entry shifts down, so all indices are
        // written again.
        std::erase(all.animators, nullptr);
        for (size_t i = 0; i < all.animators.size(); ++i)
            all.animators[i]->mRegistered = int(i);
        all.holes = false;
    }
}

void Animator::onCreate() {
    // A controller that code has already set takes precedence over the path.
    if (!mPlayback && !mControllerPath.empty()) {
        try {
            setController(AnimatorController::load(mControllerPath));
        } catch (const std::exception& error) {
            // A controller that fails to load leaves the animator without playback, and its
            // updates then do nothing.
            logError("{}: {}", object().path(), error.what());
        }
    }
}

void Animator::onEnable() {
    Registered& all = registered();
    // The check keeps an animator from entering twice and being advanced twice a frame.
    if (mRegistered < 0) {
        mRegistered = int(all.animators.size());
        all.animators.push_back(this);
    }
    // A window shown again plays its entry state from the start.
    if (mPlayback)
        mPlayback->restart();
}

void Animator::onDisable() {
    Registered& all = registered();
    if (mRegistered < 0)
        return;
    if (all.updating) {
        // Moving entries during the loop could make it skip an animator, so the slot is only
        // emptied.
        all.animators[size_t(mRegistered)] = nullptr;
        all.holes = true;
    } else {
        // The last entry fills the gap, so removal takes constant time: of three animators,
        // removing index 0 puts index 2 there. The order of updates may change by this.
        Animator* last = all.animators.back();
        all.animators[size_t(mRegistered)] = last;
        last->mRegistered = mRegistered;
        all.animators.pop_back();
    }
    // This must come last: when the animator is itself the last entry, the swap above writes its
    // old index back.
    mRegistered = -1;
}

void Animator::describe(Fields& fields) {
    fields.resource("controller", mControllerPath, {".json"});
    // Dropping the playback lets onCreate load one from the path, which it does only when there is
    // none.
    if (fields.mode() == Fields::Mode::Copy)
        mPlayback.reset();
}

void registerAnimationComponents() {
    Registry::component<Animator>("Animator");
}

} // namespace vorthane
