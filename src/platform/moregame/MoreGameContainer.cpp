/*
 * Fills the cross-promotion page and answers its buttons. SetMoreGame() takes the textures and the
 * package list from MoreGameManager, lets chooseIcons() draw positions in that list and builds an
 * icon under GameIcons for each. The close and start buttons both end in the stored callback,
 * while the other opens the store page and does not call back.
 */
#include "platform/moregame/MoreGameContainer.h"

#include <algorithm>

#include "engine/controls/ImageView.h"
#include "engine/core/Environment.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Objects.h"
#include "platform/device/PlatformToolsManager.h"
#include "platform/maker/QuorvelCommon.h"
#include "platform/moregame/MoreGameIcon.h"
#include "platform/moregame/MoreGameManager.h"

namespace vorthane {

void MoreGameContainer::describe(Fields& fields) {
    fields.ref("CloseButtonImage", CloseButtonImage);
    fields.ref("MoreButtonImage", MoreButtonImage);
    fields.ref("StartButtonImage", StartButtonImage);
    fields.ref("GameIcons", GameIcons);
    fields.ref("EmptyNotice", EmptyNotice);
    fields.resource("IconTemplate", IconTemplate, {".json"});
}

std::vector<size_t> MoreGameContainer::chooseIcons(const std::vector<std::string>& packages,
                                                   const std::string& excluded) {
    // The loop below ends only when it has found `count` different positions, so the count must
    // not exceed what can be drawn. Five packages with one excluded give 4; an empty list gives 0
    // and draws nothing.
    const auto eligible = static_cast<size_t>(std::count_if(
        packages.begin(), packages.end(), [&](const auto& id) { return excluded.empty() || id != excluded; }));
    const size_t count = std::min<size_t>(MAX_ICONS, eligible);
    std::vector<size_t> chosen;
    while (chosen.size() < count) {
        const auto index = static_cast<size_t>(environment().random.range(0, static_cast<int>(packages.size())));
        // An unusable draw is repeated. For a, b, c without b, the draws 1, 2, 2, 0 give 2, 0.
        // Positions are compared, not ids, so a package listed twice may show twice.
        if ((!excluded.empty() && packages[index] == excluded) ||
            std::find(chosen.begin(), chosen.end(), index) != chosen.end())
            continue;
        chosen.push_back(index);
    }
    return chosen;
}

void MoreGameContainer::SetMoreGame(OnWindowClose callback) {
    mCallback = std::move(callback);
    MoreGameManager* manager = MoreGameManager::Instance();
    if (CloseButtonImage)
        CloseButtonImage->setTexture(manager->closeBGTexture);
    if (MoreButtonImage)
        MoreButtonImage->setTexture(manager->moreBGTexture);
    if (StartButtonImage)
        StartButtonImage->setTexture(manager->startBGTexture);

    std::vector<std::string> ids;
    // The ids keep the order of moreGamePackages, so a chosen position fits both lists.
    for (const MoreGamePackage& package : manager->moreGamePackages)
        ids.push_back(package.aosPackage);
    const std::vector<size_t> chosen = chooseIcons(ids, MoreGameManager::excludedPackage());
    // Set before the GameIcons check, so the notice is right even on a page without an icon area.
    if (EmptyNotice)
        EmptyNotice->setActive(chosen.empty());
    if (!GameIcons)
        return;
    for (const size_t index : chosen) {
        Object* icon = tryInstantiate(IconTemplate, &GameIcons->transform());
        // All icons share one template, so after a failure the rest are not tried.
        if (!icon)
            return;
        if (auto* item = icon->getComponent<MoreGameIcon>())
            item->SetItem(manager->moreGamePackages[index]);
    }
}

void MoreGameContainer::OnCloseButtonClick() {
    // Set before the callback, so code run from there already sees it.
    QuorvelCommon::isFirstShowMoreGame = true;
    if (OnWindowClose callback = mCallback)
        callback();
}

void MoreGameContainer::OnStartButtonClick() {
    OnCloseButtonClick();
}

void MoreGameContainer::OnMoreButtonClick() {
    PlatformToolsManager::OpenMoregame();
}

} // namespace vorthane
