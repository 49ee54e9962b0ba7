/*
 * Runs each scene load as a routine that polls the engine's async load once a frame and mirrors
 * its progress on the bar, and names the fields of the loader and of the template holder.
 */
#include "ui/flow/SceneLoaderMgr.h"

#include <algorithm>

#include "engine/controls/ImageView.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneManager.h"

namespace vorthane {

void SceneLoaderMgr::onCreate() {
    SoleInstance<SceneLoaderMgr>::claim(*this, true);
}

void SceneLoaderMgr::onDestroy() {
    SoleInstance<SceneLoaderMgr>::release(*this);
}

// A progress of 0.45 fills half the bar; 0.9 and above fill it completely.
float SceneLoaderMgr::barFill(float progress) {
    return std::clamp(progress / 0.9f, 0.0f, 1.0f);
}

void SceneLoaderMgr::LoadScene(const std::string& sceneName) {
    startRoutine(load(sceneName));
}

// Takes the name by value: the coroutine keeps its own copy, whereas a reference could dangle
// after the first co_await.
Routine SceneLoaderMgr::load(std::string sceneName) {
    auto loading = SceneManager::instance().loadAsync(sceneName);
    if (BarGroup)
        BarGroup->setActive(true);
    while (!loading->isDone()) {
        if (LoadingBar)
            LoadingBar->setFillAmount(barFill(loading->progress()));
        co_await nextFrame();
    }
    if (BarGroup)
        BarGroup->setActive(false);
}

void SceneLoaderMgr::describe(Fields& fields) {
    fields.ref("LoadingBar", LoadingBar);
    fields.ref("BarGroup", BarGroup);
}

void GameTemplateMgr::describe(Fields& fields) {
    fields.list("WeaponTemplate", WeaponTemplate);
    fields.list("PlayerTemplate", PlayerTemplate);
}

} // namespace vorthane
