/*
 * Runs the download of the cross-promotion list and its pictures as a routine that waits without
 * blocking the game. A request joins the waiting callbacks and starts a run unless one is under
 * way. The run fetches and parses the list, draws against its rate, filters the entries, then
 * takes each picture from the disk cache or the network. The connection settings are static and
 * must be set by connect before the first run, while the progress of a run lives in members. The
 * callbacks are told once the run has ended.
 */
#include "platform/moregame/MoreGameManager.h"

#include <system_error>
#include <utility>

#include "engine/core/Environment.h"
#include "engine/core/Logging.h"
#include "engine/render/Texture.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneManager.h"
#include "foundation/FMUtil.h"
#include "platform/maker/QuorvelCommon.h"
#include "platform/moregame/MoreGameList.h"
#include "ui/common/SoleInstance.h"

namespace vorthane {

void MoreGameManager::connect(services::HttpClient* http, std::string contentAddress,
                              const services::ServiceSettings& settings) {
    sHttp = http;
    sContent = std::move(contentAddress);
    // Without a content host of its own the list comes from the game services host, which may carry a certificate
    // of its own.
    sCertificate = settings.contentHost.empty() ? settings.hostCertificate : std::string();
    // The list arrives at no fixed frame, so its rate test draws from chance of its own: the game's stays as a
    // seeded run expects it, and the test differs from launch to launch as the clock does.
    sRateChance = RandomGenerator(static_cast<uint64_t>(environment().localTime().count()));
    // An id missing from the settings becomes an empty string, which the entry filter in
    // Initialize takes as no id to compare with.
    auto id = [&](const char* key) {
        const auto found = settings.ids.find(key);
        return found == settings.ids.end() ? std::string() : found->second;
    };
    sOwnPackage = id("android_package");
    sOwnIosId = id("ios_app_id");
    sExcluded = id("excluded_package");
}

// Looks in the slot that onCreate claims and onDestroy releases, and makes a new object when it is
// empty.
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
    // A refused request comes back already done, with its error set, so the caller's wait ends at
    // once and needs no case of its own.
    if (!sHttp || !MoreGameList::fetchable(url)) {
        result->done = true;
        result->response.error = "not an http or https address";
        return result;
    }
    services::HttpRequest request = services::HttpRequest::get(url);
    request.maxBytes = maxBytes;
    request.timeout = TIMEOUT;
    request.certificateAuthority = sCertificate;
    // The callback shares ownership of the result and does not touch the manager, so a late answer
    // has somewhere to go even when nobody waits for it any more.
    sHttp->send(std::move(request), [result](const services::HttpResponse& response) {
        result->response = response;
        result->done = true;
    });
    return result;
}

void MoreGameManager::download(std::function<void()> done) {
    // Queued before the test below, so that a request made during a run is told by that run.
    if (done)
        mWaiting.push_back(std::move(done));
    if (mDownloading)
        return;
    // Set before the start: if the run ended inside startRoutine, setting it afterwards would
    // block every later run.
    mDownloading = true;
    startRoutine(runDownload());
}

Routine MoreGameManager::runDownload() {
    co_await Initialize();
    // The flag is cleared and the list emptied before anyone is told, so a callback may call
    // download again: its request starts a new run and goes into a fresh list, not the one being
    // walked.
    mDownloading = false;
    for (const std::function<void()>& told : std::exchange(mWaiting, {}))
        told();
}

Routine MoreGameManager::Initialize() {
    moreGamePackages.clear();
    mPending = fetch(sContent + std::string(LIST_PATH), MAX_LIST_BYTES);
    co_await waitUntil([this] { return mPending->done; });
    // Taken out of the member, which the picture loop below uses again for its own fetches.
    const std::shared_ptr<Fetch> list = std::move(mPending);

    std::optional<MoreGameList> document;
    if (list->response.ok() && !list->response.body.empty())
        document = MoreGameList::parse(list->response.body);
    else
        logWarning("MoreGameManager: the list could not be fetched ({})", list->response.error);
    if (document) {
        // The first showing skips the draw: with a threshold of 0, every rate but a negative one
        // passes. Otherwise a rate of 30 passes on a draw of 30 and fails on 31, and a rate of 0
        // never passes.
        const int threshold = QuorvelCommon::isFirstShowMoreGame ? 0 : sRateChance.range(1, 100);
        if (document->rate >= threshold) {
            mainBG_URL = document->background;
            gotIt_URL = document->gotIt;
            itemBackBG_URL = document->iconBack;
            moreBG_URL = document->more;
            startBG_URL = document->start;
            closeBG_URL = document->close;
            for (const MoreGameList::Entry& entry : document->packages) {
                // The game does not advertise itself. The tests for empty ids matter: without
                // them, an unset iOS id would drop each entry whose own iOS id is empty.
                if ((!sOwnPackage.empty() && entry.aosPackage == sOwnPackage) ||
                    (!sOwnIosId.empty() && entry.iosAppID == sOwnIosId))
                    continue;
                if (MoreGameList::shownIn(entry, QuorvelCommon::userCountryCode))
                    moreGamePackages.push_back({entry.aosPackage, entry.iosAppID, entry.imageURL, nullptr});
            }
        }
    }

    // The skin, then the icons, one after another. What lives across a wait is kept in members.
    mImages = {{mainBG_URL, &mainBGTexture}, {gotIt_URL, &gotItTexture},     {itemBackBG_URL, &itemBackBGTexture},
               {moreBG_URL, &moreBGTexture}, {startBG_URL, &startBGTexture}, {closeBG_URL, &closeBGTexture}};
    // These are pointers into the elements of moreGamePackages, so that vector must not grow or
    // shrink until the pictures are done.
    for (MoreGamePackage& package : moreGamePackages)
        mImages.emplace_back(package.imageURL, &package.itemBGTexture);
    for (mImageIndex = 0; mImageIndex < mImages.size(); ++mImageIndex) {
        mPending = loadImage(mImages[mImageIndex].first, mImages[mImageIndex].second);
        // Null means there is nothing to wait for: no address, no usable name, or a file already
        // in the cache.
        if (!mPending)
            continue;
        co_await waitUntil([this] { return mPending->done; });
        // The address is present here, since loadImage starts a fetch only for one that is set and
        // not empty.
        storeImage(*mImages[mImageIndex].first, *mPending, mImages[mImageIndex].second);
    }
    mPending.reset();
    mImages.clear();
    isDownloadComplete = true;
}

std::shared_ptr<MoreGameManager::Fetch> MoreGameManager::loadImage(const std::optional<std::string>& address,
                                                                   std::shared_ptr<Texture>* target) {
    if (!address || address->empty())
        return nullptr;
    const std::optional<std::string> name = MoreGameList::cacheName(*address);
    if (!name) {
        logWarning("MoreGameManager: the picture address {} names no plain file, so it is not fetched", *address);
        return nullptr;
    }
    const std::filesystem::path cached = QuorvelCommon::PatchFileFullPathFromDisk() / *name;
    std::error_code error;
    // The error code overload does not throw; a path that cannot be examined counts as not cached
    // and is fetched.
    if (std::filesystem::is_regular_file(cached, error)) {
        if (auto texture = Texture::fromFile(cached))
            *target = std::move(texture);
        return nullptr;
    }
    // The suffix belongs to the request only: an address ending in "/icon" is fetched as
    // "/icon.png" but cached as "icon", the name loadImage looks for.
    return fetch(*address + ".png", MAX_IMAGE_BYTES);
}

void MoreGameManager::storeImage(const std::string& address, const Fetch& image, std::shared_ptr<Texture>* target) {
    if (!image.response.ok())
        return;
    const std::string name = MoreGameList::cacheName(address).value_or("");
    const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(image.response.body.data()),
                                         image.response.body.size());
    // Decoded before it is written, so a response that is no picture never enters the cache.
    std::shared_ptr<Texture> texture = Texture::fromBytes(bytes, name);
    if (!texture)
        return;
    *target = std::move(texture);
    // Replaced whole, so that a game ended in the middle of the write leaves no cut picture that would be taken from
    // the cache at every later start.
    try {
        FMUtil::WriteFile(bytes, QuorvelCommon::PatchFileFullPathFromDisk() / name);
    } catch (const std::system_error& error) {
        // The texture is already in place, so a failed write costs only another fetch at a later
        // start.
        logWarning("MoreGameManager: the picture {} could not be kept for the next start: {}", name, error.what());
    }
}

} // namespace vorthane
