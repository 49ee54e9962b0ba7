#include "platform/windows/AchievementWindowMgr.h"

#include <algorithm>
#include <fmt/format.h>

#include "platform/social/SocialMgr.h"

namespace vorthane {

Object* AchievementWindowMgr::open() {
    return openTemplate(TEMPLATE);
}

void AchievementWindowMgr::onStart() {
    services::GameServices* services = SocialMgr::services();
    if (!services) {
        showMessage("The game services cannot be reached.");
        return;
    }
    auto self = handleAs<AchievementWindowMgr>();
    services->loadAchievements([self](std::optional<std::vector<services::Achievement>> loaded) {
        if (!self)
            return;
        if (!loaded) {
            self->showMessage("The game services did not answer. Try again later.");
            return;
        }
        std::stable_sort(loaded->begin(), loaded->end(), [](const auto& a, const auto& b) {
            return static_cast<int>(a.state) > static_cast<int>(b.state);
        });
        std::vector<Row> rows;
        const auto earned = std::count_if(loaded->begin(), loaded->end(), [](const auto& achievement) {
            return achievement.state == services::Achievement::State::Unlocked;
        });
        for (const services::Achievement& achievement : *loaded) {
            const bool hidden = achievement.state == services::Achievement::State::Hidden;
            rows.push_back({hidden ? "???" : achievement.name, hidden ? "Hidden achievement" : achievement.description,
                            achievement.state != services::Achievement::State::Unlocked});
        }
        self->showRows(fmt::format("ACHIEVEMENTS {}/{}", earned, loaded->size()), rows);
    });
}

} // namespace vorthane
