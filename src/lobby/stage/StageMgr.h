#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

namespace vorthane {

class CanvasGroup;
class Label;
class StageTableViewController;

/// The stage page: one area's stages at a time, arrows that slide to the other open areas, and a press on an open
/// stage that starts it (asking first whether to spend an auto-play ticket on a stage cleared before).
class StageMgr : public Component {
public:
    static constexpr int ID_AUTOTICKET_WINDOW = 1;
    static constexpr float SLIDE_SECONDS = 0.3f;

    void clickStage(int area, int stage);
    void gamestart(int gameType, int area, int stage, bool autoPlay);
    void onBackButtonClick();
    void OnPressRightButton();
    void OnPressLeftButton();
    void onClickAutoTicketButton();
    void onYesClick(int windowId);
    void onNoClick(int windowId);
    int getRightAreaIndex() const;
    int getLeftAreaIndex() const;
    int areaIndex() const { return iAreaIndex; }

    void onCreate() override;
    void onStart() override;
    void describe(Fields& fields) override;

private:
    void slide(int direction);
    StageTableViewController* makeList(int area);
    void setAreaText();

    std::string listTemplate = "Templates/Lobby/Stage/StageList";
    Handle<Label> areaText;
    Handle<CanvasGroup> inputGroup;
    Handle<StageTableViewController> currentView;
    int iAreaIndex = 0;
    int iStageIndex = 0;
};

} // namespace vorthane
