#pragma once

#include <string>

#include "GameFixture.h"
#include "TempDataFolder.h"
#include "data/GlobalData.h"
#include "data/prices/ChargeData.h"
#include "engine/controls/ControlQuery.h"
#include "engine/controls/InterfaceFixture.h"
#include "engine/controls/Label.h"
#include "engine/controls/SpriteSheets.h"
#include "engine/resources/Resources.h"
#include "engine/scene/EngineComponents.h"
#include "engine/scene/SceneManager.h"
#include "lobby/RegisterLobby.h"
#include "ui/RegisterUi.h"
#include "ui/seams/UiSeams.h"
#include "ui/sprites/SpriteSheetManager.h"
#include "ui/text/MenuString.h"

namespace vorthane::test {

/// A lobby screen on its own: the game's baked templates and texts, a new game in a data folder of its own, and the
/// window under a 1280 x 800 canvas as the lobby holds it.
class LobbyTest : public InterfaceTest {
protected:
    void SetUp() override {
        InterfaceTest::SetUp();
        registerEngineComponents();
        registerUiComponents();
        registerLobbyComponents();
        resetUiSeams();
        Resources::setRoot(VORTHANE_RESOURCES);
        Resources::clearCache();
        MenuString::clearCache();
        SpriteSheets::clear();
        SpriteSheetManager::clear();
        canvas->setReferenceResolution({1280, 800});
        GlobalData::Init();
        ChargeData::init();
        GlobalData::reset();
        testing::forgetWhatANewGameKeeps();
    }
    void TearDown() override {
        GlobalData::reset();
        InterfaceTest::TearDown();
        SceneManager::instance().clear();
        resetUiSeams();
    }

    Object& open(std::string_view path) {
        Object& window = instantiate(path, &canvasObject->transform());
        frame(12);
        return window;
    }
    /// A tap on the control at the path, as a finger would: it fails when anything covers it.
    void tap(Object& control) {
        TapCheck check = ControlQuery::checkTap(control);
        ASSERT_TRUE(check.ok) << check.error;
        click(check.point);
        frame(2);
    }
    static std::string text(Object& object) {
        auto* label = object.getComponent<Label>();
        return label ? label->text() : std::string();
    }

    testing::TempDataFolder data;
};

} // namespace vorthane::test
