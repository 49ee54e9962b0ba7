/*
 * Checks how a RectLayout turns anchors, pivot, position and size into a rectangle inside a
 * parent, and how a canvas gets its scale from the window. place() answers in two parts, the
 * pivot's place in the parent and a rectangle measured from that pivot, so a test needs both to
 * know where the edges lie.
 */
#include <gtest/gtest.h>

#include "engine/controls/RectLayout.h"

namespace vorthane {
namespace {

struct PlacementCase {
    const char* name;
    RectLayout layout;
    glm::vec2 pivotPosition;
    Rect rect;
};

// The parent is 400 x 200 with its pivot at its centre, so its rectangle runs from (-200, -100) to (200, 100).
const Rect kParent{{-200, -100}, {200, 100}};

TEST(RectLayout, PlacesByAnchorsPivotAndOffsets) {
    const PlacementCase cases[] = {
        {"centred", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}}, {0, 0}, {{-50, -25}, {50, 25}}},
        {"moved", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {30, -10}, {100, 50}}, {30, -10}, {{-50, -25}, {50, 25}}},
        {"top left corner, pivot top left",
         {{0, 1}, {0, 1}, {0, 1}, {8, -8}, {64, 64}},
         {-192, 92},
         {{0, -64}, {64, 0}}},
        {"stretched full", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, {0, 0}, {{-200, -100}, {200, 100}}},
        {"stretched with margins",
         {{0, 0}, {1, 1}, {0.5f, 0.5f}, {5, 0}, {-20, -40}},
         {5, 0},
         {{-190, -80}, {190, 80}}},
        {"bottom strip", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {0, 40}}, {0, -90}, {{-200, 0}, {200, 40}}},
        {"right pivot", {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {0, 0}, {80, 20}}, {200, 0}, {{-80, -10}, {0, 10}}},
    };
    for (const auto& c : cases) {
        // In the top left case the anchor is at (-200, 100) and adding (8, -8) gives the pivot
        // (-192, 92). The pivot is the rectangle's own top left corner, so its 64 units run right
        // and down from there.
        auto placed = c.layout.place(kParent);
        EXPECT_EQ(placed.pivotPosition, c.pivotPosition) << c.name;
        EXPECT_EQ(placed.rect, c.rect) << c.name;
    }
}

TEST(RectLayout, OffsetsMoveEdgesAndKeepTheOthers) {
    RectLayout layout{{0, 0}, {1, 1}, {0.25f, 0.75f}, {0, 0}, {0, 0}};
    layout.setOffsetMax({0, -150}); // the top edge comes down 150, as a window's preview is moved
    layout.setOffsetMin({10, 20});
    EXPECT_EQ(layout.offsetMax(), glm::vec2(0, -150));
    EXPECT_EQ(layout.offsetMin(), glm::vec2(10, 20));
    auto placed = layout.place(kParent);
    // Adding the pivot's place gives the edges in the parent's coordinates: -200 + 10 and -100 +
    // 20 for the lower corner, 200 + 0 and 100 - 150 for the upper.
    Rect inParent{placed.pivotPosition + placed.rect.min, placed.pivotPosition + placed.rect.max};
    EXPECT_EQ(inParent, (Rect{{-190, -80}, {200, -50}}));
}

TEST(RectLayout, SetSizeKeepsAnchors) {
    RectLayout layout{{0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};
    // The anchors span 200 across and 200 up, so a width of 300 means a size of 100 over the span,
    // and the height of 50 below means 150 under it.
    layout.setSize(0, 300, kParent);
    layout.setSize(1, 50, kParent);
    EXPECT_EQ(layout.place(kParent).rect.size(), glm::vec2(300, 50));
    EXPECT_EQ(layout.anchorMax, glm::vec2(0.5f, 1));
}

TEST(CanvasScale, MatchesTheWindowHeight) {
    struct Case {
        glm::vec2 screen;
        float scale;
    };
    const glm::vec2 lobby{1280, 800};
    const Case cases[] = {
        {{1280, 800}, 1},    {{1920, 1200}, 1.5f}, {{2560, 800}, 1},
        {{1280, 720}, 0.9f}, {{640, 400}, 0.5f},   {{3840, 2160}, 2.7f},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(canvasScaleFactor(c.screen, lobby, 1), c.scale) << c.screen.x << "x" << c.screen.y;
    // Matched to the width instead, and half way on a logarithmic scale.
    EXPECT_FLOAT_EQ(canvasScaleFactor({2560, 800}, lobby, 0), 2);
    // The width alone gives 2 and the height alone 1. Averaging their logarithms gives the square
    // root of 2 * 1, where a plain mean would give 1.5.
    EXPECT_FLOAT_EQ(canvasScaleFactor({2560, 800}, lobby, 0.5f), std::sqrt(2.f));
    // The lobby's wide-screen rule: a reference of 1280 by 1280 x height / width fills a 4:3 screen exactly.
    EXPECT_FLOAT_EQ(canvasScaleFactor({1024, 768}, {1280, 960}, 1), 0.8f);
}

} // namespace
} // namespace vorthane
