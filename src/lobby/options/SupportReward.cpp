/*
 * Sends the support id to the reward server, turns the reply's text into a diamond count, adds it
 * to the player's record and shows a notice. One static flag lets a single request run at a time,
 * from the call until its reply. The reply handler captures only the caller's callback, so
 * anything that callback refers to is the caller's to keep alive.
 */
#include "lobby/options/SupportReward.h"

#include <cctype>
#include <charconv>

#include "data/GlobalData.h"
#include "data/store/DataStoreHandler.h"
#include "lobby/rewards/LobbyWindowSteps.h"
#include "lobby/windows/ConfirmWindowMgr.h"
#include "platform/maker/SupportRewardServer.h"
#include "ui/popup/PopupWindowHandler.h"
#include "ui/text/MenuString.h"

namespace vorthane {
namespace {

constexpr int DIAMOND = 2;
constexpr int FAILED_LINE = 11, THANKS_LINE = 12;

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

} // namespace

// The whole trimmed body must be the number: " +25 " gives 25, while "25x" stops early and
// "3000000000" overflows, so both give 0. The plus is cut off by hand because std::from_chars
// refuses it.
int32_t SupportReward::parseReply(std::string_view body) {
    body = trimmed(body);
    if (!body.empty() && body.front() == '+')
        body.remove_prefix(1);
    int32_t diamonds = 0;
    const auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), diamonds);
    if (body.empty() || error != std::errc() || end != body.data() + body.size())
        return 0;
    return diamonds;
}

bool SupportReward::request(const std::string& supportId, std::function<void(int32_t diamonds)> answered) {
    if (sRunning)
        return false;
    sRunning = true;
    SupportRewardServer::request(supportId, [answered = std::move(answered)](const services::HttpResponse& reply) {
        // Cleared before anything else, so that `answered` may start the next request.
        sRunning = false;
        const int32_t diamonds = reply.ok() ? parseReply(reply.body) : 0;
        if (diamonds > 0) {
            GlobalData::calDiamondCount(diamonds);
            DataStoreHandler::save();
            lobbyWindow::refreshTopBar();
        }
        showNotice(diamonds);
        if (answered)
            answered(std::max(diamonds, 0));
    });
    return true;
}

void SupportReward::showNotice(int32_t diamonds) {
    PopupWindowHandler* popups = PopupWindowHandler::getInstance();
    if (!popups)
        return;
    const bool paid = diamonds > 0;
    const std::string text = MenuString::loadText(MenuString::OPTION, paid ? THANKS_LINE : FAILED_LINE).value_or("");
    const std::optional<std::string> icon =
        paid ? std::optional(MenuString::getAssetString(DIAMOND, diamonds)) : std::nullopt;
    PopupWindowData notice(PopupWindowHandler::ID_CONFIRM_WINDOW);
    // The closing callback needs the window's id, which addWindow returns only at its end; the
    // shared slot is filled then and read when the confirm window calls back.
    auto slot = std::make_shared<int>(-1);
    *slot = popups->addWindow(notice, [slot, text, icon](Object& window) {
        if (auto* confirm = window.getComponent<ConfirmWindowMgr>())
            confirm->set(text, icon, [slot] {
                if (PopupWindowHandler* queue = PopupWindowHandler::getInstance())
                    queue->deleteWindow(*slot);
            });
    });
}

} // namespace vorthane
