#pragma once

#include <memory>
#include <string>

#include "engine/controls/Graphic.h"
#include "engine/controls/TextShaper.h"
#include "engine/core/Value.h"

namespace vorthane {

/// A text: shaped in any script, with the game's colour tags, pictures for the characters of its icon map, an
/// outline, and shrinking to fit its rectangle. Shaping happens only when the text, its style, its size or the
/// screen's scale changes.
class Label : public Graphic {
public:
    Label() { mRaycastTarget = false; }

    const std::string& text() const { return mText; }
    /// The game's own text: its colour tags are read.
    void setText(std::string text);
    /// Text from outside the game (a player's name, a message from the network): every character is shown as it
    /// is, and nothing in it is read as a tag.
    void setPlainText(std::string text);
    bool plain() const { return mPlain; }

    const TextStyle& style() const { return mStyle; }
    void setStyle(const TextStyle& style);
    /// A picture for a character, such as the coin for '~' on a price.
    void setIcon(char32_t character, std::string sprite);

    /// The resolution text is set at for an object drawn at `ownScale` on a canvas of `canvasScale` pixels a unit.
    /// Scales are rounded up to quarters, so that a window easing in or a pressed button does not reshape its text
    /// every frame.
    static float textPixelScale(float canvasScale, float ownScale);

    /// The width the text takes on one line, in canvas units.
    float preferredWidth() const;
    /// The text, shaped for the rectangle it has now at `pixelScale` screen pixels a unit.
    std::shared_ptr<const ShapedText> shaped(float pixelScale) const;
    /// The text does not fit its rectangle (after shrinking, where it may).
    bool overflows() const;

    void paint(PaintState& state) override;
    void describe(Fields& fields) override;

private:
    void changed() { ++mVersion; }
    RichText richText() const;
    void readIcons(const Value& icons);

    std::string mText;
    bool mPlain = false;
    TextStyle mStyle;
    /// The icon map as files write it: {"~": "Common/coin"}.
    Value mIconSource;
    uint64_t mVersion = 1;
    // The last shaping and what it was made for.
    mutable std::shared_ptr<const ShapedText> mShaped;
    mutable uint64_t mShapedVersion = 0;
    mutable glm::vec2 mShapedBox{-1};
    mutable float mShapedScale = 0;
    mutable int64_t mShapedLanguage = 0;
    mutable glm::vec3 mShapedColor{-1};
    /// The colours are in the pixels (colour tags or an outline), not applied when drawing.
    mutable bool mHasRuns = false;
    mutable float mLastScale = 1;
};

} // namespace vorthane
