/*
 * Turns the nodes of a parsed TOML table into checked C++ values. The keyed readers look their
 * setting up through find, which notes it in mRead, then test the node's type and either convert
 * it or throw a ContentError through fail. An absent setting gives the fallback or an empty
 * result, except in points, which demands it. Once the readers have run, finish compares the table
 * with mRead, so it has to come last. Nested tables become new TomlFields, each with an mRead of
 * its own.
 */
#include "bake/model/TomlFields.h"

#include "bake/common/Bakery.h"

#include <fmt/format.h>

namespace vorthane::bake {

// The table is kept by reference, so the parsed document must outlive this object and the ones
// that subtable and tables derive from it.
TomlFields::TomlFields(const toml::table& table, std::filesystem::path file) : mTable(table), mFile(std::move(file)) {}

const toml::node* TomlFields::find(std::string_view key) {
    const toml::node* node = mTable.get(key);
    // Only keys that exist are noted; finish walks the table's own keys, so an absent one needs no
    // record.
    if (node)
        mRead.emplace(key);
    return node;
}

int TomlFields::line(const toml::node* at) const {
    // Without a node the table's own position stands in, which is how an error about a missing
    // setting still gets a line.
    const toml::source_region& region = at ? at->source() : mTable.source();
    return static_cast<int>(region.begin.line);
}

void TomlFields::fail(const toml::node* at, std::string_view what) const {
    throw ContentError(mFile, line(at), what);
}

void TomlFields::fail(std::string_view key, std::string_view what) const {
    fail(mTable.get(key), fmt::format("{}: {}", key, what));
}

std::optional<double> TomlFields::number(std::string_view key) {
    const toml::node* node = find(key);
    if (!node)
        return std::nullopt;
    if (!node->is_number())
        fail(key, "must be a number");
    return node->value<double>();
}

double TomlFields::number(std::string_view key, double fallback) {
    return number(key).value_or(fallback);
}

// Both bounds are inclusive. A value written as 3.0 is a float in TOML and is refused, even though
// it is whole.
int TomlFields::integer(std::string_view key, int fallback, int least, int most) {
    const toml::node* node = find(key);
    if (!node)
        return fallback;
    if (!node->is_integer())
        fail(key, "must be a whole number");
    // The range is tested in 64 bits, before the cast, so a huge value is reported rather than
    // wrapped into an int that might pass.
    const int64_t value = *node->value<int64_t>();
    if (value < least || value > most)
        fail(key, fmt::format("must lie between {} and {}", least, most));
    return static_cast<int>(value);
}

bool TomlFields::flag(std::string_view key, bool fallback) {
    const toml::node* node = find(key);
    if (!node)
        return fallback;
    if (!node->is_boolean())
        fail(key, "must be true or false");
    return *node->value<bool>();
}

std::optional<std::string> TomlFields::text(std::string_view key) {
    const toml::node* node = find(key);
    if (!node)
        return std::nullopt;
    if (!node->is_string())
        fail(key, "must be a text in quotes");
    return node->value<std::string>();
}

std::string TomlFields::text(std::string_view key, std::string_view fallback) {
    return text(key).value_or(std::string(fallback));
}

// Works on a node instead of a key and so marks nothing as read; the caller has done that through
// find. `where` lends its file name to the errors, which point at the single bad item where there
// is one.
std::vector<double> TomlFields::numbers(const toml::node& node, size_t size, const TomlFields& where) {
    const toml::array* array = node.as_array();
    if (!array || (size && array->size() != size))
        where.fail(&node, size ? fmt::format("must be a list of {} numbers", size) : "must be a list of numbers");
    std::vector<double> values;
    for (const toml::node& item : *array) {
        if (!item.is_number())
            where.fail(&item, "must be a number");
        values.push_back(*item.value<double>());
    }
    return values;
}

glm::vec2 TomlFields::vec2(std::string_view key, glm::vec2 fallback) {
    const toml::node* node = find(key);
    if (!node)
        return fallback;
    // The demanded size of 2 is what makes the two indexed reads below valid.
    const std::vector<double> values = numbers(*node, 2, *this);
    return {values[0], values[1]};
}

glm::vec3 TomlFields::vec3(std::string_view key, glm::vec3 fallback) {
    const toml::node* node = find(key);
    if (!node)
        return fallback;
    const std::vector<double> values = numbers(*node, 3, *this);
    return {values[0], values[1], values[2]};
}

glm::vec3 TomlFields::scale(std::string_view key) {
    // Looks without marking, since number or vec3 marks the key afterwards. A setting of 2 gives
    // (2, 2, 2), and an absent one gives (1, 1, 1).
    const toml::node* node = mTable.get(key);
    if (node && node->is_number())
        return glm::vec3(static_cast<float>(*number(key)));
    return vec3(key, glm::vec3(1));
}

std::vector<std::string> TomlFields::texts(std::string_view key) {
    std::vector<std::string> values;
    const toml::node* node = find(key);
    if (!node)
        return values;
    const toml::array* array = node->as_array();
    if (!array)
        fail(key, "must be a list of texts");
    for (const toml::node& item : *array) {
        if (!item.is_string())
            fail(&item, "must be a text in quotes");
        values.push_back(*item.value<std::string>());
    }
    return values;
}

std::vector<glm::vec2> TomlFields::points(std::string_view key, size_t least) {
    std::vector<glm::vec2> values;
    const toml::node* node = find(key);
    // There is no node to point at, so the error names the line of the table that lacks the
    // setting.
    if (!node)
        fail(nullptr, fmt::format("needs {}", key));
    const toml::array* array = node->as_array();
    if (!array || array->size() < least)
        fail(key, fmt::format("must be a list of at least {} points [a, b]", least));
    for (const toml::node& item : *array) {
        const std::vector<double> pair = numbers(item, 2, *this);
        values.emplace_back(pair[0], pair[1]);
    }
    return values;
}

std::optional<TomlFields> TomlFields::subtable(std::string_view key) {
    const toml::node* node = find(key);
    if (!node)
        return std::nullopt;
    if (!node->is_table())
        fail(key, "must be a table { ... }");
    // The parent has now marked the key, but the settings inside count as unread until they are
    // read through the returned object, whose finish must be called separately.
    return TomlFields(*node->as_table(), mFile);
}

std::vector<TomlFields> TomlFields::tables(std::string_view key) {
    std::vector<TomlFields> values;
    const toml::node* node = find(key);
    if (!node)
        return values;
    if (const toml::table* one = node->as_table()) {
        values.emplace_back(*one, mFile);
        return values;
    }
    const toml::array* array = node->as_array();
    if (!array)
        fail(key, "must be a table or a list of tables");
    for (const toml::node& item : *array) {
        if (!item.is_table())
            fail(&item, "must be a table");
        values.emplace_back(*item.as_table(), mFile);
    }
    return values;
}

void TomlFields::finish() const {
    // Looks at this table's own keys and does not descend. The table is sorted by key, so with
    // several unknown settings the alphabetically first is reported, at the line of its key.
    for (const auto& [key, node] : mTable)
        if (!mRead.contains(key.str()))
            throw ContentError(mFile, static_cast<int>(key.source().begin.line),
                               fmt::format("unknown setting '{}'", key.str()));
}

toml::table parseToml(const std::string& text, const std::filesystem::path& file) {
    try {
        return toml::parse(text, file.string());
    } catch (const toml::parse_error& error) {
        throw ContentError(file, static_cast<int>(error.source().begin.line), error.description());
    }
}

} // namespace vorthane::bake
