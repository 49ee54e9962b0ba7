#pragma once

#include <memory>
#include <optional>

#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/scene/System.h"

namespace vorthane {

/// The engine's drawing turn: owns the window and draws each frame that the engine draws.
class RenderSystem : public System {
public:
    /// Opens the window with shaders from the resource store; throws RenderError when it cannot.
    explicit RenderSystem(const WindowSettings& settings);
    ~RenderSystem() override;

    Renderer& renderer() { return *mRenderer; }
    /// The next drawn frame is also kept as a picture, for `takeCapture`.
    void requestCapture() { mCaptureWanted = true; }
    /// The picture of the frame drawn after `requestCapture`, once.
    std::optional<Image> takeCapture();

    void draw() override;
    /// Forgets the models, materials and pictures that only the old scenes used.
    void trim() override;

private:
    std::unique_ptr<Renderer> mRenderer;
    bool mCaptureWanted = false;
    std::optional<Image> mCapture;
};

} // namespace vorthane
