/*
 * Turns card records into what the card screens show: a scaled widget, level and effect texts, an
 * experience share, and the parent for a window. The functions keep no state, and the text and
 * experience helpers accept a null card.
 */
#include "lobby/cards/CardWidgets.h"

#include <fmt/format.h>

#include "data/records/CardDataUnit.h"
#include "data/records/CardDefine.h"
#include "engine/controls/Canvas.h"
#include "engine/controls/RectTransform.h"
#include "engine/scene/Objects.h"
#include "lobby/start/MainHandlerMgr.h"
#include "ui/cards/CardMgr.h"
#include "ui/text/MenuString.h"

namespace vorthane::cardWidget {

CardMgr* make(Object& frame, const std::string& templatePath, int cardId, int classLevel, int level, float width) {
    Object* made = tryInstantiate(templatePath, &frame.transform());
    if (!made)
        return nullptr;
    auto* card = made->getComponent<CardMgr>();
    // A template without CardMgr is destroyed again, so a failed call leaves nothing behind in the
    // frame.
    if (!card) {
        destroy(*made);
        return nullptr;
    }
    // A width of 0 or less means the frame's own; a frame without a RectTransform leaves the given
    // value as it is.
    if (width <= 0)
        if (auto* rect = frame.getComponent<RectTransform>())
            width = rect->size().x;
    const float scale = CardMgr::fitScale(width);
    made->transform().setLocalScale({scale, scale, 0});
    made->setActive(true);
    card->UpdateContent(cardId, classLevel, level);
    return card;
}

CardMgr* make(Object& frame, const std::string& templatePath, const CardDataUnit& card, float width) {
    return make(frame, templatePath, card.getCardID(), card.getClassLevel(), card.getLevel(), width);
}

std::string levelText(const CardDataUnit* card) {
    if (!card)
        return fmt::format("CARDLEVEL {}/{}", 0, CardDefine::getMaxLevel(CardDefine::CLASS_D));
    return fmt::format("CARDLEVEL {}/{}", card->getLevel(), CardDefine::getMaxLevel(card->getClassLevel()));
}

// The casts keep the division from truncating: 30 of 120 gives 0.25, not 0. The result is not
// clamped to 1.
float expFill(const CardDataUnit* card) {
    return card ? float(card->getExp()) / float(CardLevelData::getExpByClassLevel(card->getClassLevel())) : 0.0f;
}

std::string effectText(const CardDataUnit* card) {
    if (!card)
        return {};
    return MenuString::getCardText(card->getCardID(), card->getClassLevel(), card->getLevel()).value_or("");
}

// The lobby wins over the canvas, and the screen's own transform is the last resort.
Transform& windowParent(Object& screen) {
    if (MainHandlerMgr* lobby = MainHandlerMgr::getInstance())
        return lobby->transform();
    if (auto* canvas = screen.getComponentInParent<Canvas>())
        return canvas->transform();
    return screen.transform();
}

} // namespace vorthane::cardWidget
