/*
 * Shows the player's coins and the entry fee of each room, then reports the player's choice
 * through a single callback. Closing reports CLOSE and destroys the window at once. Choosing a
 * room only reports it, so the window stands until the requester calls Destory.
 */
#include "lobby/windows/PvPListWindowMgr.h"

#include "data/GlobalData.h"
#include "data/prices/ChargeData.h"
#include "engine/controls/Label.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Objects.h"
#include "foundation/StaticTools.h"
#include "lobby/LobbySound.h"
#include "ui/sound/MenuSound.h"
#include "ui/text/MenuString.h"

namespace vorthane {

void PvPListWindowMgr::describe(Fields& fields) {
    fields.ref("CoinCountLabel", CoinCountLabel);
}

void PvPListWindowMgr::onStart() {
    if (CoinCountLabel)
        CoinCountLabel->setText(StaticTools::getNumberCommaString(GlobalData::getCoinCount()));
    // Each room's button shows its entry fee from the price list.
    const ChargeUnit& fees = ChargeData::getPvPEntryFee();
    // Button names count from 1 while the price list counts from 0: room 0 fills "Room1Button" and
    // room 4 fills "Room5Button". A button without a Fee label is skipped and the others are still
    // filled.
    for (int room = 0; room < ROOM_COUNT; ++room)
        if (Object* button = object().findDescendant("Room" + std::to_string(room + 1) + "Button"))
            if (Object* fee = button->findDescendant("Fee"))
                if (auto* label = fee->getComponent<Label>())
                    label->setText(MenuString::getAssetString(fees.getPriceType(room), fees.getPrice(room)));
}

void PvPListWindowMgr::OnCloseButtonClick() {
    playLobbySound(MenuSound::SOUND_SELECT);
    if (OnWindowClose callback = mCallback)
        callback(CLOSE);
    destroy(object());
}

void PvPListWindowMgr::choose(ROOM room) {
    playLobbySound(MenuSound::SOUND_SELECT);
    if (OnWindowClose callback = mCallback)
        callback(room);
}

void PvPListWindowMgr::Destory() {
    destroy(object());
}

} // namespace vorthane
