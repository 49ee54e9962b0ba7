#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Environment.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "platform/moregame/MoreGamePackage.h"
#include "services/HttpClient.h"
#include "services/ServiceSettings.h"

namespace vorthane {

class Texture;

/// The maker's other games: downloads and filters their list, and fetches the page's pictures once into a cache
/// in the data folder. Only http and https addresses are fetched, each within a size and a time limit.
class MoreGameManager : public Component {
public:
    static constexpr std::string_view LIST_PATH = "/new_morelist/arcade/morelist.json";
    static constexpr size_t MAX_LIST_BYTES = 256 << 10;
    static constexpr size_t MAX_IMAGE_BYTES = 2 << 20;
    static constexpr std::chrono::milliseconds TIMEOUT{10000};

    /// The HTTP client, the content host's address and the game's own ids; the app connects them at start-up.
    static void connect(services::HttpClient* http, std::string contentAddress,
                        const services::ServiceSettings& settings);
    static MoreGameManager* Instance();
    /// The game's own package id at the store, from the settings; empty when none is set.
    static const std::string& ownPackage() { return sOwnPackage; }

    /// One download run; it ends with `isDownloadComplete` set, whatever went wrong.
    Routine Initialize();
    /// Starts a download run on this object, which outlives the scenes, and tells `done` when it has ended. A request
    /// while a run is under way is told when that run ends, so two runs never fill the list at once.
    void download(std::function<void()> done);

    std::shared_ptr<Texture> mainBGTexture, closeBGTexture, moreBGTexture, startBGTexture, itemBackBGTexture,
        gotItTexture;
    std::optional<std::string> mainBG_URL, gotIt_URL, itemBackBG_URL, moreBG_URL, startBG_URL, closeBG_URL;
    std::vector<MoreGamePackage> moreGamePackages;
    bool isDownloadComplete = false;

    static const std::string& excludedPackage() { return sExcluded; }

    void onCreate() override;
    void onDestroy() override;

private:
    Routine runDownload();

    struct Fetch {
        bool done = false;
        services::HttpResponse response;
    };
    std::shared_ptr<Fetch> fetch(const std::string& url, size_t maxBytes);
    /// The picture from the cache, or its fetch under way; none when it is cached or cannot be fetched.
    std::shared_ptr<Fetch> loadImage(const std::optional<std::string>& address, std::shared_ptr<Texture>* target);
    static void storeImage(const std::string& address, const Fetch& image, std::shared_ptr<Texture>* target);

    std::shared_ptr<Fetch> mPending;
    std::vector<std::pair<std::optional<std::string>, std::shared_ptr<Texture>*>> mImages;
    size_t mImageIndex = 0;
    bool mDownloading = false;
    std::vector<std::function<void()>> mWaiting;

    static inline RandomGenerator sRateChance{0};
    static inline services::HttpClient* sHttp = nullptr;
    static inline std::string sContent;
    static inline std::string sCertificate;
    static inline std::string sOwnPackage, sOwnIosId, sExcluded;
};

} // namespace vorthane
