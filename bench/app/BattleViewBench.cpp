// The cost of the battle's busiest view with the game's own content and the software renderer at 1280 x 720: a
// stage, thirty walking zombies in the field and the gunner's arms with a rifle, seen through his eyes. Reports the
// median and 99th-percentile frame, the draw calls and the triangles of one frame. Argument: the stage (1 to 3).
#include <fmt/format.h>

#include "GameBench.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Environment.h"
#include "engine/render/Camera.h"
#include "engine/render/Models.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneManager.h"

namespace vorthane {
namespace {

constexpr const char* KINDS[][2] = {
    {"acider", "Acider"},        {"fast_runner", "FastRunner"}, {"medic", "Medic"},
    {"murderer", "Murderer"},    {"oppressor", "Oppressor"},    {"quartermaster", "Quartermaster"},
    {"rugger_men", "RuggerMen"}, {"boomer", "Boomer"},
};

Game& game() {
    static Game* instance = [] {
        auto* made = new Game(bench::offscreenGame());
        // Whatever the game opens first gives way to the stages loaded below.
        SceneManager::instance().clear();
        return made;
    }();
    return *instance;
}

void animate(Object& actor, const std::string& controller, const std::string& state, float moment) {
    auto& animator = actor.addComponent<Animator>();
    animator.setController(AnimatorController::load(controller));
    animator.play(state, moment);
}

void busiestWave(benchmark::State& state) {
    Game& instance = game();
    Engine& engine = Engine::instance();
    engine.setDrawing(false);
    SceneManager::instance().load(fmt::format("Stage{}", state.range(0)));
    engine.runFrame();
    // Thirty zombies walking in the field, five rows of six, each a little further on in its stride.
    for (int i = 0; i < 30; ++i) {
        const auto& kind = KINDS[i % 8];
        Object& zombie = instantiateModel(fmt::format("Models/zombies/{}", kind[0]));
        zombie.transform().setPosition({-5.0f + 2.0f * static_cast<float>(i % 6), 0, static_cast<float>(i / 6) * 3.0f});
        zombie.transform().setEuler({0, 180, 0});
        zombie.transform().setLocalScale(glm::vec3(0.9f));
        animate(zombie, fmt::format("Controllers/Zombies/{}", kind[1]),
                kind[1] == std::string("Medic") || kind[1] == std::string("Quartermaster") ? "Walk1" : "Move",
                static_cast<float>(i) / 30.0f);
    }
    Object& player = instantiateModel("Models/player/figure");
    player.transform().setPosition({0, 0, -10});
    for (const char* hidden : {"Head_mesh", "Chest_mesh"})
        if (Object* part = player.findDescendant(hidden))
            part->setActive(false);
    animate(player, "Controllers/Player", "IdleRifle", 0);
    if (Object* hand = player.findDescendant("Hand_Right_jnt")) {
        Object& gun = instantiateModel("Models/weapons/m16", &hand->transform());
        gun.transform().setLocalEuler({0, 90, 90});
        gun.transform().setLocalPosition({0.249f, -0.028f, 0.064f});
    }
    Object& eye = createObject("Eye");
    eye.setTag("MainCamera");
    eye.addComponent<Camera>().fieldOfView = 60;
    eye.transform().setPosition({0, 2.178f, -10.433f});

    bench::timeFrames(state, instance, 5);
    destroy(player);
    destroy(eye);
}

BENCHMARK(busiestWave)->Arg(1)->Arg(2)->Arg(3)->Iterations(200)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vorthane
