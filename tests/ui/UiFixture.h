#pragma once

#include "engine/controls/InterfaceFixture.h"
#include "engine/resources/Resources.h"
#include "engine/scene/EngineComponents.h"
#include "engine/scene/SceneManager.h"
#include "ui/RegisterUi.h"
#include "ui/seams/UiSeams.h"
#include "ui/sprites/SpriteSheetManager.h"
#include "ui/text/MenuString.h"

namespace vorthane::test {

/// An interface test with the framework's components registered and the small windows of tests/ui/fixtures as the
/// resources.
class UiTest : public InterfaceTest {
protected:
    void SetUp() override {
        InterfaceTest::SetUp();
        registerEngineComponents();
        registerUiComponents();
        resetUiSeams();
        Resources::setRoot(FIXTURES);
        Resources::clearCache();
        MenuString::clearCache();
        SpriteSheetManager::clear();
    }
    void TearDown() override {
        InterfaceTest::TearDown();
        SceneManager::instance().clear();
        resetUiSeams();
    }
};

} // namespace vorthane::test
