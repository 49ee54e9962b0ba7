#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "app/Game.h"
#include "engine/core/Value.h"

namespace vorthane::drive {

struct DriverOptions {
    GameOptions game;
    std::optional<uint64_t> seed;
    /// The wall clock at the start, as local time; the present moment when not given.
    std::optional<std::chrono::microseconds> clock;
    std::string locale;
    /// Frames take 1/60 s of real time too.
    bool realTime = false;
};

/// The whole game with its clock, fingers and screen in the hands of a script: one command a line, each answered
/// with one line of JSON.
class Driver {
public:
    /// Starts the game (offscreen, with a scripted clock); throws RenderError without OpenGL ES.
    explicit Driver(DriverOptions options);
    ~Driver();

    /// The answer to one line, or nothing for a blank line, a comment or a line inside a `repeat` block (the block
    /// is answered at its `end`).
    std::optional<std::string> execute(std::string_view line);
    /// Set once `quit` has run.
    bool finished() const { return mFinished; }
    /// A `repeat` block has begun and not yet ended.
    bool inBlock() const { return mBlock.has_value(); }

    /// Adds keys to what `state` shows and `expect` compares (the game's records, the battle): each provider sets
    /// members of the state object it is given. Providers run in the order they were added.
    using StateProvider = std::function<void(Value& state)>;
    static void addStateProvider(StateProvider provider);

private:
    struct Commands;

    /// A `repeat until PATH [SECONDS]` block while its lines are read.
    struct Block {
        std::vector<std::string> words;
        std::vector<std::string> lines;
    };

    void frame(bool draw = false);
    std::string answerTo(std::string_view line);

    DriverOptions mOptions;
    std::unique_ptr<Game> mGame;
    std::chrono::steady_clock::time_point mNextFrame;
    bool mFinished = false;
    /// Frames run so far.
    int64_t mFrames = 0;
    /// Where each finger of the script's was last put, while it is down.
    std::map<int64_t, glm::vec2> mFingers;
    std::optional<Block> mBlock;
};

/// "2026-03-02T09:00:00" as microseconds since 1970-01-01 00:00 of the same clock.
std::optional<std::chrono::microseconds> parseClock(std::string_view text);

} // namespace vorthane::drive
