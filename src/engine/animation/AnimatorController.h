#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vorthane {

class Value;
struct AnimationClip;

/// A state machine of clips, read from a controller file under Controllers/: the parameters that the game sets, the
/// states with their clips, and the transitions between them with their cross-fades.
struct AnimatorController {
    enum class ParameterType { Int, Float, Bool, Trigger };

    struct Parameter {
        std::string name;
        ParameterType type = ParameterType::Int;
        float initial = 0;
    };

    struct Condition {
        enum class Test { Equal, NotEqual, Greater, Less, IsSet, IsClear };
        int parameter = 0;
        Test test = Test::IsSet;
        float value = 0;
    };

    struct State {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;
        float speed = 1;
        bool loop = false;
    };

    struct Transition {
        /// -1: from any state.
        int from = -1;
        int to = 0;
        std::vector<Condition> conditions;
        /// The cross-fade, in seconds of the animator's time.
        float duration = 0;
        /// When set, the transition waits until the state has played this many times its length.
        std::optional<float> exitTime;
        /// Whether a transition from any state may restart the state that is playing.
        bool toSelf = false;
    };

    std::string name;
    std::vector<Parameter> parameters;
    std::vector<State> states;
    std::vector<Transition> transitions;
    int entry = 0;

    int findParameter(std::string_view parameter) const;
    int findState(std::string_view state) const;

    /// Reads a controller; clips are named by resource path (a baked .glb) or by the name of a clip in the file's
    /// own "clips". Throws ControllerError naming the place.
    static AnimatorController parse(const Value& document, std::string_view name);
    /// The controller at a resource path, read once and kept. Throws ControllerError or ResourceError.
    static std::shared_ptr<const AnimatorController> load(std::string_view path);
};

class ControllerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace vorthane
