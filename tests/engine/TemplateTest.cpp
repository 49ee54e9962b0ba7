/*
 * Checks how object trees are built from template files and copied from living ones. Building
 * reads the file, its includes and overrides, then binds references and click handlers, and only
 * then calls the creation handlers, so these see a finished tree. Cloning keeps the same order but
 * points references within the tree at the copies. A fault in a file throws an error that tells
 * where it lies, and the half-built tree is dropped without any handler call.
 */
#include "EngineTest.h"

#include "engine/core/MathUtil.h"
#include "engine/scene/Layers.h"

namespace vorthane::test {
namespace {

using Lines = std::vector<std::string>;

class TemplateTest : public EngineTest {};

TEST_F(TemplateTest, IncludesOverridesAndReferencesStandBeforeTheCreationHandlers) {
    Object& window = instantiate("Templates/Window");
    EXPECT_EQ(window.layer(), Layers::byName("UI"));
    Object* ok = window.findChild("Ok");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->transform().localPosition(), glm::vec3(1, 2, 3));
    // The override reaches only the label under Ok. The one under Cancel keeps the count of 1, so
    // an override changes one place in the tree and not the template for all its uses.
    EXPECT_EQ(window.findChild("Ok/Label")->getComponent<Settings>()->count, 5);
    EXPECT_EQ(window.findChild("Cancel/Label")->getComponent<Settings>()->count, 1);
    EXPECT_FALSE(window.findChild("Cancel/Label")->activeSelf());

    // The window's handler saw its references bound, the child's overridden label included.
    EXPECT_EQ(window.getComponent<Probe>()->seenAtCreate, "Label,ok");
    EXPECT_EQ(take(),
              (Lines{"window.create", "window.enable", "ok.create", "ok.enable", "button.create", "button.enable"}));

    // Handlers by name: the override (written in the window's file) and the button's own.
    ok->getComponent<Probe>()->onClick();
    window.findChild("Cancel")->getComponent<Probe>()->onClick();
    EXPECT_EQ(take(), (Lines{"ok.pick3", "button.click"}));

    // The inactive child is created when first activated, with its reference to itself.
    Object* hidden = window.findChild("Hidden");
    hidden->setActive(true);
    EXPECT_EQ(hidden->getComponent<Probe>()->seenAtCreate, "Hidden,-");
}

TEST_F(TemplateTest, EverySettingKindIsRead) {
    // The position and turn passed here are the ones the root ends up with, while its scale of 2
    // comes from the file.
    Object& object = instantiate("Templates/AllSettings", {5, 0, 0}, eulerToQuat({0, 45, 0}));
    EXPECT_EQ(object.tag(), "Settings");
    EXPECT_EQ(object.transform().position(), glm::vec3(5, 0, 0));
    EXPECT_NEAR(object.transform().euler().y, 45.0f, 1e-3f);
    EXPECT_EQ(object.transform().localScale(), glm::vec3(2));
    const Settings& settings = *object.getComponent<Settings>();
    EXPECT_TRUE(settings.flag);
    EXPECT_EQ(settings.count, -3);
    EXPECT_EQ(settings.speed, 1.5f);
    EXPECT_EQ(settings.offset, glm::vec3(1, 2, 3));
    // The turn is judged by its effect, z being carried onto x, a quarter turn about y. Comparing
    // quaternions would be less sure, since q and -q are the same rotation.
    EXPECT_NEAR((settings.turn * glm::vec3(0, 0, 1)).x, 1.0f, 1e-5f);
    // Alpha comes from one byte: 128 of 255 is about 0.502, not exactly one half.
    EXPECT_NEAR(settings.tint.a, 128 / 255.0f, 1e-6f);
    EXPECT_EQ(settings.tint.r, 1.0f);
    EXPECT_EQ(settings.shape, Settings::Shape::Ball);
    EXPECT_EQ(settings.weights, (std::vector<float>{0.5f, 2}));
    ASSERT_EQ(settings.points.size(), 2u);
    EXPECT_EQ(settings.points[0].x, 1.0f);
    EXPECT_EQ(settings.points[1].name, "b");
    EXPECT_EQ(settings.sprite, "Templates/Window");
}

TEST_F(TemplateTest, ACloneCopiesSettingsAndRemapsReferencesInsideItsTree) {
    Object& outside = createObject("Outside");
    Object& window = instantiate("Templates/Window");
    Probe& original = *window.getComponent<Probe>();
    // One reference leaves the window's tree and one stays inside it, so the copy has to treat
    // them differently: the first is kept as it is, the second is pointed at the copy's own
    // Cancel.
    original.others = {outside.handle(), window.findChild("Cancel")->handle()};
    take();

    Object& copy = clone(window);
    // Only the root gets the suffix. Children keep their names, so paths such as "Ok/Label" work
    // in the copy too.
    EXPECT_EQ(copy.name(), "Window(Clone)");
    EXPECT_EQ(copy.findChild("Ok")->name(), "Ok");
    const Probe& probe = *copy.getComponent<Probe>();
    EXPECT_EQ(probe.label, "window");
    EXPECT_EQ(probe.target.get(), copy.findChild("Ok/Label"));
    EXPECT_EQ(probe.buddy.get(), copy.findChild("Ok")->getComponent<Probe>());
    ASSERT_EQ(probe.others.size(), 2u);
    EXPECT_EQ(probe.others[0].get(), &outside);
    EXPECT_EQ(probe.others[1].get(), copy.findChild("Cancel"));
    // The handler's owner is remapped as well. Otherwise a click on the copy would run on the
    // original button, and would stop working once that was destroyed.
    EXPECT_EQ(copy.findChild("Ok")->getComponent<Probe>()->onClick.target(),
              copy.findChild("Ok")->getComponent<Probe>());
    EXPECT_EQ(copy.findChild("Ok/Label")->getComponent<Settings>()->count, 5);
    EXPECT_FALSE(copy.findChild("Cancel/Label")->activeSelf());
    // The copy's references were in place before its creation handler ran, just as in a tree read
    // from a file.
    EXPECT_EQ(probe.seenAtCreate, "Label,ok");
}

TEST_F(TemplateTest, ClonesOfInactiveObjectsWaitForActivation) {
    Object& cell = createObject("Cell");
    cell.addComponent<Probe>("cell");
    cell.setActive(false);
    take();
    // The copy takes over the inactive state, so its probe gets no call yet. Its create call comes
    // on activation, although the original was created long before.
    Object& copy = clone(cell, nullptr);
    EXPECT_TRUE(take().empty());
    copy.setActive(true);
    EXPECT_EQ(take(), (Lines{"cell.create", "cell.enable"}));
}

// The message is a part to be found anywhere in the error text, so a case can leave out what comes
// before or after it, such as the parser's own wording for BadJson.
struct BrokenCase {
    const char* file;
    const char* message;
};

TEST_F(TemplateTest, BrokenFilesNameTheFileAndTheObject) {
    const BrokenCase cases[] = {
        {"UnknownComponent", "Templates/Broken/UnknownComponent.json: Root/Child: unknown component Nope"},
        {"UnknownSetting", "Templates/Broken/UnknownSetting.json: Root: Probe has no setting 'lable'"},
        {"WrongType", "Templates/Broken/WrongType.json: Root: 'count' must be a whole number, not a text"},
        {"Dangling", "Templates/Broken/Dangling.json: Root: 'target' refers to 'Missing', which is not there"},
        {"UnknownHandler",
         "Templates/Broken/UnknownHandler.json: Root: 'onClick' calls an unknown handler 'Probe.nothing'"},
        {"MissingArgument", "Templates/Broken/MissingArgument.json: Root: 'onClick': Probe.pick takes a whole number"},
        {"BadJson", "Templates/Broken/BadJson.json:2:18:"},
        {"IncludeLoop", "includes nest too deep"},
        {"MissingInclude", "Templates/Broken/MissingInclude.json: Root: cannot include Templates/Nope"},
        {"BadOverride", "Templates/Broken/BadOverride.json: Button: override 'Nope/Settings.count': no object 'Nope'"},
        {"BadOverrideSetting",
         "Settings has no setting 'cuont' (overridden in Templates/Broken/BadOverrideSetting.json)"},
        {"UnknownObjectKey", "Templates/Broken/UnknownObjectKey.json: unknown object setting 'postion'"},
        {"UnknownEnum", "'shape' has no value 'Cube' (known: Box, Ball)"},
        {"MissingResource", "'sprite' names a missing resource 'Sprites/None'"},
        {"MissingModel", "Templates/Broken/MissingModel.json: Root/Zombie: missing model Models/None"},
    };
    for (const BrokenCase& broken : cases) {
        const std::string path = std::string("Templates/Broken/") + broken.file;
        try {
            // Every kind of fault, bad JSON included, has to arrive as a LoadError; any other
            // exception type would escape the handler below and fail the test.
            instantiate(path);
            ADD_FAILURE() << path << " loaded";
        } catch (const LoadError& error) {
            EXPECT_NE(std::string(error.what()).find(broken.message), std::string::npos) << error.what();
        }
    }
    // Half-built trees go without a handler call.
    frames(1);
    EXPECT_EQ(liveObjectCount(), 0);
    EXPECT_TRUE(take().empty());
}

TEST_F(TemplateTest, AMissingTemplateIsLoggedAndSkippedByTryInstantiate) {
    EXPECT_THROW(instantiate("Templates/Absent"), LoadError);
    const int errors = loggedErrorCount();
    // The same missing file that makes instantiate() throw gives null here, with one line in the
    // error log, so the caller has to check the pointer.
    EXPECT_EQ(tryInstantiate("Templates/Absent"), nullptr);
    EXPECT_EQ(loggedErrorCount(), errors + 1);
}

} // namespace
} // namespace vorthane::test
