/*
 * Frees scene nodes with all below them, wires new components to their object, and finds objects
 * by name or path. Both ways of adding a component end in one private step that hands it to
 * Lifecycle, and changes of the active flag go there too. Lookups walk the child lists of the
 * transforms.
 */
#include "engine/scene/Object.h"

#include <algorithm>

#include "engine/scene/Lifecycle.h"

namespace vorthane {

Object::Object(std::string name) : mName(std::move(name)), mLine(Lifeline::make()) {}

// A component's lifeline is marked freed before the component is deleted, so its record already
// says so while the destructor runs. Children lose their parent link first, and deleting them
// repeats all this for their own subtrees.
Object::~Object() {
    for (auto& component : mComponents) {
        component->mLine->markFreed();
        component.reset();
    }
    for (Transform* child : mTransform.mChildren) {
        child->mParent = nullptr;
        delete &child->object();
    }
    mLine->markFreed();
}

void Object::setLayer(int layer) {
    mLayer = std::clamp(layer, 0, 31);
}

void Object::setLayerInChildren(int layer) {
    setLayer(layer);
    for (Transform* child : mTransform.children())
        child->object().setLayerInChildren(layer);
}

void Object::setActive(bool active) {
    Lifecycle::setActive(*this, active);
}

std::string Object::path() const {
    std::string result = mName;
    for (const Object* step = parentObject(); step; step = step->parentObject())
        result = step->mName + "/" + result;
    return result;
}

Component* Object::addComponent(const ComponentType& type) {
    if (!type.create)
        return nullptr;
    std::unique_ptr<Component> component = type.create();
    Component* added = component.get();
    attach(std::move(component), type);
    return added;
}

// The object and type are set before Lifecycle hears of the component. The reference stays good
// after the move, since only the pointer moves into the list.
void Object::attach(std::unique_ptr<Component> component, const ComponentType& type) {
    component->mObject = this;
    component->mType = &type;
    Component& added = *component;
    mComponents.push_back(std::move(component));
    Lifecycle::componentAttached(added);
}

// An empty path gives this object itself. "A/B" takes the first live child A, then looks for B
// among A's children only; a missing step ends the loop with null.
Object* Object::findChild(std::string_view path) const {
    const Object* current = this;
    while (!path.empty() && current) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Object* next = nullptr;
        for (Transform* child : current->mTransform.children())
            if (child->object().mName == name && !child->object().destroyed()) {
                next = &child->object();
                break;
            }
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Object*>(current);
}

Object* Object::findDescendant(std::string_view name, bool includeInactive) const {
    if (destroyed() || (!includeInactive && !mActiveInHierarchy))
        return nullptr;
    if (mName == name)
        return const_cast<Object*>(this);
    for (Transform* child : mTransform.children())
        if (Object* found = child->object().findDescendant(name, includeInactive))
            return found;
    return nullptr;
}

} // namespace vorthane
