#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "ui/common/SlotQueue.h"
#include "ui/common/SoleInstance.h"
#include "ui/toast/MissionCompeleteData.h"

namespace vorthane {

/// The queue of toast bars: a completed mission, a finished level-up or repair, a PvP message. One bar shows at a
/// time, for 3 s, and none before the lobby's main menu has been built. It lives for the whole process.
class MissionCompleteBarManager : public Component {
public:
    static constexpr int MAX_POPUP = 15;
    static constexpr int ID_MISSION_BAR = 1, ID_LEVELUP_BAR = 2, ID_REPAIR_BAR = 3, ID_PVP_BAR = 4;

    static MissionCompleteBarManager* GetInstance() { return SoleInstance<MissionCompleteBarManager>::get(); }

    /// The highest empty slot, or -1 when all are taken.
    int addWindow(MissionCompeleteData& request);
    void deleteWindow(int slot);
    /// Closes the bars that show now; waiting requests stay.
    void releaseWindows();

    void showMissionCompleteBar(Object* parent, int missionId, int64_t goalCount);
    void showLevelUpCompeleteBar(Object* parent, int weaponId, int weaponLevel);
    void showRepairCompeleteBar(Object* parent, int weaponId);
    /// A message from the other player: shown as it is, never read as markup.
    void ShowPvPMessageBar(Object* parent, std::string message);

    const MissionCompeleteData* request(int slot) const;

    void onCreate() override;
    void onFrame() override;
    void onDestroy() override;

private:
    struct Shown {
        MissionCompeleteData request;
        /// A bar once made and now gone went with its scene; one never made is still to come.
        bool created = false;
    };
    /// Mission, level-up and repair bars wait for no PvP battle.
    static bool inPvPBattle();
    static Object* toastParent(Object* given);
    void create(int slot);

    SlotQueue<Shown, MAX_POPUP> mPopupWindow;
};

} // namespace vorthane
