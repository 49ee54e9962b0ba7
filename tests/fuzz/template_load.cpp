// Any text as a template: it loads, or fails with a LoadError or ValueError that names the file; nothing else.
#include <cstdint>
#include <string_view>

#include "engine/core/Value.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Fields.h"
#include "engine/scene/LoadError.h"
#include "engine/scene/Prototype.h"
#include "engine/scene/Registry.h"

namespace {

/// A component with a setting of every kind that files can give.
class Everything : public vorthane::Component {
public:
    // The two values that KINDS below gives names to, so a file may write the kind setting as "A"
    // or "B".
    enum class Kind { A, B };
    // Not a component, so it brings its own describe, through which the entries of the points list
    // are read.
    struct Point {
        float x = 0;
        void describe(vorthane::Fields& fields) { fields.field("x", x); }
    };
    // Binds each name a file may use to the member that takes its value, so the input can reach
    // every kind of reader through one component.
    void describe(vorthane::Fields& fields) override {
        static constexpr std::pair<std::string_view, Kind> KINDS[] = {{"A", Kind::A}, {"B", Kind::B}};
        fields.field("flag", mFlag);
        fields.field("count", mCount);
        fields.field("speed", mSpeed);
        fields.field("name", mName);
        fields.field("offset", mOffset);
        fields.field("turn", mTurn);
        fields.color("tint", mTint);
        fields.enumeration("kind", mKind, vorthane::EnumNames<Kind>(KINDS));
        fields.ref("target", mTarget);
        fields.ref("buddy", mBuddy);
        fields.list("weights", mWeights);
        fields.list("points", mPoints);
        fields.list("others", mOthers);
        fields.handler("onClick", mClick);
        fields.value("data", mData);
    }
    // Does nothing: it gives the onClick setting a registered handler name to find.
    void poke() {}

private:
    bool mFlag = false;
    int mCount = 0;
    float mSpeed = 0;
    std::string mName;
    glm::vec3 mOffset{0};
    // The scalar part comes first here, so this is the identity rotation.
    glm::quat mTurn{1, 0, 0, 0};
    glm::vec4 mTint{1};
    Kind mKind = Kind::A;
    vorthane::Handle<vorthane::Object> mTarget;
    vorthane::Handle<Everything> mBuddy;
    std::vector<float> mWeights;
    std::vector<Point> mPoints;
    std::vector<vorthane::Handle<vorthane::Object>> mOthers;
    vorthane::Handler mClick;
    vorthane::Value mData;
};

// Returns a value only so that a static initialiser can run it.
bool setUp() {
    vorthane::Registry::component<Everything>("Everything");
    vorthane::Registry::handler<Everything>("poke", &Everything::poke);
    // An empty store: includes of other files fail as missing.
    vorthane::Resources::setRoot("/nonexistent");
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Inputs share one process, and a static local is initialised once, so the registrations are
    // made before the first input and not repeated.
    static const bool ready = setUp();
    (void)ready;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // An exception of another type leaves the function uncaught, which ends the run as a crash and
    // so reports the input.
    try {
        vorthane::Prototype::parse(text, "Fuzz.json")->check();
    } catch (const vorthane::LoadError&) {
    } catch (const vorthane::ValueError&) {
    }
    return 0;
}
