#pragma once

#include <atomic>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Scene.h"

namespace vorthane {

class Object;

enum class LoadMode { Single, Additive };

/// A scene being read in the background. The scene switch happens at the end of the frame in which reading ends.
/// Under a scripted clock the read counts as taking SceneManager::SCRIPTED_READ_FRAMES frames, however long the thread
/// takes, so that a scripted run changes scenes on the same frame every time.
class AsyncLoad {
public:
    /// 0..1; stays at 0.9 from when the file is read until the scene stands, then 1.
    float progress() const { return mProgress.load(); }
    bool isDone() const { return mDone; }
    const std::string& sceneName() const { return mName; }

private:
    friend class SceneManager;
    std::string mName;
    std::atomic<float> mProgress = 0;
    bool mDone = false;
};

/// Loads scenes by name from "Scenes/<Name>.json". A load takes effect at the end of the frame; a single load
/// destroys every object of the loaded scenes except those kept across loads.
class SceneManager {
public:
    /// How many frames a background read lasts under a scripted clock: the scene stands at the end of the last, and the
    /// progress moves on by an equal share each frame before it.
    static constexpr int SCRIPTED_READ_FRAMES = 6;

    static SceneManager& instance();

    void load(std::string_view name, LoadMode mode = LoadMode::Single);
    std::shared_ptr<const AsyncLoad> loadAsync(std::string_view name, LoadMode mode = LoadMode::Single);
    /// Destroys the objects of an additive scene at the end of the frame.
    void unload(std::string_view name);

    /// The scene that new objects go to; there is always one (an empty scene before the first load).
    Scene& active();
    void setActive(Scene& scene);
    Scene* find(std::string_view name);
    /// The loaded scenes, the one of objects kept across loads last.
    std::span<const std::unique_ptr<Scene>> scenes() const { return mScenes; }
    Scene& persistent() { return *mPersistent; }

    /// Moves a root object (or the root of its tree) into the scene that survives scene changes.
    void keepAcrossLoads(Object& object);

    /// The engine calls this at the end of each frame, after freeing: pending loads take effect.
    void applyPendingLoads();
    /// Destroys every object and scene now, handlers included (at shutdown and between tests).
    void clear();

private:
    SceneManager();
    struct Pending;

    std::vector<std::unique_ptr<Scene>> mScenes;
    Scene* mPersistent = nullptr;
    Scene* mActive = nullptr;
    std::vector<std::shared_ptr<Pending>> mPending;
};

} // namespace vorthane
