/*
 * Runs the mailbox window from its opening to its closing. The asset sprites are loaded in
 * onCreate and the list is filled in onStart. The back button either closes at once or goes
 * through showAds, and both ways end in CloseProc.
 */
#include "lobby/rewards/MailWindowMgr.h"

#include "data/GlobalData.h"
#include "data/records/OptionSaveData.h"
#include "data/records/TutorialHandler.h"
#include "engine/scene/Fields.h"
#include "lobby/LobbyServices.h"
#include "lobby/LobbySound.h"
#include "lobby/rewards/LobbyWindowSteps.h"
#include "lobby/rewards/MailScrollViewMgr.h"
#include "ui/sound/MenuSound.h"
#include "ui/sprites/SpriteMgr.h"
#include "ui/windows/ProgressManager.h"

namespace vorthane {
namespace {

void lobbyMusic(bool play) {
    if (MenuSound* sound = MenuSound::GetInstance(); sound && GlobalData::getOptionData().getOptionData().isMusicOn())
        sound->PlayBGM(play);
}

// Counts as not ready when either hook is unset, so a caller that gets true may call
// showInterstitial without testing it.
bool interstitialReady() {
    const LobbyServices& services = lobbyServices();
    return services.interstitialReady && services.showInterstitial && services.interstitialReady();
}

} // namespace

void MailWindowMgr::describe(Fields& fields) {
    fields.ref("ScrollView", mScrollView);
}

void MailWindowMgr::onCreate() {
    SpriteMgr::LoadAssetSprites();
}

void MailWindowMgr::onStart() {
    if (mScrollView)
        mScrollView->LoadData();
}

void MailWindowMgr::onDestroy() {
    SpriteMgr::RemoveAssetSprietes();
}

void MailWindowMgr::onBackButtonClick() {
    const bool received = mScrollView && mScrollView->GetReceivedCount() > 0;
    if (received && GlobalData::getTutorialHandler().isTutorialEnd() && interstitialReady())
        showAds();
    else
        CloseProc();
}

void MailWindowMgr::showAds() {
    lobbyMusic(false);
    ProgressManager::makeProgressBar();
    // Readiness is asked again because this method is public and the answer may have changed; the
    // music and progress bar set just above are undone before closing.
    if (!interstitialReady()) {
        lobbyMusic(true);
        ProgressManager::destoryProgressBar();
        CloseProc();
        return;
    }
    // The callback holds a handle, not this, because the window may be gone when the ad reports
    // back.
    Handle<MailWindowMgr> self = handleAs<MailWindowMgr>();
    lobbyServices().showInterstitial([self](int result) {
        if (result == LobbyServices::CLOSE) {
            lobbyMusic(true);
            if (self)
                self->CloseProc();
        }
        ProgressManager::destoryProgressBar();
    });
}

void MailWindowMgr::CloseProc() {
    playLobbySound(MenuSound::SOUND_SELECT);
    lobbyWindow::closeToMainMenu(object());
}

} // namespace vorthane
