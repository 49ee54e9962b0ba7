#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

namespace vorthane {

class CanvasGroup;
class CharacterBoardMgr;

/// The lobby's home screen: the groups of buttons that open the lobby's pages, their red dots, and the rewarded-video
/// buttons that grant diamonds.
class MainMenuMgr : public Component {
public:
    static constexpr int AD_DIAMONDS = 3, DOUBLE_AD_DIAMONDS = 6;

    void setMainMenuActive(bool state);
    void setMark();
    /// The character board shows the weapon timers' changes: its wait overlay and the weapon's name.
    void updateWeaponWaitImage();
    void onStageButtonClick();
    void onSurvivalButtonClick();
    void onPvPButtonClick();
    void onShopButtonClick();
    void onWeaponButtonClick();
    void onCardButtonClick();
    void onCharacterButtonClick();
    void onBossButtonClick();
    void onBonusButtonClick();
    void OnAdButtonClick();
    void OnDoubleAdButtonClick();
    void SetAdButton();
    /// Shows what a rewarded video paid in the reward window; its close moves the top bar's counters.
    static void makeAdsRewardEvent(int giftType, int giftCount);

    void onStart() override;
    void onFrame() override;
    void describe(Fields& fields) override;

private:
    void showRewardedVideo(int diamonds, bool doubleBonus);
    CharacterBoardMgr* characterBoard() const;
    void openItem(int gameType, bool sound);

    Handle<Object> Character, Debug, AdButton, DoubleAdButton;
    Handle<CanvasGroup> MainButtons, LeftButtons, RightButtons;
    bool isReadyRewardedAd = false;
};

} // namespace vorthane
