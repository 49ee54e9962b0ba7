/*
 * Enters the platform's components and their click handlers into the registry under text names,
 * covering the social, ad, consent, terms, web and more-game classes. A component and its handlers
 * are registered side by side, and the whole set goes in once.
 */
#include "platform/RegisterPlatform.h"

#include "engine/scene/Registry.h"
#include "platform/ads/AdCardMgr.h"
#include "platform/maker/GDPRManager.h"
#include "platform/maker/TermsManager.h"
#include "platform/moregame/MoreGameBGManager.h"
#include "platform/moregame/MoreGameContainer.h"
#include "platform/moregame/MoreGameIcon.h"
#include "platform/moregame/MoreGameManager.h"
#include "platform/moregame/MoreGamePageManager.h"
#include "platform/social/SocialMgr.h"
#include "platform/web/WebViewManager.h"
#include "platform/windows/AchievementWindowMgr.h"
#include "platform/windows/LeaderboardWindowMgr.h"

namespace vorthane {

void registerPlatformComponents() {
    // SocialMgr is the first name registered below, so finding it means that an earlier call has
    // already run. Keep it in step with this check: if that registration were removed or renamed,
    // repeated calls would register everything again.
    if (Registry::find("SocialMgr"))
        return;
    Registry::component<SocialMgr>("SocialMgr");
    Registry::component<AchievementWindowMgr>("AchievementWindowMgr");
    // The same handler name recurs for several classes; the template argument tells which class
    // each entry belongs to.
    Registry::handler<AchievementWindowMgr>("onClose", &AchievementWindowMgr::onClose);
    Registry::component<LeaderboardWindowMgr>("LeaderboardWindowMgr");
    Registry::handler<LeaderboardWindowMgr>("onClose", &LeaderboardWindowMgr::onClose);
    Registry::component<AdCardMgr>("AdCardMgr");
    Registry::handler<AdCardMgr>("onClose", &AdCardMgr::onClose);
    Registry::handler<AdCardMgr>("onCollect", &AdCardMgr::onCollect);
    Registry::handler<AdCardMgr>("onAgree", &AdCardMgr::onAgree);
    Registry::handler<AdCardMgr>("onDecline", &AdCardMgr::onDecline);
    Registry::component<GDPRManager>("GDPRManager");
    // The braced list needs one common pair type, so each method listed here must have the same
    // signature. A GDPRManager handler with other parameters or another return type would not
    // compile in this list and needs a registration of its own.
    for (const auto& [name, call] :
         {std::pair{"OnReadAndAgreeButtonClick", &GDPRManager::OnReadAndAgreeButtonClick},
          std::pair{"OnDisagreeButtonClick", &GDPRManager::OnDisagreeButtonClick},
          std::pair{"OnYesButtonClick", &GDPRManager::OnYesButtonClick},
          std::pair{"OnNoButtonClick", &GDPRManager::OnNoButtonClick},
          std::pair{"OnLearnMoreButtonClick", &GDPRManager::OnLearnMoreButtonClick},
          std::pair{"OnGDPRReadCloseButton", &GDPRManager::OnGDPRReadCloseButton},
          std::pair{"OnGDPRReadDisagreeCloseButton", &GDPRManager::OnGDPRReadDisagreeCloseButton},
          std::pair{"OnGDPRNoticeCloseButton", &GDPRManager::OnGDPRNoticeCloseButton}})
        Registry::handler<GDPRManager>(name, call);
    // Handler names are plain strings that the compiler does not compare with the methods, so
    // renaming a method leaves its registered name as it was.
    Registry::component<TermsManager>("TermsManager");
    Registry::handler<TermsManager>("OnBackButtonClick", &TermsManager::OnBackButtonClick);
    Registry::component<WebViewManager>("WebViewManager");
    Registry::component<MoreGameManager>("MoreGameManager");
    Registry::component<MoreGamePageManager>("MoreGamePageManager");
    Registry::component<MoreGameBGManager>("MoreGameBGManager");
    Registry::component<MoreGameContainer>("MoreGameContainer");
    Registry::handler<MoreGameContainer>("OnCloseButtonClick", &MoreGameContainer::OnCloseButtonClick);
    Registry::handler<MoreGameContainer>("OnStartButtonClick", &MoreGameContainer::OnStartButtonClick);
    Registry::handler<MoreGameContainer>("OnMoreButtonClick", &MoreGameContainer::OnMoreButtonClick);
    Registry::component<MoreGameIcon>("MoreGameIcon");
    Registry::handler<MoreGameIcon>("OnIconClick", &MoreGameIcon::OnIconClick);
}

} // namespace vorthane
