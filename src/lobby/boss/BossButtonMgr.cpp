/*
 * Keeps the main menu's boss button in step with the shared boss record. The set method refreshes
 * the health bar and hides the ticket count, and the frame update then brings the count back,
 * shows the time left and closes an expired fight. LeftButtonMgr shows or hides the whole group
 * and refreshes the button when it appears.
 */
#include "lobby/boss/BossButtonMgr.h"

#include <fmt/format.h>

#include "data/GlobalData.h"
#include "data/records/BossHandler.h"
#include "data/store/DataStoreHandler.h"
#include "engine/controls/ImageView.h"
#include "engine/controls/Label.h"
#include "engine/scene/Fields.h"
#include "foundation/StaticTools.h"
#include "foundation/Times.h"

namespace vorthane {

void BossButtonMgr::describe(Fields& fields) {
    fields.ref("HpBar", HpBar);
    fields.ref("BossTime", BossTime);
    fields.ref("BossCount", BossCount);
}

void BossButtonMgr::onCreate() {
    mBossHandler = &GlobalData::getBossHandler();
    set();
}

void BossButtonMgr::set() {
    // LeftButtonMgr calls this method too, so it fetches the record itself instead of relying on
    // onCreate having run.
    if (!mBossHandler)
        mBossHandler = &GlobalData::getBossHandler();
    const float total = mBossHandler->getTotalHealth();
    // A total of 0 shows a full bar and avoids the division; 250 of 1000 fills a quarter.
    if (HpBar)
        HpBar->setFillAmount(total > 0 ? mBossHandler->getNowHealth() / total : 1.0f);
    if (BossCount)
        BossCount->object().setActive(false);
    // Together with the hidden label this makes the next frame write the count afresh.
    iBossCount = 0;
}

void BossButtonMgr::onFrame() {
    BossHandler* boss = mBossHandler;
    if (!boss || boss->getBossCount() <= 0)
        return;
    // An end time of 0 or less means that no fight is running, so there is nothing to expire or
    // count down.
    if (boss->getEndTime() > 0) {
        const int64_t now = Times::getNowTime();
        // The expired fight is ended and saved before set reads the health again, so the bar shows
        // the state after the fight.
        if (boss->getEndTime() < now) {
            boss->endBoss();
            DataStoreHandler::save();
            set();
            // When no further boss is available, the parent group is switched off and the count
            // below is left alone.
            if (!boss->isBoss(now)) {
                if (Transform* parent = transform().parent())
                    parent->object().setActive(false);
                return;
            }
        } else if (BossTime) {
            BossTime->setText(StaticTools::getTimeString(boss->getEndTime() - now));
        }
    }
    if (!BossCount)
        return;
    const int count = boss->getBossCount();
    if (count > 1) {
        // The text is rebuilt only when the label was hidden or the number changed, not on each
        // frame. Three tickets read "x3"; a single one hides the label.
        if (!BossCount->object().activeSelf() || iBossCount != count) {
            BossCount->object().setActive(true);
            BossCount->setText(fmt::format("x{}", count));
            iBossCount = count;
        }
    } else if (BossCount->object().activeSelf()) {
        BossCount->object().setActive(false);
    }
}

void LeftButtonMgr::describe(Fields& fields) {
    fields.ref("mBossButton", mBossButton);
}

// The group and the button are switched first, and the refresh runs only when they are shown.
void LeftButtonMgr::setBossIconActive(bool state) {
    object().setActive(state);
    if (Object* button = mBossButton.get()) {
        button->setActive(state);
        if (auto* boss = button->getComponent<BossButtonMgr>(); boss && state)
            boss->set();
    }
}

} // namespace vorthane
