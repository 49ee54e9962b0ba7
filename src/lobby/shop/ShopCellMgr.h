#pragma once

#include <optional>

#include "engine/scene/Handle.h"
#include "lobby/shop/ShopCellData.h"
#include "ui/table/TableViewCell.h"

namespace vorthane {

class ImageView;
class Label;

/// One row of the shop's list: the pack's picture, its amount and bonus, and the button that buys it. A coin row
/// is bought with diamonds; the diamond row plays a rewarded video and says so when none is ready.
class ShopCellMgr : public TableViewCell<ShopCellData> {
public:
    static constexpr float CELL_WIDTH = 816, CELL_HEIGHT = 112;

    void UpdateContent(const ShopCellData& row) override;
    void onCoinButtonClick();
    void onDiamondButtonClick();
    void onAdButtonClick();

    void onFrame() override;
    void describe(Fields& fields) override;

    float cellWidth() const { return CellWidth; }
    float cellHeight() const { return CellHeight; }

private:
    void press();
    /// The video row's button stands only while a video is ready; otherwise its notice does.
    void showVideoState();

    Handle<Label> mTitleLabel, mCountLabel, mBonusLabel;
    Handle<ImageView> mIconImage;
    Handle<Object> DiamondButton, CoinButton, AdButton, NoVideoLabel;
    float CellWidth = CELL_WIDTH, CellHeight = CELL_HEIGHT;
    std::optional<ShopCellData> mShopCellData;
};

} // namespace vorthane
