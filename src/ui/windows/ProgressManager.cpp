/*
 * Creates and removes one shared busy indicator, with a static handle deciding whether there is
 * one already.
 */
#include "ui/windows/ProgressManager.h"

#include "engine/scene/Objects.h"

namespace vorthane {

void ProgressManager::makeProgressBar() {
    if (mProgressBar)
        return;
    Object* bar = tryInstantiate("Templates/ProgressBar", mParent ? &mParent->transform() : nullptr);
    if (!bar)
        return;
    bar->setActive(true);
    mProgressBar = bar->handle();
}

void ProgressManager::destoryProgressBar() {
    if (mProgressBar)
        destroy(*mProgressBar);
    // Emptied here, so that makeProgressBar can build a new one straight away.
    mProgressBar.reset();
}

} // namespace vorthane
