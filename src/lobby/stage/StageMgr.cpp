/*
 * Runs the stage screen, which shows one area's list at a time. onStart opens the area of the last
 * open stage, the arrows slide a neighbouring area in, and currentView and iAreaIndex change over
 * when the slide ends. A pressed stage comes in through clickStage, which starts the game at once
 * or first asks whether to use auto play. Starting and leaving both go through the lobby's
 * MainHandlerMgr. clickStage leaves its choice in iAreaIndex and iStageIndex, where the question's
 * answers pick it up.
 */
#include "lobby/stage/StageMgr.h"

#include <fmt/format.h>

#include "data/GlobalData.h"
#include "data/defines/GameDefine.h"
#include "data/records/StageSaveData.h"
#include "engine/controls/CanvasGroup.h"
#include "engine/controls/Label.h"
#include "engine/controls/RectTransform.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Objects.h"
#include "lobby/LobbySound.h"
#include "lobby/stage/StageTableViewController.h"
#include "lobby/start/MainHandlerMgr.h"
#include "ui/popup/PopupWindowHandler.h"
#include "ui/sound/MenuSound.h"
#include "ui/text/MenuString.h"
#include "ui/topbar/TopMenuMgr.h"
#include "ui/windows/TimerWindowMgr.h"
#include "ui/windows/YesNoWindowMgr.h"

namespace vorthane {
namespace {

constexpr int AUTO_QUESTION_LINE = 3, AUTO_NOTICE_LINE = 4;
constexpr int ASSET_AUTO_TICKET = 20;
constexpr int NOTICE_MS = 4000;

std::string stageLine(int line) {
    return MenuString::loadText(MenuString::STAGE, line).value_or("");
}

} // namespace

void StageMgr::describe(Fields& fields) {
    fields.field("listTemplate", listTemplate);
    fields.ref("areaText", areaText);
    fields.ref("inputGroup", inputGroup);
}

void StageMgr::onCreate() {
    const int tickets = GlobalData::getAutoPlayCount();
    if (Object* button = object().findDescendant("AutoTicketButton", true)) {
        // The button stands only while the player holds at least one ticket, so its count is never
        // shown as zero.
        button->setActive(tickets > 0);
        if (Object* text = button->findDescendant("Text", true))
            if (auto* label = text->getComponent<Label>())
                label->setText(MenuString::getAssetString(ASSET_AUTO_TICKET, tickets));
    }
}

void StageMgr::onStart() {
    StageSaveData& stages = GlobalData::getStageHandler();
    iAreaIndex = StageDefine::getAreaByIndex(stages.getLastOpenStageIndex());
    if (StageTableViewController* view = makeList(iAreaIndex))
        currentView = view->handleAs<StageTableViewController>();
    setAreaText();
}

// Makes a list for one area under "ListBoard", or under this object if there is no such board.
// OnStart is called by hand so that it runs before LoadData. The result is null when the template
// cannot be made or carries no StageTableViewController.
StageTableViewController* StageMgr::makeList(int area) {
    Object* board = object().findDescendant("ListBoard", true);
    Object* list = tryInstantiate(listTemplate, board ? &board->transform() : &transform());
    if (!list)
        return nullptr;
    list->setActive(true);
    auto* view = list->getComponent<StageTableViewController>();
    if (view) {
        view->OnStart();
        view->LoadData(area);
    }
    return view;
}

void StageMgr::setAreaText() {
    if (areaText)
        areaText->setText(fmt::format("AREA {:03}", iAreaIndex + 1));
}

// Going right from the last open area wraps to the first. With 3 as the last open index, area 2
// leads to 3 and area 3 leads to 0.
int StageMgr::getRightAreaIndex() const {
    const int next = iAreaIndex + 1;
    return next > GlobalData::getStageHandler().getLastOpenAreaIndex() ? 0 : next;
}

// The mirror of the step right: from area 0 it goes to the last open area, so closed areas are not
// reached from either side.
int StageMgr::getLeftAreaIndex() const {
    const int previous = iAreaIndex - 1;
    return previous < 0 ? GlobalData::getStageHandler().getLastOpenAreaIndex() : previous;
}

void StageMgr::OnPressRightButton() {
    playLobbySound(MenuSound::SOUND_SELECT);
    slide(1);
}

void StageMgr::OnPressLeftButton() {
    playLobbySound(MenuSound::SOUND_SELECT);
    slide(-1);
}

void StageMgr::slide(int direction) {
    // blocksRaycasts doubles as the lock for a running slide: it is false from the start of the
    // movement until onComplete, and presses in between are ignored. Without this a second slide
    // could start from a list that is about to be destroyed.
    if (!currentView || (inputGroup && !inputGroup->blocksRaycasts))
        return;
    const int target = direction > 0 ? getRightAreaIndex() : getLeftAreaIndex();
    // With only one open area both directions wrap back to it, and there is nothing to slide.
    if (target == iAreaIndex)
        return;
    if (inputGroup)
        inputGroup->blocksRaycasts = false;
    auto* oldRect = currentView->object().getComponent<RectTransform>();
    StageTableViewController* next = makeList(target);
    auto* newRect = next ? next->object().getComponent<RectTransform>() : nullptr;
    if (!oldRect || !newRect)
        return;
    const float width = oldRect->size().x;
    const glm::vec2 start = oldRect->anchoredPosition();
    // The tween runs over later frames, when either list may be gone, so it holds handles and
    // tests them instead of keeping raw pointers.
    Handle<RectTransform> oldHandle = oldRect->handleAs<RectTransform>();
    Handle<RectTransform> newHandle = newRect->handleAs<RectTransform>();
    Handle<StageTableViewController> nextView = next->handleAs<StageTableViewController>();
    // The new list starts one width away on the side it comes from. With a width of 800, a start
    // of 0 and direction 1, it goes from 800 to 0 while the old one goes from 0 to -800; at t =
    // 0.5 they stand at 400 and -400.
    newRect->setAnchoredPosition({start.x + direction * width, start.y});
    tween(TweenSpec{.from = 0,
                    .to = 1,
                    .duration = SLIDE_SECONDS,
                    .ease = Ease::OutSine,
                    .onUpdate =
                        [=](float t) {
                            if (oldHandle)
                                oldHandle->setAnchoredPosition({start.x - direction * width * t, start.y});
                            if (newHandle)
                                newHandle->setAnchoredPosition({start.x + direction * width * (1 - t), start.y});
                        },
                    .onComplete =
                        [this, nextView, target] {
                            if (inputGroup)
                                inputGroup->blocksRaycasts = true;
                            // The old list is destroyed before currentView moves to the new one,
                            // since currentView is what still points at it. The area index and
                            // title change only now, so during the slide they still name the old
                            // area.
                            if (currentView)
                                destroy(currentView->object());
                            currentView = nextView;
                            iAreaIndex = target;
                            setAreaText();
                        }});
}

// Starts a stage directly unless auto play can be offered, which takes at least one ticket and a
// record with a rank. With 2 tickets and rank 0 the game simply starts by hand; with 2 tickets and
// rank 3 the player is asked. The choice is stored first because the answer arrives later.
void StageMgr::clickStage(int area, int stage) {
    iStageIndex = stage;
    iAreaIndex = area;
    const int tickets = GlobalData::getAutoPlayCount();
    const StageDataUnit* record = GlobalData::getStageHandler().getStageData(area, stage);
    if (tickets <= 0 || !record || record->getRank() == 0) {
        gamestart(GameDefine::STAGE, area, stage, false);
        return;
    }
    PopupWindowHandler* popups = PopupWindowHandler::getInstance();
    if (!popups)
        return;
    std::string text = stageLine(AUTO_QUESTION_LINE);
    // Puts the ticket count in place of the first "%d". A line without that mark is shown
    // unchanged.
    if (const size_t at = text.find("%d"); at != std::string::npos)
        text.replace(at, 2, std::to_string(tickets));
    Handle<StageMgr> self = handleAs<StageMgr>();
    PopupWindowData request(PopupWindowHandler::ID_YES_NO_CLOSE_WINDOW);
    popups->addWindow(request, [self, text](Object& window) {
        if (auto* question = window.getComponentInChildren<YesNoWindowMgr>(true))
            question->set(ID_AUTOTICKET_WINDOW, text, std::nullopt, "AUTO PLAY", "PLAY",
                          [self](YesNoWindowMgr&, int button) {
                              // The question can outlast this screen, so the handle is tested
                              // first. YES starts with auto play and NO without it; any other
                              // button starts nothing.
                              if (!self)
                                  return;
                              if (button == YesNoWindowMgr::BUTTON_YES)
                                  self->onYesClick(ID_AUTOTICKET_WINDOW);
                              else if (button == YesNoWindowMgr::BUTTON_NO)
                                  self->onNoClick(ID_AUTOTICKET_WINDOW);
                          });
    });
}

// Every start from this screen passes through here. Without a lobby instance the call does
// nothing.
void StageMgr::gamestart(int gameType, int area, int stage, bool autoPlay) {
    if (MainHandlerMgr* lobby = MainHandlerMgr::getInstance())
        lobby->startStageGame(gameType, area, stage, autoPlay);
}

void StageMgr::onYesClick(int windowId) {
    if (windowId == ID_AUTOTICKET_WINDOW)
        gamestart(GameDefine::STAGE, iAreaIndex, iStageIndex, true);
}

void StageMgr::onNoClick(int windowId) {
    if (windowId == ID_AUTOTICKET_WINDOW)
        gamestart(GameDefine::STAGE, iAreaIndex, iStageIndex, false);
}

// Only explains the tickets with a timed notice of 4000 ms; it neither spends one nor starts a
// stage.
void StageMgr::onClickAutoTicketButton() {
    playLobbySound(MenuSound::SOUND_SELECT);
    PopupWindowHandler* popups = PopupWindowHandler::getInstance();
    if (!popups)
        return;
    PopupWindowData request(PopupWindowHandler::ID_TIMER_WINDOW);
    const std::string text = stageLine(AUTO_NOTICE_LINE);
    popups->addWindow(request, [text](Object& window) {
        if (auto* notice = window.getComponentInChildren<TimerWindowMgr>(true))
            notice->set(0, text, NOTICE_MS);
    });
}

void StageMgr::onBackButtonClick() {
    playLobbySound(MenuSound::SOUND_SELECT);
    if (MainHandlerMgr* lobby = MainHandlerMgr::getInstance()) {
        // This call may take the present object with it, so the steps after it use only the local
        // lobby pointer and no members.
        lobby->destroyStage();
        lobby->setTopMenuType(TopMenuMgr::TYPE_BASIC);
        lobby->makeItem(GameDefine::STAGE);
    }
}

} // namespace vorthane
