#include "engine/scene/Scene.h"

#include "engine/scene/Object.h"

namespace vorthane {

Scene::~Scene() {
    for (Object* root : mRoots)
        delete root;
}

} // namespace vorthane
