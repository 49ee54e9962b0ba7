#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/controls/Rect.h"
#include "engine/controls/TextMarkup.h"
#include "engine/controls/TextStyle.h"

namespace vorthane {

/// What a label asks to have shaped: its text and style, its box in canvas units, and how many pixels a canvas unit
/// covers on the screen now (text is rasterised at the screen's own resolution).
struct TextRequest {
    RichText text;
    TextStyle style;
    glm::vec2 box{0};
    float pixelScale = 1;
};

/// Where a character's picture goes, in the box's canvas units (origin at its bottom left).
struct PlacedIcon {
    std::string sprite;
    Rect rect;
};

/// Shaped and rasterised text, shared by every label that shows the same thing.
struct ShapedText {
    /// Straight (not premultiplied) RGBA, top row first.
    std::vector<uint8_t> pixels;
    int width = 0;
    int height = 0;
    /// The bitmap's place in the box, in canvas units, origin at the box's bottom left.
    Rect bounds;
    /// The laid-out text's own extent (without outline), likewise.
    Rect textBounds;
    std::vector<PlacedIcon> icons;
    /// The size the text was set at, after shrinking to fit.
    float fontSize = 0;
    /// The text is larger than its box (it did not shrink enough, or may not).
    bool overflows = false;
    /// The family the text was set in: the style's, or the body face where the style's lacks letters of the text.
    std::string font;
    /// Characters that no installed font can show.
    int missingGlyphs = 0;
    /// The renderer's texture for these pixels, made on first draw and freed with the text.
    mutable std::shared_ptr<void> texture;
};

/// Sets text with Pango and rasterises it with Cairo, in every script the fonts cover. Results are cached, so an
/// unchanged label costs nothing per frame. Main thread only.
class TextShaper {
public:
    static std::shared_ptr<const ShapedText> shape(const TextRequest& request);

    /// The width the text takes on one line (lines broken only where it breaks them itself), in canvas units.
    static float preferredWidth(const RichText& text, const TextStyle& style);

    /// Picks glyph forms for the language of the locale ("ko_KR", "zh_TW"): Han characters differ by region.
    static void setLanguage(std::string_view locale);
    /// Counts the changes of language, so that a label knows its shaped text is stale.
    static int64_t languageGeneration();

    /// How many times text was actually shaped (not served from the cache) since start-up.
    static int64_t shapeCount();
    static void clearCache();
};

} // namespace vorthane
