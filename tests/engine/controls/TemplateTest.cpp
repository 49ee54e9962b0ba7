/*
 * Builds a small resource folder on disk, loads window templates from it through instantiate() and
 * checks what arrives on the canvas. The fixture writes a sheet, its sprite list and two
 * templates, then points Resources at the folder, so a test runs the same path from JSON to live
 * objects as a real load. One test follows a working window from its parsed components to the
 * click that destroys it, and the other expects a load to fail.
 */
#include "InterfaceFixture.h"

#include <filesystem>
#include <fstream>

#include "engine/controls/Button.h"
#include "engine/controls/ControlQuery.h"
#include "engine/controls/ImageView.h"
#include "engine/controls/Label.h"
#include "engine/controls/RegisterControls.h"
#include "engine/controls/SpriteSheets.h"
#include "engine/render/Image.h"
#include "engine/resources/Resources.h"
#include "engine/scene/LoadError.h"
#include "engine/scene/Registry.h"

namespace vorthane::test {
namespace {

// What a window's own script would be: it closes the window when its button says so.
class WindowCloser : public Component {
public:
    void close() { destroy(object()); }
};

// The stream is a temporary that closes at the end of its statement, so the text is on disk before
// anything reads it. Opening a file does not create its folders, hence the call before it.
void write(const std::filesystem::path& file, std::string_view text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// A resource folder with one sheet (a sliced panel and a coin) and a window template built from it.
class TemplateTest : public InterfaceTest {
protected:
    void SetUp() override {
        InterfaceTest::SetUp();
        registerControlComponents();
        // The window template refers to this component and its handler by text, as "WindowCloser"
        // and "WindowCloser.close", so the names registered here must match the JSON below.
        Registry::component<WindowCloser>("WindowCloser");
        Registry::handler<WindowCloser>("close", &WindowCloser::close);
        // The process id keeps test programs that run at the same time out of each other's files.
        // Tests within one process share the path in turn, since TearDown removes the folder.
        root = std::filesystem::temp_directory_path() / fmt::format("vorthane-controls-{}", ::getpid());
        vorthane::Image sheet(64, 32, {255, 255, 255, 255});
        // The image is saved before the first call of write(), which would otherwise have made
        // this folder.
        std::filesystem::create_directories(root / "Sprites");
        ASSERT_TRUE(sheet.savePng(root / "Sprites/Common.png"));
        // Templates name a sprite by sheet and key, as in "Common/panel". The panel fills the left
        // 32 x 32 of the 64 x 32 image and the coin starts right of it at x 32.
        write(root / "Sprites/Common.json", R"({"image": "Common.png", "width": 64, "height": 32, "scale": 1,
            "sprites": {
              "panel": {"x": 0, "y": 0, "width": 32, "height": 32,
                        "border": {"left": 8, "top": 8, "right": 8, "bottom": 8}, "pivot": {"x": 0.5, "y": 0.5}},
              "coin": {"x": 32, "y": 0, "width": 16, "height": 16,
                       "border": {"left": 0, "top": 0, "right": 0, "bottom": 0}, "pivot": {"x": 0.5, "y": 0.5}}}})");
        write(root / "Templates/UI/Window.json", R"({
            "name": "ShopWindow",
            "components": [
              {"type": "RectTransform", "sizeDelta": [600, 400]},
              {"type": "Image", "sprite": "Common/panel", "kind": "sliced", "color": "#232a35"},
              {"type": "WindowCloser"}
            ],
            "children": [
              {"name": "Title", "components": [
                {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                 "sizeDelta": [0, 60]},
                {"type": "Label", "text": "<color=#ffb020>SHOP</color>", "font": "Bebas Neue", "size": 40,
                 "horizontal": "center", "vertical": "middle"}]},
              {"name": "Price", "components": [
                {"type": "RectTransform", "sizeDelta": [300, 50]},
                {"type": "Label", "text": "~1,200", "icons": {"~": "Common/coin"}, "wrap": false}]},
              {"name": "OkButton", "components": [
                {"type": "RectTransform", "anchoredPosition": [0, -150], "sizeDelta": [160, 64]},
                {"type": "Image", "sprite": "Common/panel", "kind": "sliced", "shader": "UI/Grey"},
                {"type": "Button", "onClick": {"target": "", "call": "WindowCloser.close"}}]}
            ]})");
        // The sheet exists but has no sprite of this name, so only the sprite lookup can fail.
        write(root / "Templates/UI/Broken.json", R"({"name": "Broken", "components": [
              {"type": "RectTransform"}, {"type": "Image", "sprite": "Common/nosuch"}]})");
        Resources::setRoot(root);
        SpriteSheets::clear();
    }
    void TearDown() override {
        InterfaceTest::TearDown();
        SpriteSheets::clear();
        std::filesystem::remove_all(root);
    }

    std::filesystem::path root;
};

TEST_F(TemplateTest, AWindowLoadsFromItsTemplateAndClosesItself) {
    Object& window = instantiate("Templates/UI/Window", &canvasObject->transform());
    // The reference dangles once the window has closed itself, so the last check asks the handle,
    // which tests false when its object is gone.
    Handle<Object> handle = window.handle();
    auto* panel = window.getComponent<ImageView>();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->kind(), ImageView::Kind::Sliced);
    EXPECT_TRUE(panel->sprite());
    EXPECT_EQ(panel->sprite().frame->border, glm::vec4(8));
    // The colour has six digits and no alpha, which then reads as 1.
    EXPECT_EQ(panel->color(), glm::vec4(0x23 / 255.f, 0x2a / 255.f, 0x35 / 255.f, 1));

    auto* price = window.findChild("Price")->getComponent<Label>();
    ASSERT_TRUE(price->style().icons);
    auto shaped = price->shaped(1);
    ASSERT_EQ(shaped->icons.size(), 1u);
    EXPECT_EQ(shaped->icons[0].sprite, "Common/coin");
    // A copy keeps the icon map.
    Object& copy = clone(*window.findChild("Price"), &window.transform());
    EXPECT_EQ(copy.getComponent<Label>()->shaped(1)->icons.size(), 1u);

    auto texts = ControlQuery::shownTexts();
    ASSERT_GE(texts.size(), 2u);
    // The path uses the name given inside the template, ShopWindow, and not the file's name,
    // Window.
    EXPECT_EQ(texts[0].path, "Canvas/ShopWindow/Title");

    EXPECT_EQ(window.findChild("OkButton")->getComponent<ImageView>()->shader(), "UI/Grey");
    auto buttons = ControlQuery::tappable();
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0].path, "Canvas/ShopWindow/OkButton");
    // The button's onClick calls close() on the WindowCloser at the window's root, which destroys
    // the whole window, the clicked button included.
    click(buttons[0].point);
    EXPECT_FALSE(handle);
}

TEST_F(TemplateTest, AMissingSpriteFailsTheLoadByName) {
    try {
        instantiate("Templates/UI/Broken", &canvasObject->transform());
        // FAIL returns from the test without throwing a LoadError, so the handler below sees only
        // an error from the load itself.
        FAIL() << "the load should fail";
    } catch (const LoadError& error) {
        EXPECT_NE(std::string(error.what()).find("Common/nosuch"), std::string::npos) << error.what();
    }
}

} // namespace
} // namespace vorthane::test
