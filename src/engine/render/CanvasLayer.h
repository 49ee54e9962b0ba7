#pragma once

namespace vorthane {

class Painter;

/// Something painted over every camera's picture: a canvas of the controls. Layers paint in their order, lowest first.
class CanvasLayer {
public:
    virtual ~CanvasLayer() = default;
    virtual int paintOrder() const = 0;
    virtual void paint(Painter& painter) = 0;
};

} // namespace vorthane
