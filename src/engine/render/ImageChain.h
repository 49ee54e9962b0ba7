#pragma once

#include <memory>

namespace vorthane {

class Material;
class Renderer;
class RenderTexture;

/// A camera's picture on its way to its target, passed through full-screen effects. It owns two textures of the
/// picture's size: the current picture and one work texture, which trade places after each pass. Every pass costs a
/// screenful of pixels, so none is drawn that adds nothing: the last pass may draw straight into the target.
class ImageChain {
public:
    explicit ImageChain(Renderer& renderer);
    ~ImageChain();

    /// Makes both textures the size of the picture; called by the camera before it draws. The picture ends on the
    /// target's viewport at (x, y): the window (null) or a render texture.
    void prepare(int width, int height, RenderTexture* target = nullptr, int x = 0, int y = 0);
    RenderTexture& current() { return *mCurrent; }
    int width() const;
    int height() const;

    /// Draws the current picture through `material` (which reads it as `_MainTex`) into the work texture, which then
    /// becomes the current picture. With `overCopy` a material that blends draws over a copy of the picture (one
    /// that does not blend covers every pixel anyway). The `last` pass of a frame draws into the target that
    /// `prepare` named instead, and the chain is done.
    void apply(Material& material, bool overCopy = false, bool last = false);
    /// Copies the current picture over a target's viewport: the window (null) or a render texture; nothing when the
    /// last pass has drawn there already.
    void finish(RenderTexture* target, int x, int y, int width, int height);

private:
    Renderer& mRenderer;
    std::unique_ptr<RenderTexture> mCurrent;
    std::unique_ptr<RenderTexture> mWork;
    RenderTexture* mTarget = nullptr;
    int mX = 0, mY = 0;
    bool mDelivered = false;
};

/// What a camera's owner does with its picture before it is shown: the game's screen effects.
class ImageEffect {
public:
    virtual ~ImageEffect() = default;
    /// Whether this frame needs the picture at all; when not, the camera draws straight to its target.
    virtual bool wantsImage() const = 0;
    virtual void renderImage(ImageChain& chain) = 0;
};

} // namespace vorthane
