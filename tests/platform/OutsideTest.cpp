#include <gtest/gtest.h>

#include "TempDataFolder.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "foundation/SaveFile.h"
#include "platform/ads/AdHandler.h"
#include "platform/device/PlatformToolsManager.h"
#include "platform/maker/QuorvelCommon.h"
#include "platform/maker/QuorvelSave.h"
#include "platform/outside/AnalyticsManager.h"
#include "platform/outside/NotificationMgr.h"
#include "services/StandInAds.h"

namespace vorthane {
namespace {

using namespace std::chrono;

TEST(Notifications, FireAtTheNextOfThatHour) {
    // 400 whole days end at midnight, so the hours added below are the time of day.
    const milliseconds day = hours(24 * 400);
    struct Case {
        milliseconds now;
        int hour;
        milliseconds delay;
    };
    // 11:59 waits one minute for 12. At exactly 12:00 the answer is a full 24 hours and not zero,
    // so a notification set on the hour does not fire at once; one second later it is 23:59:59. An
    // hour already past, 19:00 against 18, rolls over to the next day: 23 hours.
    for (const Case& c : {Case{day + hours(11) + minutes(59), 12, minutes(1)}, Case{day + hours(12), 12, hours(24)},
                          Case{day + hours(12) + seconds(1), 12, hours(24) - seconds(1)},
                          Case{day + hours(19), 18, hours(23)}, Case{day, 12, hours(12)}})
        EXPECT_EQ(NotificationMgr::delayUntil(c.now, c.hour), c.delay) << c.now.count();
}

// Answers start() inside the call and with success, so a test can look at the events without
// waiting. They are kept as strings because the text behind a string_view may not outlive the call
// to record().
class CountingAnalytics final : public services::Analytics {
public:
    void start(std::function<void(bool)> done) override {
        ++starts;
        done(true);
    }
    void record(std::string_view event) override { events.emplace_back(event); }
    int starts = 0;
    std::vector<std::string> events;
};

TEST(Analytics, StartsOnceAProcessAndRecordsTheLogin) {
    CountingAnalytics analytics;
    // The started state is static and would carry over from an earlier test in the process.
    // connect comes before Init so that there is something to start.
    AnalyticsManager::forget();
    AnalyticsManager::connect(&analytics);
    AnalyticsManager::Init();
    AnalyticsManager::Init();
    // Disconnected while the local object still exists, since the static manager outlives it.
    AnalyticsManager::connect(nullptr);
    EXPECT_EQ(analytics.starts, 1);
    EXPECT_EQ(analytics.events, std::vector<std::string>{"login"});
}

TEST(MakerRecord, KeepsItsFieldsInTheirBytes) {
    testing::TempDataFolder folder;
    QuorvelSave::forget();
    // Counting before any loadFile leaves no file behind, and this call does not reach the later
    // total either: the two calls after the load give 2, not 3.
    QuorvelSave::addTitleShowCount();
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "kqd_qorv.sav"));
    EXPECT_FALSE(SaveFile::loadFile(QuorvelSave::FILE_NAME));

    QuorvelSave::saveFile(QuorvelSaveData::AGREE_TERMS, true);
    // The record of a device without an id is 12 bytes: three flags, an empty text and the count.
    EXPECT_EQ(SaveFile::loadFile(QuorvelSave::FILE_NAME)->size(), 12u);
    // The same key goes through both overloads. The bool one must not disturb the flags: the terms
    // stay agreed and the other consent stays false below.
    QuorvelSave::saveFile(QuorvelSaveData::UUID, true);
    QuorvelSave::saveFile(QuorvelSaveData::UUID, std::string("0A1B2C3D-0000-4000-8000-00000000000F"));
    QuorvelSave::loadFile();
    QuorvelSave::addTitleShowCount();
    QuorvelSave::addTitleShowCount();

    // Dropping the copy in memory makes the checks below depend on what the file holds.
    QuorvelSave::forget();
    QuorvelSave::loadFile();
    EXPECT_TRUE(QuorvelSave::IsAgreeTerms());
    EXPECT_FALSE(QuorvelSave::IsAgreeGEPR());
    EXPECT_EQ(QuorvelSave::getUUID(), "0A1B2C3D-0000-4000-8000-00000000000F");
    EXPECT_EQ(QuorvelSave::GetTitleShowCount(), 2);
    // The identifier takes 36 characters at one byte each on top of the 12 bytes, 48 in all.
    EXPECT_EQ(SaveFile::loadFile(QuorvelSave::FILE_NAME)->size(), 36u + 12u);
}

TEST(MakerRecord, TermsAreAgreedOutsideKoreanAndConsentByCountry) {
    testing::TempDataFolder folder;
    QuorvelSave::forget();
    QuorvelSave::loadFile();
    // The Korean case has to run first: the call under the other locale leaves the agreement
    // stored, as the IsAgreeTerms check shows, and the flag would then already be set.
    environment().locale = "ko_KR.UTF-8";
    EXPECT_FALSE(QuorvelCommon::GetTermsAgree());
    environment().locale = "en_GB.UTF-8";
    EXPECT_TRUE(QuorvelCommon::GetTermsAgree());
    EXPECT_TRUE(QuorvelSave::IsAgreeTerms());
    EXPECT_TRUE(QuorvelCommon::needsConsent("DE"));
    EXPECT_FALSE(QuorvelCommon::needsConsent("kr"));
    EXPECT_FALSE(QuorvelCommon::needsConsent(""));
}

// openUrl succeeds for any address, so a false from the bridge is its own decision and not the
// device's. The list shows exactly which addresses got through.
class RecordingDevice final : public services::Device {
public:
    std::string countryCode() const override { return ""; }
    bool openUrl(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
    std::vector<std::string> installedApplications() const override { return {"org.example.zombies"}; }
    bool hasNetworkRoute() const override { return false; }
    std::string newIdentifier() const override { return "ID"; }
    std::vector<std::string> opened;
};

TEST(DeviceBridge, APageThatIsNotSetOpensNothing) {
    RecordingDevice device;
    services::ServiceSettings settings;
    settings.pages["developer_store_page"] = "";
    settings.pages["social_page"] = "https://example.org/vorthane";
    PlatformToolsManager::connect(&device, settings);
    PlatformToolsManager::OpenMoregame();
    EXPECT_FALSE(PlatformToolsManager::openPage("help_centre_en"));
    EXPECT_TRUE(PlatformToolsManager::openPage("social_page"));
    // This key is not in the settings at all, so the call reports false and the device is not
    // asked.
    EXPECT_FALSE(PlatformToolsManager::openPagePath("consent_server", "/GdprServer/aosdesc.html"));
    // The path is appended to the page's address as it stands, which gives the second entry in the
    // list below.
    EXPECT_TRUE(PlatformToolsManager::openPagePath("social_page", "/GdprServer/aosdesc.html"));
    EXPECT_EQ(device.opened, (std::vector<std::string>{"https://example.org/vorthane",
                                                       "https://example.org/vorthane/GdprServer/aosdesc.html"}));
    EXPECT_TRUE(PlatformToolsManager::IsAppInstalled("org.example.zombies"));
    EXPECT_FALSE(PlatformToolsManager::IsAppInstalled(""));
    // The bytes end in a zero, so two letters give three; text outside ASCII gives no value at all
    // rather than replacement characters.
    EXPECT_EQ(PlatformToolsManager::StringToAsciiBytes("ab"), (std::vector<uint8_t>{'a', 'b', 0}));
    EXPECT_FALSE(PlatformToolsManager::StringToAsciiBytes("é"));
    PlatformToolsManager::connect(nullptr, {});
}

class Ads : public ::testing::Test {
protected:
    void SetUp() override {
        AdHandler::connect(&ads, &consent);
        handler.Init();
        handler.update();
    }
    void TearDown() override {
        AdHandler::connect(nullptr, nullptr);
        SceneManager::instance().clear();
    }

    std::vector<AdHandler::RESULT> codes;
    // Appends codes in the order they arrive, so the tests compare whole sequences and notice a
    // code that is extra or out of place.
    AdHandler::OnAdResult record = [this](AdHandler::RESULT code) { codes.push_back(code); };
    services::StandInAds ads{services::ServiceSettings::Ads{"", "stand-in-interstitial", "stand-in-rewarded"}};
    services::StandInConsent consent;
    AdHandler handler;
};

TEST_F(Ads, AWatchedVideoReportsOpenSuccessCloseAndReloads) {
    ASSERT_TRUE(handler.IsReadyRewaredAd());
    handler.ShowRewardVideo(record);
    handler.update();
    // The flag says whether the reward was earned: true puts SUCCESS between OPEN and CLOSE, false
    // leaves it out in the second round.
    ads.closeCard(services::AdKind::Rewarded, true);
    handler.update();
    handler.update();
    EXPECT_EQ(codes, (std::vector{AdHandler::OPEN, AdHandler::SUCCESS, AdHandler::CLOSE}));
    EXPECT_TRUE(handler.IsReadyRewaredAd());

    codes.clear();
    handler.ShowRewardVideo(record);
    handler.update();
    ads.closeCard(services::AdKind::Rewarded, false);
    handler.update();
    EXPECT_EQ(codes, (std::vector{AdHandler::OPEN, AdHandler::CLOSE}));
}

TEST_F(Ads, NothingReadyNothingReported) {
    EXPECT_FALSE(services::StandInAds(services::ServiceSettings::Ads{"", "", ""}).available(services::AdKind::Banner));
    // The ad loaded in SetUp is not affected and still plays. The two failures are used up by the
    // load after it and its single retry, so a third attempt would have succeeded and made an ad
    // ready.
    ads.failLoads(services::AdKind::Rewarded, 2);
    handler.ShowRewardVideo(record);
    handler.update();
    ads.closeCard(services::AdKind::Rewarded, true);
    handler.update();
    handler.update();
    handler.update();
    // One retry after the first failure, and no third attempt.
    EXPECT_FALSE(handler.IsReadyRewaredAd());
    // Showing without a loaded ad calls nothing back, so the codes are still the three from the
    // first video.
    handler.ShowRewardVideo(record);
    handler.update();
    EXPECT_EQ(codes, (std::vector{AdHandler::OPEN, AdHandler::SUCCESS, AdHandler::CLOSE}));
}

TEST_F(Ads, AnAdThatCannotTakeTheScreenStillClosesForItsCaller) {
    // The battle and the mailbox wait for the close before they go on; a show that fails must not strand them.
    for (const services::AdKind kind : {services::AdKind::Interstitial, services::AdKind::Rewarded}) {
        codes.clear();
        // Only the next show fails. The caller gets CLOSE with no OPEN before it, and the
        // replacement then runs normally because the one failure is spent.
        ads.failShows(kind, 1);
        if (kind == services::AdKind::Interstitial) {
            ASSERT_TRUE(handler.IsReadyInterstitialAd());
            handler.ShowInterstitialAd(record);
        } else {
            ASSERT_TRUE(handler.IsReadyRewaredAd());
            handler.ShowRewardVideo(record);
        }
        EXPECT_FALSE(ads.showing(kind));
        handler.update();
        handler.update();
        EXPECT_EQ(codes, std::vector{AdHandler::CLOSE});
        // The used-up ad is replaced, and the next one shows as usual.
        EXPECT_TRUE(ads.isReady(kind));
        codes.clear();
        if (kind == services::AdKind::Interstitial)
            handler.ShowInterstitialAd(record);
        else
            handler.ShowRewardVideo(record);
        handler.update();
        ads.closeCard(kind, false);
        handler.update();
        EXPECT_EQ(codes, (std::vector{AdHandler::OPEN, AdHandler::CLOSE}));
    }
}

TEST(AdBanner, ReloadsAfterAFailureArePaced) {
    services::StandInAds ads{services::ServiceSettings::Ads{"stand-in-banner", "", ""}};
    AdHandler handler;
    AdHandler::connect(&ads, nullptr);
    ads.failLoads(services::AdKind::Banner, 1);
    // The retry pause is measured in unscaledTime, which the test sets by hand. The clock is
    // shared by the whole process, so its starting value is kept and put back at the end.
    Time& time = Time::get();
    const double start = time.unscaledTime;
    handler.Init();
    handler.update();
    // The failure is heard; a network with nothing to show is not asked again each frame.
    for (int frame = 0; frame < 100; ++frame) {
        // Frames 0 to 99 at a quarter of a second reach 24.75 seconds, so BANNER_RETRY_SECONDS
        // must be longer than that for this loop to hold.
        time.unscaledTime = start + frame * 0.25;
        handler.update();
        EXPECT_FALSE(ads.isReady(services::AdKind::Banner)) << frame;
    }
    // Just past the pause the load is tried again, and since only one failure was set it succeeds
    // within two updates.
    time.unscaledTime = start + AdHandler::BANNER_RETRY_SECONDS + 0.1;
    handler.update();
    handler.update();
    EXPECT_TRUE(ads.isReady(services::AdKind::Banner));
    handler.showBanner();
    EXPECT_TRUE(ads.showing(services::AdKind::Banner));
    time.unscaledTime = start;
    AdHandler::connect(nullptr, nullptr);
    SceneManager::instance().clear();
}

TEST_F(Ads, ConsentAsksOnlyWhereTheCountryNeedsIt) {
    std::vector<bool> results;
    // Where consent is not required the callback still gets true, without a form, so a caller
    // waiting for it can go on.
    consent.setRequired(false);
    AdHandler::ShowPrivacyOptions([&](bool ok) { results.push_back(ok); });
    for (int i = 0; i < 3; ++i)
        handler.update();
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_FALSE(consent.formShowing());

    // A separate consent object carries over nothing from the first part; connecting it replaces
    // the fixture's.
    services::StandInConsent asked;
    asked.setRequired(true);
    AdHandler::connect(&ads, &asked);
    AdHandler::ShowPrivacyOptions([&](bool ok) { results.push_back(ok); });
    for (int i = 0; i < 3; ++i)
        handler.update();
    ASSERT_TRUE(asked.formShowing());
    asked.answerForm(false);
    for (int i = 0; i < 3; ++i)
        handler.update();
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
}

TEST_F(Ads, PrivacyOptionsShowTheFormAgainAfterConsent) {
    std::vector<bool> results;
    consent.setRequired(true);
    // The second round starts with consent already obtained. A handler that skipped the form for
    // that status would fail here.
    for (bool agreed : {true, true}) {
        AdHandler::ShowPrivacyOptions([&](bool ok) { results.push_back(ok); });
        for (int i = 0; i < 3; ++i)
            handler.update();
        ASSERT_TRUE(consent.formShowing())
            << "the form did not open with status " << static_cast<int>(consent.status());
        consent.answerForm(agreed);
        for (int i = 0; i < 3; ++i)
            handler.update();
    }
    EXPECT_EQ(results, (std::vector<bool>{true, true}));
    EXPECT_EQ(consent.status(), services::ConsentStatus::Obtained);
}

} // namespace
} // namespace vorthane
