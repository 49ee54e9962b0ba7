/*
 * Keeps a light listed in RenderWorld while it is enabled, and describes its settings as named
 * fields.
 */
#include "engine/render/Light.h"

#include <array>

#include "engine/controls/Canvas.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/Fields.h"

namespace vorthane {

namespace {
constexpr std::array<std::pair<std::string_view, Light::Kind>, 2> KINDS = {
    {{"directional", Light::Kind::Directional}, {"point", Light::Kind::Point}}};
}

// Covers a light destroyed while still enabled, which would otherwise leave a dangling entry in
// the list.
Light::~Light() {
    if (mListed)
        RenderWorld::remove(*this);
}

void Light::describe(Fields& fields) {
    fields.enumeration("kind", kind, EnumNames<Kind>(KINDS));
    fields.color("color", color);
    fields.field("intensity", intensity);
    fields.field("range", range);
}

void Light::onEnable() {
    // Looked up on enabling, so moving an enabled light under a canvas shows after it is next
    // enabled.
    mOnCanvas = object().getComponentInParent<Canvas>() != nullptr;
    RenderWorld::add(*this);
    mListed = true;
}

void Light::onDisable() {
    RenderWorld::remove(*this);
    mListed = false;
}

} // namespace vorthane
