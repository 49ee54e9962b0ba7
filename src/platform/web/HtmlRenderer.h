#pragma once

#include <optional>
#include <string>

#include "engine/render/Image.h"

namespace vorthane {

/// Draws an HTML document into a picture: text, boxes, backgrounds, borders and lists, as the master stylesheet and
/// the page's own styles lay them out. Scripts never run, and nothing is fetched: images and outside stylesheets
/// are left out.
class HtmlRenderer {
public:
    /// The master stylesheet is the browser's defaults for every element.
    explicit HtmlRenderer(std::string masterStylesheet);

    /// The page laid out `width` pixels wide at `scale` pixels a CSS pixel, as tall as it runs (at most
    /// `maxHeight`). None for a width of 0.
    std::optional<Image> render(const std::string& html, int width, float scale = 1, int maxHeight = 8192) const;

private:
    std::string mMaster;
};

} // namespace vorthane
