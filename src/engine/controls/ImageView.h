#pragma once

#include <string>

#include "engine/controls/Graphic.h"
#include "engine/controls/SpriteSheets.h"

namespace vorthane {

/// A sprite from a baked sheet (or a flat colour without one), drawn stretched, nine-sliced or partly filled.
class ImageView : public Graphic {
public:
    enum class Kind { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial };

    /// "Sheet/name"; an empty path draws a flat colour.
    const std::string& spritePath() const { return mSpritePath; }
    void setSprite(std::string path);
    /// Shows the whole of a texture made at run time, such as a downloaded picture.
    void setTexture(std::shared_ptr<Texture> texture);
    const Sprite& sprite() const;

    Kind kind() const { return mKind; }
    void setKind(Kind kind) { mKind = kind; }
    float fillAmount() const { return mFillAmount; }
    void setFillAmount(float amount);
    FillMethod fillMethod() const { return mFillMethod; }
    void setFillMethod(FillMethod method) { mFillMethod = method; }

    void paint(PaintState& state) override;
    void describe(Fields& fields) override;

private:
    std::string mSpritePath;
    mutable Sprite mSprite;
    mutable bool mSpriteLoaded = false;
    Kind mKind = Kind::Simple;
    FillMethod mFillMethod = FillMethod::Horizontal;
    float mFillAmount = 1;
    /// Linear fills grow from the far edge; radial ones turn counter-clockwise.
    bool mFillReverse = false;
    /// Where a radial fill starts, in degrees counter-clockwise from the right (90: the top).
    float mFillStart = 90;
    bool mFillCentre = true;
    bool mPreserveAspect = false;
    /// Scales nine-slice borders beyond the sheet's own size.
    float mBorderScale = 1;
};

} // namespace vorthane
