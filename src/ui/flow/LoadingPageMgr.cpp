/*
 * Dresses the loading page once at start, then counts late frames and hands a single scene load to
 * the scene loader, with the global game-load flag choosing the scene.
 */
#include "ui/flow/LoadingPageMgr.h"

#include "data/GlobalData.h"
#include "engine/core/Environment.h"
#include "engine/core/Logging.h"
#include "engine/scene/Object.h"
#include "ui/flow/SceneLoaderMgr.h"
#include "ui/seams/WeaponShowcase.h"

namespace vorthane {

void LoadingPageMgr::onStart() {
    // Either part may be missing from the page.
    int weapon = environment().random.range(0, WEAPON_COUNT);
    if (auto* preview = object().getComponentInChildren<WeaponPreview>(true))
        preview->showWeapon(weapon, 1.2f);
    if (auto* stats = object().getComponentInChildren<WeaponStatPanel>(true))
        stats->showWeapon(weapon, 9, true);
}

void LoadingPageMgr::onLateFrame() {
    ++count;
    // With FRAMES_BEFORE_LOAD at 5, the first five calls return here and the sixth goes on.
    if (count <= FRAMES_BEFORE_LOAD || bLoad)
        return;
    SceneLoaderMgr* loader = SceneLoaderMgr::getInstance();
    if (!loader) {
        logError("The loading page has no scene loader");
        return;
    }
    // Set only once a loader is found, so a frame without one changes neither flag and the next
    // tries again.
    bLoad = true;
    if (!GlobalData::isGameLoad()) {
        loader->LoadScene(MENU_SCENE);
    } else {
        GlobalData::setGameLoad(false);
        loader->LoadScene(BATTLE_SCENE);
    }
}

} // namespace vorthane
