/*
 * Runs the character page: it shows one character's name, portrait and board, and follows the
 * picks made in the list. onCreate loads the portraits and looks up the board, the list and the
 * lobby; onStart then shows the first character and fills the list. A pick comes back through the
 * listener as a display order index, which setCurrentCharacter turns into a character id. Leaving
 * goes through the lobby when there is one.
 */
#include "lobby/character/CharacterMgr.h"

#include "data/GlobalData.h"
#include "data/records/CharacterSaveData.h"
#include "engine/controls/ImageView.h"
#include "engine/controls/Label.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Objects.h"
#include "lobby/LobbySound.h"
#include "lobby/character/CharacterImageMgr.h"
#include "lobby/character/CharacterScrollViewMgr.h"
#include "lobby/menu/CharacterBoardMgr.h"
#include "lobby/start/MainHandlerMgr.h"
#include "ui/sound/MenuSound.h"
#include "ui/sprites/SpriteSheetManager.h"
#include "ui/topbar/TopMenuMgr.h"

namespace vorthane {

void CharacterMgr::describe(Fields& fields) {
    fields.ref("PortraitImage", PortraitImage);
    fields.ref("NameLabel", NameLabel);
}

void CharacterMgr::onCreate() {
    // Loaded ahead of onStart, where the portrait and the list's cells first ask for them; Release
    // removes them again.
    CharacterImageMgr::LoadSprites();
    if (MainHandlerMgr* lobby = MainHandlerMgr::getInstance())
        mMainHandler = lobby->handleAs<MainHandlerMgr>();
    if (Object* back = object().findDescendant("BackButton", true))
        mBackButton = back->handle();
    if (Object* board = object().findDescendant("CharacterBoard", true))
        if (auto* boardMgr = board->getComponent<CharacterBoardMgr>())
            mCharacterBoardMgr = boardMgr->handleAs<CharacterBoardMgr>();
    if (Object* list = object().findDescendant("CharacterScrollView", true))
        if (auto* scroll = list->getComponent<CharacterScrollViewMgr>()) {
            mScrollView = scroll->handleAs<CharacterScrollViewMgr>();
            scroll->setSelectListener([this](int orderIndex) { setCurrentCharacter(orderIndex); });
        }
}

void CharacterMgr::onStart() {
    // LoadData marks a row but does not call the listener, so the page gets its first character
    // here. Order 0 matches the list's starting iCurrentIndex.
    setCurrentCharacter(0);
    if (mScrollView)
        mScrollView->LoadData();
}

void CharacterMgr::onDestroy() {
    Release();
}

void CharacterMgr::Release() {
    CharacterImageMgr::RemoveSprietes();
}

int CharacterMgr::currentCharacterId() const {
    return mCurrentData;
}

void CharacterMgr::setCurrentCharacter(int orderIndex) {
    const CharacterDataUnit* character = GlobalData::getCharacterData().getCharacterDataOrder(orderIndex);
    // An index without a character leaves the page and mCurrentData as they were.
    if (!character)
        return;
    // Compared before mCurrentData is overwritten. It starts at -1, so a first character with id 0
    // counts as a change and reaches the board.
    const bool changed = character->getID() != mCurrentData;
    mCurrentData = character->getID();
    if (NameLabel)
        NameLabel->setText(character->getName().value_or(""));
    // Picking the character shown again keeps the board as it is, weapon and all.
    if (CharacterBoardMgr* board = mCharacterBoardMgr.get(); board && changed)
        board->setPlayer(mCurrentData);
    // Path and name are both nullopt for an id other than 0; the result of showOptional decides
    // whether the picture's object is active.
    if (PortraitImage)
        PortraitImage->object().setActive(
            SpriteSheetManager::showOptional(*PortraitImage, CharacterImageMgr::getSpritePath(mCurrentData),
                                             CharacterImageMgr::getImageName(mCurrentData)));
}

void CharacterMgr::onBackButtonClick() {
    playLobbySound(MenuSound::SOUND_SELECT);
    // The local pointer serves both calls, so nothing is read from this page after
    // destroyCharacter. Without a lobby the page destroys its own object.
    if (MainHandlerMgr* lobby = mMainHandler.get()) {
        lobby->destroyCharacter();
        lobby->setTopMenuType(TopMenuMgr::TYPE_ALL);
    } else {
        destroy(object());
    }
}

} // namespace vorthane
