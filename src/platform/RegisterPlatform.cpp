#include "platform/RegisterPlatform.h"

#include "engine/scene/Registry.h"
#include "platform/social/SocialMgr.h"
#include "platform/windows/AchievementWindowMgr.h"
#include "platform/windows/LeaderboardWindowMgr.h"

namespace vorthane {

void registerPlatformComponents() {
    if (Registry::find("SocialMgr"))
        return;
    Registry::component<SocialMgr>("SocialMgr");
    Registry::component<AchievementWindowMgr>("AchievementWindowMgr");
    Registry::handler<AchievementWindowMgr>("onClose", &AchievementWindowMgr::onClose);
    Registry::component<LeaderboardWindowMgr>("LeaderboardWindowMgr");
    Registry::handler<LeaderboardWindowMgr>("onClose", &LeaderboardWindowMgr::onClose);
}

} // namespace vorthane
