/*
 * Draws one shop row and passes its button presses to the listener. UpdateContent stores the row
 * and sets its texts and buttons, and the later calls work from that stored row. The video button
 * is the exception to this one-time setup, as onFrame checks it again and again. Nothing is bought
 * here: press hands over the shop type and index.
 */
#include "lobby/shop/ShopCellMgr.h"

#include <fmt/format.h>

#include "engine/controls/ImageView.h"
#include "engine/controls/Label.h"
#include "engine/scene/Fields.h"
#include "lobby/LobbySound.h"
#include "lobby/RewardedVideo.h"
#include "lobby/shop/ShopScrollViewMgr.h"
#include "ui/sound/MenuSound.h"
#include "ui/sprites/SpriteMgr.h"
#include "ui/sprites/SpriteSheetManager.h"
#include "ui/text/MenuString.h"

namespace vorthane {

void ShopCellMgr::describe(Fields& fields) {
    fields.ref("mTitleLabel", mTitleLabel);
    fields.ref("mIconImage", mIconImage);
    fields.ref("mCountLabel", mCountLabel);
    fields.ref("mBonusLabel", mBonusLabel);
    fields.ref("DiamondButton", DiamondButton);
    fields.ref("CoinButton", CoinButton);
    fields.ref("AdButton", AdButton);
    fields.ref("NoVideoLabel", NoVideoLabel);
    fields.field("CELL_WIDTH", CellWidth);
    fields.field("CELL_HEIGHT", CellHeight);
}

void ShopCellMgr::UpdateContent(const ShopCellData& row) {
    mShopCellData = row;
    // Named by its row, so that scripts and testers can point at one pack.
    object().setName("ShopCell_" + std::to_string(row.getIndex()));
    const int type = row.getAssetType();
    if (mIconImage)
        SpriteSheetManager::showOptional(*mIconImage, SpriteMgr::getAssetPath(type), SpriteMgr::getAssetName(type));
    if (mCountLabel)
        mCountLabel->setText(fmt::format("x {}", row.getAssetCount()));
    if (mBonusLabel) {
        mBonusLabel->object().setActive(row.getBonusCount() > 0);
        mBonusLabel->setText(fmt::format("+Bonus {}", row.getBonusCount()));
    }
    // The title gives the total with the bonus, while the count label leaves it out: 100 with a
    // bonus of 20 reads 120 in the title, x 100 in the count and +Bonus 20 beside it.
    if (mTitleLabel)
        mTitleLabel->setText(fmt::format("{} {}", MenuString::getAssetTypeNameEnglish(type).value_or(""),
                                         row.getAssetCount() + row.getBonusCount()));
    const bool coinRow = row.getShopType() == ShopScrollViewMgr::SHOP_COIN;
    if (CoinButton) {
        CoinButton->setActive(coinRow);
        if (coinRow)
            if (auto* price = CoinButton->getComponentInChildren<Label>(true))
                price->setText(MenuString::getAssetString(row.getPriceType(), row.getPrice()));
    }
    // No row shows this button: coin rows use the coin button, and diamond rows use the video
    // button set below.
    if (DiamondButton)
        DiamondButton->setActive(false);
    showVideoState();
}

// A diamond row shows either the video button or the no-video label, and other rows show neither.
// The current state is compared first, so setActive is called only on a change although this runs
// every frame.
void ShopCellMgr::showVideoState() {
    const bool videoRow = mShopCellData && mShopCellData->getShopType() == ShopScrollViewMgr::SHOP_DIAMOND;
    const bool ready = videoRow && rewardedVideo::ready();
    if (AdButton && AdButton->activeSelf() != ready)
        AdButton->setActive(ready);
    if (NoVideoLabel && NoVideoLabel->activeSelf() != (videoRow && !ready))
        NoVideoLabel->setActive(videoRow && !ready);
}

// A video can become ready, or stop being ready, while the row is on screen.
void ShopCellMgr::onFrame() {
    showVideoState();
}

void ShopCellMgr::press() {
    playLobbySound(MenuSound::SOUND_SELECT);
    // A cell that has not been filled, or whose row has no listener, plays the sound and does
    // nothing more.
    if (mShopCellData && mShopCellData->getListener())
        mShopCellData->getListener()->onBuyItem(mShopCellData->getShopType(), mShopCellData->getIndex());
}

void ShopCellMgr::onCoinButtonClick() {
    press();
}

void ShopCellMgr::onDiamondButtonClick() {
    press();
}

void ShopCellMgr::onAdButtonClick() {
    press();
}

} // namespace vorthane
