#pragma once

#include "bake/common/Bakery.h"

#include <cstdint>
#include <initializer_list>
#include <optional>

#include <toml++/toml.h>

namespace vorthane::bake {

/// A table of a TOML content file. Its reads refuse a missing, mistyped, out-of-range or unknown value with the file
/// and the line, so that an artist's typo stops the bake instead of baking a default.
class ContentTable {
public:
    ContentTable(std::filesystem::path file, const toml::table& table);

    /// Parses a whole file; a syntax error names its line.
    static toml::table parse(const std::filesystem::path& file, std::string_view text);

    const std::filesystem::path& file() const { return mFile; }
    const toml::table& raw() const { return *mTable; }
    int line() const;
    int lineOf(const toml::node& node) const;
    [[noreturn]] void fail(std::string_view what) const;
    [[noreturn]] void fail(const toml::node& node, std::string_view what) const;

    /// Refuses any key that is not one of these.
    void allow(std::initializer_list<std::string_view> keys) const;
    bool has(std::string_view key) const { return mTable->contains(key); }

    double number(std::string_view key, double fallback, double min, double max) const;
    int64_t integer(std::string_view key, int64_t fallback, int64_t min, int64_t max) const;
    bool flag(std::string_view key, bool fallback) const;
    std::optional<std::string> text(std::string_view key) const;
    std::string text(std::string_view key, std::string fallback) const;
    /// An array of exactly `count` numbers, each within min..max.
    std::optional<std::vector<double>> numbers(std::string_view key, size_t count, double min, double max) const;
    std::optional<ContentTable> table(std::string_view key) const;
    /// An array of tables; a single table counts as an array of one.
    std::vector<ContentTable> tables(std::string_view key) const;

private:
    const toml::node& require(std::string_view key) const;

    std::filesystem::path mFile;
    const toml::table* mTable;
};

} // namespace vorthane::bake
