/*
 * Draws a frame through the renderer each turn, keeps a picture of it on request, and drops cached
 * resources on a trim.
 */
#include "engine/render/RenderSystem.h"

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Models.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"

namespace vorthane {

RenderSystem::RenderSystem(const WindowSettings& settings)
    : mRenderer(std::make_unique<Renderer>(settings, [](std::string_view path) -> std::optional<std::string> {
          const std::string file = "Shaders/" + std::string(path);
          // A missing file gives an empty optional, so the renderer can tell it from an empty
          // shader.
          if (!std::filesystem::exists(Resources::root() / file))
              return std::nullopt;
          return Resources::bytes(file);
      })) {}

RenderSystem::~RenderSystem() = default;

std::optional<Image> RenderSystem::takeCapture() {
    // A plain move would leave the optional engaged, and a second call would return a moved-from
    // picture.
    return std::exchange(mCapture, std::nullopt);
}

void RenderSystem::trim() {
    // Models hold materials, and materials hold pictures.
    Models::trimCache();
    Material::trimCache();
    Texture::trimCache();
}

void RenderSystem::draw() {
    mRenderer->setTime(Time::get().time);
    mRenderer->drawFrame();
    if (mCaptureWanted) {
        // Read before presenting, so that the picture is of the frame just drawn.
        mCapture = mRenderer->readPixels();
        mCaptureWanted = false;
    }
    mRenderer->present();
}

} // namespace vorthane
