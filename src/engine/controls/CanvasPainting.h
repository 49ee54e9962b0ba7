#pragma once

#include <functional>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

namespace vorthane {

class Object;
class Painter;

/// Draws the models and particles of one interface object, if it has any, through the painter at this point of
/// the order. The renderer supplies it; it returns whether it drew anything.
using CanvasModelPainter = std::function<bool(Object& object, const glm::mat4& toCanvas, Painter& painter)>;
void setCanvasModelPainter(CanvasModelPainter painter);

/// Draws every canvas over `viewport` (pixels of the target), lowest sort order first, each in hierarchy order.
void paintCanvases(Painter& painter, glm::ivec4 viewport);

} // namespace vorthane
