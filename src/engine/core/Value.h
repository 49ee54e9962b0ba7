#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace vorthane {

/// A fault in a text document: the message names the source and the line and column in it.
class ValueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON-like tree of our own, so that JSON's library stays inside one file. Object members keep their order.
/// Reading a missing member or item gives a null value, never a fault.
class Value {
public:
    enum class Type : uint8_t { Null, Bool, Number, String, Array, Object };
    using Array = std::vector<Value>;
    using Member = std::pair<std::string, Value>;
    using Members = std::vector<Member>;

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool value) : mData(value) {}
    Value(int value) : mData(static_cast<double>(value)) {}
    Value(int64_t value) : mData(static_cast<double>(value)) {}
    Value(double value) : mData(value) {}
    Value(float value) : mData(static_cast<double>(value)) {}
    Value(std::string value) : mData(std::move(value)) {}
    Value(std::string_view value) : mData(std::string(value)) {}
    Value(const char* value) : mData(std::string(value)) {}
    Value(Array items) : mData(std::move(items)) {}
    Value(Members members) : mData(std::move(members)) {}

    static Value array() { return Value(Array{}); }
    static Value object() { return Value(Members{}); }

    /// Parses JSON (comments allowed). Throws ValueError naming `source` and the line and column of the fault.
    static Value parse(std::string_view text, std::string_view source = "text");
    /// JSON text; `indent` < 0 writes one line.
    std::string dump(int indent = -1) const;

    Type type() const { return static_cast<Type>(mData.index()); }
    bool isNull() const { return type() == Type::Null; }
    bool isBool() const { return type() == Type::Bool; }
    bool isNumber() const { return type() == Type::Number; }
    bool isString() const { return type() == Type::String; }
    bool isArray() const { return type() == Type::Array; }
    bool isObject() const { return type() == Type::Object; }
    /// The type's name as errors show it: "null", "a number", ...
    static std::string_view typeName(Type type);

    bool asBool(bool fallback = false) const { return isBool() ? std::get<bool>(mData) : fallback; }
    double asNumber(double fallback = 0) const { return isNumber() ? std::get<double>(mData) : fallback; }
    float asFloat(float fallback = 0) const { return static_cast<float>(asNumber(fallback)); }
    int asInt(int fallback = 0) const { return static_cast<int>(asNumber(fallback)); }
    int64_t asInt64(int64_t fallback = 0) const {
        return static_cast<int64_t>(asNumber(static_cast<double>(fallback)));
    }
    /// The text, or an empty one for anything but a string.
    const std::string& asString() const;
    /// True for a number without a fraction.
    bool isWhole() const;

    /// Items of an array (empty for anything else; the writable form turns a null into a list).
    const Array& items() const;
    Array& items();
    /// Members of an object (empty for anything else; the writable form turns a null into an object).
    const Members& members() const;
    Members& members();
    size_t size() const;

    const Value& operator[](size_t index) const;
    const Value& operator[](std::string_view key) const;
    const Value* find(std::string_view key) const;
    Value* find(std::string_view key);
    bool contains(std::string_view key) const { return find(key) != nullptr; }

    /// Sets a member, replacing one of the same key; turns a null into an object first.
    Value& set(std::string_view key, Value value);
    /// Removes a member; true when there was one.
    bool erase(std::string_view key);
    /// Appends an item; turns a null into a list first.
    Value& push(Value value);

    bool operator==(const Value& other) const = default;

private:
    std::variant<std::nullptr_t, bool, double, std::string, Array, Members> mData;
};

} // namespace vorthane
