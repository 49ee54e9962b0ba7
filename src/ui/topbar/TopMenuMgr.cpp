/*
 * Lays out the top bar for the current type and carries the game data's totals to its counters.
 * setType decides which parts show, where the bar starts and whether the mail dot is lit. The set
 * and stepup methods read the totals afresh from GlobalData, so callers pass no numbers. Parts are
 * looked up by name on every call, and a missing one is skipped.
 */
#include "ui/topbar/TopMenuMgr.h"

#include "data/GlobalData.h"
#include "data/records/MailSaveData.h"
#include "data/records/TutorialHandler.h"
#include "engine/controls/RectTransform.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "engine/scene/Objects.h"
#include "ui/popup/PopupWindowHandler.h"
#include "ui/seams/UiSeams.h"
#include "ui/seams/WindowHooks.h"
#include "ui/sound/MenuSound.h"
#include "ui/topbar/AssetBarMgr.h"

namespace vorthane {
namespace {

void playSelect() {
    if (MenuSound* sound = MenuSound::GetInstance())
        sound->playEffect(MenuSound::SOUND_SELECT);
}

} // namespace

void TopMenuMgr::onCreate() {
    // Also gives the coin and diamond bars their counters, without which the set and stepup calls
    // on them have no effect.
    setType(iCurrentType);
}

AssetBarMgr* TopMenuMgr::bar(const char* name) const {
    Object* found = object().findDescendant(name);
    return found ? found->getComponent<AssetBarMgr>() : nullptr;
}

LevelBarMgr* TopMenuMgr::levelBar() const {
    Object* found = object().findDescendant("LevelBar");
    return found ? found->getComponent<LevelBarMgr>() : nullptr;
}

void TopMenuMgr::setType(int type) {
    iCurrentType = type;
    bool all = type == TYPE_ALL;
    for (const char* name : {"LevelBar", "Buttons"})
        if (Object* part = object().findDescendant(name))
            part->setActive(all);
    // With a basicLeftOffset of 200, a type other than TYPE_ALL puts the bar's left edge at 200
    // and the backdrop's at -200 within it; TYPE_ALL puts both back to 0.
    const float left = all ? 0 : basicLeftOffset;
    if (auto* rect = object().getComponent<RectTransform>())
        rect->setOffsetMin({left, rect->offsetMin().y});
    // The counters move right, but the bar's backdrop still spans the whole screen: it reaches back by the offset.
    if (Object* backdrop = object().findDescendant("Backdrop"))
        if (auto* rect = backdrop->getComponent<RectTransform>())
            rect->setOffsetMin({-left, rect->offsetMin().y});
    for (const char* name : {"CoinBar", "DiamondBar"})
        if (AssetBarMgr* asset = bar(name))
            asset->setType(type);
    setMark(type);
}

void TopMenuMgr::setMark(int type) {
    // Until the tutorial has ended the dot is left as it is, neither lit nor cleared.
    if (!GlobalData::getTutorialHandler().isTutorialEnd())
        return;
    Object* mail = object().findDescendant("MailButton");
    Object* dot = mail ? mail->findDescendant("RedDot") : nullptr;
    if (dot)
        dot->setActive(type == TYPE_ALL && GlobalData::getMailData().getCount() > 0);
}

// The set methods make the number jump; the stepup ones move only its target, and the bar counts
// there frame by frame.
void TopMenuMgr::setLevel() {
    if (LevelBarMgr* level = levelBar())
        level->setLevelPoint(GlobalData::getLevelPoint());
}
void TopMenuMgr::stepupLevel() {
    if (LevelBarMgr* level = levelBar())
        level->stepupLevelPoint(GlobalData::getLevelPoint());
}
void TopMenuMgr::setCoinCount() {
    if (AssetBarMgr* coins = bar("CoinBar"))
        coins->setCount(GlobalData::getCoinCount());
}
void TopMenuMgr::stepupCoinCount() {
    if (AssetBarMgr* coins = bar("CoinBar"))
        coins->stepupCount(GlobalData::getCoinCount());
}
void TopMenuMgr::setDiamondCount() {
    if (AssetBarMgr* diamonds = bar("DiamondBar"))
        diamonds->setCount(GlobalData::getDiamondCount());
}
void TopMenuMgr::stepupDiamondCount() {
    if (AssetBarMgr* diamonds = bar("DiamondBar"))
        diamonds->stepupCount(GlobalData::getDiamondCount());
}

void TopMenuMgr::onMailButtonClick() {
    playSelect();
    // The bar leaves its full layout, level bar and buttons hidden, before the mail is asked for.
    setType(TYPE_BASIC);
    uiSeams().lobby->openMail();
}

void TopMenuMgr::onOptionButtonClick() {
    playSelect();
    uiSeams().lobby->openOptions();
}

void TopMenuMgr::onMoreGameButtonClick() {
    playSelect();
    showMoreGames();
}

void TopMenuMgr::showMoreGames() {
    // The callback captures nothing of this bar and fetches the seams again, so it does not depend
    // on the bar still being there when the answer comes.
    uiSeams().moreGames->download([](bool hasEntries) {
        if (hasEntries)
            uiSeams().moreGames->showPage();
        else
            uiSeams().moreGames->openStorePage();
    });
}

void TopMenuMgr::describe(Fields& fields) {
    fields.field("type", iCurrentType);
    fields.field("basicLeftOffset", basicLeftOffset);
}

} // namespace vorthane
