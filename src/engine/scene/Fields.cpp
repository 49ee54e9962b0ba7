/*
 * Carries a component's settings in one of three modes: reading them from a source of parsed
 * values, gathering the addresses of its fields, or copying from addresses gathered earlier. When
 * reading, an absent key leaves the field as it was, and a setting of the wrong kind throws a
 * FieldError that names the key. Gathering and copying pair fields by position alone, so both
 * objects must describe the same fields in the same order. Handler targets come from the source
 * when reading and from the remap when copying.
 */
#include "engine/scene/Fields.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Hex.h"
#include "engine/core/MathUtil.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Registry.h"

namespace vorthane {
namespace {

[[noreturn]] void wrongType(std::string_view key, const Value& setting, std::string_view wanted) {
    throw FieldError(fmt::format("'{}' must be {}, not {}", key, wanted, Value::typeName(setting.type())));
}

float number(std::string_view key, const Value& setting) {
    if (!setting.isNumber())
        wrongType(key, setting, "a number");
    return setting.asFloat();
}

template <int N>
glm::vec<N, float> vector(std::string_view key, const Value& setting) {
    // The length must match exactly; a shorter list is not padded and a longer one is not cut.
    if (!setting.isArray() || setting.size() != N)
        throw FieldError(fmt::format("'{}' must be a list of {} numbers", key, N));
    glm::vec<N, float> result;
    for (int i = 0; i < N; ++i)
        result[i] = number(key, setting[static_cast<size_t>(i)]);
    return result;
}

/// A local source over a nested object: keys are looked up in it, references resolve as the outer source does.
class NestedSource : public FieldSource {
public:
    // Keeps references and a view, not copies, so the outer source, the key and the settings must
    // outlive this object.
    NestedSource(FieldSource& outer, std::string_view outerKey, const Value& settings)
        : mOuter(outer), mOuterKey(outerKey), mSettings(settings) {}
    const Value* find(std::string_view key) override { return mSettings.find(key); }
    // The outer source is given the key of the whole nested object, not the key inside it.
    Object& resolve(std::string_view, std::string_view path) override { return mOuter.resolve(mOuterKey, path); }
    void checkAllUsed(std::span<const std::string_view> used) override {
        // A member that was never asked for is an error, so a misspelt key is reported instead of
        // being ignored.
        for (const auto& [key, value] : mSettings.members())
            if (std::find(used.begin(), used.end(), key) == used.end())
                throw FieldError(fmt::format("'{}' has no setting '{}'", mOuterKey, key));
    }

private:
    FieldSource& mOuter;
    std::string_view mOuterKey;
    const Value& mSettings;
};

} // namespace

// The slots are addresses inside the gathered object and the remap is kept by pointer, so both
// must stay alive until the copy is done.
Fields Fields::copier(const Fields& gathered, const Remap& remap) {
    Fields fields(Mode::Copy, nullptr, &remap);
    fields.mSlots = gathered.mSlots;
    return fields;
}

const Value* Fields::find(std::string_view key) {
    // Noted before the lookup, so that a key counts as known even when the source has no setting
    // for it.
    mUsed.push_back(key);
    const Value* setting = mSource->find(key);
    return setting;
}

const void* Fields::take() {
    // Running out of slots means the target describes more fields than the original did. The slots
    // carry no type, so a different order is not noticed here.
    if (mNext >= mSlots.size())
        throw std::logic_error("a component describes its fields differently for two objects of its type");
    return mSlots[mNext++];
}

void Fields::color(std::string_view key, glm::vec4& value) {
    // Outside Read mode the key plays no part; the colour is handled as a plain field.
    if (mMode != Mode::Read) {
        slot(value);
        return;
    }
    const Value* setting = find(key);
    if (!setting)
        return;
    if (setting->isArray()) {
        // Three numbers make an opaque colour. Any other length goes to the four-number reader,
        // which refuses all but four.
        if (setting->size() == 3)
            value = glm::vec4(vector<3>(key, *setting), 1);
        else
            value = vector<4>(key, *setting);
        return;
    }
    const std::string& text = setting->asString();
    if (!setting->isString() || text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9))
        throw FieldError(fmt::format("'{}' must be a colour like \"#ffb020\"", key));
    // Alpha starts at 1 and keeps that value when the text has only six digits.
    float channels[4] = {0, 0, 0, 1};
    // Each turn takes two digits: "#ffb020" gives 255, 176 and 32, which become 1.0, about 0.69
    // and about 0.125.
    for (size_t i = 1, c = 0; i + 1 < text.size(); i += 2, ++c) {
        const int high = hexDigit(text[i]);
        const int low = hexDigit(text[i + 1]);
        if (high < 0 || low < 0)
            throw FieldError(fmt::format("'{}' has a colour with a character that is not a hex digit", key));
        channels[c] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    value = {channels[0], channels[1], channels[2], channels[3]};
}

void Fields::read(std::string_view key, const Value& setting, bool& value) {
    if (!setting.isBool())
        wrongType(key, setting, "true or false");
    value = setting.asBool();
}

void Fields::read(std::string_view key, const Value& setting, int& value) {
    // The range is tested before the conversion to int. The bound is the same on both sides, so
    // 2147483647 and -2147483647 pass and -2147483648 is refused.
    if (!setting.isWhole() || std::abs(setting.asNumber()) > std::numeric_limits<int>::max())
        wrongType(key, setting, "a whole number");
    value = setting.asInt();
}

void Fields::read(std::string_view key, const Value& setting, int64_t& value) {
    if (!setting.isWhole())
        wrongType(key, setting, "a whole number");
    value = setting.asInt64();
}

void Fields::read(std::string_view key, const Value& setting, float& value) {
    value = number(key, setting);
}

void Fields::read(std::string_view key, const Value& setting, double& value) {
    if (!setting.isNumber())
        wrongType(key, setting, "a number");
    value = setting.asNumber();
}

void Fields::read(std::string_view key, const Value& setting, std::string& value) {
    if (!setting.isString())
        wrongType(key, setting, "a text");
    value = setting.asString();
}

void Fields::read(std::string_view key, const Value& setting, glm::vec2& value) {
    value = vector<2>(key, setting);
}

void Fields::read(std::string_view key, const Value& setting, glm::vec3& value) {
    value = vector<3>(key, setting);
}

void Fields::read(std::string_view key, const Value& setting, glm::vec4& value) {
    value = vector<4>(key, setting);
}

void Fields::read(std::string_view key, const Value& setting, glm::quat& value) {
    // Files give a rotation as three Euler angles, not as the four parts of a quaternion.
    value = eulerToQuat(vector<3>(key, setting));
}

int Fields::readEnum(std::string_view key, const Value& setting, size_t count,
                     const std::function<std::string_view(size_t)>& name) {
    // A whole number matches no name; -1 tells the caller so, as a name that is found gives an
    // index from 0 up.
    if (setting.isWhole())
        return -1;
    if (!setting.isString())
        wrongType(key, setting, "a name");
    // Names must match exactly, including upper and lower case, and the first match wins.
    for (size_t i = 0; i < count; ++i)
        if (name(i) == setting.asString())
            return static_cast<int>(i);
    // Lists the accepted names in the message, so that the file can be corrected without looking
    // up the enum.
    std::string known;
    for (size_t i = 0; i < count; ++i)
        known += fmt::format("{}{}", i ? ", " : "", name(i));
    throw FieldError(fmt::format("'{}' has no value '{}' (known: {})", key, setting.asString(), known));
}

Object* Fields::readRefObject(std::string_view key, const Value& setting) {
    if (setting.isNull())
        return nullptr;
    const Value* path = setting.find("ref");
    // The size test refuses extra members beside "ref".
    if (!setting.isObject() || !path || !path->isString() || setting.size() != 1)
        throw FieldError(fmt::format("'{}' must be a reference like {{\"ref\": \"Path/To/Object\"}} or null", key));
    return &mSource->resolve(key, path->asString());
}

void Fields::readNested(std::string_view key, const Value& setting, const std::function<void(Fields&)>& describe) {
    if (!setting.isObject())
        wrongType(key, setting, "an object");
    // The nested reader looks up keys in this object only and keeps its own list of used keys,
    // apart from the outer one.
    NestedSource source(*mSource, key, setting);
    Fields nested = reader(source);
    describe(nested);
    // Must come after describe, since the list of used keys is complete only then.
    source.checkAllUsed(nested.used());
}

void Fields::handler(std::string_view key, Handler& value) {
    if (mMode == Mode::Gather) {
        // Stores the address, so the handler must not move before it has been copied.
        mSlots.push_back(&value);
        return;
    }
    if (mMode == Mode::Copy) {
        const auto& original = *static_cast<const Handler*>(take());
        Component* target = original.target();
        // The remap chooses the component that the copy will call. An original without a target
        // yields an empty handler, which replaces whatever the copy held.
        value = target ? original.retarget(mRemap->component(target)) : Handler();
        return;
    }
    const Value* setting = find(key);
    // An absent or null setting leaves the handler as it was.
    if (!setting || setting->isNull())
        return;
    const Value* targetPath = setting->find("target");
    const Value* call = setting->find("call");
    if (!setting->isObject() || !targetPath || !targetPath->isString() || !call || !call->isString())
        throw FieldError(
            fmt::format("'{}' must be a handler like {{\"target\": \"Path\", \"call\": \"Type.method\"}}", key));
    for (const auto& [name, member] : setting->members())
        if (name != "target" && name != "call" && name != "arg")
            throw FieldError(fmt::format("'{}' has no setting '{}'", key, name));
    // The name in "call" is looked up as a whole; the method found supplies the component type and
    // the kind of argument checked below.
    const HandlerMethod* method = Registry::findHandler(call->asString());
    if (!method)
        throw FieldError(fmt::format("'{}' calls an unknown handler '{}'", key, call->asString()));
    Object& object = mSource->resolve(key, targetPath->asString());
    Component* target = nullptr;
    // Takes the first live component whose type is exactly the method's owner. Types are compared
    // by address, so a component of a derived type does not match.
    for (const auto& component : object.components())
        if (&component->type() == method->owner && !component->destroyed()) {
            target = component.get();
            break;
        }
    if (!target)
        throw FieldError(
            fmt::format("'{}' calls {} on {}, which has no {}", key, method->name, object.name(), method->owner->name));
    HandlerArg arg;
    const Value& given = (*setting)["arg"];
    // The method decides which argument is valid, and nothing is converted: the text "5" is
    // refused where a whole number is wanted. An explicit null counts as no argument.
    switch (method->takes) {
    case HandlerMethod::Takes::Nothing:
        if (!given.isNull())
            throw FieldError(fmt::format("'{}': {} takes no argument", key, method->name));
        break;
    case HandlerMethod::Takes::Int:
        if (!given.isWhole())
            throw FieldError(fmt::format("'{}': {} takes a whole number as \"arg\"", key, method->name));
        arg = given.asInt();
        break;
    case HandlerMethod::Takes::Text:
        if (!given.isString())
            throw FieldError(fmt::format("'{}': {} takes a text as \"arg\"", key, method->name));
        arg = given.asString();
        break;
    }
    // Assigned last, so an error thrown above leaves the old handler in place.
    value = Handler(*target, *method, std::move(arg));
}

void Fields::resource(std::string_view key, std::string& path, std::initializer_list<std::string_view> extensions) {
    if (mMode != Mode::Read) {
        slot(path);
        return;
    }
    const Value* setting = find(key);
    if (!setting || setting->isNull())
        return;
    if (!setting->isString())
        wrongType(key, *setting, "a resource path");
    // Checked while the settings are read, so a wrong name fails here with its key and not at
    // first use. One file with any of the extensions is enough, and an empty path skips the check.
    if (!setting->asString().empty() && !Resources::exists(setting->asString(), extensions))
        throw FieldError(fmt::format("'{}' names a missing resource '{}'", key, setting->asString()));
    // The path is kept as written, without the extension that matched.
    path = setting->asString();
}

} // namespace vorthane
