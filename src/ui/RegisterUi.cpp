/*
 * Fills the scene registry with the interface's component classes and the click handlers that
 * templates refer to by text. Each class is entered under its own name, followed by its handlers
 * where it has some. The names are plain strings, so renaming a class or method in C++ does not
 * change what templates must write.
 */
#include "ui/RegisterUi.h"

#include "engine/scene/Registry.h"
#include "ui/cards/CardMgr.h"
#include "ui/flow/LoadingPageMgr.h"
#include "ui/flow/SceneLoaderMgr.h"
#include "ui/popup/PopupWindowHandler.h"
#include "ui/sound/MenuSound.h"
#include "ui/text/Caption.h"
#include "ui/toast/MissionCompleteBar.h"
#include "ui/toast/MissionCompleteBarManager.h"
#include "ui/topbar/AssetBarMgr.h"
#include "ui/topbar/TopMenuMgr.h"
#include "ui/tween/TweenEventHandler.h"
#include "ui/windows/BackButtonMgr.h"
#include "ui/windows/DarkBackground.h"
#include "ui/windows/ProgressBarMgr.h"
#include "ui/windows/RewardWindowMgr.h"
#include "ui/windows/SafeArea.h"
#include "ui/windows/TimerWindowMgr.h"
#include "ui/windows/WaitWindowMgr.h"
#include "ui/windows/WindowIntro.h"
#include "ui/windows/YesNoWindowMgr.h"

namespace vorthane {

void registerUiComponents() {
    // One name stands for the whole set: if it is registered, a repeated call returns without
    // entering anything twice. The name must therefore stay among the registrations below, and no
    // other code should register it first, or the rest would be skipped.
    if (Registry::find("PopupWindowHandler"))
        return;
    Registry::component<SceneLoaderMgr>("SceneLoaderMgr");
    Registry::component<LoadingPageMgr>("LoadingPageMgr");
    Registry::component<GameTemplateMgr>("GameTemplateMgr");
    Registry::component<PopupWindowHandler>("PopupWindowHandler");
    Registry::component<MissionCompleteBarManager>("MissionCompleteBarManager");
    Registry::component<MissionCompleteBar>("MissionCompleteBar");
    Registry::handler<MissionCompleteBar>("Release", &MissionCompleteBar::Release);

    Registry::component<YesNoWindowMgr>("YesNoWindowMgr");
    // A handler belongs to the class given as the template argument, and its text is separate from
    // the method pointer. The compiler checks the pointer but not the text, so a typing error in
    // the text goes unnoticed at build time.
    Registry::handler<YesNoWindowMgr>("onYesClick", &YesNoWindowMgr::onYesClick);
    Registry::handler<YesNoWindowMgr>("onNoClick", &YesNoWindowMgr::onNoClick);
    Registry::handler<YesNoWindowMgr>("OnCloseButtonClick", &YesNoWindowMgr::OnCloseButtonClick);
    Registry::component<YesNoCloseWindowMgr>("YesNoCloseWindowMgr");
    Registry::component<TimerWindowMgr>("TimerWindowMgr");
    Registry::component<WaitWindowMgr>("WaitWindowMgr");
    // The spelling "OnCanelButtonClick" is part of the name that templates use; changing it here
    // alone would break their link to the button.
    Registry::handler<WaitWindowMgr>("OnCanelButtonClick", &WaitWindowMgr::OnCanelButtonClick);
    Registry::component<RewardWindowMgr>("RewardWindowMgr");
    Registry::handler<RewardWindowMgr>("onConfirmClick", &RewardWindowMgr::onConfirmClick);
    Registry::component<ProgressBarMgr>("ProgressBarMgr");
    Registry::component<DarkBackground>("DarkBackground");
    Registry::component<SafeArea>("SafeArea");
    Registry::component<BackButtonMgr>("BackButtonMgr");
    Registry::component<ButtonMgr>("ButtonMgr");
    Registry::component<WindowIntro>("WindowIntro");

    // Adding a button to one of these classes takes a handler line here too; declaring the method
    // in the class is not enough for a template to find it by name.
    Registry::component<TopMenuMgr>("TopMenuMgr");
    Registry::handler<TopMenuMgr>("onMailButtonClick", &TopMenuMgr::onMailButtonClick);
    Registry::handler<TopMenuMgr>("onOptionButtonClick", &TopMenuMgr::onOptionButtonClick);
    Registry::handler<TopMenuMgr>("onMoreGameButtonClick", &TopMenuMgr::onMoreGameButtonClick);
    Registry::component<AssetBarMgr>("AssetBarMgr");
    Registry::handler<AssetBarMgr>("onPlusButtonClick", &AssetBarMgr::onPlusButtonClick);
    Registry::component<LevelBarMgr>("LevelBarMgr");
    Registry::component<TabMgr>("TabMgr");
    Registry::component<TweenEventHandler>("TweenEventHandler");

    Registry::component<Caption>("Caption");
    Registry::component<MenuSound>("MenuSound");
    Registry::component<CardMgr>("CardMgr");
    // This class and CardRewardWindowMgr are declared in CardMgr.h, so they have no include of
    // their own.
    Registry::component<PresentCardMgr>("PresentCardMgr");
    Registry::component<CardRewardWindowMgr>("CardRewardWindowMgr");
    Registry::handler<CardRewardWindowMgr>("onOKButtonClick", &CardRewardWindowMgr::onOKButtonClick);
}

} // namespace vorthane
