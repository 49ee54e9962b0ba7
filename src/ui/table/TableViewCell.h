#pragma once

#include <glm/vec2.hpp>

#include "ui/table/ViewController.h"

namespace vorthane {

/// One row (or grid place) of a table view, bound to one record at a time. Its edges are in the coordinates of the
/// scroll content: x from the content's left, y from its top and negative downward.
class TableViewCellBase : public ViewController {
public:
    int DataIndex = -1;

    float Height() { return CachedRectTransform().size().y; }
    void setHeight(float height) { CachedRectTransform().setSize(1, height); }
    float Width() { return CachedRectTransform().size().x; }
    void setWidth(float width) { CachedRectTransform().setSize(0, width); }

    glm::vec2 Top() { return position() + glm::vec2(0, rect().max.y); }
    void setTop(glm::vec2 point) { setPosition(point - glm::vec2(0, rect().max.y)); }
    glm::vec2 Bottom() { return position() + glm::vec2(0, rect().min.y); }
    void setBottom(glm::vec2 point) { setPosition(point - glm::vec2(0, rect().min.y)); }
    glm::vec2 Left() { return position() + glm::vec2(rect().min.x, 0); }
    void setLeft(glm::vec2 point) { setPosition(point - glm::vec2(rect().min.x, 0)); }
    glm::vec2 Right() { return position() + glm::vec2(rect().max.x, 0); }
    void setRight(glm::vec2 point) { setPosition(point - glm::vec2(rect().max.x, 0)); }

private:
    glm::vec2 position() { return CachedRectTransform().anchoredPosition(); }
    void setPosition(glm::vec2 point) { CachedRectTransform().setAnchoredPosition(point); }
    Rect rect() { return CachedRectTransform().rect(); }
};

/// A cell that shows records of type T.
template <class T>
class TableViewCell : public TableViewCellBase {
public:
    virtual void UpdateContent(const T& /*record*/) {}
};

} // namespace vorthane
