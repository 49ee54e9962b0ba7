#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace vorthane {

/// A small, fast generator whose sequence depends on its seed alone, on every platform.
class RandomGenerator {
public:
    explicit RandomGenerator(uint64_t seed = 0) : mState(seed) {}

    uint64_t next();
    /// From `min` up to but not including `max`; `min` when the range is empty.
    int range(int min, int max);
    /// From `min` to `max`.
    float range(float min, float max);

private:
    uint64_t mState;
};

/// The one source of everything that differs from run to run: the clock, chance, the locale and the data folder.
/// Tests and the scripted player set its fields, so that a run repeats exactly.
struct Environment {
    Environment();

    /// The local wall clock, in milliseconds since 1970-01-01 00:00 local time.
    std::chrono::milliseconds localTime() const;
    /// The desktop's locale as its variables set it (LC_ALL, then LC_MESSAGES, then LANG), without the character
    /// set or variant: "ko_KR" from "ko_KR.UTF-8"; "C" when none is set.
    static std::string desktopLocale();

    /// When set, the wall clock reads this, and the engine moves it on by the length of each frame.
    std::optional<std::chrono::microseconds> scriptedTime;
    /// The generator for everything that the rules leave to chance. Decoration has its own.
    RandomGenerator random;
    /// The desktop's language and country, such as "ko_KR".
    std::string locale;
    /// The app's private folder, where saves live.
    std::filesystem::path dataDir;
};

Environment& environment();

} // namespace vorthane
