#include "ui/popup/PopupWindowHandler.h"

#include <array>

#include "engine/core/Logging.h"
#include "engine/scene/Objects.h"
#include "ui/seams/WindowHooks.h"

namespace vorthane {
namespace {

enum class Freed { OnClose, OnPopupClose, ByRequester };

struct WindowKind {
    int id;
    std::string_view templatePath;
    Freed freed;
    /// The object to put the window under instead of the queue's own, when one of that name exists.
    std::string_view parent = {};
    bool toFront = false;
    bool weaponEvent = false;
};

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
    if (Instance && Instance.get() != this) {
        destroy(object());
        return;
    }
    Instance = this;
}

void PopupWindowHandler::onDestroy() {
    if (Instance.getDestroyed() == this)
        Instance.reset();
}

int PopupWindowHandler::addWindow(PopupWindowData& request, OnWindowCreate callback) {
    if (!kindOf(request.iWindowID)) {
        logError("No popup window has the id {}; the request is dropped", request.iWindowID);
        return -1;
    }
    for (int slot = MAX_POPUP - 1; slot >= 0; --slot) {
        auto& entry = mPopupWindow[static_cast<size_t>(slot)];
        if (entry)
            continue;
        request.iIndex = slot;
        if (callback)
            request.mCallback = std::move(callback);
        entry = Slot{request, mNextSerial++};
        return slot;
    }
    return -1;
}

void PopupWindowHandler::deleteWindow(int slot) {
    if (slot >= 0 && slot < MAX_POPUP)
        mPopupWindow[static_cast<size_t>(slot)].reset();
}

const PopupWindowData* PopupWindowHandler::request(int slot) const {
    if (slot < 0 || slot >= MAX_POPUP || !mPopupWindow[static_cast<size_t>(slot)])
        return nullptr;
    return &mPopupWindow[static_cast<size_t>(slot)]->request;
}

void PopupWindowHandler::onFrame() {
    for (int slot = MAX_POPUP - 1; slot >= 0; --slot) {
        auto& entry = mPopupWindow[static_cast<size_t>(slot)];
        if (!entry)
            continue;
        if (!entry->request.mWindow)
            create(slot);
        return;
    }
}

void PopupWindowHandler::create(int slot) {
    Slot& entry = *mPopupWindow[static_cast<size_t>(slot)];
    const WindowKind& kind = *kindOf(entry.request.iWindowID);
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
    entry.request.mWindow = window->handle();
    if (kind.toFront)
        window->transform().setAsLastSibling();
    if (kind.weaponEvent) {
        if (auto* event = window->getComponentInChildren<WeaponEventWindow>(true))
            event->startEvent(entry.request.iWeaponID);
    }
    if (kind.freed != Freed::ByRequester)
        hookClose(*window, slot);
    // The callback may queue more windows or close this one; it runs on a copy.
    if (PopupWindowData::OnWindowCreate callback = entry.request.mCallback)
        callback(*window);
}

void PopupWindowHandler::hookClose(Object& window, int slot) {
    const WindowKind& kind = *kindOf(mPopupWindow[static_cast<size_t>(slot)]->request.iWindowID);
    uint64_t serial = mPopupWindow[static_cast<size_t>(slot)]->serial;
    Handle<PopupWindowHandler> queue = handleAs<PopupWindowHandler>();
    // A hook frees only its own request: after deleteWindow the slot may hold a newer one.
    auto free = [queue, slot, serial] {
        if (!queue)
            return;
        auto& entry = queue->mPopupWindow[static_cast<size_t>(slot)];
        if (entry && entry->serial == serial)
            entry.reset();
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
