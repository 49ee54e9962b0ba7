#pragma once

#include "engine/scene/Fields.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "ui/table/TableViewController.h"

namespace vorthane {

/// A list whose cells are all clones of one template object of one size, named in its settings as "Cell",
/// "CellWidth" and "CellHeight". The template, kept under the content, is hidden once the list starts.
template <class T>
class UniformTableViewController : public TableViewController<T> {
public:
    void OnStart() override {
        TableViewController<T>::OnStart();
        if (Cell)
            Cell->setActive(false);
    }
    Object* getCellObject(int) override { return Cell.get(); }
    float CellWidthAtIndex(int) override { return CellWidth; }
    float CellHeightAtIndex(int) override { return CellHeight; }

protected:
    UniformTableViewController() = default;
    UniformTableViewController(float width, float height) : CellWidth(width), CellHeight(height) {}

    /// A list with settings of its own describes them after these.
    void describeList(Fields& fields) override {
        fields.ref("Cell", Cell);
        fields.field("CellWidth", CellWidth);
        fields.field("CellHeight", CellHeight);
    }

    Handle<Object> Cell;
    float CellWidth = 0, CellHeight = 0;
};

} // namespace vorthane
