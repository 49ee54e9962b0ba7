#pragma once

#include <memory>
#include <string>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "engine/animation/AnimatedColor.h"
#include "engine/scene/Component.h"

namespace vorthane {

class Material;
class Painter;
class RectTransform;

/// Where and how a control draws this frame, as the canvas walk hands it down.
struct PaintState {
    Painter& painter;
    /// The object's own units to the painter's canvas units.
    glm::mat4 toCanvas{1};
    /// The canvas groups' alpha above and at this object.
    float alpha = 1;
    /// Screen pixels one of the object's own units covers, for text that is sharp at any size.
    float pixelScale = 1;
};

/// Something an interface object shows: a picture or a text, in a colour. It also stops fingers when
/// `raycastTarget` is set.
class Graphic : public Component, public AnimatedColor {
public:
    glm::vec4 color() const { return mColor; }
    void setColor(glm::vec4 color) { mColor = color; }
    void setAlpha(float alpha) { mColor.a = alpha; }
    bool raycastTarget() const { return mRaycastTarget; }

    /// The pressed or disabled look of a control, multiplied into the colour; set by the control that owns it.
    void setTransitionTint(glm::vec4 tint) { mTint = tint; }
    /// The colour to draw with, tint and the groups' alpha included.
    glm::vec4 drawColor(float groupAlpha) const { return mColor * mTint * glm::vec4(1, 1, 1, groupAlpha); }

    /// A look of its own, by shader name ("UI/Grey" for a locked picture); empty for the plain tinted one.
    const std::string& shader() const { return mShader; }
    void setShader(std::string shader);

    virtual void paint(PaintState& state) = 0;

    glm::vec4 animatedColor() const override { return mColor; }
    void setAnimatedColor(glm::vec4 color) override { setColor(color); }

protected:
    void describeGraphic(Fields& fields);
    RectTransform* rectTransform() const;
    /// The material for `shader`, shared by every graphic of that look; nullptr for the plain one.
    Material* material() const { return mMaterial.get(); }

    glm::vec4 mColor{1};
    glm::vec4 mTint{1};
    std::string mShader;
    std::shared_ptr<Material> mMaterial;
    bool mRaycastTarget = true;
};

} // namespace vorthane
