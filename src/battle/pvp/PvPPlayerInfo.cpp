/*
 * Fills one player's panel and animates it. The setters write to the labels and card widgets at
 * once, except for coins: `SetCoin` only sets a target, and `onFrame` steps the shown number
 * towards it. `onFrame` also fits the card row to its current width. The panel holds one loaded
 * flag at a time, tracked in `mCountryCode` and released on change or in `onDestroy`.
 */
#include "battle/pvp/PvPPlayerInfo.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "engine/controls/ImageView.h"
#include "engine/controls/Label.h"
#include "engine/controls/LayoutGroup.h"
#include "engine/controls/RectTransform.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "ui/cards/CardMgr.h"
#include "ui/sprites/SpriteMgr.h"
#include "ui/sprites/SpriteSheetManager.h"

namespace vorthane {
namespace {

// The card row's design: five cells in a row this wide.
constexpr float CARD_ROW_WIDTH = 577, CARD_WIDTH = 95, CARD_HEIGHT = 141, CARD_SPACING = 6;

} // namespace

// Counts characters by their lead bytes, which relies on valid UTF-8 such as the packet reader
// lets through. Twenty characters come back whole; at the twenty-first the text is cut just before
// it and an ellipsis added, so the result can show 21 characters.
std::string PvPPlayerInfo::shownName(const std::string& name) {
    size_t characters = 0, at = 0;
    while (at < name.size()) {
        const auto lead = static_cast<uint8_t>(name[at]);
        // The lead byte tells the character's length in bytes: é begins with C3 and moves on by 2,
        // while an emoji beginning with F0 moves on by 4.
        const size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        if (++characters > MAX_NAME_LENGTH)
            return name.substr(0, at) + "…";
        at += length;
    }
    return name;
}

void PvPPlayerInfo::SetName(const std::string& name) {
    if (mName)
        mName->setPlainText(shownName(name));
}

void PvPPlayerInfo::SetCountry(const std::string& code) {
    // A peer's code only ever picks a flag: anything but two or three letters is no country we know.
    const bool letters = code.size() >= 2 && code.size() <= 3 && std::all_of(code.begin(), code.end(), [](char c) {
                             return std::isalpha(static_cast<unsigned char>(c));
                         });
    // The comparison uses the flag's name rather than the code, so codes that lead to the same
    // flag cause no reload.
    const std::string flag = SpriteMgr::GetFlagName(letters ? code : std::string());
    if (flag == mCountryCode)
        return;
    // Each load is paired with one removal. The old flag goes here, before its name is
    // overwritten, and the last one goes in `onDestroy`.
    if (!mCountryCode.empty())
        SpriteMgr::RemoveCountryFlag(mCountryCode);
    mCountryCode = flag;
    SpriteMgr::LoadCountryFlag(flag);
    if (mCountry)
        SpriteSheetManager::show(*mCountry, SpriteMgr::GetCountryFlagPath(flag), SpriteMgr::GetCountryFlagName(flag));
}

// The counter is created at the first call. Until then `GetCoin` gives 0 and `onFrame` leaves the
// coin text alone.
void PvPPlayerInfo::SetCoin(int coins) {
    if (!mCoin)
        mCoin.emplace(0);
    mCoin->stepup(coins);
}

int PvPPlayerInfo::GetCoin() const {
    return mCoin ? static_cast<int>(mCoin->getLastValue()) : 0;
}

void PvPPlayerInfo::SetStatus(STATUS status) {
    if (!mStatus)
        return;
    const auto show = [&](const char* text, glm::vec4 color) {
        mStatus->setPlainText(text);
        mStatus->setColor(color);
    };
    constexpr glm::vec4 GREEN{0, 1, 0, 1}, CYAN{0, 1, 1, 1}, RED{1, 0, 0, 1};
    switch (status) {
    case STATUS::READY:
        return show("READY", GREEN);
    case STATUS::CONNECTING:
        return show("CONNECTING...", GREEN);
    case STATUS::WIN:
        return show("WIN", CYAN);
    case STATUS::DISCONNECTED:
        return show("DISCONNECTED", RED);
    case STATUS::LOSE:
        return show("LOSE", RED);
    }
}

void PvPPlayerInfo::SetCard(int slot, int cardId, int classLevel, int level) {
    if (!mCardList)
        return;
    // Slots count from 0 but the children from 1: slot 0 is "Card1". A slot without such a child
    // is ignored.
    Object* card = mCardList->object().findChild(fmt::format("Card{}", slot + 1));
    if (!card)
        return;
    // An empty slot, and a slot just opened by a level-up (card 0), show nothing.
    if (cardId <= 0) {
        card->setActive(false);
        return;
    }
    // Undoes the hiding above when a slot that was empty receives a card.
    card->setActive(true);
    if (auto* widget = card->getComponentInChildren<CardMgr>(true))
        widget->UpdateContent(cardId, classLevel, level);
}

void PvPPlayerInfo::onFrame() {
    if (mCardList)
        if (auto* rect = mCardList->object().getComponent<RectTransform>()) {
            // Ratio of the actual row to its design width. A row 1154 wide gives 2, hence cells of
            // 190 by 282 with a spacing of 12. Working it out every frame lets the cards follow a
            // resized row.
            const float x = rect->size().x / CARD_ROW_WIDTH;
            mCardList->settings.cellSize = {CARD_WIDTH * x, CARD_HEIGHT * x};
            mCardList->settings.spacing = {CARD_SPACING * x, 0};
            // Each cell holds a card widget drawn at its own design size, scaled down into the cell.
            for (int slot = 0; slot < CARD_SLOTS; ++slot)
                if (Object* cell = mCardList->object().findChild(fmt::format("Card{}", slot + 1)))
                    if (auto* widget = cell->getComponentInChildren<CardMgr>(true))
                        if (&widget->object() != cell)
                            widget->transform().setLocalScale(glm::vec3(CardMgr::fitScale(CARD_WIDTH * x)));
        }
    // The order matters: `step` runs before the label is checked, so the counter advances even
    // without one, and the text is rewritten only when `step` reports true.
    if (mCoin && mCoin->step() && mCoinText)
        mCoinText->setPlainText(fmt::format("{}", mCoin->get()));
}

void PvPPlayerInfo::onDestroy() {
    if (!mCountryCode.empty())
        SpriteMgr::RemoveCountryFlag(mCountryCode);
}

void PvPPlayerInfo::describe(Fields& fields) {
    fields.ref("Name", mName);
    fields.ref("Country", mCountry);
    fields.ref("CoinText", mCoinText);
    fields.ref("Status", mStatus);
    fields.ref("CardList", mCardList);
}

} // namespace vorthane
