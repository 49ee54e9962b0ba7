#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <toml++/toml.h>

namespace vorthane::bake {

/// Reads the settings of one TOML table, and stops the bake with the file and line of anything misspelt or
/// mistyped: a setting that nobody reads is an error when the table is finished.
class TomlFields {
public:
    TomlFields(const toml::table& table, std::filesystem::path file);

    const toml::table& table() const { return mTable; }
    const std::filesystem::path& file() const { return mFile; }

    /// The node of a setting, marking it read; none when it is absent.
    const toml::node* find(std::string_view key);
    bool has(std::string_view key) const { return mTable.contains(key); }

    double number(std::string_view key, double fallback);
    std::optional<double> number(std::string_view key);
    int integer(std::string_view key, int fallback, int least, int most);
    bool flag(std::string_view key, bool fallback);
    std::string text(std::string_view key, std::string_view fallback);
    std::optional<std::string> text(std::string_view key);
    glm::vec2 vec2(std::string_view key, glm::vec2 fallback);
    glm::vec3 vec3(std::string_view key, glm::vec3 fallback);
    /// A vector, or one number for all three parts.
    glm::vec3 scale(std::string_view key);
    std::vector<std::string> texts(std::string_view key);
    std::vector<glm::vec2> points(std::string_view key, size_t least);
    /// A table that is itself checked, or none.
    std::optional<TomlFields> subtable(std::string_view key);
    /// The tables of an array of tables; one table counts as an array of one.
    std::vector<TomlFields> tables(std::string_view key);

    /// Stops the bake at a setting (or at the table, when the node is none).
    [[noreturn]] void fail(const toml::node* at, std::string_view what) const;
    [[noreturn]] void fail(std::string_view key, std::string_view what) const;
    int line(const toml::node* at = nullptr) const;
    /// Fails on the first setting that was never read.
    void finish() const;

    /// The numbers of an array, each checked; `size` zero takes any length.
    static std::vector<double> numbers(const toml::node& node, size_t size, const TomlFields& where);

private:
    const toml::table& mTable;
    std::filesystem::path mFile;
    std::set<std::string, std::less<>> mRead;
};

/// Parses a TOML text, turning its syntax errors into errors with the file and line.
toml::table parseToml(const std::string& text, const std::filesystem::path& file);

} // namespace vorthane::bake
