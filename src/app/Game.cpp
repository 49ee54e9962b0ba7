#include "app/Game.h"

#include <cstdlib>

#include <malloc.h>

#include <toml++/toml.h>

#include "app/GameContent.h"
#include "app/OutsideServices.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/audio/Audio.h"
#include "engine/controls/InterfaceSystem.h"
#include "engine/core/Environment.h"
#include "engine/core/Logging.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"

namespace vorthane {
namespace {

/// An XDG base folder: the variable when it holds an absolute path, else the fallback below the home folder.
std::filesystem::path xdgFolder(const char* variable, const char* fallback) {
    if (const char* value = std::getenv(variable); value && value[0] == '/')
        return value;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / fallback;
}

} // namespace

std::filesystem::path defaultDataDir() {
    return xdgFolder("XDG_DATA_HOME", ".local/share") / "vorthane";
}

std::filesystem::path defaultSettingsFile() {
    return xdgFolder("XDG_CONFIG_HOME", ".config") / "vorthane" / "settings.toml";
}

GameSettings readGameSettings(const std::filesystem::path& file) {
    GameSettings settings;
    std::error_code error;
    if (!std::filesystem::exists(file, error))
        return settings;
    try {
        const toml::table table = toml::parse_file(file.string());
        if (const auto pause = table["game"]["pause_on_focus_loss"].value<bool>())
            settings.pauseOnFocusLoss = *pause;
    } catch (const toml::parse_error& fault) {
        logWarning("{}:{}: {}; the game's settings keep their defaults", file.string(), fault.source().begin.line,
                   fault.description());
    }
    return settings;
}

Game::Game(GameOptions options) : mOptions(std::move(options)) {
    // Loading makes and frees many large buffers (decoded images, sounds, the driver's shader builds). Left to itself,
    // the allocator raises the size it maps from the system after each one is freed, and later buffers of that size
    // stay on its heap, where the gaps they leave are never given back. A fixed size keeps them apart.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    if (mOptions.dataDir.empty())
        mOptions.dataDir = defaultDataDir();
    if (mOptions.settingsFile.empty())
        mOptions.settingsFile = defaultSettingsFile();
    std::error_code error;
    std::filesystem::create_directories(mOptions.dataDir, error);
    if (error)
        logWarning("cannot make the data folder {}: {}", mOptions.dataDir.string(), error.message());
    // Two games saving into one folder would overwrite each other's record, so the second goes before it reads any.
    mDataLock = DataFolderLock::acquire(mOptions.dataDir);
    if (!mDataLock)
        throw DataFolderBusy("another game is running on the data folder " + mOptions.dataDir.string());
    environment().dataDir = mOptions.dataDir;

    prepareGameContent();
    Engine& engine = Engine::instance();
    engine.pauseOnFocusLoss = readGameSettings(mOptions.settingsFile).pauseOnFocusLoss;

    // The window first: without one there is no game, and nothing else has started yet.
    auto render = std::make_unique<RenderSystem>(mOptions.window);
    mRender = render.get();
    // In the order of a frame: interface events first, drawing last.
    engine.install(std::make_unique<InterfaceSystem>(!mOptions.scripted));
    engine.install(std::make_unique<PhysicsSystem>());
    engine.install(std::make_unique<AnimationSystem>());
    engine.install(std::make_unique<Audio>());
    engine.install(std::move(render));

    auto outside =
        std::make_unique<OutsideServices>(mOptions.settingsFile, mOptions.dataDir, mOptions.offline, mOptions.scripted);
    mOutside = outside.get();
    engine.install(std::move(outside));

    if (Resources::exists("Scenes/" + std::string(START_SCENE), {".json"}))
        SceneManager::instance().load(START_SCENE);
    else if (Resources::exists("Scenes/" + std::string(BATTLE_LAUNCHER), {".json"})) {
        // Until the lobby is there, the battle's test launcher opens a battle to play.
        logInfo("no lobby scene: opening the battle's test launcher");
        SceneManager::instance().load(BATTLE_LAUNCHER);
    } else
        logError("missing resource Scenes/{}.json: nothing to show", START_SCENE);
}

size_t Game::pendingRequests() const {
    return mOutside ? mOutside->pendingRequests() : 0;
}

Game::~Game() {
    Engine::instance().shutdown();
}

void Game::run() {
    Engine::instance().run();
}

} // namespace vorthane
