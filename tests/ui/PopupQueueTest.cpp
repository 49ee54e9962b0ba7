/*
 * Checks PopupWindowHandler, which keeps requests in numbered slots and opens their windows one
 * after another. A request takes the highest free slot, and a window opens on a later frame once
 * all slots above it are empty. The request's callback then fills the window in. Closing a window
 * frees its slot, but freeing a slot does not close its window, and several tests turn on that
 * difference.
 */
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/controls/Button.h"
#include "engine/controls/ControlQuery.h"
#include "ui/cards/CardMgr.h"
#include "ui/popup/PopupWindowHandler.h"
#include "ui/windows/TimerWindowMgr.h"
#include "ui/windows/YesNoWindowMgr.h"

namespace vorthane::test {
namespace {

class PopupQueueTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Object& object = createObject("PopupHandler", &canvasObject->transform());
        // Stretches the handler over the whole canvas: anchors from 0 to 1 without offsets.
        object.addComponent<RectTransform>().setLayout({{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
        queue = &object.addComponent<PopupWindowHandler>();
    }

    // Returns the slot the request got. The callback runs only when the window opens, so it holds
    // its own copy of the question; the log is kept as a pointer and has to outlive the window.
    // Each answer is logged as question plus button number, so NO on "first" gives "first1".
    int ask(std::string question, std::vector<std::string>* log = nullptr) {
        PopupWindowData request(PopupWindowHandler::ID_YES_NO_WINDOW);
        return queue->addWindow(request, [question, log](Object& window) {
            window.getComponent<YesNoWindowMgr>()->set(0, question, std::nullopt,
                                                       [question, log](YesNoWindowMgr&, int button) {
                                                           if (log)
                                                               log->push_back(question + std::to_string(button));
                                                       });
        });
    }
    // Null both for an empty slot and for a request whose window has not opened yet.
    Object* window(int slot) const {
        const PopupWindowData* request = queue->request(slot);
        return request ? request->mWindow.get() : nullptr;
    }
    // Clicks at the control's point on screen instead of calling its handler, so the press takes
    // the player's route. The path must match in full.
    void tap(const std::string& path) {
        for (const TappableControl& control : ControlQuery::tappable())
            if (control.path == path) {
                click(control.point);
                return;
            }
        FAIL() << "nothing tappable at " << path;
    }

    PopupWindowHandler* queue = nullptr;
};

TEST_F(PopupQueueTest, RequestsWaitBehindTheHighestSlotAndOpenInTurn) {
    std::vector<std::string> answers;
    EXPECT_EQ(ask("first", &answers), 19);
    EXPECT_EQ(ask("second", &answers), 18);
    EXPECT_EQ(ask("third", &answers), 17);
    frame();
    ASSERT_TRUE(window(19));
    EXPECT_FALSE(window(18)) << "lower slots wait until every higher one is empty";
    EXPECT_FALSE(window(17));

    // NO tells the owner first, then frees the slot, then the window goes; the next one opens a frame later.
    tap("Canvas/PopupHandler/YesNoWindow/NoButton");
    EXPECT_EQ(answers, std::vector<std::string>{"first1"});
    // The slot is free right after the tap, without a frame in between.
    EXPECT_FALSE(queue->request(19));
    frame();
    ASSERT_TRUE(window(18));
    EXPECT_EQ(window(18)->getComponent<YesNoWindowMgr>()->getWindowID(), 0);
    tap("Canvas/PopupHandler/YesNoWindow/YesButton");
    frame();
    EXPECT_TRUE(window(17));
    EXPECT_EQ(answers, (std::vector<std::string>{"first1", "second0"}));
}

TEST_F(PopupQueueTest, AFreedHigherSlotTakesTheNextRequestOnTopOfTheOpenWindow) {
    ask("a");
    ask("b");
    frame();
    // Empties slot 19 although its window is still open, which lets "b" open in slot 18.
    queue->deleteWindow(19);
    frame();
    ASSERT_TRUE(window(18));
    Handle<Object> under = window(18)->handle();
    // The search for a free slot starts at the top again, so "c" gets 19 and not 17. Only higher
    // slots hold a request back, so it opens even though 18 is in use.
    EXPECT_EQ(ask("c"), 19);
    frame();
    ASSERT_TRUE(window(19));
    EXPECT_TRUE(under) << "the window below stays open";
    auto buttons = ControlQuery::tappable();
    ASSERT_FALSE(buttons.empty());
    // The newest window is drawn last, so a tap reaches its buttons and not those below.
    EXPECT_EQ(buttons.back().object->transform().parent()->object().handle(), window(19)->handle());
}

TEST_F(PopupQueueTest, AFullQueueAndAnUnknownIdDropTheRequest) {
    // The twenty requests fill the slots from 19 down to 0.
    for (int i = 0; i < PopupWindowHandler::MAX_POPUP; ++i)
        EXPECT_EQ(ask("q"), PopupWindowHandler::MAX_POPUP - 1 - i);
    bool called = false;
    PopupWindowData extra(PopupWindowHandler::ID_YES_NO_WINDOW);
    // -1 means that the request was refused. Its callback is dropped with it, so the flag must
    // still be false after the frames below.
    EXPECT_EQ(queue->addWindow(extra, [&](Object&) { called = true; }), -1);
    PopupWindowData unknown(7);
    EXPECT_EQ(queue->addWindow(unknown), -1);
    for (int i = 0; i < 25; ++i) {
        frame();
        if (Object* open = window(19))
            open->getComponent<YesNoWindowMgr>()->onYesClick();
    }
    EXPECT_FALSE(called);
}

TEST_F(PopupQueueTest, ARequesterFreedWindowStaysWhenItsSlotIsEmptied) {
    PopupWindowData confirm(PopupWindowHandler::ID_CONFIRM_WINDOW);
    int slot = queue->addWindow(confirm);
    frame();
    // Taken before the slot is emptied, since window(slot) finds nothing afterwards.
    Handle<Object> open = window(slot)->handle();
    queue->deleteWindow(slot);
    ask("next");
    frame();
    EXPECT_TRUE(open) << "emptying the slot does not close the window";
    // The new request got slot 19 again, as it was the highest free one.
    EXPECT_TRUE(window(19)) << "the next request opens at once";
}

TEST_F(PopupQueueTest, AStaleCloseHookDoesNotFreeANewerRequest) {
    ask("old");
    frame();
    Handle<Object> old = window(19)->handle();
    // The requester empties the slot while the window is still open, and a new request takes it.
    queue->deleteWindow(19);
    ask("new");
    frame();
    // The old window was opened from slot 19, which now belongs to "new". Its close hook must
    // therefore tell the requests apart and not go by the slot number alone.
    old->getComponent<YesNoWindowMgr>()->onYesClick();
    EXPECT_TRUE(queue->request(19)) << "the old window's close must not free the new request's slot";
}

TEST_F(PopupQueueTest, TheTimedNoticeOpensUnderTheToastHandlerWhenThereIsOne) {
    PopupWindowData first(PopupWindowHandler::ID_TIMER_WINDOW);
    queue->addWindow(first);
    frame();
    // Without a toast handler the notice becomes a child of the queue's own object.
    EXPECT_EQ(&window(19)->transform().parent()->object(), &queue->object());
    window(19)->getComponent<TimerWindowMgr>()->set(0, "gone soon", 100);
    frame(10);
    EXPECT_FALSE(queue->request(19)) << "the notice frees its slot when its time is up";

    // Created before the second request, so it is there when that notice looks for its parent.
    Object& toasts = createObject("ToastHandler", &canvasObject->transform());
    toasts.addComponent<RectTransform>();
    PopupWindowData second(PopupWindowHandler::ID_TIMER_WINDOW);
    queue->addWindow(second);
    frame();
    EXPECT_EQ(&window(19)->transform().parent()->object(), &toasts);
}

TEST_F(PopupQueueTest, TheCardRewardWindowFreesItsSlotWhenClosed) {
    PopupWindowData request(PopupWindowHandler::ID_CARD_REWARD_WINDOW);
    queue->addWindow(request, [](Object& window) { window.getComponent<CardRewardWindowMgr>()->addCardReward(3, 0); });
    frame();
    Object* open = window(19);
    ASSERT_TRUE(open);
    EXPECT_TRUE(open->findDescendant("PresentCard"));
    open->getComponent<CardRewardWindowMgr>()->onOKButtonClick();
    // Pressing OK frees the slot within the call; no frame is needed.
    EXPECT_FALSE(queue->request(19));
}

TEST_F(PopupQueueTest, ASecondQueueRemovesItself) {
    Object& other = createObject("Other");
    other.addComponent<PopupWindowHandler>();
    // The second handler is marked destroyed while it is being added, and the first stays the
    // instance that getInstance returns.
    EXPECT_TRUE(other.destroyed());
    EXPECT_EQ(PopupWindowHandler::getInstance(), queue);
}

} // namespace
} // namespace vorthane::test
