#pragma once

#include "lobby/shop/ShopCellData.h"
#include "ui/table/TableViewController.h"

namespace vorthane {

class ShopWindowMgr;

/// The shop's list: one row a coin pack on the coin tab, the rewarded video on the diamond tab.
class ShopScrollViewMgr : public TableViewController<ShopCellData> {
public:
    static constexpr int SHOP_DIAMOND = 1, SHOP_COIN = 2;
    static constexpr int ASSET_DIAMOND = 2, ASSET_COIN = 3;
    /// What the diamond tab's video pays.
    static constexpr int VIDEO_DIAMONDS = 3;

    void OnCreate() override;
    void OnStart() override;
    Object* getCellObject(int) override { return ShopCell.get(); }
    float CellWidthAtIndex(int) override { return CellWidth; }
    float CellHeightAtIndex(int) override { return CellHeight; }

    void init(ShopWindowMgr& window);
    void LoadData(int shopType);
    void reLoadData(int shopType);
    int shopType() const { return iShopType; }

protected:
    void describeList(Fields& fields) override;

private:
    Handle<Object> ShopCell;
    float CellWidth = 0, CellHeight = 0;
    ShopCellListener* mShopWindowMgr = nullptr;
    int iShopType = SHOP_COIN;
};

} // namespace vorthane
