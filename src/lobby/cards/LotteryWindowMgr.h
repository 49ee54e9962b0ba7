#pragma once

#include <optional>
#include <string>

#include "data/records/CardDataUnit.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace vorthane {

class CardSaveData;
class Label;
class CardLevelUpEventMgr;
class LotteryEventMgr;

/// The card lottery: a normal and a premium draw, each paid with a ticket when one is held or else with its price;
/// the odds on request; the offer of a larger deck while the deck is full; and the chest that opens on the card.
///
/// A paid draw stores its card at once, in the same save as the payment, so a game closed on the chest keeps the
/// card, and the card is stored only once. What the result shows (a new card, a merge into the held copy, or coins
/// for a copy at its top) is worked out before the card is stored.
class LotteryWindowMgr : public Component {
public:
    static constexpr const char* TEMPLATE = "Templates/Lobby/Cards/LotteryWindow";
    static constexpr int TYPE_NORMAL_CARD = 1, TYPE_PREMIUM_CARD = 2;
    static constexpr int ID_SHORTAGE_DIAMOND_WINDOW = 1, ID_SHORTAGE_COIN_WINDOW = 2, ID_CARD_FULL_WINDOW = 3;

    void setLotteryButton();
    void setMark();
    void onNormalButtonClick();
    void onPremiumButtonClick();
    void OnNormalNoticeButton();
    void OnPremiumNoticeButton();
    void onBackButtonClick();
    bool checkCardDeckSocket();
    void sendBuyGacha(int type);
    void destoryLotteryEventWindow();
    void destoryCardLevelUpEventWindow();
    void buyCardDeck();

    LotteryEventMgr* eventWindow() const { return mLotteryEvent.get(); }
    CardLevelUpEventMgr* mergeWindow() const { return mCardLevelUpEvent.get(); }
    /// The coins a copy of a card at its top turns into, by the drawn card's class.
    static int maxedCardCoins(int classLevel);

    void onCreate() override;
    void describe(Fields& fields) override;

private:
    void showPanels(bool shown);
    void makeLotteryEventWindow(int type);
    void makeCardLevelUpEventWindow();
    void makeCardFullWarnningWindow();
    void showNotice(const std::string& text);
    void ask(int windowId, const std::string& text, const std::optional<std::string>& icon,
             std::function<void(int button)> onAnswer);
    Object* makeWindow(const char* templatePath);

    Handle<Object> NormalLottery, PremiumLottery, NormalButton, PremiumButton;
    Handle<Label> NormalExplain, PremiumExplain;
    Handle<LotteryEventMgr> mLotteryEvent;
    Handle<CardLevelUpEventMgr> mCardLevelUpEvent;
    CardSaveData* mCardHandler = nullptr;
    /// The drawn card, while its result or merge is shown; it was stored with the payment.
    std::optional<CardDataUnit> mLotteryCard;
    /// The held copy as it was before the draw, when the drawn card merges into it.
    std::optional<CardDataUnit> mHaveCard;
    /// The coins that a copy of a card at its top paid, told once the chest is closed.
    std::optional<std::string> mMaxedNotice;
};

} // namespace vorthane
