#pragma once

// Steps of the scripted player for tests that drive the whole game line by line.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "drive/Driver.h"

namespace vorthane::drive {

/// The answer to one line; an empty object for a line that answers nothing.
inline nlohmann::json ask(Driver& driver, std::string_view line) {
    const std::optional<std::string> answer = driver.execute(line);
    return answer ? nlohmann::json::parse(*answer) : nlohmann::json::object();
}

/// Plays the lines in turn; the first whose answer is not ok fails the test and ends the play.
inline bool play(Driver& driver, std::initializer_list<std::string_view> lines) {
    for (std::string_view line : lines)
        if (const nlohmann::json answer = ask(driver, line); answer["ok"] != true) {
            ADD_FAILURE() << line << ": " << answer.dump();
            return false;
        }
    return true;
}

} // namespace vorthane::drive
