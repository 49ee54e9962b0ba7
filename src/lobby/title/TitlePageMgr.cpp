/*
 * Drives TitleHandler once a frame and hands over to the lobby when the flow has reported its end
 * and more than two seconds have passed. The report arrives inside step, so the test later in the
 * same frame already sees it. The handover removes this page, re-enters the lobby's start-up chain
 * through Init and starts the music if the option is on.
 */
#include "lobby/title/TitlePageMgr.h"

#include "data/GlobalData.h"
#include "data/records/OptionSaveData.h"
#include "engine/controls/Label.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Objects.h"
#include "lobby/start/MainHandlerMgr.h"
#include "ui/sound/MenuSound.h"
#include "ui/windows/ProgressManager.h"

namespace vorthane {

void TitlePageMgr::describe(Fields& fields) {
    fields.ref("VersionLabel", VersionLabel);
}

void TitlePageMgr::onStart() {
    mTitleHandler = std::make_unique<TitleHandler>(this);
    if (VersionLabel)
        VersionLabel->setPlainText(std::string("v") + VERSION);
    fTitleTime = 0;
}

void TitlePageMgr::onTitleHandler(int state) {
    if (state == TitleHandler::TITLE_FINISH)
        iState = TitleHandler::TITLE_FINISH;
}

void TitlePageMgr::onFrame() {
    const float frame = Time::get().deltaTime;
    if (mTitleHandler)
        mTitleHandler->step(frame);
    fTitleTime += frame;
    // The flag keeps the progress bar from being made again on later frames.
    if (fTitleTime > LEAST_SECONDS && !bProgressBar) {
        bProgressBar = true;
        ProgressManager::makeProgressBar();
    }
    if (iState == TitleHandler::TITLE_FINISH && fTitleTime > LEAST_SECONDS) {
        // Cleared first, so a further frame cannot hand over a second time.
        iState = 0;
        if (MainHandlerMgr* lobby = MainHandlerMgr::getInstance()) {
            destroy(object());
            lobby->Init();
            if (MenuSound* sound = MenuSound::GetInstance();
                sound && GlobalData::getOptionData().getOptionData().isMusicOn())
                sound->PlayBGM(true);
            ProgressManager::destoryProgressBar();
        }
    }
}

} // namespace vorthane
