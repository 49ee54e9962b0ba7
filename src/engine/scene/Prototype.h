#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Value.h"
#include "engine/scene/LoadError.h"

namespace vorthane {

class Object;
class Scene;
class Transform;
struct ComponentType;

/// A scene or template file read once, with its includes expanded and its overrides applied, ready to be made
/// into objects as often as asked. Settings are read into each new component, so a fault in one names its file.
class Prototype {
public:
    /// The template at a resource path ("Templates/UI/Button"), read on first use and kept.
    static std::shared_ptr<const Prototype> get(std::string_view path);
    /// A scene file: {"objects": [...]} (reference paths then start with a root's name).
    /// `progress` hears 0..1 as the files it includes are read (from another thread when the caller is on one).
    static std::shared_ptr<const Prototype> scene(std::string_view path,
                                                  const std::function<void(float)>& progress = {});
    static void clearCache();
    /// A template from its text, as if read from `file`; it may include templates of the resource store.
    /// Throws LoadError, or ValueError for text that is not JSON.
    static std::shared_ptr<const Prototype> parse(std::string_view text, std::string_view file);

    /// How an object key "model" makes a model's node tree under the object; the renderer sets it, since only it
    /// reads models. The tree is made while the file's tree is built, so references may name its nodes.
    using ModelMaker = std::function<void(std::string_view path, Transform& parent)>;
    static void setModelMaker(ModelMaker maker);

    /// Makes the tree under `parent`, or at the roots of `scene`; the creation handlers run before it returns.
    /// A scene prototype makes each root and returns the first (or nullptr when it has none).
    /// With `pose`, the (first) root is placed at that world position and rotation before any handler runs.
    struct Pose {
        glm::vec3 position;
        glm::quat rotation;
    };
    Object* instantiate(Transform* parent, Scene* scene, const std::optional<Pose>& pose = std::nullopt) const;

    /// Builds the whole tree and reads every setting, then frees it without running a single handler: finds every
    /// fault that loading would find, without the game's code. Throws LoadError.
    void check() const;

    const std::string& file() const { return mFile; }

private:
    struct Override {
        std::string key;
        Value value;
        int root;
        std::string file;
    };
    struct Part {
        const ComponentType* type = nullptr;
        const Value* settings = nullptr;
        int root = 0;
        std::string file;
        std::vector<Override> overrides;
    };
    struct Node {
        std::string name;
        std::string tag;
        int layer = 0;
        bool active = true;
        glm::vec3 position{0};
        glm::quat rotation{1, 0, 0, 0};
        glm::vec3 scale{1};
        std::vector<Part> parts;
        /// A model whose node tree goes under this object, before its children.
        std::string model;
        std::vector<int> children;
        int parent = -1;
        std::string file;
    };
    /// Reference paths in a scene file start at the scene's roots.
    static constexpr int SCENE_ROOT = -2;

    friend class PrototypeBuilder;
    friend class PrototypeSource;

    std::string nodePath(int index) const;
    Object& make(int index, Transform* parent, Scene* scene, std::vector<Object*>& made) const;
    void readSettings(const std::vector<Object*>& made) const;
    Object& resolve(const std::vector<Object*>& made, int root, std::string_view path, std::string_view key) const;

    std::string mFile;
    std::vector<Node> mNodes;
    std::vector<int> mRoots;
    std::vector<std::shared_ptr<const Value>> mDocuments;
};

} // namespace vorthane
