#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/CanvasLayer.h"
#include "engine/render/GlApi.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Renderer.h"

namespace vorthane {

void Renderer::drawFrame() {
    mStats = {};
    forgetState();
    const glm::ivec2 size = pixelSize();
    bindTarget(nullptr, {0, 0, size.x, size.y});
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    std::vector<Camera*> cameras;
    for (Camera* camera : RenderWorld::cameras())
        if (camera->isActiveAndEnabled())
            cameras.push_back(camera);
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    for (Camera* camera : cameras)
        camera->render(*this);

    std::vector<CanvasLayer*> layers = RenderWorld::layers();
    std::stable_sort(layers.begin(), layers.end(),
                     [](CanvasLayer* a, CanvasLayer* b) { return a->paintOrder() < b->paintOrder(); });
    bindTarget(nullptr, {0, 0, size.x, size.y});
    for (CanvasLayer* layer : layers)
        layer->paint(*mPainter);
    mLastStats = mStats;
}

} // namespace vorthane
