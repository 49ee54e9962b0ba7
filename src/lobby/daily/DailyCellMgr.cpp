/*
 * Draws one day of the attendance window from its row. The reward type picks the source of the
 * picture, and the row's state drives today's frame and the stamp. A part that isn't bound is
 * skipped.
 */
#include "lobby/daily/DailyCellMgr.h"

#include <fmt/format.h>

#include "data/defines/AssetDefine.h"
#include "data/records/WeaponDefine.h"
#include "engine/controls/ImageView.h"
#include "engine/controls/Label.h"
#include "engine/scene/Fields.h"
#include "lobby/LobbyTexts.h"
#include "ui/sprites/SpriteMgr.h"
#include "ui/sprites/SpriteSheetManager.h"
#include "ui/text/MenuString.h"
#include "ui/windows/WindowIntro.h"

namespace vorthane {
namespace {

constexpr int DAY_LINE = 0;

// A type outside the six cases leaves the icon's present picture in place.
void showRewardIcon(ImageView& icon, int type) {
    switch (type) {
    case 2:
    case 3:
        SpriteSheetManager::showOptional(icon, SpriteMgr::getAssetPath(type), SpriteMgr::getAssetName(type));
        break;
    // These are the types DailyWindowMgr names CARD_TICKETS and PREMIUM_TICKETS; it loads their
    // sheets when it is created and removes them when it is destroyed.
    case 17:
    case 18:
        SpriteSheetManager::showOptional(icon, SpriteMgr::getPresentCardPath(type),
                                         SpriteMgr::getPresentCardName(type));
        break;
    case AssetDefine::TYPE_ITEM_KGS_15:
    // Reward types and weapon ids are separate sets of constants, so the type is translated before
    // the weapon's sprite is looked up.
    case AssetDefine::TYPE_ITEM_FAMAS_F1: {
        const int weapon = type == AssetDefine::TYPE_ITEM_KGS_15 ? WeaponDefine::KSG_15 : WeaponDefine::FAMAS_F1;
        SpriteSheetManager::showOptional(icon, SpriteMgr::getWeaponSpritePath(weapon),
                                         SpriteMgr::getWeaponSpriteName(weapon));
        break;
    }
    default:
        break;
    }
}

} // namespace

void DailyCellMgr::describe(Fields& fields) {
    fields.ref("DayLabel", DayLabel);
    fields.ref("RewardIconImage", RewardIconImage);
    fields.ref("RewardCountLabel", RewardCountLabel);
    fields.ref("CompleteImage", CompleteImage);
    fields.ref("TodayFrame", TodayFrame);
}

void DailyCellMgr::UpdateContent(const DailyCellData& row) {
    mDailyCellData = row;
    // The index starts at 0 and the label at 1: index 2 puts 3 in place of *00.
    if (DayLabel)
        DayLabel->setText(lobbyText::fill(MenuString::loadSourceText(MenuString::ATTENDANCE, DAY_LINE).value_or(""),
                                          {{"*00", std::to_string(row.getIndex() + 1)}}));
    if (RewardIconImage)
        showRewardIcon(*RewardIconImage, row.getRewardType());
    if (RewardCountLabel)
        RewardCountLabel->setText(fmt::format("x {}", row.getRewardCount()));
    if (TodayFrame)
        TodayFrame->setActive(row.getState() == DailyCellData::STATE_TODAY);
    if (!CompleteImage)
        return;
    // Today's stamp lands as the window opens; the days taken before rest stamped.
    if (Object* image = CompleteImage->findDescendant("StampImage", true))
        if (auto* landing = image->getComponent<WindowIntro>())
            landing->setEnabled(row.getState() == DailyCellData::STATE_TODAY);
    // Comes after the landing is switched on or off, so the stamp appears with the right setting.
    // If today is index 2, indexes 0 and 1 rest stamped, 2 lands, and 3 onwards have no stamp.
    CompleteImage->setActive(row.getState() != DailyCellData::STATE_LATER);
}

} // namespace vorthane
