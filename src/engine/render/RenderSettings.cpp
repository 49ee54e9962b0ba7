/*
 * Exposes the scene's light, sky and fog values as fields and lists the component with RenderWorld
 * while it is enabled.
 */
#include "engine/render/RenderSettings.h"

#include "engine/render/RenderWorld.h"
#include "engine/scene/Fields.h"

namespace vorthane {

RenderSettings::~RenderSettings() {
    // RenderWorld keeps a plain pointer, which must not outlive the component.
    if (mListed)
        RenderWorld::remove(*this);
}

void RenderSettings::describe(Fields& fields) {
    fields.color("ambientSky", ambientSky);
    fields.color("ambientGround", ambientGround);
    fields.color("skyTop", skyTop);
    fields.color("skyHorizon", skyHorizon);
    fields.color("skyBottom", skyBottom);
    fields.field("fog", fog);
    fields.field("fogStart", fogStart);
    fields.field("fogEnd", fogEnd);
    fields.field("fogStrength", fogStrength);
}

void RenderSettings::onEnable() {
    // Adding puts this one last in the list, which is the one that lighting reads.
    RenderWorld::add(*this);
    mListed = true;
}

void RenderSettings::onDisable() {
    RenderWorld::remove(*this);
    mListed = false;
}

} // namespace vorthane
