/*
 * Fills the achievements screen from the game services. Once the window starts, it asks for the
 * list, and the answer is given the game's own names, sorted by state and turned into rows for the
 * base class to show. When there are no services, or they give no list, a message appears instead
 * of rows.
 */
#include "platform/windows/AchievementWindowMgr.h"

#include <algorithm>
#include <fmt/format.h>

#include "platform/social/SocialMgr.h"
#include "platform/windows/ServiceNames.h"
#include "ui/text/MenuString.h"

namespace vorthane {

Object* AchievementWindowMgr::open() {
    return openTemplate(TEMPLATE);
}

void AchievementWindowMgr::onStart() {
    services::GameServices* services = SocialMgr::services();
    if (!services) {
        showMessage(line(LINE_UNREACHABLE));
        return;
    }
    // The window can be closed before the answer arrives, so the callback checks this handle
    // before it touches anything.
    auto self = handleAs<AchievementWindowMgr>();
    services->loadAchievements([self](std::optional<std::vector<services::Achievement>> loaded) {
        if (!self)
            return;
        if (!loaded) {
            self->showMessage(line(LINE_NO_ANSWER));
            return;
        }
        nameAchievements(*loaded);
        // Higher state values come first, so the order on screen rests on the numbering of State.
        // The stable sort keeps the services' order within a state.
        std::stable_sort(loaded->begin(), loaded->end(), [](const auto& a, const auto& b) {
            return static_cast<int>(a.state) > static_cast<int>(b.state);
        });
        std::vector<Row> rows;
        const auto earned = std::count_if(loaded->begin(), loaded->end(), [](const auto& achievement) {
            return achievement.state == services::Achievement::State::Unlocked;
        });
        for (const services::Achievement& achievement : *loaded) {
            const bool hidden = achievement.state == services::Achievement::State::Hidden;
            // A hidden achievement gives away neither name nor description. The last value dims
            // every row that is not unlocked, hidden ones included.
            rows.push_back({hidden ? "???" : achievement.name, hidden ? line(LINE_HIDDEN) : achievement.description,
                            achievement.state != services::Achievement::State::Unlocked});
        }
        // The title carries the progress: 3 unlocked out of 20 reads 3/20, with hidden ones
        // counted in the total.
        self->showRows(MenuString::fillIn(line(LINE_ACHIEVEMENTS), fmt::format("{}/{}", earned, loaded->size())), rows);
    });
}

} // namespace vorthane
