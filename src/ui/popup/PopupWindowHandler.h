#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/Component.h"
#include "ui/common/SlotQueue.h"
#include "ui/common/SoleInstance.h"
#include "ui/popup/PopupWindowData.h"

namespace vorthane {

/// The lobby's popup queue: requesters queue a window by id, and the queue shows the request in its highest
/// occupied slot, one at a time, creating its window from the id's template and freeing the slot when it closes.
class PopupWindowHandler : public Component {
public:
    static constexpr int MAX_POPUP = 20;
    static constexpr int ID_LEVELUP_WINDOW = 1, ID_DAILY_WINDOW = 2, ID_WEAPON_EVENT_WINDOW = 3,
                         ID_STAGE_REWARD_WINDOW = 4, ID_WEAPON_LEVELUP_WINDOW = 5, ID_ATTENDANCE_REWARD_WINDOW = 6,
                         ID_YES_NO_WINDOW = 8, ID_CARD_REWARD_WINDOW = 9, ID_TIMER_WINDOW = 10, ID_CONFIRM_WINDOW = 11,
                         ID_GDPR_WINDOW = 12, ID_MOREGAME_WINDOW = 13, ID_TERMS_WINDOW = 14, ID_LOGO_WINDOW = 15,
                         ID_YES_NO_CLOSE_WINDOW = 16, ID_WEAPON_HAVE_LIST_WINDOW = 17, ID_WEAPON_OPEN_WINDOW = 18,
                         ID_PVP_LIST_WIDNOW = 19;
    using OnWindowCreate = PopupWindowData::OnWindowCreate;

    static PopupWindowHandler* getInstance() { return SoleInstance<PopupWindowHandler>::get(); }

    /// Stores the request in the highest empty slot and returns the slot; -1, with nothing else done, when every
    /// slot is taken or no window has that id.
    int addWindow(PopupWindowData& request, OnWindowCreate callback);
    int addWindow(PopupWindowData& request) { return addWindow(request, {}); }
    /// Empties the slot; the window, if any, stays until its owner destroys it.
    void deleteWindow(int slot);

    /// The request in a slot, for the scripted player and tests.
    const PopupWindowData* request(int slot) const;
    /// The template of a window id, or nothing for an id no window has.
    static std::optional<std::string_view> templateOf(int windowId);

    void onCreate() override;
    void onFrame() override;
    void onDestroy() override;

private:
    void create(int slot);
    void hookClose(Object& window, int slot);

    SlotQueue<PopupWindowData, MAX_POPUP> mPopupWindow;
};

} // namespace vorthane
