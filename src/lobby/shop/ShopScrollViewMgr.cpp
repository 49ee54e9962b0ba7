/*
 * Builds the row data behind the shop's list. LoadData takes the cell size from the template cell,
 * then fills tableData with one row per coin pack, or with a single video row for any other tab.
 * Each row carries the window passed to init as its listener, so init has to run before rows are
 * loaded.
 */
#include "lobby/shop/ShopScrollViewMgr.h"

#include "data/prices/ChargeData.h"
#include "engine/scene/Fields.h"
#include "lobby/shop/ShopCellMgr.h"
#include "lobby/shop/ShopWindowMgr.h"

namespace vorthane {
namespace {

constexpr int PRICE_AD = 0;

} // namespace

void ShopScrollViewMgr::describeList(Fields& fields) {
    fields.ref("ShopCell", ShopCell);
}

void ShopScrollViewMgr::OnCreate() {
    TableViewController::OnCreate();
}

void ShopScrollViewMgr::OnStart() {
    TableViewController::OnStart();
    if (ShopCell)
        ShopCell->setActive(false);
}

void ShopScrollViewMgr::init(ShopWindowMgr& window) {
    mShopWindowMgr = &window;
}

void ShopScrollViewMgr::LoadData(int shopType) {
    iShopType = shopType;
    // With no template or no ShopCellMgr on it, both sizes keep their earlier values, which start
    // at 0.
    if (ShopCell)
        if (auto* cell = ShopCell->getComponent<ShopCellMgr>()) {
            CellWidth = cell->cellWidth();
            CellHeight = cell->cellHeight();
        }
    tableData.clear();
    if (shopType == SHOP_COIN) {
        const ChargeUnit& shop = ChargeData::getCoinShop();
        for (int i = 0; i < shop.getCount(); ++i)
            tableData.emplace_back(i, SHOP_COIN, shop.getPriceType(i), shop.getPrice(i), ASSET_COIN,
                                   shop.getOriginalCount(i), shop.getBonusCount(i), mShopWindowMgr);
    } else {
        // The price is 0 because a video pays for this row.
        tableData.emplace_back(0, SHOP_DIAMOND, PRICE_AD, 0, ASSET_DIAMOND, VIDEO_DIAMONDS, 0, mShopWindowMgr);
    }
    setScrollPos(1);
    UpdateContents();
}

void ShopScrollViewMgr::reLoadData(int shopType) {
    destoryAllCells();
    tableData.clear();
    LoadData(shopType);
}

} // namespace vorthane
