/*
 * Supplies random numbers, the locale and local time through one shared Environment. Its
 * constructor seeds the generator from the system and reads the locale from the desktop's
 * variables; a set scriptedTime takes the place of the system clock.
 */
#include "engine/core/Environment.h"

#include <cstdlib>
#include <ctime>
#include <random>

namespace vorthane {

uint64_t RandomGenerator::next() {
    uint64_t bits = mState += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int RandomGenerator::range(int min, int max) {
    if (max <= min)
        return min;
    // The span is taken in 64 bits because max - min can overflow an int. With 3 and 7 the
    // remainder is 0..3, so the result is 3..6.
    return static_cast<int>(min + static_cast<int64_t>(next() % static_cast<uint64_t>(int64_t{max} - min)));
}

float RandomGenerator::range(float min, float max) {
    // A float holds 24-bit integers exactly, so the quotient can reach both 0 and 1.
    constexpr uint64_t STEPS = (1 << 24) - 1;
    return min + (max - min) * (static_cast<float>(next() & STEPS) / static_cast<float>(STEPS));
}

std::string Environment::desktopLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value) {
            const std::string_view name = value;
            return std::string(name.substr(0, name.find_first_of(".@")));
        }
    return "C";
}

Environment::Environment() : random(std::random_device{}()), locale(desktopLocale()) {}

std::chrono::milliseconds Environment::localTime() const {
    using namespace std::chrono;
    if (scriptedTime)
        return floor<milliseconds>(*scriptedTime);
    const system_clock::time_point now = system_clock::now();
    const std::time_t whole = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&whole, &local);
    // tm_gmtoff is the zone's offset east of UTC in seconds: 32400 for UTC+9.
    return floor<milliseconds>(now.time_since_epoch()) + seconds(local.tm_gmtoff);
}

Environment& environment() {
    static Environment instance;
    return instance;
}

} // namespace vorthane
