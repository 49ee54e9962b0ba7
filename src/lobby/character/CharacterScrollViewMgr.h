#pragma once

#include <functional>

#include "engine/scene/Handle.h"
#include "ui/table/TableViewCell.h"
#include "ui/table/UniformTableViewController.h"

namespace vorthane {

class ImageView;
class Label;
class Toggle;

/// One row of the character list: a character id, -1 for none.
class CharacterCellData {
public:
    explicit CharacterCellData(int id = -1) : iPlayerID(id) {}
    int getID() const { return iPlayerID; }
    void setID(int id) { iPlayerID = id; }

private:
    int iPlayerID;
};

/// One character in the list: portrait, name and lock mark; pressing it shows the character on the page.
class CharacterCellMgr : public TableViewCell<CharacterCellData> {
public:
    void UpdateContent(const CharacterCellData& row) override;
    void OnTabStateChanged(bool on);
    void OnSelectImageActive(bool on);
    int characterId() const { return mPlayerID; }

    void onCreate() override;
    void describe(Fields& fields) override;

private:
    Handle<ImageView> iconImage, lockImage, equipImage;
    Handle<Label> nameLabel;
    Handle<Object> mSelectedImage;
    int mPlayerID = -1;
};

/// The list of the playable characters in their display order.
class CharacterScrollViewMgr : public UniformTableViewController<CharacterCellData> {
public:
    void OnCreate() override;

    void LoadData();
    void updateContents() { UpdateContents(); }
    /// Told with a row's display order index when the player picks it.
    void setSelectListener(std::function<void(int orderIndex)> listener) { mSelect = std::move(listener); }
    void select(int characterId);

private:
    int iCurrentIndex = 0;
    std::function<void(int)> mSelect;
};

} // namespace vorthane
