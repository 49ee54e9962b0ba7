/*
 * Keeps toast requests in a fixed set of slots and turns them into bars. The show methods build a
 * request and add it; onFrame takes the highest filled slot and has create instantiate its
 * template. The bar gets a callback that empties its slot when it closes, which lets onFrame move
 * on to the next request. A slot's created flag and its window handle together tell waiting,
 * showing and vanished bars apart.
 */
#include "ui/toast/MissionCompleteBarManager.h"

#include <array>
#include <string_view>

#include "data/battle/GameStartData.h"
#include "engine/core/Logging.h"
#include "engine/scene/Objects.h"
#include "foundation/StaticTools.h"
#include "ui/seams/UiSeams.h"
#include "ui/text/MenuString.h"
#include "ui/toast/MissionCompleteBar.h"

namespace vorthane {
namespace {

// Indexed by the ID_ constants, 1 to 4; entry 0 only fills the gap.
constexpr std::array<std::string_view, 5> kTemplates{"", "Templates/Bar/MissionCompleteBar",
                                                     "Templates/Bar/LevelUpCompleteBar",
                                                     "Templates/Bar/RepairCompleteBar", "Templates/Bar/PvPMessageBar"};

} // namespace

void MissionCompleteBarManager::onCreate() {
    SoleInstance<MissionCompleteBarManager>::claim(*this, true);
}

void MissionCompleteBarManager::onDestroy() {
    SoleInstance<MissionCompleteBarManager>::release(*this);
}

int MissionCompleteBarManager::addWindow(MissionCompeleteData& request) {
    int slot = mPopupWindow.add({request, false});
    // The queue holds its own copy of the request, so the index is written to both. When no slot
    // is free the index stays as it was and the request is dropped.
    if (slot >= 0)
        request.iIndex = mPopupWindow.at(slot)->request.iIndex = slot;
    return slot;
}

void MissionCompleteBarManager::deleteWindow(int slot) {
    mPopupWindow.remove(slot);
}

const MissionCompeleteData* MissionCompleteBarManager::request(int slot) const {
    const Shown* shown = mPopupWindow.at(slot);
    return shown ? &shown->request : nullptr;
}

void MissionCompleteBarManager::releaseWindows() {
    // A waiting request has no window yet and is skipped. Release frees the slot through the bar's
    // callback, so nothing is removed here.
    for (int slot = MAX_POPUP - 1; slot >= 0; --slot) {
        Shown* shown = mPopupWindow.at(slot);
        if (!shown || !shown->request.mWindow)
            continue;
        if (auto* bar = shown->request.mWindow->getComponent<MissionCompleteBar>())
            bar->Release();
    }
}

bool MissionCompleteBarManager::inPvPBattle() {
    // The game type alone does not decide: while the main menu exists, bars are queued even if the
    // type is PVP.
    return GameStartData::mGameType == GameDefine::PVP && !uiSeams().lobby->hasMainMenu();
}

Object* MissionCompleteBarManager::toastParent(Object* given) {
    if (Object* handler = findObject("ToastHandler"))
        return handler;
    return given;
}

void MissionCompleteBarManager::showMissionCompleteBar(Object* parent, int missionId, int64_t goalCount) {
    if (inPvPBattle())
        return;
    // The source text keeps its marks until the mission is filled in; replaceText then runs once
    // over the whole. Without this line in the file the mission text stands alone.
    std::string text = MenuString::loadSourceText(MenuString::MISSION, 28).value_or("%s");
    std::string mission = MenuString::getMissionText(missionId, goalCount).value_or("");
    if (size_t at = text.find("%s"); at != std::string::npos)
        text.replace(at, 2, mission);
    MissionCompeleteData request(ID_MISSION_BAR, toastParent(parent), MenuString::replaceText(text));
    addWindow(request);
}

void MissionCompleteBarManager::showLevelUpCompeleteBar(Object* parent, int weaponId, int weaponLevel) {
    if (inPvPBattle())
        return;
    MissionCompeleteData request(ID_LEVELUP_BAR, toastParent(parent), weaponId,
                                 "Level Up " + std::to_string(weaponLevel));
    addWindow(request);
}

void MissionCompleteBarManager::showRepairCompeleteBar(Object* parent, int weaponId) {
    if (inPvPBattle())
        return;
    MissionCompeleteData request(ID_REPAIR_BAR, toastParent(parent), weaponId, "Repair Complete!");
    addWindow(request);
}

void MissionCompleteBarManager::ShowPvPMessageBar(Object* parent, std::string message) {
    // Closing comes first so that the slot is free for the message: a bar showing in slot 14 gives
    // it up at once, the message takes 14 and is created ahead of a request waiting in 13.
    releaseWindows();
    MissionCompeleteData request(ID_PVP_BAR, toastParent(parent), std::move(message));
    addWindow(request);
}

void MissionCompleteBarManager::onFrame() {
    if (!uiSeams().lobby->mainMenuBuilt())
        return;
    for (int slot = mPopupWindow.highest(); slot >= 0; slot = mPopupWindow.highest()) {
        Shown& shown = *mPopupWindow.at(slot);
        if (!shown.created) {
            create(slot);
            return;
        }
        // A bar that went with its scene before its time ran out frees its slot.
        if (shown.request.mWindow)
            return;
        deleteWindow(slot);
    }
}

void MissionCompleteBarManager::create(int slot) {
    Shown& shown = *mPopupWindow.at(slot);
    MissionCompeleteData& request = shown.request;
    // The kind picks the template, so a value outside 1 to 4 must be dropped before it is used as
    // an index.
    int kind = request.iWindowID;
    // The parent went with a scene change: the request goes too.
    if (kind < ID_MISSION_BAR || kind > ID_PVP_BAR || !request.mParent) {
        deleteWindow(slot);
        return;
    }
    Object* bar = tryInstantiate(kTemplates[static_cast<size_t>(kind)], &request.mParent->transform());
    if (!bar) {
        deleteWindow(slot);
        return;
    }
    bar->setActive(true);
    shown.created = true;
    request.mWindow = bar->handle();
    // Slots are reused, so the callback names the request by its serial as well as its slot; the
    // handle covers a queue that is gone by then.
    uint64_t serial = mPopupWindow.serial(slot);
    Handle<MissionCompleteBarManager> queue = handleAs<MissionCompleteBarManager>();
    auto free = [queue, slot, serial] {
        if (queue)
            queue->mPopupWindow.remove(slot, serial);
    };
    if (auto* component = bar->getComponent<MissionCompleteBar>()) {
        std::string text = request.strText.value_or("");
        if (kind == ID_LEVELUP_BAR || kind == ID_REPAIR_BAR)
            component->SetWeapon(request.iWeaponID, text, free);
        else
            component->SetMission(text, free, kind == ID_PVP_BAR);
    } else {
        logError("Toast bar {} has no MissionCompleteBar", bar->name());
    }
    bar->transform().setAsLastSibling();
}

} // namespace vorthane
