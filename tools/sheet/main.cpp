// Contact sheets for artists: stands baked models in a grid, poses each at a moment of an animator state, and writes
// one picture. Rows are states, columns are moments from the start to the end of the state's clip; with several
// models and no states the models stand side by side. A development tool, built beside the game, never installed.

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <sstream>

#include "app/Game.h"
#include "battle/actors/Player.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Environment.h"
#include "engine/core/MathUtil.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageChain.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Models.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneManager.h"

using namespace vorthane;

namespace {

// The choices of one sheet, with the defaults that hold when an option is not given. main fills
// them from the command line, then run builds the world, stands and poses the figures, aims a
// camera and saves one captured frame. Empty lists switch their feature off; a wrap of 0 means a
// single row, and a field of view of 0 means the built-in one.
struct Options {
    std::string output;
    std::vector<std::string> models;
    std::vector<std::string> templates;
    int frames = 2;
    std::vector<std::string> controllers;
    std::vector<std::string> states;
    std::string scene;
    int columns = 6;
    int wrap = 0;
    float centreHeight = 1.4f;
    int width = 1600;
    int height = 900;
    float spacing = 2.4f;
    float rowHeight = 3.4f;
    float modelYaw = 180;
    float yawStep = 0;
    float cameraYaw = 0;
    float cameraPitch = 8;
    float fieldOfView = 0;
    std::vector<float> eye;
    std::vector<float> origin{0, 0, 0};
    bool colliders = false;
    std::vector<std::string> screen;
    std::vector<std::string> surface;
    std::vector<std::string> held;
    std::vector<float> grip;
    std::string holdBone = "Hand_Right_jnt";
    std::vector<float> holdEuler{0, 90, 90};
    bool floor = true;
    bool firstPerson = false;
};

glm::vec4 colour(float r, float g, float b, float a = 1) {
    return {r, g, b, a};
}

// A see-through box over each bone collider, so that a sheet shows what a shot would hit.
void showColliders(Object& model) {
    for (BoxCollider* box : model.getComponentsInChildren<BoxCollider>(true)) {
        // The view is a child of the collider's own transform and takes the box's centre and size
        // as local position and scale, so it follows the bone through whatever pose the animator
        // sets.
        Object& shown = createObject("ColliderView", &box->transform());
        shown.transform().setLocalPosition(box->center());
        shown.transform().setLocalScale(box->size());
        auto& renderer = shown.addComponent<MeshRenderer>();
        Models::MeshRef cube = Models::mesh("Builtin/Cube");
        renderer.setMesh(cube.mesh, "Builtin/Cube");
        auto material = std::make_shared<Material>("Custom/TransparentLightmap");
        material->setColor("_Color", colour(1.0f, 0.2f, 0.9f, 0.35f));
        renderer.setSharedMaterial(material);
    }
}

// One full-screen pass over the camera's picture, as the battle's screen effects run: a shader and its settings.
class ScreenPass : public Component, public ImageEffect {
public:
    std::shared_ptr<Material> material;
    bool overCopy = false;
    // Until a material is set the pass asks for no image, so renderImage has something to
    // dereference whenever it is wanted.
    bool wantsImage() const override { return material != nullptr; }
    void renderImage(ImageChain& chain) override { chain.apply(*material, overCopy); }
};

// "Custom/PPE_Ripple _RippleSize=0.02 _Color=1,0.5,0.5,1": the shader, then floats and colours by name.
void applySettings(Material& material, const std::vector<std::string>& words) {
    // The list must not be empty: its first word is the shader and the rest are settings. Both
    // callers check this before they pass it on.
    material.setShader(words.front());
    for (size_t i = 1; i < words.size(); ++i) {
        // Words without an equals sign are passed over.
        const size_t equals = words[i].find('=');
        if (equals == std::string::npos)
            continue;
        const std::string name = words[i].substr(0, equals);
        std::vector<float> numbers;
        std::stringstream values(words[i].substr(equals + 1));
        for (std::string number; std::getline(values, number, ',');)
            numbers.push_back(std::stof(number));
        // The count of numbers decides the kind: "_Color=1,0.5,0.5,1" gives four and sets a
        // colour, "_RippleSize=0.02" gives one and sets a float. Any other count, such as a colour
        // without its alpha, changes nothing.
        if (numbers.size() == 4)
            material.setColor(name, {numbers[0], numbers[1], numbers[2], numbers[3]});
        else if (numbers.size() == 1)
            material.setFloat(name, numbers[0]);
    }
}

std::shared_ptr<Material> screenMaterial(const std::vector<std::string>& words) {
    auto material = std::make_shared<Material>(words.front());
    applySettings(*material, words);
    return material;
}

// A gun in the right hand as the battle holds it: turned 90 degrees about y and 90 about z, at its grip offset.
void holdWeapon(Object& figure, const std::string& weapon, const std::vector<float>& grip, const Options& options) {
    // A figure without the named bone, or a gun model that cannot be made, leaves the hand empty
    // and the sheet goes on.
    Object* hand = figure.findDescendant(options.holdBone);
    if (!hand)
        return;
    // As a child of the hand the gun moves with the pose, and the turn and grip below are measured
    // in the bone's space.
    Object* gun = tryInstantiateModel(weapon, &hand->transform());
    if (!gun)
        return;
    gun->transform().setLocalEuler({options.holdEuler[0], options.holdEuler[1], options.holdEuler[2]});
    // Without three numbers the gun stays where its model was placed under the bone.
    if (grip.size() == 3)
        gun->transform().setLocalPosition({grip[0], grip[1], grip[2]});
}

// A plain look for sheets without a scene: a warm key light, and a weaker, cooler fill turned 185
// degrees from it about y, so that the side away from the key keeps its shape.
void stageLighting() {
    Object& settings = createObject("Look");
    auto& look = settings.addComponent<RenderSettings>();
    look.ambientSky = colour(0.42f, 0.46f, 0.58f);
    look.ambientGround = colour(0.22f, 0.19f, 0.17f);
    look.skyTop = colour(0.16f, 0.2f, 0.32f);
    look.skyHorizon = colour(0.78f, 0.55f, 0.42f);
    look.skyBottom = colour(0.25f, 0.22f, 0.2f);
    look.fog = false;
    Object& key = createObject("Key");
    key.transform().setEuler({40, -35, 0});
    auto& keyLight = key.addComponent<Light>();
    keyLight.color = colour(1.0f, 0.86f, 0.68f);
    keyLight.intensity = 1.05f;
    Object& fill = createObject("Fill");
    fill.transform().setEuler({20, 150, 0});
    auto& fillLight = fill.addComponent<Light>();
    fillLight.color = colour(0.5f, 0.62f, 0.9f);
    fillLight.intensity = 0.45f;
}

// Builds the world, takes the picture and returns the process's exit status: 0 once the file is
// written, 1 when a model or the picture fails. The environment, clock and game options are set
// first because the Game is constructed from them.
int run(const Options& options) {
    // The last argument of 0 keeps a driver already chosen in the environment.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // A scripted clock: every frame is exactly 1/60 s, so that --frames plays effects and clips for a known time.
    environment().scriptedTime = std::chrono::microseconds(0);
    GameOptions game;
    game.scripted = true;
    game.offline = true;
    game.window.offscreen = true;
    game.window.vsync = false;
    game.window.size = {options.width, options.height};
    Game instance(game);
    Engine& engine = Engine::instance();
    // Frames run without drawing until the one that is captured.
    engine.setDrawing(false);
    // Whatever the game opens first (the lobby, or the battle's launcher) gives way to an empty world.
    SceneManager::instance().clear();
    if (!options.scene.empty()) {
        SceneManager::instance().load(options.scene);
        engine.runFrame();
    } else {
        stageLighting();
    }

    // Without states the models stand in a row, or in rows of `wrap`.
    const int count = static_cast<int>(options.models.size() + options.templates.size());
    const int perRow = options.wrap > 0 ? std::min(options.wrap, count) : count;
    // Rounds up, so 6 models with a wrap of 4 make (6 + 3) / 4 = 2 rows. std::max keeps the
    // divisor from being zero when there are no models.
    const int rows =
        options.states.empty() ? (count + perRow - 1) / std::max(perRow, 1) : static_cast<int>(options.states.size());
    const int columns = options.states.empty() ? perRow : options.columns;
    const float width = options.spacing * static_cast<float>(std::max(columns - 1, 0));
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // With states every cell shows the first figure; otherwise cells count through the
            // figures row by row. With 6 figures in rows of 4, the second row holds indices 4 and
            // 5, and its last two cells, 6 and 7, are skipped below.
            const size_t modelIndex = options.states.empty() ? static_cast<size_t>(row * perRow + column) : 0;
            if (modelIndex >= options.models.size() + options.templates.size())
                continue;
            // Templates come first in the shared numbering, so a model's place in its own list is
            // the index less the number of templates.
            Object* model = modelIndex < options.templates.size()
                                ? &instantiate(options.templates[modelIndex])
                                : tryInstantiateModel(options.models[modelIndex - options.templates.size()]);
            if (!model)
                return 1;
            // Later rows stand lower in the world, which puts the first state at the top of the
            // sheet.
            const float y = -options.rowHeight * static_cast<float>(row);
            // Columns are centred on the origin: 6 columns at a spacing of 2.4 span 12 units, from
            // x = -6 to x = 6.
            model->transform().setPosition(glm::vec3{options.origin[0], options.origin[1], options.origin[2]} +
                                           glm::vec3{-width / 2 + options.spacing * static_cast<float>(column), y, 0});
            model->transform().setEuler({0, options.modelYaw + options.yawStep * static_cast<float>(column), 0});
            // When there are fewer controllers than figures, the last one serves the rest. The
            // index counts templates too. The conditional yields a temporary string, which this
            // reference keeps alive to the end of the loop body.
            const std::string& controllerPath =
                options.controllers.empty() ? std::string()
                                            : options.controllers[std::min(modelIndex, options.controllers.size() - 1)];
            if (!controllerPath.empty()) {
                auto& animator = model->addComponent<Animator>();
                animator.setController(AnimatorController::load(controllerPath));
                // Spreads the columns evenly over the clip: 6 columns give 0, 0.2, 0.4, 0.6, 0.8
                // and 1. The last is held to 0.999 below, just short of the end, and a single
                // column shows the start.
                const float moment = columns > 1 ? static_cast<float>(column) / static_cast<float>(columns - 1) : 0.0f;
                if (!options.states.empty())
                    animator.play(options.states[static_cast<size_t>(row)], std::min(moment, 0.999f));
                // Speed 0 holds the figure at its moment while the frames before the picture run.
                animator.setSpeed(0);
            }
            // One gun for all figures, or one each, with three numbers of grip each.
            if (!options.held.empty()) {
                const size_t gun = std::min(modelIndex, options.held.size() - 1);
                std::vector<float> grip;
                // The second gun needs six numbers in all and takes the fourth to sixth. With
                // fewer, it falls back on the first three, and with less than three the grip stays
                // empty.
                if (options.grip.size() >= 3 * (gun + 1))
                    grip.assign(options.grip.begin() + static_cast<long>(3 * gun),
                                options.grip.begin() + static_cast<long>(3 * gun + 3));
                else if (options.grip.size() >= 3)
                    grip.assign(options.grip.begin(), options.grip.begin() + 3);
                holdWeapon(*model, options.held[gun], grip, options);
            }
            // Comes after the gun is in the hand, so that the gun is already part of the figure
            // when it is lit.
            if (options.firstPerson)
                Player::LightAsViewModel(*model);
            // The game's fades: every renderer of the figure drawn with one shader and its settings.
            if (!options.surface.empty())
                for (MeshRenderer* renderer : model->getComponentsInChildren<MeshRenderer>(true))
                    for (Material* material : renderer->materials())
                        applySettings(*material, options.surface);
            if (options.colliders)
                showColliders(*model);
            // Floor tiles belong to the plain stage only, since a loaded scene brings its own
            // surroundings. A floor model that cannot be made is left out without ending the run.
            if (options.floor && options.scene.empty()) {
                if (Object* floor = tryInstantiateModel("Models/test/floor"))
                    floor->transform().setPosition({model->transform().position().x, y, 0});
            }
        }
    }

    Object& eye = createObject("Eye");
    eye.setTag("MainCamera");
    auto& camera = eye.addComponent<Camera>();
    camera.background = colour(0.2f, 0.22f, 0.27f);
    const float sheetHeight = options.rowHeight * static_cast<float>(rows);
    const float aspect = static_cast<float>(options.width) / static_cast<float>(options.height);
    // Halfway between the first and last rows: 3 rows 3.4 apart give 1.4 - 3.4 = -2, the look-at
    // height of the middle row.
    glm::vec3 centre{0, options.centreHeight - options.rowHeight * static_cast<float>(rows - 1) / 2, 0};
    // A given eye position selects a perspective camera; without one the whole sheet is framed
    // orthographically, so that figures in every column appear at the same scale.
    if (options.eye.size() == 3) {
        camera.fieldOfView = options.fieldOfView > 0 ? options.fieldOfView : 60;
        // As near as the battle's camera, which sits just behind the gunner's head.
        camera.nearClip = 0.1f;
        eye.transform().setPosition({options.eye[0], options.eye[1], options.eye[2]});
        eye.transform().setEuler({options.cameraPitch, options.cameraYaw, 0});
    } else {
        camera.orthographic = true;
        // Dividing by the aspect turns the sheet's width into a height, and the larger need wins.
        // One row of 6 columns at 1600x900 compares 3.4 with 14.4 / 1.78 = 8.1, so the width
        // decides and the size is about 4.46.
        camera.orthographicSize = 0.55f * std::max(sheetHeight, (width + options.spacing) / aspect);
        eye.transform().setEuler({options.cameraPitch, options.cameraYaw, 0});
        // The turn has to be set before this line, because forward() is read from it. Backing off
        // 40 units along the view keeps the centre in the middle of the picture whatever the pitch
        // and yaw; in an orthographic view the distance does not change the scale.
        eye.transform().setPosition(centre - eye.transform().forward() * 40.0f);
        camera.farClip = 200;
    }

    if (!options.screen.empty()) {
        auto& pass = eye.addComponent<ScreenPass>();
        pass.material = screenMaterial(options.screen);
        // The shader's name chooses how the pass is applied: one with "Overlay" in it asks the
        // chain for overCopy.
        pass.overCopy = options.screen.front().find("Overlay") != std::string::npos;
        // The camera is given a pointer to the pass, which is a component of the same object.
        camera.setImageEffect(&pass);
    }

    // A few frames let the animators bind and pose, and effects play, before the picture is taken.
    for (int frame = 0; frame < options.frames; ++frame)
        engine.runFrame();
    RenderSystem& render = instance.renderSystem();
    // The capture is requested before the one drawn frame and collected after it. That frame runs
    // in addition to the --frames count.
    render.requestCapture();
    engine.setDrawing(true);
    engine.runFrame();
    engine.setDrawing(false);
    const std::optional<Image> picture = render.takeCapture();
    // A capture that gave no picture and a file that could not be saved end alike, with the same
    // message and status 1.
    if (!picture || !picture->savePng(options.output)) {
        std::cerr << "cannot write " << options.output << "\n";
        return 1;
    }
    const DrawStats stats = render.renderer().stats();
    std::cout << fmt::format("{}: {} draw calls, {} triangles\n", options.output, stats.drawCalls, stats.triangles);
    return 0;
}

} // namespace

// Only reads the command line into Options and hands it to run. CLI11_PARSE returns from here on
// help or a bad option, before any game is created.
int main(int argc, char** argv) {
    Options options;
    CLI::App app{"Renders a contact sheet of baked models and their clips"};
    app.add_option("output", options.output, "the PNG to write")->required();
    app.add_option("-m,--model", options.models, "model resource paths, e.g. Models/Zombies/Acider");
    app.add_option("-t,--template", options.templates, "templates to stand before the models, e.g. effects");
    app.add_option("--frames", options.frames, "frames to run before the picture");
    app.add_option("-c,--controller", options.controllers, "controller for each model (or one for all)");
    app.add_option("-s,--state", options.states, "one row for each state");
    app.add_option("--scene", options.scene, "a scene to load instead of the plain lighting");
    app.add_option("--columns", options.columns, "moments of each state");
    app.add_option("--wrap", options.wrap, "models a row, without states");
    app.add_option("--centre-height", options.centreHeight, "height the camera looks at on the first row");
    app.add_option("--width", options.width);
    app.add_option("--height", options.height);
    app.add_option("--spacing", options.spacing, "units between columns");
    app.add_option("--row-height", options.rowHeight, "units between rows");
    app.add_option("--model-yaw", options.modelYaw, "degrees the models turn (180 faces the camera)");
    app.add_option("--yaw-step", options.yawStep, "degrees each column turns further");
    app.add_option("--yaw", options.cameraYaw, "camera yaw in degrees");
    app.add_option("--pitch", options.cameraPitch, "camera pitch in degrees");
    app.add_option("--fov", options.fieldOfView, "perspective field of view (with --eye)");
    // expected(3) makes it all or nothing: the list is either empty, for the orthographic view, or
    // has the three numbers run looks for.
    app.add_option("--eye", options.eye, "perspective camera position x y z")->expected(3);
    app.add_option("--origin", options.origin, "where the first row's middle stands, x y z (0 0 0)")->expected(3);
    app.add_option("--hold", options.held, "a gun for the right hand, e.g. Models/weapons/m16");
    app.add_option("--hold-bone", options.holdBone, "the bone that holds it (Hand_Right_jnt)");
    // run's helper indexes these three numbers directly, so the count is enforced here, as it is
    // for --origin.
    app.add_option("--hold-euler", options.holdEuler, "its turn in that bone, degrees (0 90 90)")->expected(3);
    app.add_option("--grip", options.grip, "the guns' places in the hand, x y z each");
    app.add_option("--screen", options.screen, "a screen effect: shader, then NAME=value or NAME=r,g,b,a");
    app.add_option("--surface", options.surface, "a shader for the figures: shader, then NAME=value or NAME=r,g,b,a");
    app.add_flag("--colliders", options.colliders, "show the bone colliders");
    app.add_flag("--first-person", options.firstPerson, "light the figures and their guns as the gunner's own");
    // The leading exclamation mark makes this a negated flag: giving --no-floor stores false in a
    // field that starts as true.
    app.add_flag("!--no-floor", options.floor, "leave the floor tiles out");
    CLI11_PARSE(app, argc, argv);
    return run(options);
}
