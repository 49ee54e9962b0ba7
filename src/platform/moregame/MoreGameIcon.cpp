/*
 * Shows one package as an icon and opens its store entry on a click. SetItem() must come before a
 * click, because it keeps the copy of the package whose id OnIconClick() uses. Shared textures
 * come from MoreGameManager, the icon's own from the package.
 */
#include "platform/moregame/MoreGameIcon.h"

#include "engine/controls/ImageView.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "platform/device/PlatformToolsManager.h"
#include "platform/moregame/MoreGameManager.h"

namespace vorthane {

void MoreGameIcon::describe(Fields& fields) {
    fields.ref("BackImage", BackImage);
    fields.ref("IconImage", IconImage);
    fields.ref("GotItImage", GotItImage);
    fields.ref("IconDark", IconDark);
}

void MoreGameIcon::SetItem(const MoreGamePackage& package) {
    moreGamePackage = package;
    MoreGameManager* manager = MoreGameManager::Instance();
    // With no linked back image, the image on this object itself is used.
    if (ImageView* back = BackImage ? BackImage.get() : object().getComponent<ImageView>())
        back->setTexture(manager->itemBackBGTexture);
    if (IconImage)
        IconImage->setTexture(package.itemBGTexture);
    // Checked only here, so a game installed later is marked after the next SetItem().
    const bool installed = PlatformToolsManager::IsAppInstalled(package.aosPackage);
    if (GotItImage) {
        GotItImage->object().setActive(installed);
        GotItImage->setTexture(manager->gotItTexture);
    }
    if (IconDark)
        IconDark->object().setActive(installed);
}

std::string MoreGameIcon::storeAddress(const std::string& packageId) {
    std::string escaped;
    // Other bytes are escaped one by one: "a&b" becomes "a%26b", so the "&" cannot start a second
    // query value.
    for (const unsigned char c : packageId) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
            c == '-')
            escaped += static_cast<char>(c);
        else
            escaped += fmt::format("%{:02X}", c);
    }
    return "market://details?id=" + escaped;
}

void MoreGameIcon::OnIconClick() {
    PlatformToolsManager::openUrl(storeAddress(moreGamePackage.aosPackage));
}

} // namespace vorthane
