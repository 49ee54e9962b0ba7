#pragma once

#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "ui/table/TableViewCell.h"
#include "ui/table/UniformTableViewController.h"

namespace vorthane {

class ImageView;
class Label;
class WeaponDataUnit;
class WeaponMgr;
class WeaponScrollViewMgr;

/// One row of the weapon list: the gun it shows.
class WeaponCellData {
public:
    int iWeaponID = -1;
    int getID() const { return iWeaponID; }
    void setID(int id) { iWeaponID = id; }
};

/// A gun in the weapon list: its icon and name, a lock while it is locked, its place in the carry order while it is
/// equipped, and a frame while it is the one picked.
class WeaponCellMgr : public TableViewCell<WeaponCellData> {
public:
    float CELL_WIDTH = 288, CELL_HEIGHT = 96;

    void UpdateContent(const WeaponCellData& row) override;
    void onCellClick();

    void onCreate() override;
    void describe(Fields& fields) override;

private:
    WeaponDataUnit* record() const;

    Handle<ImageView> iconImage;
    Handle<Label> nameLabel;
    Handle<Object> lockImage, equipImage, equipNumberBoard, mSelectedImage;
    int mWeaponId = -1;
};

/// The list of every gun, in carry order: the equipped ones first. A row's index is its gun's order index.
class WeaponScrollViewMgr : public UniformTableViewController<WeaponCellData> {
public:
    WeaponScrollViewMgr() : UniformTableViewController(288, 96) {}
    void LoadData();
    /// Makes the rows anew; the pick stays.
    void reLoadData();
    void setCurrentIndex(int index) { iCurrentIndex = index; }
    int getCurrentIndex() const { return iCurrentIndex; }
    void updateContents() { UpdateContents(); }
    /// Tells the page about a new pick and redraws the picked rows.
    void selectWeapon();
    /// Swaps a row with the next one after an order move.
    void changeNextContent(int index);
    void onCellClicked(int index);

    void OnCreate() override;

private:
    Handle<WeaponMgr> mWeaponMgr;
    int iCurrentIndex = 0;
    int iPrevCurrentIndex = -1;
};

} // namespace vorthane
