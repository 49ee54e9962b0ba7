/*
 * Paints a sample window offscreen and checks the pixels. Set-up writes a small sprite sheet to a
 * temporary folder, points the resources at it, opens a renderer and builds the control tree that
 * both tests share. A test then sets the screen size to the renderer's, runs a frame and calls
 * shoot(), which paints the canvases and reads the image back. Rectangles from ControlTree pick
 * the areas to examine, so text, clipping and shading are judged by what was drawn.
 */
#include "InterfaceFixture.h"
#include "engine/render/RenderFixture.h"

#include <filesystem>

#include "engine/controls/Button.h"
#include "engine/controls/CanvasPainting.h"
#include "engine/controls/ControlQuery.h"
#include "engine/controls/ControlTree.h"
#include "engine/controls/ImageView.h"
#include "engine/controls/Label.h"
#include "engine/controls/RegisterControls.h"
#include "engine/controls/ScrollView.h"
#include "engine/controls/SpriteSheets.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"

namespace vorthane::test {
namespace {

constexpr glm::u8vec4 kSlate{0x23, 0x2a, 0x35, 255}, kBevel{0x4a, 0x55, 0x66, 255}, kClear{0, 0, 0, 0},
    kWhite{255, 255, 255, 255};

// A 32-pixel panel with a light bevel and cut corners, and a white one of the same shape for tinting.
void drawPanel(vorthane::Image& sheet, int left, glm::u8vec4 body, glm::u8vec4 bevel) {
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            int fromEdge = std::min(std::min(x, 31 - x), std::min(y, 31 - y));
            int cornerX = std::min(x, 31 - x), cornerY = std::min(y, 31 - y);
            glm::u8vec4 colour = fromEdge < 2 ? bevel : body;
            // The two distances are summed to cut the corner diagonally: (0, 5) gives 5 and is
            // clear, (3, 4) gives 7 and joins the bevel, (4, 4) gives 8 and stays body. This comes
            // after the edge test so that it overrides the straight bevel.
            if (cornerX + cornerY < 6)
                colour = kClear;
            else if (cornerX + cornerY < 8)
                colour = bevel;
            sheet.setPixel(left + x, y, colour);
        }
    }
}

// The sample window of the game's look: a dark panel with a title, a list of every script the game is shown in,
// a price with its coin, a gauge, and the two buttons of a question.
class PaintTest : public InterfaceTest {
protected:
    void SetUp() override {
        InterfaceTest::SetUp();
        registerControlComponents();
        root = std::filesystem::temp_directory_path() / fmt::format("vorthane-paint-{}", ::getpid());
        std::filesystem::create_directories(root / "Sprites");
        vorthane::Image sheet(112, 32, kClear);
        drawPanel(sheet, 0, kSlate, kBevel);
        drawPanel(sheet, 32, kWhite, glm::u8vec4(200, 200, 200, 255));
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                glm::vec2 d = glm::vec2(x, y) - glm::vec2(15.5f);
                float r = glm::length(d);
                // The outermost pixels, such as (0, 15), lie at least 15.5 from the centre and
                // stay transparent, so the disc never touches the sprite's border.
                if (r < 15)
                    sheet.setPixel(64 + x, y, r < 11 ? glm::u8vec4(255, 200, 40, 255) : glm::u8vec4(200, 130, 20, 255));
            }
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                sheet.setPixel(96 + x, y, kWhite);
        // The bake pads every sprite with its own edge; the flat one here keeps a pixel of itself around.
        ASSERT_TRUE(sheet.savePng(root / "Sprites/Common.png"));
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before anything below can load the sheet.
        std::ofstream(root / "Sprites/Common.json") << R"({"image": "Common.png", "width": 112, "height": 32,
          "scale": 1, "sprites": {
            "panel": {"x": 0, "y": 0, "width": 32, "height": 32, "border": {"left": 10, "top": 10, "right": 10, "bottom": 10}},
            "button": {"x": 32, "y": 0, "width": 32, "height": 32, "border": {"left": 10, "top": 10, "right": 10, "bottom": 10}},
            "coin": {"x": 64, "y": 0, "width": 32, "height": 32},
            "white": {"x": 98, "y": 2, "width": 12, "height": 12}}})";
        Resources::setRoot(root);
        SpriteSheets::clear();

        openWindow(windowSize());
        buildWindow();
    }
    /// The window the sample is painted in; each test opens one, so that no drawing context outlives another.
    virtual glm::ivec2 windowSize() const { return {1280, 720}; }
    // The base's clean-up and the clearing of the sheets run while the renderer still exists, and
    // the folder is deleted last.
    void TearDown() override {
        InterfaceTest::TearDown();
        SpriteSheets::clear();
        renderer.reset();
        std::filesystem::remove_all(root);
    }

    /// An offscreen window, with the shaders read straight from the source tree.
    void openWindow(glm::ivec2 size) {
        // Letting go of the old renderer first keeps two from existing at once; the assignment
        // alone would open the new one before destroying the old.
        renderer.reset();
        renderer = test::openOffscreenWindow(size);
    }

    // Sprites are named by sheet and key, so Common/panel is the panel entry of Common.json. The
    // returned reference lets a caller set extras such as a fill amount.
    ImageView& image(Object& object, std::string sprite, ImageView::Kind kind, glm::vec4 colour = glm::vec4(1)) {
        auto& made = object.addComponent<ImageView>();
        made.setSprite(std::move(sprite));
        made.setKind(kind);
        made.setColor(colour);
        return made;
    }
    // Sets one line of text that shrinks rather than wraps, down to half the asked size: a title
    // of 44 may fall to 22. Callers adjust the returned label for exceptions, such as an icon or a
    // dark colour.
    Label& label(Object& object, std::string text, float size, HorizontalAlign align = HorizontalAlign::Left,
                 std::string font = "Noto Sans") {
        auto& made = object.addComponent<Label>();
        TextStyle style;
        style.font = std::move(font);
        style.size = size;
        style.horizontal = align;
        style.vertical = VerticalAlign::Middle;
        style.wrap = false;
        style.shrinkToFit = true;
        style.minSize = size * 0.5f;
        made.setStyle(style);
        made.setColor({0xf2 / 255.f, 0xef / 255.f, 0xe6 / 255.f, 1});
        made.setText(std::move(text));
        return made;
    }

    void buildWindow() {
        Object& backdrop = box("Backdrop", *canvasObject, {0, 0}, {0, 0});
        // A layout lists lower anchor, upper anchor, pivot, position and size. Where the anchors
        // are apart, the size is added to the span between them, so zero fills the parent.
        backdrop.getComponent<RectTransform>()->setLayout({{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
        image(backdrop, "", ImageView::Kind::Simple, {0x14 / 255.f, 0x18 / 255.f, 0x1f / 255.f, 1});

        Object& window = box("LanguageWindow", *canvasObject, {0, 0}, {760, 600});
        image(window, "Common/panel", ImageView::Kind::Sliced);
        Object& title = box("Title", window, {0, 255}, {700, 60});
        label(title, "LANGUAGE <color=#5ed8dd>· 언어 · भाषा · ЯЗЫК</color>", 44, HorizontalAlign::Center, "Bebas Neue");

        Object& list = box("List", window, {0, 20}, {700, 360});
        image(list, "Common/white", ImageView::Kind::Simple, {0x14 / 255.f, 0x18 / 255.f, 0x1f / 255.f, 1});
        Object& content = box("Content", list, {0, 0}, {0, 0});
        auto* contentRect = content.getComponent<RectTransform>();
        const char* lines[] = {
            "한국어 — 무기를 강화하시겠습니까?",
            "हिन्दी — क्या आप हथियार को उन्नत करना चाहते हैं?",
            "Русский — Улучшить оружие до <color=#8dd056>уровня 5</color>?",
            "日本語 — 武器を強化しますか？",
            "简体中文 — 要强化武器吗？",
            "繁體中文 — 要強化武器嗎？",
            "Tiếng Việt — Nâng cấp vũ khí?",
            "English — <color=#ffb020>Upgrade</color> the weapon?",
            "Español — ¿Mejorar el arma?",
            "Deutsch — Waffe verbessern?",
        };
        int count = int(std::size(lines));
        // The content hangs from the list's top and is 8 + 72 * 10 = 728 high against a view of
        // 360, which leaves 368 units to scroll. The -16 makes it 700 - 16 = 684 wide.
        contentRect->setLayout({{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {-16, 8 + 72.f * float(count)}});
        for (int i = 0; i < count; ++i) {
            Object& row = box(fmt::format("Row{}", i), content, {0, 0}, {0, 64});
            // A row fills 64 of its 72 units and leaves a gap of 8. Row 9 runs from -656 to -720,
            // which leaves the same 8 below it inside the content.
            row.getComponent<RectTransform>()->setLayout(
                {{0, 1}, {1, 1}, {0.5f, 1}, {0, -8 - 72.f * float(i)}, {-16, 64}});
            image(row, "Common/panel", ImageView::Kind::Sliced);
            row.addComponent<Button>();
            Object& text = box("Text", row, {0, 0}, {0, 0});
            text.getComponent<RectTransform>()->setLayout({{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -8}});
            label(text, lines[i], 26);
        }
        scroll = &list.addComponent<ScrollView>();
        scroll->setContent(contentRect);

        Object& price = box("Price", window, {-150, -200}, {200, 48});
        Label& priceLabel = label(price, "~1,200", 36, HorizontalAlign::Left, "Bebas Neue");
        priceLabel.setIcon(U'~', "Common/coin");
        Object& gauge = box("Gauge", window, {-170, -250}, {160, 20});
        image(gauge, "Common/white", ImageView::Kind::Simple, {0.1f, 0.1f, 0.1f, 1});
        Object& fill = box("Fill", gauge, {0, 0}, {160, 20});
        auto& fillImage =
            image(fill, "Common/white", ImageView::Kind::Filled, {0x8d / 255.f, 0xd0 / 255.f, 0x56 / 255.f, 1});
        fillImage.setFillAmount(0.6f);
        Object& timer = box("Timer", window, {-300, -250}, {44, 44});
        auto& radial = image(timer, "Common/coin", ImageView::Kind::Filled);
        radial.setFillMethod(ImageView::FillMethod::Radial);
        radial.setFillAmount(0.7f);

        Object& locked = box("LockedCoin", window, {-300, -200}, {36, 36});
        image(locked, "Common/coin", ImageView::Kind::Simple).setShader("UI/Grey");
        Object& ok = box("OkButton", window, {240, -230}, {200, 72});
        image(ok, "Common/button", ImageView::Kind::Sliced, {1, 0xb0 / 255.f, 0x20 / 255.f, 1});
        ok.addComponent<Button>();
        Object& okText = box("Label", ok, {0, 0}, {180, 60});
        // label() has already set the light text colour, so this later call replaces it with a
        // dark one for the amber button.
        label(okText, "OK", 40, HorizontalAlign::Center, "Bebas Neue").setColor({0.08f, 0.09f, 0.12f, 1});
        Object& cancel = box("CancelButton", window, {20, -230}, {200, 72});
        image(cancel, "Common/button", ImageView::Kind::Sliced, {0.35f, 0.39f, 0.45f, 1});
        cancel.addComponent<Button>();
        Object& cancelText = box("Label", cancel, {0, 0}, {180, 60});
        label(cancelText, "CANCEL", 40, HorizontalAlign::Center, "Bebas Neue");
        frame();
    }

    // The first view has no items and just clears the whole target, so the canvases must be
    // painted after it and the pixels read last. The checks use the returned image, not the saved
    // file.
    vorthane::Image shoot(const std::string& name) {
        glm::ivec2 size = renderer->pixelSize();
        RenderView clear;
        clear.viewport = {0, 0, size.x, size.y};
        clear.clear = ClearMode::Colour;
        std::vector<DrawItem> none;
        renderer->renderView(clear, {}, none);
        paintCanvases(renderer->painter(), {0, 0, size.x, size.y});
        vorthane::Image shot = renderer->readPixels();
        std::filesystem::create_directories(VORTHANE_SHOT_DIR);
        shot.savePng(std::filesystem::path(VORTHANE_SHOT_DIR) / name);
        return shot;
    }

    std::filesystem::path root;
    std::unique_ptr<Renderer> renderer;
    ScrollView* scroll = nullptr;
};

// Pixels of a screen rectangle that stand out from the colour at its corner: the ink of a text.
int inkPixels(const vorthane::Image& shot, Rect area) {
    if (area.empty())
        return 0;
    // This corner has to be plain background, or the rest of the area would count as ink.
    glm::ivec4 background = shot.pixelFromBottom(int(area.min.x), int(area.min.y));
    int ink = 0;
    for (int y = int(area.min.y); y < int(area.max.y); ++y)
        for (int x = int(area.min.x); x < int(area.max.x); ++x) {
            glm::ivec4 p = shot.pixelFromBottom(x, y);
            // The pixels are held as ints, so a darker one gives a negative difference and not a
            // wrapped byte. Light text on the slate panel differs by 207 + 197 + 177 = 581, far
            // over the limit of 240, while faint glyph edges can fall below it.
            glm::ivec4 d = glm::abs(p - background);
            if (d.r + d.g + d.b > 240)
                ++ink;
        }
    return ink;
}

TEST_F(PaintTest, ASampleWindowShowsEveryScriptAndClipsItsList) {
    Screen::setSize(glm::vec2(renderer->pixelSize()));
    // Position 1 is the top, so 0.65 leaves 0.35 * 368, about 129 units, above the view. That edge
    // falls inside the second row, which spans 80 to 144.
    scroll->setVerticalNormalizedPosition(0.65f);
    frame();
    vorthane::Image shot = shoot("sample-window.png");
    ASSERT_EQ(shot.width(), 1280);

    // Every label that shows has ink where it stands, and none is missing a glyph.
    auto texts = ControlQuery::shownTexts();
    // The title, the price and the two button captions make four, so at least two rows of the list
    // must be among the texts.
    ASSERT_GE(texts.size(), 6u);
    for (const ShownText& text : texts) {
        if (text.clipped)
            continue;
        auto node = ControlTree::node(*text.object);
        Rect bounds = ControlTree::screenBounds(*node).intersect({{0, 0}, {1280, 720}});
        // The clip is in canvas units and the bounds are in screen pixels, so its corners are
        // converted before the two are intersected.
        if (node->clip)
            bounds =
                bounds.intersect({canvas->canvasToScreen(node->clip->min), canvas->canvasToScreen(node->clip->max)});
        EXPECT_GT(inkPixels(shot, bounds), 40) << text.path;
        EXPECT_EQ(text.object->getComponent<Label>()->shaped(1)->missingGlyphs, 0) << text.path;
    }
    // The list is scrolled part way, so one row is cut at its edge, and nothing is drawn outside the list.
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const ShownText& t) { return t.clipped; }));
    auto listNode = ControlTree::node(*canvasObject->findChild("LanguageWindow/List"));
    Rect list = ControlTree::screenBounds(*listNode);
    // These five pixel rows above the list lie on the bare panel below the title, so a list row
    // painted past the clip edge would show up as ink.
    EXPECT_EQ(inkPixels(shot, {{list.min.x, list.max.y + 1}, {list.max.x, list.max.y + 6}}), 0);
    // The locked coin is drawn grey: no channel stands far from the others.
    Rect coin = ControlTree::screenBounds(*ControlTree::node(*canvasObject->findChild("LanguageWindow/LockedCoin")));
    glm::ivec4 middle = shot.pixelFromBottom(int(coin.center().x), int(coin.center().y));
    EXPECT_LT(std::abs(middle.r - middle.b), 24) << middle.r << " " << middle.g << " " << middle.b;
    // The bare panel is (35, 42, 53) and would pass the check above with a difference of 18. A red
    // above 60 shows that the coin itself was drawn.
    EXPECT_GT(middle.r, 60);
}

class PaintOnFullHdTest : public PaintTest {
protected:
    glm::ivec2 windowSize() const override { return {1920, 1080}; }
};

TEST_F(PaintOnFullHdTest, TheSameWindowOnAFullHdScreen) {
    Screen::setSize(glm::vec2(renderer->pixelSize()));
    frame();
    vorthane::Image shot = shoot("sample-window-1080.png");
    EXPECT_EQ(shot.width(), 1920);
    // At 1.5 a canvas 720 units high fills the 1080 pixels, so the window keeps its proportions
    // and a unit covers 1.5 pixels each way.
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.5f);
    auto* title = canvasObject->findChild("LanguageWindow/Title");
    EXPECT_GT(inkPixels(shot, ControlTree::screenBounds(*ControlTree::node(*title))), 500);
}

} // namespace
} // namespace vorthane::test
