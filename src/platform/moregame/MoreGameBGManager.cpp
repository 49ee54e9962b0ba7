/*
 * Hands MoreGameManager's background texture to the page's image, and does nothing when the
 * template links no image.
 */
#include "platform/moregame/MoreGameBGManager.h"

#include "engine/controls/ImageView.h"
#include "engine/scene/Fields.h"
#include "platform/moregame/MoreGameManager.h"

namespace vorthane {

void MoreGameBGManager::describe(Fields& fields) {
    fields.ref("BGImage", BGImage);
}

void MoreGameBGManager::SetMoreGame() {
    if (BGImage)
        BGImage->setTexture(MoreGameManager::Instance()->mainBGTexture);
}

} // namespace vorthane
