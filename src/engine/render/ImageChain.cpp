/*
 * Runs a camera's picture through full-screen passes by drawing from one texture into another and
 * swapping them. A frame goes through prepare, then any number of apply calls, then finish. The
 * mDelivered flag ties these together: once a last pass has reached the target, later passes and
 * finish do nothing until the next prepare.
 */
#include "engine/render/ImageChain.h"

#include "engine/render/GlApi.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace vorthane {

ImageChain::ImageChain(Renderer& renderer) : mRenderer(renderer) {}

ImageChain::~ImageChain() = default;

void ImageChain::prepare(int width, int height, RenderTexture* target, int x, int y) {
    mTarget = target;
    mX = x;
    mY = y;
    mDelivered = false;
    // The textures are made on first use and from then on just resized.
    if (!mCurrent) {
        mCurrent = std::make_unique<RenderTexture>(width, height, true, "CameraImage");
        mWork = std::make_unique<RenderTexture>(width, height, true, "CameraWork");
    }
    mCurrent->resize(width, height);
    mWork->resize(width, height);
}

int ImageChain::width() const {
    return mCurrent ? mCurrent->width() : 0;
}

int ImageChain::height() const {
    return mCurrent ? mCurrent->height() : 0;
}

void ImageChain::apply(Material& material, bool overCopy, bool last) {
    if (!mCurrent || mDelivered)
        return;
    const glm::ivec2 size(mCurrent->width(), mCurrent->height());
    if (last)
        mRenderer.bindTarget(mTarget, {mX, mY, size.x, size.y});
    else
        mWork->bindTarget();
    const Shader* shader = material.shader();
    // A blending material mixes with what lies beneath it, and the bound target doesn't hold the
    // current picture yet, so that is copied in first.
    if (overCopy && shader && shader->state().blend != BlendMode::Off)
        mRenderer.blit(mCurrent->glName(), nullptr, size);
    else if (!last) {
        // The pass covers every pixel; clearing first lets a tiled renderer skip reading the old ones.
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    mRenderer.blit(mCurrent->glName(), &material, size);
    // A last pass leaves mCurrent as it was, since its result exists just in the target.
    if (last)
        mDelivered = true;
    else
        std::swap(mCurrent, mWork);
}

void ImageChain::finish(RenderTexture* target, int x, int y, int width, int height) {
    if (!mCurrent || mDelivered)
        return;
    mRenderer.bindTarget(target, {x, y, width, height});
    mRenderer.blit(mCurrent->glName(), nullptr, {width, height});
}

} // namespace vorthane
