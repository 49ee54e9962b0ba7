/*
 * Keeps a model's path and a handle to the tree made from it; creation makes none when the handle
 * is set or the path empty.
 */
#include "engine/render/ModelInstance.h"

#include "engine/render/Models.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"

namespace vorthane {

void ModelInstance::describe(Fields& fields) {
    fields.resource("path", mPath, {".glb", ".gltf"});
    fields.ref("instance", mInstance);
}

void ModelInstance::onCreate() {
    if (!mInstance && !mPath.empty())
        mInstance = Handle<Object>(tryInstantiateModel(mPath, &transform()));
}

} // namespace vorthane
