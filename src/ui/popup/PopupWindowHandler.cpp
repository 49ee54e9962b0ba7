/*
 * Turns queued requests into windows. addWindow admits only ids found in the kWindows table and
 * copies the request into a slot; each frame the handler looks at the highest occupied slot and
 * creates its window if it has none yet. The table row decides the parent, the extra steps and who
 * frees the slot: a close hook tied to the request's serial, or the requester through
 * deleteWindow. Until that slot is freed, the requests in lower slots wait.
 */
#include "ui/popup/PopupWindowHandler.h"

#include <array>

#include "engine/core/Logging.h"
#include "engine/scene/Objects.h"
#include "ui/seams/WindowHooks.h"

namespace vorthane {
namespace {

// OnClose hooks the window's ClosingWindow callback and OnPopupClose its PopupClosingWindow
// callback. ByRequester installs no hook, so the requester has to call deleteWindow or the slot
// stays occupied.
enum class Freed { OnClose, OnPopupClose, ByRequester };

struct WindowKind {
    int id;
    std::string_view templatePath;
    Freed freed;
    /// The object to put the window under instead of the queue's own, when one of that name exists.
    std::string_view parent = {};
    // Makes the window the last sibling under its parent.
    bool toFront = false;
    // Starts the window's WeaponEventWindow part, if it has one, with the request's iWeaponID.
    bool weaponEvent = false;
};

// Looked up by id, not by position, as there is no id 7. Keep the array size equal to the number
// of rows: a spare element would have id 0, which is also the id of a default PopupWindowData, and
// such a request would no longer be rejected.
constexpr std::array<WindowKind, 18> kWindows{{
    {1, "Templates/Window/LevelUpWindow", Freed::OnClose},
    {2, "Templates/Window/DailyWindow", Freed::OnClose},
    {3, "Templates/Weapon/WeaponEventWindow", Freed::OnClose, {}, false, true},
    {4, "Templates/Stage/StageRewardWindow", Freed::OnClose},
    {5, "Templates/Weapon/WeaponUpgradeWindow", Freed::ByRequester, {}, true},
    {6, "Templates/Window/RewardListWindow", Freed::OnPopupClose},
    {8, "Templates/Window/YesNoWindow", Freed::OnPopupClose},
    {9, "Templates/Card/CardRewardWindow", Freed::OnClose},
    {10, "Templates/Window/TimerWindow", Freed::OnPopupClose, "ToastHandler"},
    {11, "Templates/Window/ConfirmWindow", Freed::ByRequester},
    {12, "Templates/Quorvel/GDPRManager", Freed::OnPopupClose},
    {13, "Templates/Quorvel/MoreGamePageManager", Freed::ByRequester, "Canvas", true},
    {14, "Templates/Quorvel/TermsManager", Freed::ByRequester},
    {15, "Templates/Logo", Freed::ByRequester},
    {16, "Templates/Window/YesNoCloseWindow", Freed::OnPopupClose},
    {17, "Templates/Weapon/WeaponHaveList", Freed::ByRequester},
    {18, "Templates/Weapon/WeaponOpenWindow", Freed::OnClose, {}, false, true},
    {19, "Templates/Window/PvPListWindow", Freed::ByRequester},
}};

const WindowKind* kindOf(int windowId) {
    for (const WindowKind& kind : kWindows)
        if (kind.id == windowId)
            return &kind;
    return nullptr;
}

} // namespace

std::optional<std::string_view> PopupWindowHandler::templateOf(int windowId) {
    const WindowKind* kind = kindOf(windowId);
    return kind ? std::optional(kind->templatePath) : std::nullopt;
}

void PopupWindowHandler::onCreate() {
    SoleInstance<PopupWindowHandler>::claim(*this, false);
}

void PopupWindowHandler::onDestroy() {
    SoleInstance<PopupWindowHandler>::release(*this);
}

int PopupWindowHandler::addWindow(PopupWindowData& request, OnWindowCreate callback) {
    if (!kindOf(request.iWindowID)) {
        logError("No popup window has the id {}; the request is dropped", request.iWindowID);
        return -1;
    }
    // A given callback replaces the one in the caller's request too; an empty one leaves it as it
    // was.
    if (callback)
        request.mCallback = std::move(callback);
    int slot = mPopupWindow.add(request);
    // The slot holds a copy, so the index is written to both the copy and the caller's request.
    // Later changes to the caller's request don't reach the queue.
    if (slot >= 0)
        request.iIndex = mPopupWindow.at(slot)->iIndex = slot;
    return slot;
}

// Checks no serial, unlike the close hooks: it empties the slot whatever request is in it now.
void PopupWindowHandler::deleteWindow(int slot) {
    mPopupWindow.remove(slot);
}

const PopupWindowData* PopupWindowHandler::request(int slot) const {
    return mPopupWindow.at(slot);
}

void PopupWindowHandler::onFrame() {
    int slot = mPopupWindow.highest();
    if (slot >= 0 && !mPopupWindow.at(slot)->mWindow)
        create(slot);
}

void PopupWindowHandler::create(int slot) {
    PopupWindowData& request = *mPopupWindow.at(slot);
    // addWindow stores known ids only, so the lookup finds a row.
    const WindowKind& kind = *kindOf(request.iWindowID);
    Transform* parent = &transform();
    if (!kind.parent.empty())
        if (Object* named = findObject(kind.parent))
            parent = &named->transform();
    Object* window = tryInstantiate(kind.templatePath, parent);
    if (!window) {
        // A window that cannot be made would hold the queue for ever.
        deleteWindow(slot);
        return;
    }
    window->setActive(true);
    // Marks the request as shown; while this handle is empty, onFrame would create the window
    // again.
    request.mWindow = window->handle();
    if (kind.toFront)
        window->transform().setAsLastSibling();
    if (kind.weaponEvent) {
        if (auto* event = window->getComponentInChildren<WeaponEventWindow>(true))
            event->startEvent(request.iWeaponID);
    }
    // Hooked before the callback runs, so that a window closed from inside the callback already
    // frees its slot.
    if (kind.freed != Freed::ByRequester)
        hookClose(*window, slot);
    // The callback may queue more windows or close this one; it runs on a copy.
    if (PopupWindowData::OnWindowCreate callback = request.mCallback)
        callback(*window);
}

// The slot must still be occupied here, since its request is read for the id. As an example of the
// serial's use, if slot 19 held serial 4 and was emptied and refilled with serial 5, the late hook
// for 4 leaves it alone.
void PopupWindowHandler::hookClose(Object& window, int slot) {
    const WindowKind& kind = *kindOf(mPopupWindow.at(slot)->iWindowID);
    uint64_t serial = mPopupWindow.serial(slot);
    Handle<PopupWindowHandler> queue = handleAs<PopupWindowHandler>();
    // A hook frees only its own request: after deleteWindow the slot may hold a newer one.
    auto free = [queue, slot, serial] {
        // The handle lets a window outlive the queue: its hook then does nothing.
        if (queue)
            queue->mPopupWindow.remove(slot, serial);
    };
    if (kind.freed == Freed::OnClose) {
        if (auto* closing = window.getComponent<ClosingWindow>()) {
            closing->SetClose(free);
            return;
        }
    } else if (auto* closing = window.getComponent<PopupClosingWindow>()) {
        closing->setPopupClose(free);
        return;
    }
    logError("Popup window {} has no close callback for the queue; its slot stays taken", window.name());
}

} // namespace vorthane
