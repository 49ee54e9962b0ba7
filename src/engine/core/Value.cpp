/*
 * Reads JSON text into a tree of Values, writes it back and gives access to its parts. parse()
 * lets the library build its own tree, which convert() copies node by node; toJson() goes the
 * other way for dump(). The const readers answer a wrong type or a missing part with an empty
 * result, while the writable items() and members(), set() and push() turn a null into the
 * container they need and throw on other types.
 */
#include "engine/core/Value.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace vorthane {
namespace {

// The const readers return references, so their empty answers must be objects that outlive the
// call.
const Value NULL_VALUE;
const std::string EMPTY_TEXT;
const Value::Array EMPTY_ARRAY;
const Value::Members EMPTY_MEMBERS;

Value convert(const nlohmann::ordered_json& json) {
    switch (json.type()) {
    case nlohmann::ordered_json::value_t::boolean:
        return Value(json.get<bool>());
    // Numbers are all kept as doubles, so whole numbers beyond 2^53 can lose their last digits.
    case nlohmann::ordered_json::value_t::number_integer:
        return Value(static_cast<double>(json.get<int64_t>()));
    case nlohmann::ordered_json::value_t::number_unsigned:
        return Value(static_cast<double>(json.get<uint64_t>()));
    case nlohmann::ordered_json::value_t::number_float:
        return Value(json.get<double>());
    case nlohmann::ordered_json::value_t::string:
        return Value(json.get_ref<const std::string&>());
    case nlohmann::ordered_json::value_t::array: {
        Value::Array items;
        items.reserve(json.size());
        for (const nlohmann::ordered_json& item : json)
            items.push_back(convert(item));
        return Value(std::move(items));
    }
    case nlohmann::ordered_json::value_t::object: {
        Value::Members members;
        members.reserve(json.size());
        for (auto it = json.begin(); it != json.end(); ++it)
            members.emplace_back(it.key(), convert(it.value()));
        return Value(std::move(members));
    }
    // A JSON null ends up here.
    default:
        return Value();
    }
}

nlohmann::ordered_json toJson(const Value& value) {
    switch (value.type()) {
    case Value::Type::Null:
        return nullptr;
    case Value::Type::Bool:
        return value.asBool();
    case Value::Type::Number: {
        const double number = value.asNumber();
        // Whole numbers are written without a fraction, as 3 and not 3.0. The limit lies just
        // below 2^53, up to which a double holds every integer, and it also keeps infinity away
        // from the cast.
        if (value.isWhole() && std::abs(number) < 9.0e15)
            return static_cast<int64_t>(number);
        return number;
    }
    case Value::Type::String:
        return value.asString();
    case Value::Type::Array: {
        nlohmann::ordered_json items = nlohmann::ordered_json::array();
        for (const Value& item : value.items())
            items.push_back(toJson(item));
        return items;
    }
    case Value::Type::Object: {
        nlohmann::ordered_json members = nlohmann::ordered_json::object();
        // Assigning by key merges members of the same name: the last value wins, in the place of
        // the first.
        for (const auto& [key, member] : value.members())
            members[key] = toJson(member);
        return members;
    }
    }
    return nullptr;
}

/// Line and column (both from 1) of a byte offset.
std::pair<int, int> place(std::string_view text, size_t offset) {
    // An offset past the end is taken as the end of the text.
    offset = std::min(offset, text.size());
    int line = 1;
    size_t lineStart = 0;
    for (size_t i = 0; i < offset; ++i)
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    return {line, static_cast<int>(offset - lineStart) + 1};
}

} // namespace

Value Value::parse(std::string_view text, std::string_view source) {
    // The last two arguments make the library throw on a fault and skip comments.
    try {
        // Members keep the file's order, which the loader relies on for children and components.
        return convert(nlohmann::ordered_json::parse(text.begin(), text.end(), nullptr, true, true));
    } catch (const nlohmann::json::parse_error& error) {
        // The library counts the offset one past the fault.
        const auto [line, column] = place(text, error.byte > 0 ? error.byte - 1 : 0);
        std::string message = error.what();
        // Keeps what follows the last ": ", as the library puts its own error name and position in
        // front.
        if (const size_t colon = message.rfind(": "); colon != std::string::npos)
            message = message.substr(colon + 2);
        throw ValueError(fmt::format("{}:{}:{}: {}", source, line, column, message));
    } catch (const nlohmann::json::exception& error) {
        // A number too large for any type, say: the library knows no place for it.
        std::string message = error.what();
        if (const size_t colon = message.rfind(": "); colon != std::string::npos)
            message = message.substr(colon + 2);
        throw ValueError(fmt::format("{}: {}", source, message));
    }
}

std::string Value::dump(int indent) const {
    return toJson(*this).dump(indent);
}

std::string_view Value::typeName(Type type) {
    // Listed in the order of Type, whose value serves as the index.
    constexpr std::string_view NAMES[] = {"null", "a true or false", "a number", "a text", "a list", "an object"};
    return NAMES[static_cast<size_t>(type)];
}

const std::string& Value::asString() const {
    return isString() ? std::get<std::string>(mData) : EMPTY_TEXT;
}

bool Value::isWhole() const {
    // Infinity counts as whole; NaN does not, because it never equals itself.
    return isNumber() && std::trunc(std::get<double>(mData)) == std::get<double>(mData);
}

const Value::Array& Value::items() const {
    return isArray() ? std::get<Array>(mData) : EMPTY_ARRAY;
}

Value::Array& Value::items() {
    if (isNull())
        mData = Array{};
    // A null has become a list by now, so this throws for the remaining types.
    if (!isArray())
        throw std::logic_error("items of a value that is not a list");
    return std::get<Array>(mData);
}

const Value::Members& Value::members() const {
    return isObject() ? std::get<Members>(mData) : EMPTY_MEMBERS;
}

Value::Members& Value::members() {
    if (isNull())
        mData = Members{};
    if (!isObject())
        throw std::logic_error("members of a value that is not an object");
    return std::get<Members>(mData);
}

size_t Value::size() const {
    if (isArray())
        return std::get<Array>(mData).size();
    if (isObject())
        return std::get<Members>(mData).size();
    return 0;
}

const Value& Value::operator[](size_t index) const {
    const Array& array = items();
    return index < array.size() ? array[index] : NULL_VALUE;
}

const Value& Value::operator[](std::string_view key) const {
    const Value* found = find(key);
    return found ? *found : NULL_VALUE;
}

const Value* Value::find(std::string_view key) const {
    // A linear search in which the first member of that name wins.
    for (const auto& [name, value] : members())
        if (name == key)
            return &value;
    return nullptr;
}

Value* Value::find(std::string_view key) {
    // A lookup must not change the value: the writable members() would turn a null into an object,
    // and throw for a number or a text.
    if (!isObject())
        return nullptr;
    for (auto& [name, value] : std::get<Members>(mData))
        if (name == key)
            return &value;
    return nullptr;
}

Value& Value::set(std::string_view key, Value value) {
    // A replaced member keeps its place in the order; a new one goes to the end.
    if (Value* existing = find(key))
        return *existing = std::move(value);
    if (isNull())
        mData = Members{};
    // For a type other than null or object, members() throws. The returned reference lasts only
    // until the list next grows or loses a member, since either can move its elements.
    return members().emplace_back(std::string(key), std::move(value)).second;
}

bool Value::erase(std::string_view key) {
    if (!isObject())
        return false;
    Members& list = std::get<Members>(mData);
    const auto it = std::find_if(list.begin(), list.end(), [&](const Member& member) { return member.first == key; });
    if (it == list.end())
        return false;
    // Later members move up by one, which keeps their order but makes pointers that find() gave to
    // them stale.
    list.erase(it);
    return true;
}

Value& Value::push(Value value) {
    if (isNull())
        mData = Array{};
    // Throws through items() when the value is neither null nor a list. A later push can move the
    // items, so the returned reference should not be kept.
    return items().emplace_back(std::move(value));
}

} // namespace vorthane
