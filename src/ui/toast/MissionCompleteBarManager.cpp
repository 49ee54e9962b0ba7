#include "ui/toast/MissionCompleteBarManager.h"

#include <array>
#include <string_view>

#include "data/battle/GameStartData.h"
#include "engine/core/Logging.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneManager.h"
#include "foundation/StaticTools.h"
#include "ui/seams/UiSeams.h"
#include "ui/text/MenuString.h"
#include "ui/toast/MissionCompleteBar.h"

namespace vorthane {
namespace {

constexpr std::array<std::string_view, 5> kTemplates{"", "Templates/Bar/MissionCompleteBar",
                                                     "Templates/Bar/LevelUpCompleteBar",
                                                     "Templates/Bar/RepairCompleteBar", "Templates/Bar/PvPMessageBar"};

} // namespace

void MissionCompleteBarManager::onCreate() {
    if (Instance && Instance.get() != this) {
        destroy(object());
        return;
    }
    Instance = this;
    SceneManager::instance().keepAcrossLoads(object());
}

void MissionCompleteBarManager::onDestroy() {
    if (Instance.getDestroyed() == this)
        Instance.reset();
}

int MissionCompleteBarManager::addWindow(MissionCompeleteData& request) {
    for (int slot = MAX_POPUP - 1; slot >= 0; --slot) {
        auto& entry = mPopupWindow[static_cast<size_t>(slot)];
        if (entry)
            continue;
        request.iIndex = slot;
        entry = Slot{request, mNextSerial++, false};
        return slot;
    }
    return -1;
}

void MissionCompleteBarManager::deleteWindow(int slot) {
    if (slot >= 0 && slot < MAX_POPUP)
        mPopupWindow[static_cast<size_t>(slot)].reset();
}

const MissionCompeleteData* MissionCompleteBarManager::request(int slot) const {
    if (slot < 0 || slot >= MAX_POPUP || !mPopupWindow[static_cast<size_t>(slot)])
        return nullptr;
    return &mPopupWindow[static_cast<size_t>(slot)]->request;
}

void MissionCompleteBarManager::releaseWindows() {
    for (auto& entry : mPopupWindow) {
        if (!entry || !entry->request.mWindow)
            continue;
        if (auto* bar = entry->request.mWindow->getComponent<MissionCompleteBar>())
            bar->Release();
    }
}

bool MissionCompleteBarManager::inPvPBattle() {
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
    releaseWindows();
    MissionCompeleteData request(ID_PVP_BAR, toastParent(parent), std::move(message));
    addWindow(request);
}

void MissionCompleteBarManager::onFrame() {
    if (!uiSeams().lobby->mainMenuBuilt())
        return;
    for (int slot = MAX_POPUP - 1; slot >= 0; --slot) {
        auto& entry = mPopupWindow[static_cast<size_t>(slot)];
        if (!entry)
            continue;
        if (!entry->created) {
            create(slot);
            return;
        }
        // A bar that went with its scene before its time ran out frees its slot.
        if (!entry->request.mWindow) {
            entry.reset();
            continue;
        }
        return;
    }
}

void MissionCompleteBarManager::create(int slot) {
    Slot& entry = *mPopupWindow[static_cast<size_t>(slot)];
    MissionCompeleteData& request = entry.request;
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
    entry.created = true;
    request.mWindow = bar->handle();
    uint64_t serial = entry.serial;
    Handle<MissionCompleteBarManager> queue = handleAs<MissionCompleteBarManager>();
    auto free = [queue, slot, serial] {
        if (!queue)
            return;
        auto& held = queue->mPopupWindow[static_cast<size_t>(slot)];
        if (held && held->serial == serial)
            held.reset();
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
