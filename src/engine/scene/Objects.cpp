/*
 * Makes, copies, destroys and finds objects for game code. Templates go through Prototype, while
 * plain objects and destruction go to Lifecycle. A clone is built in stages: the whole tree with
 * empty components, then the settings, then the end of building. The searches share one walk over
 * the active objects, which a visitor stops by returning false.
 */
#include "engine/scene/Objects.h"

#include <unordered_map>

#include "engine/core/Logging.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Prototype.h"
#include "engine/scene/SceneManager.h"

namespace vorthane {
namespace {

/// Originals to copies, for the references inside a cloned tree.
class CloneMap : public Fields::Remap {
public:
    // An object outside the copied tree is not in the map and comes back unchanged, so original
    // and copy then refer to the same one. Null passes through the same way.
    Object* object(Object* original) const override {
        const auto it = mObjects.find(original);
        return it == mObjects.end() ? original : it->second;
    }
    Component* component(Component* original) const override {
        const auto it = mComponents.find(original);
        return it == mComponents.end() ? original : it->second;
    }

    std::unordered_map<Object*, Object*> mObjects;
    std::unordered_map<Component*, Component*> mComponents;
};

// Copies structure and object settings, parents before children, and records each pair in `map`.
// Component settings wait for the caller, because a reference may point at an object that is
// copied later. Destroyed components and children are left out.
Object& copyTree(const Object& original, Transform* parent, CloneMap& map, bool root) {
    Object& copy =
        Lifecycle::makeObject(root ? original.name() + "(Clone)" : original.name(), parent,
                              original.scene() && !parent ? &SceneManager::instance().active() : nullptr, true);
    map.mObjects[const_cast<Object*>(&original)] = &copy;
    copy.setTag(original.tag());
    copy.setLayer(original.layer());
    copy.setActive(original.activeSelf());
    const Transform& from = original.transform();
    // A copy placed at the roots has no parent to add its pose, so it takes the original's world
    // pose as its local one: an original at x 1 under a plain parent at x 10 is copied to 11. With
    // a parent given, the local values are kept instead.
    if (root && !parent)
        copy.transform().setLocalPose(from.position(), from.rotation(), from.lossyScale());
    else
        copy.transform().setLocalPose(from.localPosition(), from.localRotation(), from.localScale());
    for (const auto& component : original.components()) {
        if (component->destroyed())
            continue;
        Component* made = copy.addComponent(component->type());
        if (!made)
            throw std::logic_error(fmt::format("{} on {} cannot be cloned: it has no default constructor",
                                               component->type().name, original.path()));
        map.mComponents[component.get()] = made;
        made->setEnabled(component->enabled());
    }
    for (Transform* child : from.children())
        if (!child->object().destroyed())
            copyTree(child->object(), &copy.transform(), map, false);
    return copy;
}

// False stops the whole walk. An inactive or destroyed object returns true: it is skipped with all
// below it, and its siblings are still visited.
bool visitActive(Object& object, const std::function<bool(Object&)>& visit) {
    if (!object.activeInHierarchy() || object.destroyed())
        return true;
    if (!visit(object))
        return false;
    for (Transform* child : object.transform().children())
        if (!visitActive(child->object(), visit))
            return false;
    return true;
}

bool matchesPath(Object& object, std::string_view path) {
    // "A/B/Name": the object is Name, its parent B, and so on.
    Object* step = &object;
    // Compares from the last name upwards and stops when the path is used up, so "B/Name" also
    // matches an object at "A/B/Name".
    while (!path.empty()) {
        const size_t slash = path.rfind('/');
        const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
        if (!step || step->name() != name)
            return false;
        step = step->parentObject();
        path = slash == std::string_view::npos ? std::string_view() : path.substr(0, slash);
    }
    return true;
}

} // namespace

namespace {

// Wraps other standard exceptions in a LoadError that names the template; a LoadError already has
// its message and passes unchanged.
std::shared_ptr<const Prototype> templateAt(std::string_view templatePath) {
    try {
        return Prototype::get(templatePath);
    } catch (const LoadError&) {
        throw;
    } catch (const std::exception& error) {
        throw LoadError(fmt::format("cannot make {}: {}", templatePath, error.what()));
    }
}

} // namespace

Object& instantiate(std::string_view templatePath, Transform* parent) {
    // A prototype from `get` has exactly one root, so the returned pointer is not null.
    return *templateAt(templatePath)->instantiate(parent, nullptr);
}

Object& instantiate(std::string_view templatePath, glm::vec3 position, glm::quat rotation, Transform* parent) {
    return *templateAt(templatePath)->instantiate(parent, nullptr, Prototype::Pose{position, rotation});
}

Object* tryInstantiate(std::string_view templatePath, Transform* parent) {
    try {
        return &instantiate(templatePath, parent);
    } catch (const std::exception& error) {
        logError("{}", error.what());
        return nullptr;
    }
}

Object& clone(const Object& original, Transform* parent) {
    CloneMap map;
    Object& copy = copyTree(original, parent, map, true);
    // Runs describe on the original to gather its settings, then on the copy to write them with
    // references mapped. The order of the pairs does not matter, as all copies exist by now.
    for (const auto& [from, to] : map.mComponents) {
        Fields gathered = Fields::gatherer();
        from->describe(gathered);
        Fields copier = Fields::copier(gathered, map);
        to->describe(copier);
    }
    // Comes last, so creation handlers find the settings and references in place.
    Lifecycle::finishBuilding(copy);
    return copy;
}

Object& createObject(std::string name, Transform* parent) {
    return Lifecycle::makeObject(std::move(name), parent, nullptr, false);
}

void destroy(Object& object, float delaySeconds) {
    Lifecycle::destroy(object, delaySeconds);
}

void destroy(Component& component) {
    Lifecycle::destroy(component);
}

void forEachActiveObject(const std::function<bool(Object&)>& visit) {
    for (const auto& scene : SceneManager::instance().scenes()) {
        // The roots are copied first, so a visitor that adds or removes a root does not upset this
        // loop.
        const std::vector<Object*> roots(scene->roots().begin(), scene->roots().end());
        for (Object* root : roots)
            if (!visitActive(*root, visit))
                return;
    }
}

Object* findObject(std::string_view nameOrPath) {
    const size_t slash = nameOrPath.rfind('/');
    const std::string_view name = slash == std::string_view::npos ? nameOrPath : nameOrPath.substr(slash + 1);
    Object* found = nullptr;
    forEachActiveObject([&](Object& object) {
        // The name is compared first, so parents are climbed only for objects that already fit the
        // last step.
        if (object.name() == name && matchesPath(object, nameOrPath))
            found = &object;
        return found == nullptr;
    });
    return found;
}

Object* findWithTag(std::string_view tag) {
    Object* found = nullptr;
    forEachActiveObject([&](Object& object) {
        if (object.tag() == tag)
            found = &object;
        return found == nullptr;
    });
    return found;
}

std::vector<Object*> findAllWithTag(std::string_view tag) {
    std::vector<Object*> found;
    forEachActiveObject([&](Object& object) {
        if (object.tag() == tag)
            found.push_back(&object);
        return true;
    });
    return found;
}

int liveObjectCount() {
    return Lifecycle::liveObjectCount();
}

} // namespace vorthane
