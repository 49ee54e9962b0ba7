#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "engine/render/Renderer.h"
#include "foundation/DataFolderLock.h"

namespace vorthane {

class OutsideServices;
class RenderSystem;

/// How the game is started: by `vorthane` from its command line, or by the scripted player.
struct GameOptions {
    /// Where saves live; empty means the XDG data folder.
    std::filesystem::path dataDir;
    /// The settings file; empty means the one in the XDG config folder (a missing file keeps the defaults).
    std::filesystem::path settingsFile;
    WindowSettings window;
    /// The scripted player feeds fingers and keys itself, and the window's events are not read.
    bool scripted = false;
    /// No outside service is reachable, as on a device without a network.
    bool offline = false;
};

/// Another game runs on the same data folder; this one leaves it untouched.
class DataFolderBusy : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What the settings file's [game] table says.
struct GameSettings {
    /// With two games on one desktop, a window that loses focus may keep running.
    bool pauseOnFocusLoss = true;
};

std::filesystem::path defaultDataDir();
std::filesystem::path defaultSettingsFile();
/// Reads the [game] table; a missing file gives the defaults, a broken one the defaults and a logged warning.
GameSettings readGameSettings(const std::filesystem::path& file);

/// The running game: its window, the engine's systems in the order a frame needs them, and the first scene.
class Game {
public:
    /// The scene that a new process opens.
    static constexpr std::string_view START_SCENE = "Menu";
    static constexpr std::string_view BATTLE_LAUNCHER = "MenuTest";

    /// Throws DataFolderBusy when another game holds the data folder, and RenderError when there is no display or no
    /// OpenGL ES 3.0.
    explicit Game(GameOptions options);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    const GameOptions& options() const { return mOptions; }
    RenderSystem& renderSystem() { return *mRender; }
    /// Requests to the outside world still waiting for their answers.
    size_t pendingRequests() const;
    /// Frames paced to 60 a second until the player quits.
    void run();

private:
    GameOptions mOptions;
    std::optional<DataFolderLock> mDataLock;
    RenderSystem* mRender = nullptr;
    OutsideServices* mOutside = nullptr;
};

} // namespace vorthane
