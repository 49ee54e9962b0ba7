#include "lobby/boss/RegisterBossScreens.h"

#include "engine/scene/Registry.h"
#include "lobby/boss/BonusWindowMgr.h"
#include "lobby/boss/BossButtonMgr.h"
#include "lobby/boss/BossWindowMgr.h"
#include "lobby/menu/MainMenuMgr.h"
#include "lobby/tutorial/TutorialPageMgr.h"

namespace vorthane {

void registerBossScreens() {
    Registry::component<BossButtonMgr>("BossButtonMgr");
    Registry::component<LeftButtonMgr>("LeftButtonMgr");
    Registry::component<BossWindowMgr>("BossWindowMgr");
    Registry::handler<BossWindowMgr>("onBackButtonClick", &BossWindowMgr::onBackButtonClick);
    Registry::handler<BossWindowMgr>("onBossStartClick", &BossWindowMgr::onBossStartClick);
    Registry::component<BonusButtonMgr>("BonusButtonMgr");
    Registry::component<BonusWindowMgr>("BonusWindowMgr");
    Registry::handler<BonusWindowMgr>("onBackButtonClick", &BonusWindowMgr::onBackButtonClick);
    Registry::handler<BonusWindowMgr>("onBonusStartButtonClick", &BonusWindowMgr::onBonusStartButtonClick);
    Registry::handler<MainMenuMgr>("onBossButtonClick", &MainMenuMgr::onBossButtonClick);
    Registry::handler<MainMenuMgr>("onBonusButtonClick", &MainMenuMgr::onBonusButtonClick);
    Registry::component<TutorialPageMgr>("TutorialPageMgr");
}

} // namespace vorthane
