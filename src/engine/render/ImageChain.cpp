#include "engine/render/ImageChain.h"

#include "engine/render/GlApi.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace vorthane {

ImageChain::ImageChain(Renderer& renderer) : mRenderer(renderer) {}

ImageChain::~ImageChain() = default;

void ImageChain::prepare(int width, int height) {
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

void ImageChain::apply(Material& material, bool overCopy) {
    if (!mCurrent)
        return;
    mWork->bindTarget();
    if (overCopy)
        mRenderer.blit(mCurrent->glName(), nullptr, {mWork->width(), mWork->height()});
    else {
        // The pass covers every pixel; clearing first lets a tiled renderer skip reading the old ones.
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    mRenderer.blit(mCurrent->glName(), &material, {mWork->width(), mWork->height()});
    std::swap(mCurrent, mWork);
}

void ImageChain::finish(RenderTexture* target, int x, int y, int width, int height) {
    if (!mCurrent)
        return;
    mRenderer.bindTarget(target, {x, y, width, height});
    mRenderer.blit(mCurrent->glName(), nullptr, {width, height});
}

} // namespace vorthane
