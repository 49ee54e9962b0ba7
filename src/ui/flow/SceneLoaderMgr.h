#pragma once

#include <string>

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "ui/common/SoleInstance.h"

namespace vorthane {

class ImageView;

/// Loads the lobby and the battle scenes in the background and fills the loading page's bar meanwhile. One lives for
/// the whole process.
class SceneLoaderMgr : public Component {
public:
    static SceneLoaderMgr* getInstance() { return SoleInstance<SceneLoaderMgr>::get(); }
    void LoadScene(const std::string& sceneName);

    void onCreate() override;
    void onDestroy() override;
    void describe(Fields& fields) override;

    /// The bar's fill for a load progress: the engine holds progress at 0.9 until the scene stands.
    static float barFill(float progress);

private:
    Routine load(std::string sceneName);

    Handle<ImageView> LoadingBar;
    /// What shows the bar; it lives with the loader, so it is shown only while a load runs.
    Handle<Object> BarGroup;
};

/// The holder of the scene's template lists; the last one created is the instance.
class GameTemplateMgr : public Component {
public:
    static GameTemplateMgr* getInstance() { return instance.get(); }
    void onCreate() override { instance = handleAs<GameTemplateMgr>(); }
    void describe(Fields& fields) override;

private:
    static inline Handle<GameTemplateMgr> instance;
    std::vector<std::string> WeaponTemplate;
    std::vector<std::string> PlayerTemplate;
};

} // namespace vorthane
