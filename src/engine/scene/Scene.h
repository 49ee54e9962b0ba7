#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vorthane {

class Object;

/// One loaded scene: the roots of its object tree. Objects kept across loads live in a scene of their own.
class Scene {
public:
    explicit Scene(std::string name, bool persistent = false) : mName(std::move(name)), mPersistent(persistent) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return mName; }
    bool persistent() const { return mPersistent; }
    /// Root objects in sibling order, destroyed ones included until they are freed.
    std::span<Object* const> roots() const { return mRoots; }

private:
    friend class Lifecycle;
    friend class Transform;
    friend class SceneManager;

    std::string mName;
    std::vector<Object*> mRoots;
    bool mPersistent;
};

} // namespace vorthane
