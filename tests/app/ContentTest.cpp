#include <gtest/gtest.h>

#include "app/GameContent.h"
#include "engine/render/RenderSystem.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Prototype.h"

namespace vorthane {
namespace {

/// Every scene and template that the bake left in the resource folder loads: no unknown component, setting or
/// handler, no wrong type and no dangling reference. Nothing of the game runs; only the files are read.
TEST(ContentTest, EverySceneAndTemplateOfTheResourceFolderLoads) {
    prepareGameContent();
    const std::vector<std::string> templates = Resources::list("Templates", ".json");
    const std::vector<std::string> scenes = Resources::list("Scenes", ".json");
    if (templates.empty() && scenes.empty())
        GTEST_SKIP() << "no scene or template in " << Resources::root();
    // Some components read textures and meshes as they load, which needs a GL context.
    Engine::instance().install(std::make_unique<RenderSystem>(WindowSettings{.offscreen = true}));
    for (const std::string& path : templates)
        EXPECT_NO_THROW(Prototype::get(path)->check()) << path;
    for (const std::string& path : scenes)
        EXPECT_NO_THROW(Prototype::scene(path)->check()) << path;
    Engine::instance().shutdown();
}

} // namespace
} // namespace vorthane
