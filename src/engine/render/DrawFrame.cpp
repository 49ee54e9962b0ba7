/*
 * Composes one frame in the window: clear, then the active cameras in depth order, then the
 * canvases on top. Painting canvases can come back here through the hook that installCanvasModels
 * sets, which draws an object's renderers in canvas units. The draw statistics start from zero at
 * each frame and are published when it ends.
 */
#include <algorithm>

#include "engine/controls/CanvasPainting.h"
#include "engine/render/Camera.h"
#include "engine/render/GlApi.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderComponent.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"

namespace vorthane {

namespace {

// Draws the renderers of one interface object in canvas units: whatever they would draw in the world, carried from
// the object's world pose to where the canvas places it.
bool paintCanvasModels(Object& object, const glm::mat4& toCanvas, Painter& painter) {
    std::vector<RenderComponent*> renderers;
    for (const auto& component : object.components())
        if (auto* renderer = dynamic_cast<RenderComponent*>(component.get()))
            if (!renderer->destroyed() && renderer->enabled())
                renderers.push_back(renderer);
    if (renderers.empty())
        return false;
    // Undoes the object's world pose, then applies its canvas placement: an object standing at
    // world (5, 0, 0) has its own origin land where toCanvas puts (0, 0, 0).
    const glm::mat4 carry = toCanvas * glm::inverse(object.transform().localToWorld());
    const glm::mat4 back = glm::inverse(carry);
    // Particles face the painter's view, which looks along +z of the canvas.
    CameraFacing facing;
    facing.right = glm::normalize(glm::vec3(back * glm::vec4(1, 0, 0, 0)));
    facing.up = glm::normalize(glm::vec3(back * glm::vec4(0, 1, 0, 0)));
    // The axes above have w 0, so they take no translation; this is a point, so w is 1. It lies
    // far back along the canvas's -z, which makes the directions from it to the models nearly
    // parallel.
    facing.position = glm::vec3(back * glm::vec4(0, 0, -100000, 1));
    std::vector<DrawItem> items;
    for (RenderComponent* renderer : renderers)
        renderer->collect(facing, items);
    for (DrawItem& item : items)
        item.model = carry * item.model;
    std::erase_if(items, [](const DrawItem& item) { return !item.mesh || !item.material; });
    painter.drawModels(items, RenderWorld::canvasLighting(object.transform().position(), carry));
    return !items.empty();
}

} // namespace

void Renderer::installCanvasModels(bool install) {
    setCanvasModelPainter(install ? CanvasModelPainter(paintCanvasModels) : CanvasModelPainter());
}

void Renderer::drawFrame() {
    mStats = {};
    forgetState();
    const glm::ivec2 size = pixelSize();
    bindTarget(nullptr, {0, 0, size.x, size.y});
    // glClear obeys the depth mask, so with writes left off the depth buffer would keep its old
    // values.
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    std::vector<Camera*> cameras;
    for (Camera* camera : RenderWorld::cameras())
        if (camera->isActiveAndEnabled())
            cameras.push_back(camera);
    // The stable sort keeps cameras of equal depth in their listed order, so overlapping ones
    // don't trade places between frames.
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    for (Camera* camera : cameras)
        camera->render(*this);

    // A camera may have left its own texture or a smaller viewport bound.
    bindTarget(nullptr, {0, 0, size.x, size.y});
    paintCanvases(*mPainter, {0, 0, size.x, size.y});
    mLastStats = mStats;
}

} // namespace vorthane
