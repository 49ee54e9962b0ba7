/*
 * Runs the "more games" download and the support reward request against a real local host, over
 * HTTP and then HTTPS. Each test writes a list into the host's content folder, connects the static
 * services to a local HTTP client, and starts the manager's routine. The routine advances only
 * while pollUntil keeps calling pollFrame, which handles replies and runs an engine frame. The
 * manager and its settings are shared by the whole process, so each test resets what it relies on
 * and disconnects at the end.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "TempDataFolder.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "host/Host.h"
#include "platform/maker/QuorvelCommon.h"
#include "platform/maker/SupportRewardServer.h"
#include "platform/moregame/MoreGameManager.h"
#include "services/CurlHttpClient.h"
#include "support/HostFixture.h"

namespace vorthane::testing {
namespace {

/// One frame of the game with the replies that came in by then.
void pollFrame(services::CurlHttpClient& http) {
    // Polling first lets a reply that has just arrived be used by the routines in the same frame.
    http.poll();
    Engine::instance().runFrame();
}

void writeFile(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the host can be asked for it. Binary mode keeps the bytes exactly as given.
    std::ofstream(file, std::ios::binary) << bytes;
}

// The list and its pictures from the content folder of `vorthane-host` in a process of its own.
TEST(MoreGameHost, FetchesFiltersAndCachesWithinLimits) {
    TempDataFolder data;
    ScratchDir hostDir;
    const std::filesystem::path content = hostDir / "content";
    Image icon(8, 8, {200, 40, 40, 255});
    std::filesystem::create_directories(content / "img");
    ASSERT_TRUE(icon.savePng(content / "img/icon1.png"));
    ASSERT_TRUE(icon.savePng(content / "img/bg.png"));
    // One byte over the limit, so the size alone is enough to have it refused.
    writeFile(content / "img/huge.png", std::string(MoreGameManager::MAX_IMAGE_BYTES + 1, 'x'));
    // Held by pointer so that the host can be stopped halfway through the test.
    auto host = std::make_unique<HostProcess>(hostDir.path());
    ASSERT_TRUE(host->start());
    const std::string base = host->address() + "/content";
    // Written after the host has started, because the picture addresses contain the host's own
    // address. They leave out the .png that the files have on disk. The doubled braces are fmt's
    // escape for single ones.
    writeFile(content / "new_morelist/arcade/morelist.json", fmt::format(R"({{
      "DENY_APPID": "", "RATE": 100, "BG_IMG_URL_ROW": "{0}/img/bg", "GOTIT_IMG_URL": "file:///etc/passwd",
      "ICONBACK_IMG_URL": "{0}/img/huge", "MORE_IMG_URL": "{0}/img/..", "START_IMG_URL": "", "X_IMG_URL": "",
      "PACKAGE": [
        {{"AOS_PACKAGE": "org.example.one", "iOS_APPID": "1", "IMG_URL": "{0}/img/icon1",
          "AOS_ALLOW_CONTRY_CODE": "", "AOS_DENY_CONTRY_CODE": ""}},
        {{"AOS_PACKAGE": "org.example.own", "iOS_APPID": "2", "IMG_URL": "{0}/img/icon1",
          "AOS_ALLOW_CONTRY_CODE": "", "AOS_DENY_CONTRY_CODE": ""}},
        {{"AOS_PACKAGE": "org.example.elsewhere", "iOS_APPID": "3", "IMG_URL": "",
          "AOS_ALLOW_CONTRY_CODE": "", "AOS_DENY_CONTRY_CODE": "kr"}}]}})",
                                                                         base));
    services::CurlHttpClient http;
    services::ServiceSettings settings;
    // This names the running game, so its own entry is left out of the list. The country "kr" set
    // below removes the entry that denies it, which leaves one package of three.
    settings.ids["android_package"] = "org.example.own";
    MoreGameManager::connect(&http, base, settings);
    QuorvelCommon::userCountryCode = "kr";
    QuorvelCommon::isFirstShowMoreGame = true;

    MoreGameManager* manager = MoreGameManager::Instance();
    manager->startRoutine(manager->Initialize());
    // The wait can also end by running out of time, so the flag is asserted afterwards before any
    // result is read.
    pollUntil([&] { return manager->isDownloadComplete; }, [&] { pollFrame(http); }, std::chrono::seconds(20));
    ASSERT_TRUE(manager->isDownloadComplete);
    ASSERT_EQ(manager->moreGamePackages.size(), 1u);
    EXPECT_EQ(manager->moreGamePackages[0].aosPackage, "org.example.one");
    ASSERT_TRUE(manager->moreGamePackages[0].itemBGTexture);
    // The source icon is 8 pixels wide, so this shows that the picture was really decoded.
    EXPECT_EQ(manager->moreGamePackages[0].itemBGTexture->width(), 8);
    EXPECT_TRUE(manager->mainBGTexture);
    // Not http, too large, or named to leave the folder: nothing fetched, nothing cached.
    EXPECT_FALSE(manager->gotItTexture);
    EXPECT_FALSE(manager->itemBackBGTexture);
    EXPECT_FALSE(manager->moreBGTexture);
    const std::filesystem::path cache = QuorvelCommon::PatchFileFullPathFromDisk();
    std::vector<std::string> cached;
    for (const auto& entry : std::filesystem::directory_iterator(cache))
        cached.push_back(entry.path().filename().string());
    // Directory iteration has no fixed order, so the names are sorted before they are compared. A
    // cached file is named after the last part of its address, without an extension.
    std::sort(cached.begin(), cached.end());
    EXPECT_EQ(cached, (std::vector<std::string>{"bg", "icon1"}));

    // A second run reads the cache: with the host gone the pictures still come.
    host.reset();
    // The flag is still true from the first run and would end the wait too early. The texture is
    // dropped as well, so the check below cannot pass on the old one.
    manager->isDownloadComplete = false;
    manager->mainBGTexture.reset();
    manager->startRoutine(manager->Initialize());
    pollUntil([&] { return manager->isDownloadComplete; }, [&] { pollFrame(http); }, std::chrono::seconds(20));
    ASSERT_TRUE(manager->isDownloadComplete);
    // The list itself does not come back without the host; only the pictures do.
    EXPECT_TRUE(manager->moreGamePackages.empty());
    EXPECT_TRUE(manager->mainBGTexture);

    // The HTTP client is a local of this test, so the manager must let go of it before it is
    // destroyed.
    MoreGameManager::connect(nullptr, {}, {});
    SceneManager::instance().clear();
}

// A host with a certificate of its own serves the list and pays support rewards to a game that names the
// certificate's authority in its settings, as it does for the game services.
TEST(MoreGameHost, ListAndRewardComeFromAnHttpsHostOfOurOwn) {
    TempDataFolder data;
    ScratchDir dir;
    // Without a value there is no certificate to serve with, so the test is skipped rather than
    // failed.
    std::optional<host::HostOptions> https = loopbackHttpsOptions(dir);
    if (!https)
        GTEST_SKIP() << "no openssl command to make a certificate with";
    host::HostOptions& options = *https;
    // The picture addresses are empty, so only the list and the reward have to travel over HTTPS.
    writeFile(dir / "host/content/new_morelist/arcade/morelist.json", R"({
      "DENY_APPID": "", "RATE": 100, "BG_IMG_URL_ROW": "", "GOTIT_IMG_URL": "", "ICONBACK_IMG_URL": "",
      "MORE_IMG_URL": "", "START_IMG_URL": "", "X_IMG_URL": "",
      "PACKAGE": [{"AOS_PACKAGE": "org.example.one", "iOS_APPID": "1", "IMG_URL": "",
                   "AOS_ALLOW_CONTRY_CODE": "", "AOS_DENY_CONTRY_CODE": ""}]})");
    std::string error;
    const auto host = host::Host::start(options, error);
    ASSERT_TRUE(host) << error;
    // Five is granted to the id in lower case while the request below uses capitals, so the reward
    // is found only if case does not matter.
    ASSERT_TRUE(host::Host::grant(options.dataDir, "abcdef012345", 5, error)) << error;

    services::CurlHttpClient http;
    services::ServiceSettings settings;
    // Both services get the same settings, so this one certificate has to be accepted for the list
    // and for the reward.
    settings.hostCertificate = (dir / "cert.pem").string();
    MoreGameManager::connect(&http, host->address() + "/content", settings);
    SupportRewardServer::connect(&http, host->address(), settings);
    QuorvelCommon::isFirstShowMoreGame = true;
    MoreGameManager* manager = MoreGameManager::Instance();
    // An earlier test in the same process may have left this true, which would end the wait before
    // the list arrives.
    manager->isDownloadComplete = false;
    manager->startRoutine(manager->Initialize());
    std::optional<services::HttpResponse> reward;
    // Any reply fills the optional, a failed one included, so an error ends the wait and is
    // printed below instead of using up the time limit. The lambda writes to a local, which has to
    // outlive the request.
    SupportRewardServer::request("ABCDEF012345", [&](const services::HttpResponse& response) { reward = response; });
    pollUntil([&] { return manager->isDownloadComplete && reward; }, [&] { pollFrame(http); },
              std::chrono::seconds(20));
    ASSERT_TRUE(manager->isDownloadComplete);
    ASSERT_EQ(manager->moreGamePackages.size(), 1u);
    EXPECT_EQ(manager->moreGamePackages[0].aosPackage, "org.example.one");
    ASSERT_TRUE(reward);
    EXPECT_TRUE(reward->ok()) << reward->error;
    EXPECT_EQ(reward->body, "5");

    // Both services hold a pointer to the local client, so both are disconnected before it goes
    // out of scope.
    SupportRewardServer::connect(nullptr, {}, {});
    MoreGameManager::connect(nullptr, {}, {});
    SceneManager::instance().clear();
}

} // namespace
} // namespace vorthane::testing
