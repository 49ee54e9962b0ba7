#include "engine/render/Painter.h"
#include "RenderFixture.h"
#include "engine/render/Texture.h"

namespace vorthane::test {
namespace {

constexpr glm::u8vec4 RED{255, 0, 0, 255}, GREEN{0, 255, 0, 255}, BLUE{0, 0, 255, 255}, YELLOW{255, 255, 0, 255},
    WHITE{255, 255, 255, 255}, GREY{128, 128, 128, 255}, BLACK{0, 0, 0, 255};

// 16 x 16 pixels: a 4-pixel corner of its own colour in each corner, grey edges, a white middle.
std::shared_ptr<Texture> panelTexture() {
    Image image(16, 16, GREY);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const bool left = x < 4, right = x >= 12, top = y < 4, bottom = y >= 12;
            if (!left && !right && !top && !bottom)
                image.setPixel(x, y, WHITE);
            else if (top && left)
                image.setPixel(x, y, RED);
            else if (top && right)
                image.setPixel(x, y, GREEN);
            else if (bottom && left)
                image.setPixel(x, y, BLUE);
            else if (bottom && right)
                image.setPixel(x, y, YELLOW);
        }
    auto texture = std::make_shared<Texture>(std::move(image), "panel");
    texture->setFilter(TextureFilter::Nearest);
    return texture;
}

class PainterTest : public RenderTest {
protected:
    Image paint(const std::function<void(Painter&)>& draw) {
        RenderView clear;
        clear.viewport = {0, 0, SIZE.x, SIZE.y};
        clear.clear = ClearMode::Colour;
        std::vector<DrawItem> none;
        renderer->renderView(clear, {}, none);
        Painter& painter = renderer->painter();
        // The canvas has half the window's pixels a unit, as a high-DPI screen would.
        painter.begin(glm::vec2(SIZE) / 2.0f, {0, 0, SIZE.x, SIZE.y});
        draw(painter);
        painter.end();
        return renderer->readPixels();
    }
};

TEST_F(PainterTest, nineSliceKeepsItsCornersAndStretchesItsMiddle) {
    PaintImage image{panelTexture(), {0, 0, 1, 1}, {4, 4, 4, 4}};
    const Image shot = paint([&](Painter& p) { p.drawSliced({{10, 10}, {70, 50}}, image, glm::vec4(1), 1.5f); });
    // Corners are 4 texture pixels at 1.5 units each: 6 units, 12 pixels.
    struct Probe {
        glm::ivec2 at;
        glm::u8vec4 colour;
    } probes[] = {{{21, 21}, BLUE},   {{30, 30}, BLUE},   {{138, 21}, YELLOW}, {{21, 98}, RED},
                  {{138, 98}, GREEN}, {{80, 60}, WHITE},  {{80, 22}, GREY},    {{26, 60}, GREY},
                  {{19, 60}, BLACK},  {{141, 60}, BLACK}, {{80, 101}, BLACK}};
    for (const Probe& probe : probes)
        EXPECT_EQ(shot.pixelFromBottom(probe.at.x, probe.at.y), probe.colour) << probe.at.x << ", " << probe.at.y;
}

TEST_F(PainterTest, tintsClipsAndPaintsInOrder) {
    const Image shot = paint([](Painter& p) {
        p.drawImage({{0, 0}, {80, 60}}, {}, {1, 0, 0, 1});
        p.pushClip({{20, 20}, {40, 40}});
        p.drawImage({{0, 0}, {80, 60}}, {}, {0, 0, 1, 0.5f});
        p.popClip();
    });
    EXPECT_EQ(shot.pixelFromBottom(10, 10), RED);
    const glm::u8vec4 mixed = shot.pixelFromBottom(60, 60);
    EXPECT_NEAR(mixed.r, 128, 2);
    EXPECT_NEAR(mixed.b, 128, 2);
    EXPECT_EQ(shot.pixelFromBottom(39, 60), RED); // just left of the clip
    EXPECT_EQ(shot.pixelFromBottom(81, 60), RED); // just right of it
}

TEST_F(PainterTest, fillsGrowAlongAnAxisOrAroundTheCentre) {
    const Image shot = paint([](Painter& p) {
        PaintFill bar{PaintFill::Kind::Horizontal, 0.25f};
        p.drawFilled({{0, 0}, {40, 20}}, {}, {0, 1, 0, 1}, bar);
        // A clock hand from twelve o'clock, a quarter of the way round clockwise: the top-right quarter.
        PaintFill dial{PaintFill::Kind::Radial, 0.25f};
        p.drawFilled({{40, 20}, {80, 60}}, {}, {1, 1, 0, 1}, dial);
    });
    EXPECT_EQ(shot.pixelFromBottom(18, 20), GREEN);
    EXPECT_EQ(shot.pixelFromBottom(22, 20), BLACK);
    EXPECT_EQ(shot.pixelFromBottom(140, 100), YELLOW); // upper right
    EXPECT_EQ(shot.pixelFromBottom(100, 100), BLACK);  // upper left
    EXPECT_EQ(shot.pixelFromBottom(140, 60), BLACK);   // lower right
}

TEST_F(PainterTest, leavesOutThePicturesClearCells) {
    // 32 x 32 pixels, two to a cell: red in the top-left quarter's corner, blue in the bottom-right one. Only the red
    // corner's cells are drawn, so the blue, which the cells wrongly call clear, stays off the screen.
    Image picture(32, 32, {0, 0, 0, 0});
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            picture.setPixel(x, y, RED);
            picture.setPixel(24 + x, 24 + y, BLUE);
        }
    auto texture = std::make_shared<Texture>(std::move(picture), "corners");
    texture->setFilter(TextureFilter::Nearest);
    std::array<uint16_t, 16> clear;
    clear.fill(0xffff);
    for (int row = 0; row < 4; ++row)
        clear[static_cast<size_t>(row)] = 0xfff0;
    for (const bool sliced : {false, true}) {
        SCOPED_TRACE(sliced ? "sliced" : "simple");
        PaintImage image{texture, {0, 0, 1, 1}, sliced ? glm::vec4(6, 6, 6, 6) : glm::vec4(0)};
        image.clear = &clear;
        const Image shot = paint([&](Painter& p) {
            if (sliced)
                p.drawSliced({{0, 0}, {64, 48}}, image, glm::vec4(1));
            else
                p.drawImage({{0, 0}, {64, 48}}, image, glm::vec4(1));
        });
        // The red corner's inner edge, in pixels from the bottom left: 8 of the 32 pixels are a quarter of the width
        // and height; sliced, 6 of them lie in the 6-unit border and 2 of the middle's 20 in its 52 (36) units.
        const glm::ivec2 red = sliced ? glm::ivec2(22, 77) : glm::ivec2(32, 72);
        EXPECT_EQ(shot.pixelFromBottom(2, 94), RED);
        EXPECT_EQ(shot.pixelFromBottom(red.x - 2, red.y + 2), RED);
        EXPECT_EQ(shot.pixelFromBottom(red.x + 2, red.y + 2), BLACK);
        EXPECT_EQ(shot.pixelFromBottom(red.x - 2, red.y - 2), BLACK);
        EXPECT_EQ(shot.pixelFromBottom(125, 2), BLACK);
        image.clear = nullptr;
        EXPECT_EQ(paint([&](Painter& p) {
                      p.drawImage({{0, 0}, {64, 48}}, image, glm::vec4(1));
                  }).pixelFromBottom(125, 2),
                  BLUE);
    }
}

} // namespace
} // namespace vorthane::test
