/*
 * Fills card widgets with sprites and texts, and builds the window that lists rewards as cards. A
 * card screen calls CardMgr's UpdateContent with plain numbers, and the sprite names, card name
 * and ownership mark are looked up from them. CardRewardWindowMgr creates one PresentCardMgr card
 * for each reward added, and its OK button runs the close callback before the window is destroyed.
 * Widget parts are optional: each handle is tested before use, so a template may leave some out.
 */
#include "ui/cards/CardMgr.h"

#include <fmt/format.h>

#include "data/records/CardDefine.h"
#include "engine/controls/ImageView.h"
#include "engine/controls/Label.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Objects.h"
#include "ui/sprites/SpriteMgr.h"
#include "ui/sprites/SpriteSheetManager.h"
#include "ui/text/MenuString.h"

namespace vorthane {

void CardMgr::LoadCardSprite(int cardId, int classLevel) {
    SpriteMgr::LoadCardSprite(cardId, classLevel);
}

void CardMgr::UpdateContent(int cardId, int classLevel, int level) {
    if (cardId == 0)
        return;
    // Comes before the images are set, so that the sheets they name have been requested.
    LoadCardSprite(cardId, classLevel);
    // The empty card's template tints its slots; a drawn card shows its sprites in their own colours.
    for (const Handle<ImageView>& image : {ContentImage, FrameImage, ClassImage})
        if (image)
            image->setColor(glm::vec4(1.0f));
    std::string framePath = SpriteMgr::getCardFramePath(classLevel);
    if (BackImage)
        SpriteSheetManager::showOptional(*BackImage, framePath, SpriteMgr::getCardBackName(classLevel));
    if (ContentImage)
        SpriteSheetManager::showOptional(*ContentImage, SpriteMgr::getCardContentPath(cardId),
                                         SpriteMgr::getCardContentName(cardId));
    if (FrameImage)
        SpriteSheetManager::showOptional(*FrameImage, framePath, SpriteMgr::getCardFrameName(classLevel));
    if (ClassImage)
        SpriteSheetManager::show(*ClassImage, SpriteMgr::getCardClassPath(classLevel),
                                 SpriteMgr::getCardClassName(classLevel));
    setLevel(level);
    // An unknown id clears the label, so a reused widget does not keep the previous card's name.
    if (NameLabel)
        NameLabel->setText(CardDefine::getCardName(cardId).value_or(""));
    // Switched both ways for the same reason: a reused widget must also lose the mark.
    if (PassiveImage)
        PassiveImage->object().setActive(CardDefine::isPossessionEffect(cardId));
    // Filling a card removes its cover, so a caller that wants it dark calls setDark after
    // UpdateContent, not before.
    setDark(false);
}

void CardMgr::setDark(bool dark) {
    if (DarkImage)
        DarkImage->object().setActive(dark);
}

void CardMgr::setLevel(int level) {
    if (LevelLabel)
        LevelLabel->setText(std::to_string(level));
}

void CardMgr::describe(Fields& fields) {
    fields.ref("BackImage", BackImage);
    fields.ref("ContentImage", ContentImage);
    fields.ref("FrameImage", FrameImage);
    fields.ref("ClassImage", ClassImage);
    fields.ref("PassiveImage", PassiveImage);
    fields.ref("NameLabel", NameLabel);
    fields.ref("LevelLabel", LevelLabel);
    fields.ref("DarkImage", DarkImage);
}

void PresentCardMgr::UpdateContent(int presentCardId, int count) {
    // A count of 3 reads "x 3"; zero or less means no count, which moves the picture instead of
    // showing "x 0".
    UpdateContent(presentCardId, count > 0 ? std::optional(fmt::format("x {}", count)) : std::nullopt);
}

void PresentCardMgr::UpdateContent(int presentCardId, const std::optional<std::string>& count) {
    if (presentCardId == 0)
        return;
    std::string path = SpriteMgr::getPresentCardPath(presentCardId);
    SpriteSheetManager::Load(path);
    if (ContentImage) {
        ContentImage->setColor(glm::vec4(1.0f));
        SpriteSheetManager::showOptional(*ContentImage, path, SpriteMgr::getPresentCardName(presentCardId));
    }
    // Callers with their own wording pass a ready text. Without one the label is left untouched,
    // not emptied.
    if (count) {
        if (CountLabel)
            CountLabel->setText(*count);
    } else if (ContentImage) {
        // Without a count the picture takes the middle of the card.
        Transform& picture = ContentImage->transform();
        glm::vec3 at = picture.localPosition();
        // Only the height changes; x and z stay as the template placed them.
        picture.setLocalPosition({at.x, noCountY, at.z});
    }
    if (NameLabel)
        NameLabel->setText(MenuString::getAssetTypeNameEnglish(presentCardId).value_or(""));
}

void PresentCardMgr::describe(Fields& fields) {
    fields.ref("ContentImage", ContentImage);
    fields.ref("CountLabel", CountLabel);
    fields.ref("NameLabel", NameLabel);
    fields.field("noCountY", noCountY);
}

void CardRewardWindowMgr::addCardReward(int rewardType, int rewardCount) {
    Object* board = object().findDescendant("CardBoard");
    // Cards go under the "CardBoard" object when the window has one, otherwise directly under the
    // window. When no card can be created, the reward is skipped and the window stays usable.
    Object* card = tryInstantiate("Templates/Card/PresentCard", board ? &board->transform() : &transform());
    if (!card)
        return;
    if (auto* widget = card->getComponent<PresentCardMgr>())
        widget->UpdateContent(rewardType, rewardCount);
    // Activated last, once its content is filled in.
    card->setActive(true);
}

void CardRewardWindowMgr::onOKButtonClick() {
    // A further click on a window already destroyed must not run the callback a second time.
    if (destroyed())
        return;
    // Runs a copy, so the function stays alive even if the callback calls SetClose and replaces
    // the stored one.
    if (auto callback = mCallback)
        callback();
    destroy(object());
}

} // namespace vorthane
