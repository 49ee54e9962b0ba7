/*
 * Fills a scrolling list with one row per gun and passes the player's pick to the weapon page.
 * LoadData stores only gun ids, in carry order; each cell looks up its record by id whenever it is
 * redrawn, so it shows the current state. A press goes from the cell to setCurrentIndex and
 * selectWeapon, which calls the page's setCurrentWeapon. Row index, iCurrentIndex and the record's
 * getIndex() have to agree, because cells find the picked one by comparing them.
 */
#include "lobby/weapons/WeaponScrollViewMgr.h"

#include <utility>

#include "data/GlobalData.h"
#include "data/records/WeaponSaveData.h"
#include "engine/controls/Button.h"
#include "engine/controls/ImageView.h"
#include "engine/controls/Label.h"
#include "engine/scene/Fields.h"
#include "lobby/LobbySound.h"
#include "lobby/weapons/WeaponMgr.h"
#include "ui/sound/MenuSound.h"
#include "ui/sprites/SpriteMgr.h"
#include "ui/sprites/SpriteSheetManager.h"

namespace vorthane {
namespace {

// Touches the object only when its active state really changes; an empty handle is ignored.
void setShown(const Handle<Object>& object, bool shown) {
    if (Object* part = object.get(); part && part->activeSelf() != shown)
        part->setActive(shown);
}

} // namespace

void WeaponCellMgr::describe(Fields& fields) {
    TableViewCell<WeaponCellData>::describe(fields);
    fields.field("CELL_WIDTH", CELL_WIDTH);
    fields.field("CELL_HEIGHT", CELL_HEIGHT);
    fields.ref("iconImage", iconImage);
    fields.ref("nameLabel", nameLabel);
    fields.ref("lockImage", lockImage);
    fields.ref("equipImage", equipImage);
    fields.ref("equipNumberBoard", equipNumberBoard);
    fields.ref("mSelectedImage", mSelectedImage);
}

void WeaponCellMgr::onCreate() {
    // Every copy of the cell answers its own press.
    if (auto* button = object().getComponent<Button>())
        button->onClick.add(*this, [this] { onCellClick(); });
}

WeaponDataUnit* WeaponCellMgr::record() const {
    return GlobalData::getWeaponHandler().getWeaponDataByID(mWeaponId);
}

void WeaponCellMgr::UpdateContent(const WeaponCellData& row) {
    mWeaponId = row.getID();
    object().setName("WeaponCell_" + std::to_string(mWeaponId));
    const WeaponDataUnit* weapon = record();
    // Without a record the cell keeps what it showed before, apart from the new object name.
    if (!weapon)
        return;
    if (nameLabel)
        nameLabel->setText(std::string(WeaponDefine::GetWeaponName(mWeaponId).value_or("")));
    if (ImageView* icon = iconImage.get())
        SpriteSheetManager::showOptional(*icon, SpriteMgr::getWeaponSpritePath(mWeaponId),
                                         SpriteMgr::getWeaponSpriteName(mWeaponId));
    setShown(lockImage, weapon->isState(WeaponDefine::STATE_LOCK));
    // The equip mark and the number need both: the gun is owned and it is equipped.
    const bool carried = weapon->isState(WeaponDefine::STATE_HAVE) && weapon->isEquip();
    setShown(equipImage, carried);
    setShown(equipNumberBoard, carried);
    if (carried && equipNumberBoard)
        if (auto* number = equipNumberBoard->getComponentInChildren<Label>(true))
            number->setText(std::to_string(weapon->getIndex() + 1));
    // The pick lives in the list, not in the cell, so a cell outside a list shows no frame, and a
    // changed pick becomes visible only once the cell is redrawn.
    const auto* list = object().getComponentInParent<WeaponScrollViewMgr>();
    setShown(mSelectedImage, list && list->getCurrentIndex() == weapon->getIndex());
}

void WeaponCellMgr::onCellClick() {
    const WeaponDataUnit* weapon = record();
    auto* list = object().getComponentInParent<WeaponScrollViewMgr>();
    if (!weapon || !list)
        return;
    // The index comes from the record, so a press still picks the right gun after the carry order
    // has changed.
    list->setCurrentIndex(weapon->getIndex());
    list->selectWeapon();
    playLobbySound(MenuSound::SOUND_SELECT);
}

void WeaponScrollViewMgr::OnCreate() {
    UniformTableViewController::OnCreate();
    if (auto* page = object().getComponentInParent<WeaponMgr>())
        mWeaponMgr = page->handleAs<WeaponMgr>();
    // The size set on the cell template replaces the 288 by 96 given to the constructor.
    if (Cell)
        if (auto* cell = Cell->getComponent<WeaponCellMgr>()) {
            CellWidth = cell->CELL_WIDTH;
            CellHeight = cell->CELL_HEIGHT;
        }
    iCurrentIndex = 0;
    // -1 means that no pick has been reported yet, so the first selectWeapon call always informs
    // the page.
    iPrevCurrentIndex = -1;
}

void WeaponScrollViewMgr::LoadData() {
    WeaponSaveData& weapons = GlobalData::getWeaponHandler();
    tableData.clear();
    for (int order = 0; order < weapons.getWeaponCount(); ++order) {
        WeaponCellData row;
        if (const WeaponDataUnit* weapon = weapons.getWeaponDataOrder(order))
            row.setID(weapon->getID());
        // A row is added even when the order index has no record; its id stays -1, and the rows
        // after it keep their index equal to their order.
        tableData.push_back(row);
    }
    setScrollCenterByCellIndex(iCurrentIndex);
    UpdateContents();
    setCurrentIndex(iCurrentIndex);
    selectWeapon();
}

void WeaponScrollViewMgr::reLoadData() {
    destoryAllCells();
    tableData.clear();
    LoadData();
}

// Call setCurrentIndex first. Going from row 2 to row 5 redraws row 2, which loses its frame
// because the current index is already 5, then tells the page 5 and redraws row 5. Picking row 5
// again only redraws it.
void WeaponScrollViewMgr::selectWeapon() {
    if (iCurrentIndex != iPrevCurrentIndex) {
        if (iPrevCurrentIndex != -1)
            updateCell(iPrevCurrentIndex);
        if (WeaponMgr* page = mWeaponMgr.get())
            page->setCurrentWeapon(iCurrentIndex);
    }
    updateCell(iCurrentIndex);
    iPrevCurrentIndex = iCurrentIndex;
}

void WeaponScrollViewMgr::changeNextContent(int index) {
    // The last row has no next one: with 10 rows, indexes 0 to 8 are accepted.
    if (index < 0 || index + 1 >= int(tableData.size()))
        return;
    // Only the ids in the table move. The records must already have their new order, as the
    // redrawn cells read it from them, and the pick stays at its index unless the caller sets it.
    std::swap(tableData[size_t(index)], tableData[size_t(index) + 1]);
    updateCell(index);
    updateCell(index + 1);
}

void WeaponScrollViewMgr::onCellClicked(int index) {
    setCurrentIndex(index);
    selectWeapon();
}

} // namespace vorthane
