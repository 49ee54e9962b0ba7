#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorPlayback.h"
#include "engine/scene/Component.h"

namespace vorthane {

class AnimatedColor;
class Object;
class Transform;

/// Plays a controller on the objects below its own: the bones of a skeleton, found by name, or the parts of a window,
/// found by path. The engine poses every animator once a frame, after the frame handlers.
class Animator : public Component {
public:
    Animator();
    ~Animator() override;

    /// The controller by resource path ("Controllers/Zombie"); read when the object is created.
    const std::string& controllerPath() const { return mControllerPath; }
    void setController(std::shared_ptr<const AnimatorController> controller);
    bool hasController() const { return mPlayback.has_value(); }

    void setInteger(std::string_view name, int value);
    void setFloat(std::string_view name, float value);
    void setBool(std::string_view name, bool value);
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    int getInteger(std::string_view name) const;
    float getFloat(std::string_view name) const;
    bool getBool(std::string_view name) const;

    /// The playback speed: 0 holds the pose, as a paused actor does.
    float speed() const;
    void setSpeed(float speed);

    /// Jumps to the named state at once.
    void play(std::string_view state, float normalizedTime = 0);
    /// The name of the state that plays (empty without a controller).
    std::string_view currentState() const;
    float normalizedTime() const;
    bool inTransition() const;
    const AnimatorPlayback* playback() const { return mPlayback ? &*mPlayback : nullptr; }

    /// Moves the machine on by `seconds` and poses the objects.
    void update(float seconds);

    /// Every enabled animator, for the engine's animation turn.
    static void updateAll(float seconds);

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void describe(Fields& fields) override;

private:
    // Targets are held by handle: the game may destroy a part of a window that a clip moves.
    struct PoseTarget {
        Handle<Object> object;
        Transform* transform = nullptr;
        glm::vec3 restPosition{0}, restScale{1};
        glm::quat restRotation{1, 0, 0, 0};
        glm::vec3 position{0}, scale{0};
        glm::vec4 rotation{0};
        float positionWeight = 0, rotationWeight = 0, scaleWeight = 0;
    };
    struct ValueTarget {
        Handle<Object> object;
        Handle<Component> colorOwner;
        AnimatedColor* color = nullptr;
        ClipProperty property = ClipProperty::Active;
        std::string component;
        glm::vec4 rest{0};
        glm::vec4 value{0};
        float weight = 0;
        float bestWeight = 0;
    };
    struct ChannelBinding {
        int pose = -1;
        int value = -1;
        size_t cursor = 0;
    };
    struct StateBinding {
        bool bound = false;
        std::vector<ChannelBinding> channels;
    };

    void bind(int state);
    Transform* findTarget(const AnimationClip& clip, const std::string& target);
    int poseTarget(Transform& transform);
    int valueTarget(Object& object, const ClipChannel& channel);
    void sample(const AnimatorPlayback::Layer& layer, float weight);
    void apply();

    std::string mControllerPath;
    std::optional<AnimatorPlayback> mPlayback;
    std::vector<StateBinding> mStates;
    std::vector<PoseTarget> mPoses;
    std::vector<ValueTarget> mValues;
    int mRegistered = -1;
};

/// Makes the animation components known to scene and template files.
void registerAnimationComponents();

} // namespace vorthane
