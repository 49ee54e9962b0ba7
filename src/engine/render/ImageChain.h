#pragma once

#include <memory>

namespace vorthane {

class Material;
class Renderer;
class RenderTexture;

/// A camera's picture on its way to its target, passed through full-screen effects. It owns two textures of the
/// picture's size: the current picture and one work texture, which trade places after each pass.
class ImageChain {
public:
    explicit ImageChain(Renderer& renderer);
    ~ImageChain();

    /// Makes both textures the size of the picture; called by the camera before it draws.
    void prepare(int width, int height);
    RenderTexture& current() { return *mCurrent; }
    int width() const;
    int height() const;

    /// Draws the current picture through `material` (which reads it as `_MainTex`) into the work texture, which then
    /// becomes the current picture. With `overCopy` the work texture first gets a copy of the picture, and the material
    /// draws over it with its own blending.
    void apply(Material& material, bool overCopy = false);
    /// Copies the current picture over a target's viewport: the window (null) or a render texture.
    void finish(RenderTexture* target, int x, int y, int width, int height);

private:
    Renderer& mRenderer;
    std::unique_ptr<RenderTexture> mCurrent;
    std::unique_ptr<RenderTexture> mWork;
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
