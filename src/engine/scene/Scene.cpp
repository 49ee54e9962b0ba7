#include "engine/scene/Scene.h"

#include "engine/scene/Object.h"

namespace vorthane {

Scene::~Scene() {
    for (Object* root : mRoots)
        delete root;
}

Object* Scene::findRoot(std::string_view name) const {
    for (Object* root : mRoots)
        if (root->name() == name && !root->destroyed())
            return root;
    return nullptr;
}

} // namespace vorthane
