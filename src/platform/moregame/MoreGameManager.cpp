#include "platform/moregame/MoreGameManager.h"

#include <fstream>

#include "engine/core/Environment.h"
#include "engine/core/Logging.h"
#include "engine/render/Texture.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneManager.h"
#include "platform/maker/QuorvelCommon.h"
#include "platform/moregame/MoreGameList.h"
#include "ui/common/SoleInstance.h"

namespace vorthane {

void MoreGameManager::connect(services::HttpClient* http, std::string contentAddress,
                              const services::ServiceSettings& settings) {
    sHttp = http;
    sContent = std::move(contentAddress);
    auto id = [&](const char* key) {
        const auto found = settings.ids.find(key);
        return found == settings.ids.end() ? std::string() : found->second;
    };
    sOwnPackage = id("android_package");
    sOwnIosId = id("ios_app_id");
    sExcluded = id("excluded_package");
}

MoreGameManager* MoreGameManager::Instance() {
    if (MoreGameManager* found = SoleInstance<MoreGameManager>::get())
        return found;
    Object& object = createObject("MoreGameManager");
    return &object.addComponent<MoreGameManager>();
}

void MoreGameManager::onCreate() {
    SoleInstance<MoreGameManager>::claim(*this, true);
}

void MoreGameManager::onDestroy() {
    SoleInstance<MoreGameManager>::release(*this);
}

std::shared_ptr<MoreGameManager::Fetch> MoreGameManager::fetch(const std::string& url, size_t maxBytes) {
    auto result = std::make_shared<Fetch>();
    if (!sHttp || !MoreGameList::fetchable(url)) {
        result->done = true;
        result->response.error = "not an http or https address";
        return result;
    }
    services::HttpRequest request = services::HttpRequest::get(url);
    request.maxBytes = maxBytes;
    request.timeout = TIMEOUT;
    sHttp->send(std::move(request), [result](const services::HttpResponse& response) {
        result->response = response;
        result->done = true;
    });
    return result;
}

Routine MoreGameManager::Initialize() {
    moreGamePackages.clear();
    const std::shared_ptr<Fetch> list = fetch(sContent + std::string(LIST_PATH), MAX_LIST_BYTES);
    co_await waitUntil([list] { return list->done; });

    std::optional<MoreGameList> document;
    if (list->response.ok() && !list->response.body.empty())
        document = MoreGameList::parse(list->response.body);
    else
        logWarning("MoreGameManager: the list could not be fetched ({})", list->response.error);
    if (document) {
        const int threshold = QuorvelCommon::isFirstShowMoreGame ? 0 : environment().random.range(1, 100);
        if (document->rate >= threshold) {
            mainBG_URL = document->background;
            gotIt_URL = document->gotIt;
            itemBackBG_URL = document->iconBack;
            moreBG_URL = document->more;
            startBG_URL = document->start;
            closeBG_URL = document->close;
            for (const MoreGameList::Entry& entry : document->packages) {
                if ((!sOwnPackage.empty() && entry.aosPackage == sOwnPackage) ||
                    (!sOwnIosId.empty() && entry.iosAppID == sOwnIosId))
                    continue;
                if (MoreGameList::shownIn(entry, QuorvelCommon::userCountryCode))
                    moreGamePackages.push_back({entry.aosPackage, entry.iosAppID, entry.imageURL, nullptr});
            }
        }
    }

    co_await loadImage(mainBG_URL, &mainBGTexture);
    co_await loadImage(gotIt_URL, &gotItTexture);
    co_await loadImage(itemBackBG_URL, &itemBackBGTexture);
    co_await loadImage(moreBG_URL, &moreBGTexture);
    co_await loadImage(startBG_URL, &startBGTexture);
    co_await loadImage(closeBG_URL, &closeBGTexture);
    for (size_t i = 0; i < moreGamePackages.size(); ++i)
        co_await loadImage(moreGamePackages[i].imageURL, &moreGamePackages[i].itemBGTexture);
    isDownloadComplete = true;
}

Routine MoreGameManager::loadImage(std::optional<std::string> address, std::shared_ptr<Texture>* target) {
    if (!address || address->empty())
        co_return;
    const std::optional<std::string> name = MoreGameList::cacheName(*address);
    if (!name) {
        logWarning("MoreGameManager: the picture address {} names no plain file, so it is not fetched", *address);
        co_return;
    }
    const std::filesystem::path folder = QuorvelCommon::PatchFileFullPathFromDisk();
    const std::filesystem::path cached = folder / *name;
    std::error_code error;
    if (std::filesystem::is_regular_file(cached, error)) {
        if (auto texture = Texture::fromFile(cached))
            *target = std::move(texture);
        co_return;
    }
    const std::shared_ptr<Fetch> image = fetch(*address + ".png", MAX_IMAGE_BYTES);
    co_await waitUntil([image] { return image->done; });
    if (!image->response.ok())
        co_return;
    const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(image->response.body.data()),
                                         image->response.body.size());
    std::shared_ptr<Texture> texture = Texture::fromBytes(bytes, *name);
    if (!texture)
        co_return;
    *target = std::move(texture);
    std::filesystem::create_directories(folder, error);
    std::ofstream out(cached, std::ios::binary | std::ios::trunc);
    out.write(image->response.body.data(), static_cast<std::streamsize>(image->response.body.size()));
}

} // namespace vorthane
