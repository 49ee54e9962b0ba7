#pragma once

#include <map>
#include <memory>
#include <string>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace vorthane {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// A picture that stands in for one character of a label, such as the coin on a price.
struct TextIcon {
    std::string sprite;
    /// Width over height of the picture, which is as tall as the font's size times `scale`.
    float aspect = 1;
    float scale = 1;

    bool operator==(const TextIcon&) const = default;
};

/// Characters drawn as pictures, by Unicode code point.
using IconMap = std::map<char32_t, TextIcon>;

/// How a label sets its text. Sizes are in canvas units.
struct TextStyle {
    std::string font = "Noto Sans";
    bool bold = false;
    float size = 24;
    /// The colour of text outside colour tags. Its alpha is applied when drawing, so fading needs no new shaping.
    glm::vec3 color{1};
    HorizontalAlign horizontal = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Top;
    bool wrap = true;
    float lineSpacing = 1;
    float outlineWidth = 0;
    glm::vec4 outlineColor{0, 0, 0, 1};
    /// Shrinks the size, down to `minSize`, until the text fits its box.
    bool shrinkToFit = false;
    float minSize = 8;
    std::shared_ptr<const IconMap> icons;

    bool operator==(const TextStyle& other) const;
};

} // namespace vorthane
