#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <future>
#include <optional>

#include <malloc.h>

#include "engine/core/Environment.h"
#include "engine/core/Logging.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Prototype.h"

namespace vorthane {

struct SceneManager::Pending {
    std::string name;
    LoadMode mode = LoadMode::Single;
    bool unload = false;
    std::shared_ptr<AsyncLoad> progress;
    std::future<std::shared_ptr<const Prototype>> reading;
    /// Under a scripted clock, the frames the read still counts as taking; the thread's own progress is not shown.
    std::optional<int> scriptedFramesLeft;

    /// A frame has ended: a scripted read moves on by one frame's share.
    void countFrame() {
        if (!scriptedFramesLeft || *scriptedFramesLeft == 0)
            return;
        --*scriptedFramesLeft;
        progress->mProgress = 0.9f * float(SCRIPTED_READ_FRAMES - *scriptedFramesLeft) / SCRIPTED_READ_FRAMES;
    }
    /// Whether the scene can stand now. A scripted read waits for its thread once its frames are over.
    bool read() {
        if (!reading.valid())
            return true;
        if (!scriptedFramesLeft)
            return reading.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        if (*scriptedFramesLeft > 0)
            return false;
        reading.wait();
        return true;
    }
};

namespace {

std::string scenePath(std::string_view name) {
    return "Scenes/" + std::string(name);
}

/// Destroys the roots of a scene and frees them with their handlers, until handlers make no more.
void emptyScene(Scene& scene) {
    for (int round = 0; round < 8 && !scene.roots().empty(); ++round) {
        const std::vector<Object*> roots(scene.roots().begin(), scene.roots().end());
        for (Object* root : roots)
            Lifecycle::destroy(*root, 0);
        Lifecycle::freeDestroyed();
    }
}

} // namespace

SceneManager::SceneManager() {
    mScenes.push_back(std::make_unique<Scene>(""));
    mScenes.push_back(std::make_unique<Scene>("KeptAcrossLoads", true));
    mActive = mScenes.front().get();
    mPersistent = mScenes.back().get();
}

SceneManager& SceneManager::instance() {
    // Never destroyed: objects may still be alive when the process ends, and their owners go first.
    static auto* instance = new SceneManager();
    return *instance;
}

void SceneManager::load(std::string_view name, LoadMode mode) {
    auto pending = std::make_shared<Pending>();
    pending->name = std::string(name);
    pending->mode = mode;
    mPending.push_back(std::move(pending));
}

std::shared_ptr<const AsyncLoad> SceneManager::loadAsync(std::string_view name, LoadMode mode) {
    auto pending = std::make_shared<Pending>();
    pending->name = std::string(name);
    pending->mode = mode;
    pending->progress = std::make_shared<AsyncLoad>();
    pending->progress->mName = pending->name;
    // How fast the thread reads depends on the machine; a scripted run must not.
    const bool scripted = environment().scriptedTime.has_value();
    if (scripted)
        pending->scriptedFramesLeft = SCRIPTED_READ_FRAMES;
    pending->reading = std::async(std::launch::async, [path = scenePath(name), progress = pending->progress, scripted] {
        // Reading is the first 0.9 of the load; making the objects at the end of a frame is the rest.
        if (scripted)
            return Prototype::scene(path);
        std::shared_ptr<const Prototype> prototype =
            Prototype::scene(path, [&](float fraction) { progress->mProgress = 0.9f * fraction; });
        progress->mProgress = 0.9f;
        return prototype;
    });
    mPending.push_back(pending);
    return pending->progress;
}

void SceneManager::unload(std::string_view name) {
    auto pending = std::make_shared<Pending>();
    pending->name = std::string(name);
    pending->unload = true;
    mPending.push_back(std::move(pending));
}

Scene& SceneManager::active() {
    return *mActive;
}

void SceneManager::setActive(Scene& scene) {
    if (!scene.persistent())
        mActive = &scene;
}

Scene* SceneManager::find(std::string_view name) {
    for (const auto& scene : mScenes)
        if (scene->name() == name && !scene->persistent())
            return scene.get();
    return nullptr;
}

void SceneManager::keepAcrossLoads(Object& object) {
    Object& root = object.transform().root().object();
    if (root.scene() != mPersistent)
        Lifecycle::reparent(root, nullptr, mPersistent, -1);
}

void SceneManager::applyPendingLoads() {
    // A load asked for during this pass (by a creation handler of the new scene) waits for the next frame.
    std::vector<std::shared_ptr<Pending>> pending;
    pending.swap(mPending);
    for (const auto& load : pending)
        load->countFrame();
    for (size_t i = 0; i < pending.size(); ++i) {
        Pending& load = *pending[i];
        if (!load.read()) {
            // Later loads wait behind this one, in order.
            mPending.insert(mPending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(i), pending.end());
            return;
        }
        if (load.unload) {
            if (Scene* scene = find(load.name)) {
                emptyScene(*scene);
                std::erase_if(mScenes, [&](const std::unique_ptr<Scene>& entry) {
                    return entry.get() == scene && scene != mActive;
                });
            }
            continue;
        }
        std::shared_ptr<const Prototype> prototype;
        try {
            prototype = load.reading.valid() ? load.reading.get() : Prototype::scene(scenePath(load.name));
        } catch (const std::exception& error) {
            logError("cannot load scene {}: {}", load.name, error.what());
            if (load.progress) {
                load.progress->mProgress = 1;
                load.progress->mDone = true;
            }
            continue;
        }
        if (load.mode == LoadMode::Single) {
            for (const auto& scene : mScenes)
                if (!scene->persistent())
                    emptyScene(*scene);
            std::erase_if(mScenes, [](const std::unique_ptr<Scene>& scene) { return !scene->persistent(); });
            Engine::instance().trimSystems();
        }
        auto scene = std::make_unique<Scene>(load.name);
        Scene& made = *scene;
        mScenes.insert(mScenes.end() - 1, std::move(scene));
        if (load.mode == LoadMode::Single)
            mActive = &made;
        try {
            prototype->instantiate(nullptr, &made);
        } catch (const std::exception& error) {
            logError("cannot load scene {}: {}", load.name, error.what());
        }
        // The old scenes and the reading leave freed pages all over the heap: they go back to the system, so that
        // one scene's peak is not carried into the next.
        if (load.mode == LoadMode::Single)
            malloc_trim(0);
        if (load.progress) {
            load.progress->mProgress = 1;
            load.progress->mDone = true;
        }
    }
}

void SceneManager::clear() {
    mPending.clear();
    for (const auto& scene : mScenes)
        emptyScene(*scene);
    mScenes.erase(mScenes.begin(), mScenes.end() - 1);
    mScenes.insert(mScenes.begin(), std::make_unique<Scene>(""));
    mActive = mScenes.front().get();
}

} // namespace vorthane
