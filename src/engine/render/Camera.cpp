/*
 * Turns a camera's transform and lens settings into matrices, maps points between world and
 * screen, and draws the camera's view. The matrices and the pixel rectangle are worked out afresh
 * at each call, so a moved camera or a resized target needs no notice. Drawing gathers items from
 * the visible components, then hands them to the renderer, either directly or by way of an image
 * chain when an effect wants the picture. Enabling and disabling keep the camera's place in the
 * RenderWorld list.
 */
#include "engine/render/Camera.h"

#include <array>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/input/Screen.h"
#include "engine/render/Frustum.h"
#include "engine/render/ImageChain.h"
#include "engine/render/RenderComponent.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Object.h"

namespace vorthane {

namespace {
constexpr std::array<std::pair<std::string_view, ClearMode>, 4> CLEAR_MODES = {{{"sky", ClearMode::Sky},
                                                                                {"color", ClearMode::Colour},
                                                                                {"depth", ClearMode::Depth},
                                                                                {"nothing", ClearMode::Nothing}}};

} // namespace

Camera::Camera() = default;

Camera::~Camera() {
    // Only a camera that was enabled and not disabled since is still in the list.
    if (mListed)
        RenderWorld::remove(*this);
}

// An active camera tagged MainCamera wins wherever it stands in the list; failing that, the first
// active one is taken. The result is null when no camera is active.
Camera* Camera::main() {
    Camera* first = nullptr;
    for (Camera* camera : RenderWorld::cameras()) {
        if (!camera->isActiveAndEnabled())
            continue;
        if (camera->object().compareTag("MainCamera"))
            return camera;
        if (!first)
            first = camera;
    }
    return first;
}

void Camera::setTargetTexture(std::shared_ptr<RenderTexture> target) {
    // A null target sends the camera back to the screen, and pixelRect then takes its size from
    // there.
    mTarget = std::move(target);
}

void Camera::setImageEffect(Component* owner) {
    mImageEffect = Handle<Component>(owner);
}

glm::ivec4 Camera::pixelRect() const {
    // Without a window (tests of the game's rules) the screen is what the interface was told it is.
    glm::ivec2 size = glm::max(glm::ivec2(Screen::size()), glm::ivec2(1));
    if (mTarget)
        size = {mTarget->width(), mTarget->height()};
    else if (Renderer* renderer = Renderer::current())
        size = renderer->pixelSize();
    const glm::vec2 full(size);
    // Both edges are rounded, rather than the size, so that neighbouring viewports share an edge
    // without a gap. On a width of 101, shares of 0 to 0.25 and 0.25 to 1 give 25 and 76 pixels.
    const glm::ivec2 lo = glm::ivec2(glm::round(glm::vec2(viewportRect.x, viewportRect.y) * full));
    const glm::ivec2 hi =
        glm::ivec2(glm::round(glm::vec2(viewportRect.x + viewportRect.z, viewportRect.y + viewportRect.w) * full));
    // At least one pixel each way, which also keeps aspect() from dividing by zero.
    return {lo, glm::max(hi - lo, glm::ivec2(1))};
}

float Camera::aspect() const {
    const glm::ivec4 rect = pixelRect();
    return static_cast<float>(rect.z) / static_cast<float>(rect.w);
}

glm::mat4 Camera::viewMatrix() const {
    const Transform& t = transform();
    // The camera's pose without scale.
    const glm::mat4 pose = glm::translate(glm::mat4(1), t.position()) * glm::mat4_cast(t.rotation());
    return glm::inverse(pose);
}

glm::mat4 Camera::projectionMatrix() const {
    if (orthographic) {
        // orthographicSize is half the height of the view: a size of 5 at an aspect of 2 shows 20
        // by 10 units.
        const float h = orthographicSize, w = h * aspect();
        return glm::orthoLH_NO(-w, w, -h, h, nearClip, farClip);
    }
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect(), nearClip, farClip);
}

glm::vec3 Camera::worldToScreen(glm::vec3 world) const {
    const glm::vec4 view = viewMatrix() * glm::vec4(world, 1);
    const glm::vec4 clip = projectionMatrix() * view;
    // In perspective, w is the depth in front of the camera and is zero on the camera's own plane.
    // Such a point cannot be projected and is put at the middle of the viewport.
    const glm::vec2 ndc = glm::abs(clip.w) > 1e-12f ? glm::vec2(clip) / clip.w : glm::vec2(0);
    const glm::ivec4 rect = pixelRect();
    const glm::vec2 pixels = glm::vec2(rect.x, rect.y) + (ndc * 0.5f + 0.5f) * glm::vec2(rect.z, rect.w);
    // The third value is the distance along the camera's forward axis in world units, not a depth
    // buffer value. It is negative behind the camera, and screenToWorld takes it back in the same
    // form.
    return {pixels, view.z};
}

glm::vec3 Camera::screenToWorld(glm::vec3 screen) const {
    const glm::ivec4 rect = pixelRect();
    const glm::vec2 ndc = (glm::vec2(screen) - glm::vec2(rect.x, rect.y)) / glm::vec2(rect.z, rect.w) * 2.0f - 1.0f;
    const glm::mat4 inverseProjection = glm::inverse(projectionMatrix());
    glm::vec3 view;
    if (orthographic) {
        const glm::vec4 p = inverseProjection * glm::vec4(ndc, 0, 1);
        // Without perspective, x and y do not change with distance, so the asked depth is used as
        // it is.
        view = glm::vec3(p.x / p.w, p.y / p.w, screen.z);
    } else {
        // A point on the far plane along the pixel, scaled back to the asked distance in front.
        const glm::vec4 p = inverseProjection * glm::vec4(ndc, 1, 1);
        const glm::vec3 far = glm::vec3(p) / p.w;
        // Points on one pixel's line scale with their depth: with the far point at z 100, a depth
        // of 10 takes a tenth of its x and y.
        view = far * (screen.z / far.z);
    }
    return glm::vec3(glm::inverse(viewMatrix()) * glm::vec4(view, 1));
}

Ray Camera::screenToRay(glm::vec2 screen) const {
    if (orthographic) {
        // Orthographic rays all run parallel, so the pixel shifts the origin on the near plane and
        // leaves the direction alone.
        const glm::vec3 origin = screenToWorld({screen, nearClip});
        return {origin, transform().forward()};
    }
    const glm::vec3 origin = transform().position();
    // The depth of 1 only has to be positive: any point in front on this pixel's line gives the
    // same direction after normalising.
    const glm::vec3 through = screenToWorld({screen, 1});
    return {origin, glm::normalize(through - origin)};
}

void Camera::render(Renderer& renderer) {
    const glm::mat4 view = viewMatrix(), projection = projectionMatrix();
    // Built from projection times view, the frustum is in world space and can be tested against
    // world bounds directly.
    const Frustum frustum(projection * view);
    const glm::mat4 pose = glm::inverse(view);
    // The columns of the pose are the camera's right, up and forward axes and its position, here
    // numbers 0, 1 and 3.
    const CameraFacing facing{glm::vec3(pose[3]), glm::vec3(pose[0]), glm::vec3(pose[1])};
    const Lighting lighting = RenderWorld::lighting(facing.position);
    // Past the end of a full fog, in front of the sky it fades into, a thing looks just like the sky: leave it out.
    const bool fogHides = lighting.fog && lighting.fogStrength >= 1 && clear == ClearMode::Sky && !orthographic;
    mItems.clear();
    for (RenderComponent* component : RenderWorld::renderers()) {
        // Components that are inactive or on a layer outside the mask are passed over without
        // being counted as culled.
        if (!component->isActiveAndEnabled() || !(cullingMask & (1u << component->object().layer())))
            continue;
        const Bounds bounds = component->worldBounds();
        // The point of the box closest to the camera, so a large thing is hidden by fog only when
        // all of it lies past the end. With the camera inside the box the distance is 0.
        const glm::vec3 nearest = glm::clamp(facing.position, bounds.min(), bounds.max());
        if (!frustum.intersects(bounds) || (fogHides && glm::distance(nearest, facing.position) > lighting.fogEnd)) {
            renderer.countCulled();
            continue;
        }
        component->collect(facing, mItems);
    }
    std::erase_if(mItems, [](const DrawItem& item) { return !item.mesh || !item.material; });

    RenderView setup;
    setup.view = view;
    setup.projection = projection;
    setup.position = facing.position;
    setup.perspective = !orthographic;
    setup.viewport = pixelRect();
    setup.clear = clear;
    setup.clearColour = background;
    setup.target = mTarget.get();

    // The cast gives null when no effect is set or the component is not an ImageEffect, and the
    // view is then drawn straight to its target.
    auto* effect = dynamic_cast<ImageEffect*>(mImageEffect.get());
    if (effect && effect->wantsImage()) {
        if (!mChain)
            mChain = std::make_unique<ImageChain>(renderer);
        const glm::ivec4 rect = setup.viewport;
        mChain->prepare(rect.z, rect.w, mTarget.get(), rect.x, rect.y);
        setup.target = &mChain->current();
        // The chain's picture is only as large as the camera's rectangle, so drawing starts at its
        // corner. The rectangle's real place is kept in rect for finish, which must come after the
        // effect has run.
        setup.viewport = {0, 0, rect.z, rect.w};
        renderer.renderView(setup, lighting, mItems);
        effect->renderImage(*mChain);
        mChain->finish(mTarget.get(), rect.x, rect.y, rect.z, rect.w);
    } else
        // The chain keeps its pictures for the next effect: making them anew would hold that frame up.
        renderer.renderView(setup, lighting, mItems);
}

void Camera::describe(Fields& fields) {
    fields.field("orthographic", orthographic);
    fields.field("fieldOfView", fieldOfView);
    fields.field("orthographicSize", orthographicSize);
    fields.field("near", nearClip);
    fields.field("far", farClip);
    fields.enumeration("clear", clear, EnumNames<ClearMode>(CLEAR_MODES));
    fields.color("background", background);
    fields.list("cullingMask", mCullingLayers);
    fields.field("depth", depth);
    fields.field("viewport", viewportRect);
    // An empty list leaves the mask as it was. Otherwise the names alone decide it: layers 3 and 5
    // give 8 | 32 = 40.
    if (fields.mode() == Fields::Mode::Read && !mCullingLayers.empty()) {
        cullingMask = 0;
        for (const std::string& name : mCullingLayers) {
            const int layer = Layers::byName(name);
            if (layer < 0)
                throw FieldError(fmt::format("'cullingMask' names the unknown layer {}", name));
            cullingMask |= 1u << layer;
        }
    }
    // A clone draws the same layers, however the original's mask was set.
    if (fields.mode() != Fields::Mode::Read) {
        // The wider signed type holds all 32 bits, so a mask with layer 31 set does not turn
        // negative.
        mCullingBits = static_cast<int64_t>(cullingMask);
        fields.field("cullingMaskBits", mCullingBits);
        cullingMask = static_cast<uint32_t>(mCullingBits);
    }
}

void Camera::onEnable() {
    RenderWorld::add(*this);
    // Tells the destructor whether the camera still has to be taken out of the list.
    mListed = true;
}

void Camera::onDisable() {
    RenderWorld::remove(*this);
    mListed = false;
}

} // namespace vorthane
