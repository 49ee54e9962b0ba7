/*
 * Fills in the coin count and the entry fees when the window starts, then passes each press to the
 * requester's callback. A room press only reports its number, 1 to 5, and leaves the window up
 * until Destory(); the close button reports 0 and removes the window as well.
 */
#include "lobby/pvp/PvPListWindowMgr.h"

#include <fmt/format.h>

#include "data/GlobalData.h"
#include "data/prices/ChargeData.h"
#include "engine/controls/Label.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "engine/scene/Objects.h"
#include "foundation/StaticTools.h"

namespace vorthane {

void PvPListWindowMgr::describe(Fields& fields) {
    fields.ref("CoinCountLabel", CoinCountLabel);
}

void PvPListWindowMgr::onStart() {
    if (CoinCountLabel)
        CoinCountLabel->setPlainText(StaticTools::getNumberCommaString(GlobalData::getCoinCount()));
    // Each room's button shows what it costs to enter.
    for (int room = 0; room < ROOM_COUNT; ++room) {
        // Names count from 1 but prices from 0: room 0 is "Room1Button" with getPrice(0).
        Object* button = object().findDescendant(fmt::format("Room{}Button", room + 1), true);
        if (!button)
            continue;
        if (Object* fee = button->findDescendant("Fee", true))
            if (auto* label = fee->getComponent<Label>())
                label->setText("~" + StaticTools::getNumberCommaString(ChargeData::getPvPEntryFee().getPrice(room)));
    }
}

void PvPListWindowMgr::OnCloseButtonClick() {
    if (destroyed())
        return;
    // A copy is called, so the callback may replace mCallback; it may also call Destory(), hence
    // the second check.
    if (OnWindowClose callback = mCallback)
        callback(CLOSE);
    if (!destroyed())
        destroy(object());
}

void PvPListWindowMgr::choose(ROOM room) {
    if (OnWindowClose callback = mCallback)
        callback(room);
}

void PvPListWindowMgr::Destory() {
    if (!destroyed())
        destroy(object());
}

} // namespace vorthane
