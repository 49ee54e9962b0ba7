#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <fmt/format.h>

#include "engine/core/Value.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Handler.h"
#include "engine/scene/Object.h"

namespace vorthane {

class Object;
class Component;
struct ComponentType;

namespace fields_detail {
template <class T>
struct IsHandle : std::false_type {};
template <class T>
struct IsHandle<Handle<T>> : std::true_type {};
} // namespace fields_detail

/// The names of an enumeration's values as files spell them.
template <class E>
using EnumNames = std::span<const std::pair<std::string_view, E>>;

/// A setting that a file got wrong: the loader adds the file and the object path.
class FieldError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What a settings reader needs from the loader: the settings and how to find the objects that references name.
class FieldSource {
public:
    virtual ~FieldSource() = default;
    /// The value of `key`, or nullptr when the file leaves it out.
    virtual const Value* find(std::string_view key) = 0;
    /// The object that a reference path names, relative to the file that set `key`; throws FieldError when missing.
    virtual Object& resolve(std::string_view key, std::string_view path) = 0;
    /// Throws FieldError for a key that no field took.
    virtual void checkAllUsed(std::span<const std::string_view> used) = 0;
};

/// One description of a component's settings, used three ways: to read them from a scene or template file, and,
/// when a live object is cloned, to gather them from the original and to copy them into the clone.
class Fields {
public:
    enum class Mode { Read, Gather, Copy };

    /// Maps objects and components of a cloned tree to their copies; others map to themselves.
    class Remap {
    public:
        virtual ~Remap() = default;
        virtual Object* object(Object* original) const = 0;
        virtual Component* component(Component* original) const = 0;
    };

    static Fields reader(FieldSource& source) { return Fields(Mode::Read, &source, nullptr); }
    static Fields gatherer() { return Fields(Mode::Gather, nullptr, nullptr); }
    /// Copies what `gathered` collected from the original.
    static Fields copier(const Fields& gathered, const Remap& remap);

    /// True while values are written into the component (reading a file or copying), false while gathering.
    bool reading() const { return mMode != Mode::Gather; }
    Mode mode() const { return mMode; }

    void field(std::string_view key, bool& value) { scalar(key, value); }
    void field(std::string_view key, int& value) { scalar(key, value); }
    void field(std::string_view key, int64_t& value) { scalar(key, value); }
    void field(std::string_view key, float& value) { scalar(key, value); }
    void field(std::string_view key, double& value) { scalar(key, value); }
    void field(std::string_view key, std::string& value) { scalar(key, value); }
    void field(std::string_view key, glm::vec2& value) { scalar(key, value); }
    void field(std::string_view key, glm::vec3& value) { scalar(key, value); }
    void field(std::string_view key, glm::vec4& value) { scalar(key, value); }
    /// Files give rotations as Euler degrees [x, y, z].
    void field(std::string_view key, glm::quat& value) { scalar(key, value); }
    /// "#rrggbb", "#rrggbbaa" or [r, g, b, a] in 0..1.
    void color(std::string_view key, glm::vec4& value);
    /// Any setting as the file wrote it, for data that has a shape of its own.
    void value(std::string_view key, Value& value) { scalar(key, value); }

    template <class E>
    void enumeration(std::string_view key, E& value, EnumNames<E> names) {
        if (mMode == Mode::Read) {
            if (const Value* setting = find(key)) {
                int index = readEnum(key, *setting, names.size(), [&](size_t i) { return names[i].first; });
                value = index >= 0 ? names[static_cast<size_t>(index)].second : static_cast<E>(setting->asInt());
            }
        } else
            slot(value);
    }

    /// {"ref": "Path/Below/Root"} or null. A reference to a component names its object; the field's type picks it.
    template <class T>
    void ref(std::string_view key, Handle<T>& target) {
        if (mMode == Mode::Read) {
            if (const Value* setting = find(key))
                target = readRef<T>(key, *setting);
        } else if (mMode == Mode::Gather)
            mSlots.push_back(&target);
        else
            target = remapped(*static_cast<const Handle<T>*>(take()));
    }

    /// A list of any of the kinds above, of references, or of structs that have `void describe(Fields&)`.
    template <class T>
    void list(std::string_view key, std::vector<T>& items) {
        if (mMode == Mode::Read) {
            const Value* setting = find(key);
            if (!setting)
                return;
            if (!setting->isArray())
                throw FieldError(fmt::format("'{}' must be a list, not {}", key, Value::typeName(setting->type())));
            items.resize(setting->size());
            for (size_t i = 0; i < items.size(); ++i)
                readItem(key, (*setting)[i], items[i]);
        } else if (mMode == Mode::Gather) {
            mSlots.push_back(&items);
            for (T& item : items)
                gatherItem(item);
        } else {
            const auto& original = *static_cast<const std::vector<T>*>(take());
            items.resize(original.size());
            for (T& item : items)
                copyItem(item);
        }
    }

    /// A nested struct with `void describe(Fields&)`, written as a JSON object.
    template <class S>
    void group(std::string_view key, S& value) {
        if (mMode == Mode::Read) {
            if (const Value* setting = find(key))
                readNested(key, *setting, [&](Fields& nested) { value.describe(nested); });
        } else
            value.describe(*this);
    }

    /// {"target": "Path", "call": "Type.method", "arg": 3}, or null.
    void handler(std::string_view key, Handler& value);
    /// A resource path without extension; reading checks that a file of one of `extensions` is there.
    void resource(std::string_view key, std::string& path, std::initializer_list<std::string_view> extensions);

    /// The keys that reading took so far (the loader checks the rest).
    std::span<const std::string_view> used() const { return mUsed; }

private:
    Fields(Mode mode, FieldSource* source, const Remap* remap) : mMode(mode), mSource(source), mRemap(remap) {}

    const Value* find(std::string_view key);
    const void* take();
    template <class T>
    void slot(T& value) {
        if (mMode == Mode::Gather)
            mSlots.push_back(&value);
        else
            value = *static_cast<const T*>(take());
    }
    template <class T>
    void scalar(std::string_view key, T& value) {
        if (mMode == Mode::Read) {
            if (const Value* setting = find(key))
                read(key, *setting, value);
        } else
            slot(value);
    }

    static void read(std::string_view key, const Value& setting, bool& value);
    static void read(std::string_view key, const Value& setting, int& value);
    static void read(std::string_view key, const Value& setting, int64_t& value);
    static void read(std::string_view key, const Value& setting, float& value);
    static void read(std::string_view key, const Value& setting, double& value);
    static void read(std::string_view key, const Value& setting, std::string& value);
    static void read(std::string_view key, const Value& setting, glm::vec2& value);
    static void read(std::string_view key, const Value& setting, glm::vec3& value);
    static void read(std::string_view key, const Value& setting, glm::vec4& value);
    static void read(std::string_view key, const Value& setting, glm::quat& value);
    static void read(std::string_view, const Value& setting, Value& value) { value = setting; }

    static int readEnum(std::string_view key, const Value& setting, size_t count,
                        const std::function<std::string_view(size_t)>& name);
    Object* readRefObject(std::string_view key, const Value& setting);
    template <class T>
    Handle<T> readRef(std::string_view key, const Value& setting) {
        Object* object = readRefObject(key, setting);
        if (!object)
            return {};
        if constexpr (std::is_same_v<T, Object>)
            return Handle<T>(object);
        else {
            T* target = object->template getComponent<T>();
            if (!target)
                throw FieldError(
                    fmt::format("'{}' names {}, which has no component of the type it needs", key, object->name()));
            return Handle<T>(target);
        }
    }
    template <class T>
    Handle<T> remapped(const Handle<T>& original) const {
        T* target = original.get();
        if (!target)
            return {};
        if constexpr (std::is_same_v<T, Object>)
            return Handle<T>(mRemap->object(target));
        else
            return Handle<T>(static_cast<T*>(mRemap->component(target)));
    }
    void readNested(std::string_view key, const Value& setting, const std::function<void(Fields&)>& describe);

    template <class T>
    static constexpr bool IS_HANDLE = fields_detail::IsHandle<T>::value;
    template <class T>
    static constexpr bool IS_GROUP = requires(T& value, Fields& fields) {
        value.describe(fields);
    };

    template <class T>
    void readItem(std::string_view key, const Value& item, T& value) {
        if constexpr (IS_HANDLE<T>)
            value = readRef<typename T::element_type>(key, item);
        else if constexpr (IS_GROUP<T>)
            readNested(key, item, [&](Fields& nested) { value.describe(nested); });
        else
            read(key, item, value);
    }
    template <class T>
    void gatherItem(T& value) {
        if constexpr (IS_GROUP<T>)
            value.describe(*this);
        else
            mSlots.push_back(&value);
    }
    template <class T>
    void copyItem(T& value) {
        if constexpr (IS_HANDLE<T>)
            value = remapped(*static_cast<const T*>(take()));
        else if constexpr (IS_GROUP<T>)
            value.describe(*this);
        else
            value = *static_cast<const T*>(take());
    }

    Mode mMode;
    FieldSource* mSource;
    const Remap* mRemap;
    std::vector<std::string_view> mUsed;
    std::vector<const void*> mSlots;
    size_t mNext = 0;
};

} // namespace vorthane
