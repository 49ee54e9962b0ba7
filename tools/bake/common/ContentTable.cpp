/*
 * Reads settings out of a parsed TOML table and checks them on the way. A lookup that finds
 * nothing gives a fallback or an empty result, except where the key is required, while a value of
 * the wrong kind or out of range throws a ContentError with the file and the value's line. Nested
 * tables come back as further views into the same tree.
 */
#include "bake/common/ContentTable.h"

#include <algorithm>

#include <fmt/format.h>

namespace vorthane::bake {

// Keeps the address of the table, not a copy, so the caller must store the result of parse() and
// keep it alive as long as this view or one nested in it is used.
ContentTable::ContentTable(std::filesystem::path file, const toml::table& table)
    : mFile(std::move(file)), mTable(&table) {}

toml::table ContentTable::parse(const std::filesystem::path& file, std::string_view text) {
    try {
        return toml::parse(text, file.string());
    } catch (const toml::parse_error& error) {
        // Rethrown as a ContentError so that a syntax error is reported by file and line like
        // other content faults.
        throw ContentError(file, static_cast<int>(error.source().begin.line), error.description());
    }
}

int ContentTable::line() const {
    return lineOf(*mTable);
}

int ContentTable::lineOf(const toml::node& node) const {
    // A table made only of its sub-tables has no place of its own; it counts as the start of the file.
    return std::max(1, static_cast<int>(node.source().begin.line));
}

// Both forms of fail() always throw, and the getters rely on it: they use the value right after
// the check.
void ContentTable::fail(std::string_view what) const {
    throw ContentError(mFile, line(), what);
}

void ContentTable::fail(const toml::node& node, std::string_view what) const {
    throw ContentError(mFile, lineOf(node), what);
}

// Looks at this table's own keys, so a nested table needs its own call. Without it, a misspelt
// optional key would quietly yield the fallback.
void ContentTable::allow(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, node] : *mTable)
        if (std::find(keys.begin(), keys.end(), key.str()) == keys.end())
            fail(node, fmt::format("unknown setting '{}'", key.str()));
}

const toml::node& ContentTable::require(std::string_view key) const {
    const toml::node* node = mTable->get(key);
    if (!node)
        fail(fmt::format("'{}' is missing", key));
    return *node;
}

// The fallback is returned unchecked, so it may lie outside min to max.
double ContentTable::number(std::string_view key, double fallback, double min, double max) const {
    const toml::node* node = mTable->get(key);
    if (!node)
        return fallback;
    const std::optional<double> value = node->is_number() ? node->value<double>() : std::nullopt;
    if (!value)
        fail(*node, fmt::format("'{}' must be a number", key));
    // Written as a negation so that nan, which TOML allows, is refused: for 0 to 1, nan >= 0 is
    // false and the negation is true, whereas nan < 0 || nan > 1 would let it through.
    if (!(*value >= min && *value <= max))
        fail(*node, fmt::format("'{}' is {}, outside {} to {}", key, *value, min, max));
    return *value;
}

int64_t ContentTable::integer(std::string_view key, int64_t fallback, int64_t min, int64_t max) const {
    const toml::node* node = mTable->get(key);
    if (!node)
        return fallback;
    // A float such as 2.0 is refused here, not converted.
    if (!node->is_integer())
        fail(*node, fmt::format("'{}' must be a whole number", key));
    const int64_t value = node->as_integer()->get();
    if (value < min || value > max)
        fail(*node, fmt::format("'{}' is {}, outside {} to {}", key, value, min, max));
    return value;
}

bool ContentTable::flag(std::string_view key, bool fallback) const {
    const toml::node* node = mTable->get(key);
    if (!node)
        return fallback;
    if (!node->is_boolean())
        fail(*node, fmt::format("'{}' must be true or false", key));
    return node->as_boolean()->get();
}

std::optional<std::string> ContentTable::text(std::string_view key) const {
    const toml::node* node = mTable->get(key);
    if (!node)
        return std::nullopt;
    if (!node->is_string())
        fail(*node, fmt::format("'{}' must be a text in quotes", key));
    return node->as_string()->get();
}

// Just a missing key gives the fallback; a value of another kind still fails in the other
// overload.
std::string ContentTable::text(std::string_view key, std::string fallback) const {
    return text(key).value_or(std::move(fallback));
}

std::optional<std::vector<double>> ContentTable::numbers(std::string_view key, size_t count, double min,
                                                         double max) const {
    const toml::node* node = mTable->get(key);
    if (!node)
        return std::nullopt;
    const toml::array* array = node->as_array();
    // The pointer is null for a value that is no array, so it is tested before the size.
    if (!array || array->size() != count)
        fail(*node, fmt::format("'{}' must be a list of {} numbers", key, count));
    std::vector<double> values;
    for (const toml::node& item : *array) {
        // Whole numbers and floats may mix, as in [1, 0.5]. Errors point at the item, which
        // matters in a list spread over several lines.
        const std::optional<double> value = item.is_number() ? item.value<double>() : std::nullopt;
        if (!value)
            fail(item, fmt::format("'{}' must be a list of {} numbers", key, count));
        if (!(*value >= min && *value <= max))
            fail(item, fmt::format("'{}' holds {}, outside {} to {}", key, *value, min, max));
        values.push_back(*value);
    }
    return values;
}

std::optional<ContentTable> ContentTable::table(std::string_view key) const {
    const toml::node* node = mTable->get(key);
    if (!node)
        return std::nullopt;
    if (!node->is_table())
        fail(*node, fmt::format("'{}' must be a table", key));
    return ContentTable(mFile, *node->as_table());
}

// A single table is taken as a list of one, so content can write [key] or [[key]]. A missing key
// or an empty array gives no tables.
std::vector<ContentTable> ContentTable::tables(std::string_view key) const {
    std::vector<ContentTable> tables;
    const toml::node* node = mTable->get(key);
    if (!node)
        return tables;
    if (const toml::table* table = node->as_table()) {
        tables.emplace_back(mFile, *table);
        return tables;
    }
    const toml::array* array = node->as_array();
    if (!array)
        fail(*node, fmt::format("'{}' must be a list of tables", key));
    for (const toml::node& item : *array) {
        if (!item.is_table())
            fail(item, fmt::format("'{}' must be a list of tables", key));
        tables.emplace_back(mFile, *item.as_table());
    }
    return tables;
}

} // namespace vorthane::bake
