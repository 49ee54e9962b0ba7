/*
 * Forwards the top bar's requests to the download manager, the platform tools and the page;
 * whether there are entries is read when the run ends, so a failed list answers false.
 */
#include "platform/moregame/MoreGameSeam.h"

#include "platform/device/PlatformToolsManager.h"
#include "platform/moregame/MoreGameManager.h"
#include "platform/moregame/MoreGamePageManager.h"

namespace vorthane {

void MoreGameSeam::download(std::function<void(bool hasEntries)> done) {
    MoreGameManager::Instance()->download([done = std::move(done)] {
        if (done)
            done(!MoreGameManager::Instance()->moreGamePackages.empty());
    });
}

void MoreGameSeam::openStorePage() {
    PlatformToolsManager::OpenMoregame();
}

void MoreGameSeam::showPage() {
    MoreGamePageManager::open();
}

} // namespace vorthane
