/*
 * Shows either a summary of the leaderboards or the top of a single one, depending on the board id
 * that open stores in the window. onStart makes the matching request to the game services, and the
 * callback names the boards and passes rows to the base class. Missing services or a missing
 * answer lead to a message.
 */
#include "platform/windows/LeaderboardWindowMgr.h"

#include <fmt/format.h>

#include "engine/scene/Object.h"
#include "platform/social/SocialMgr.h"
#include "platform/windows/ServiceNames.h"
#include "ui/text/MenuString.h"

namespace vorthane {
namespace {

// Builds the detail text of a board's row in the summary. Without a score any rank is ignored and
// the no-score line is used; with a score but no rank, the best score stands alone.
std::string standing(const std::optional<int64_t>& score, const std::optional<int64_t>& rank) {
    if (!score)
        return ServiceListWindow::line(ServiceListWindow::LINE_NO_SCORE);
    std::string best =
        MenuString::fillIn(ServiceListWindow::line(ServiceListWindow::LINE_BEST), std::to_string(*score));
    if (!rank)
        return best;
    return best + "  ·  " +
           MenuString::fillIn(ServiceListWindow::line(ServiceListWindow::LINE_RANK), std::to_string(*rank));
}

} // namespace

// The id is set on the finished window, so onStart has to run after this assignment to see it.
// Gives null when the template could not be created.
Object* LeaderboardWindowMgr::open(const std::string& board) {
    Object* window = openTemplate(TEMPLATE);
    if (window)
        if (auto* screen = window->getComponent<LeaderboardWindowMgr>())
            screen->mBoard = board;
    return window;
}

void LeaderboardWindowMgr::onStart() {
    services::GameServices* services = SocialMgr::services();
    if (!services) {
        showMessage(line(LINE_UNREACHABLE));
        return;
    }
    // Both requests below may be answered after the window is gone; each callback checks this
    // handle first.
    auto self = handleAs<LeaderboardWindowMgr>();
    if (mBoard.empty()) {
        services->loadLeaderboards([self](std::optional<std::vector<services::Leaderboard>> boards) {
            if (!self)
                return;
            if (!boards) {
                self->showMessage(line(LINE_NO_ANSWER));
                return;
            }
            std::vector<Row> rows;
            // Taken by non-const reference because nameBoard replaces the name in place. Boards
            // without a score of the player's are dimmed.
            for (services::Leaderboard& board : *boards) {
                nameBoard(board);
                rows.push_back({board.name, standing(board.score, board.rank), !board.score});
            }
            self->showRows(line(LINE_LEADERBOARDS), rows);
        });
        return;
    }
    // Asks for at most ROWS entries; whatever number comes back is shown in the order given.
    services->loadLeaderboard(mBoard, ROWS, [self](std::optional<services::Leaderboard> board) {
        if (!self)
            return;
        if (!board) {
            self->showMessage(line(LINE_NO_ANSWER));
            return;
        }
        nameBoard(*board);
        std::vector<Row> rows;
        // The rank goes in front of the name, as in "1. Name", and no row here is dimmed.
        for (const services::Leaderboard::Row& row : board->rows)
            rows.push_back({fmt::format("{}. {}", row.rank, row.name), fmt::format("{}", row.score), false});
        self->showRows(board->name, rows);
    });
}

} // namespace vorthane
