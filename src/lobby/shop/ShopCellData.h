#pragma once

namespace vorthane {

/// Told when the player presses a row's buy button.
class ShopCellListener {
public:
    virtual ~ShopCellListener() = default;
    virtual void onBuyItem(int shopType, int index) = 0;
};

/// One row of the shop: what it sells, how many, and for what.
class ShopCellData {
public:
    ShopCellData(int index, int shopType, int priceType, int price, int assetType, int assetCount, int bonusCount,
                 ShopCellListener* listener)
        : iIndex(index), iShopType(shopType), iPriceType(priceType), iPrice(price), iAssetType(assetType),
          iAssetCount(assetCount), iBonusCount(bonusCount), mListener(listener) {}

    int getIndex() const { return iIndex; }
    int getShopType() const { return iShopType; }
    int getPriceType() const { return iPriceType; }
    int getPrice() const { return iPrice; }
    int getAssetType() const { return iAssetType; }
    int getAssetCount() const { return iAssetCount; }
    int getBonusCount() const { return iBonusCount; }
    ShopCellListener* getListener() const { return mListener; }

private:
    int iIndex, iShopType, iPriceType, iPrice, iAssetType, iAssetCount, iBonusCount;
    ShopCellListener* mListener;
};

} // namespace vorthane
