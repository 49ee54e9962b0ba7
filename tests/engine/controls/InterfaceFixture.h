#pragma once

#include <gtest/gtest.h>

#include "engine/controls/Canvas.h"
#include "engine/controls/InterfaceSystem.h"
#include "engine/controls/RectTransform.h"
#include "engine/core/Environment.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Objects.h"

namespace vorthane::test {

/// A 1280 x 720 screen with a canvas of the same reference size, the interface's system installed, and the
/// mouse of a desktop to press with.
class InterfaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        environment().scriptedTime = std::chrono::microseconds(0);
        Screen::setSize({1280, 720});
        Input::instance().reset();
        Engine::instance().setDrawing(false);
        Engine::instance().install(std::make_unique<InterfaceSystem>(false));
        canvasObject = &createObject("Canvas");
        canvas = &canvasObject->addComponent<Canvas>();
        canvas->setReferenceResolution({1280, 720});
    }
    void TearDown() override { Engine::instance().shutdown(); }

    /// An object under `parent` with a rectangle of `size` at `position` from the parent's centre.
    Object& box(std::string name, Object& parent, glm::vec2 position, glm::vec2 size) {
        Object& object = createObject(std::move(name), &parent.transform());
        auto& rect = object.addComponent<RectTransform>();
        rect.setLayout({{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size});
        return object;
    }

    void frame(int count = 1) {
        for (int i = 0; i < count; ++i)
            Engine::instance().runFrame();
    }
    /// A left click at a screen point: down in one frame, up in the next.
    void click(glm::vec2 point) {
        Input::instance().mouseButton(MouseButton::Left, true, point);
        frame();
        Input::instance().mouseButton(MouseButton::Left, false, point);
        frame();
    }
    /// Presses, moves in `steps` frames by `distance`, and lifts.
    void drag(glm::vec2 from, glm::vec2 distance, int steps) {
        Input& input = Input::instance();
        input.mouseButton(MouseButton::Left, true, from);
        frame();
        for (int i = 1; i <= steps; ++i) {
            input.mouseMove(from + distance * (float(i) / float(steps)));
            frame();
        }
        input.mouseButton(MouseButton::Left, false, from + distance);
        frame();
    }

    Object* canvasObject = nullptr;
    Canvas* canvas = nullptr;
};

} // namespace vorthane::test
