/*
 * Fills the character list and keeps the picked row marked. LoadData makes one row for each
 * character in display order, and UpdateContent draws a row from the saved character behind its
 * id. A press marks its own cell, then calls the list's select, which unmarks the other live cells
 * and tells the listener. Cells know characters by id while the listener expects an order index,
 * so select converts between the two.
 */
#include "lobby/character/CharacterScrollViewMgr.h"

#include "data/GlobalData.h"
#include "data/defines/CharacterDefine.h"
#include "data/records/CharacterSaveData.h"
#include "engine/controls/ImageView.h"
#include "engine/controls/Label.h"
#include "engine/controls/Toggle.h"
#include "engine/scene/Fields.h"
#include "lobby/character/CharacterImageMgr.h"
#include "ui/sprites/SpriteSheetManager.h"

namespace vorthane {

void CharacterCellMgr::describe(Fields& fields) {
    fields.ref("iconImage", iconImage);
    fields.ref("nameLabel", nameLabel);
    fields.ref("lockImage", lockImage);
    fields.ref("equipImage", equipImage);
}

void CharacterCellMgr::onCreate() {
    if (Object* selected = object().findDescendant("SelectedImage", true))
        mSelectedImage = selected->handle();
    if (Object* content = object().findDescendant("CellContent", true))
        if (auto* toggle = content->getComponent<Toggle>())
            toggle->onValueChanged.add(*this, [this](bool) {
                // A press always picks the character: pressing the one shown keeps it marked.
                OnTabStateChanged(true);
                // The list is looked up at each press, from the parent upwards, so the cell keeps
                // no pointer to it. A cell outside a list just marks itself.
                if (Transform* parent = object().transform().parent())
                    if (auto* list = parent->object().getComponentInParent<CharacterScrollViewMgr>())
                        list->select(mPlayerID);
            });
}

void CharacterCellMgr::UpdateContent(const CharacterCellData& row) {
    const CharacterDataUnit* character = GlobalData::getCharacterData().getCharacterDataByID(row.getID());
    // An id without a character leaves the cell's former content and mPlayerID in place.
    if (!character)
        return;
    // A press hands this id to select, and the list compares it to decide which cell is marked, so
    // it has to follow the row.
    mPlayerID = character->getID();
    if (nameLabel)
        nameLabel->setText(character->getName().value_or(""));
    if (iconImage) {
        const auto path = CharacterImageMgr::getSpritePath(mPlayerID);
        const auto name = CharacterImageMgr::getImageName(mPlayerID);
        iconImage->object().setActive(SpriteSheetManager::showOptional(*iconImage, path, name));
    }
    if (lockImage)
        lockImage->object().setActive(character->getState() == CharacterDefine::STATE_LOCK);
    if (equipImage)
        equipImage->object().setActive(false);
}

void CharacterCellMgr::OnTabStateChanged(bool on) {
    // Set quietly, so that marking a cell from code does not count as a press and run the
    // listener, which would call this method and select again.
    if (Object* content = object().findDescendant("CellContent", true))
        if (auto* toggle = content->getComponent<Toggle>())
            toggle->setOnQuietly(on);
    OnSelectImageActive(on);
}

void CharacterCellMgr::OnSelectImageActive(bool on) {
    if (mSelectedImage)
        mSelectedImage->setActive(on);
}

void CharacterScrollViewMgr::OnCreate() {
    UniformTableViewController::OnCreate();
    // The cell size comes from the Cell object's own rectangle; without one, the sizes stay as
    // they were.
    if (Cell) {
        CellWidth = Cell->getComponent<RectTransform>()->size().x;
        CellHeight = Cell->getComponent<RectTransform>()->size().y;
    }
    iCurrentIndex = 0;
}

void CharacterScrollViewMgr::LoadData() {
    CharacterSaveData& characters = GlobalData::getCharacterData();
    tableData.clear();
    for (int order = 0; order < characters.getCharacterCount(); ++order)
        tableData.emplace_back(characters.getCharacterIDByOrderIndex(order));
    // The first character in view: the top of a list that runs down, the left of one that runs across.
    setScrollPos(isVertical ? 1 : 0);
    UpdateContents();
    // Marking follows UpdateContents because the live cells take their ids from it. iCurrentIndex
    // is not reset here, so loading again keeps the last pick marked.
    const int shown = characters.getCharacterIDByOrderIndex(iCurrentIndex);
    for (auto& cell : liveCells())
        if (auto* row = dynamic_cast<CharacterCellMgr*>(cell.get()))
            row->OnTabStateChanged(row->characterId() == shown);
}

void CharacterScrollViewMgr::select(int characterId) {
    const int order = GlobalData::getCharacterData().getCharacterOrderIndexByID(characterId);
    // A negative order means the id has no place in the list: the marks stay and the listener is
    // not told.
    if (order < 0)
        return;
    iCurrentIndex = order;
    // The picked cell is left out because it marked itself before calling; another caller would
    // have to mark it.
    for (auto& cell : liveCells())
        if (auto* row = dynamic_cast<CharacterCellMgr*>(cell.get()); row && row->characterId() != characterId)
            row->OnTabStateChanged(false);
    // The listener is optional, and calling an empty std::function would throw.
    if (mSelect)
        mSelect(order);
}

} // namespace vorthane
