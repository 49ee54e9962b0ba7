/*
 * Checks that a touch is listed only after the next input update.
 */
#include "foundation/TouchManager.h"

#include <gtest/gtest.h>

namespace vorthane {
namespace {

TEST(TouchManager, ListsTheFingersOfTheCurrentFrame) {
    Input& input = Input::instance();
    input.reset();
    input.touchDown(7, {10, 20});
    EXPECT_TRUE(InputManager::TouchManager::GetTouchList().empty());
    input.update();
    ASSERT_EQ(InputManager::TouchManager::GetTouchList().size(), 1u);
    EXPECT_EQ(InputManager::TouchManager::GetTouchList()[0].position, glm::vec2(10, 20));
    // The input is one shared object, so the finger must not stay down for later tests.
    input.reset();
}

} // namespace
} // namespace vorthane
