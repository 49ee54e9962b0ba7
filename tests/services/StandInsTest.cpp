/*
 * Tests the desktop replacements for what a phone provides: ads, consent, notifications,
 * analytics, device queries and web pages. Ads and consent move on only when update is called, and
 * their events are handed out once by the take calls. Notifications and analytics work on threads
 * of their own, so those tests share data through mutexes or atomics and wait by polling. The
 * device and document tests build small file trees in a scratch folder and compare what is found
 * there.
 */
#include <atomic>
#include <fstream>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "engine/core/Environment.h"
#include "services/Analytics.h"
#include "services/CurlHttpClient.h"
#include "services/Device.h"
#include "services/Notifications.h"
#include "services/StandInAds.h"
#include "services/WebDocuments.h"
#include "support/HostFixture.h"

namespace vorthane::services {
namespace {

TEST(StandInAds, ARewardedVideoOpensRewardsAndClosesOnce) {
    StandInAds ads(ServiceSettings::Ads{});
    EXPECT_FALSE(ads.show(AdKind::Rewarded));
    ads.load(AdKind::Rewarded);
    // A load is only a request; the ad becomes ready in the next update.
    EXPECT_FALSE(ads.isReady(AdKind::Rewarded));
    ads.update();
    EXPECT_TRUE(ads.takeEvents(AdKind::Rewarded).loaded);
    ASSERT_TRUE(ads.show(AdKind::Rewarded));
    EXPECT_TRUE(ads.showing(AdKind::Rewarded));
    // Showing uses the ad up, so another load is needed before it can be shown again.
    EXPECT_FALSE(ads.isReady(AdKind::Rewarded));
    ads.closeCard(AdKind::Rewarded, true);
    const AdEvents events = ads.takeEvents(AdKind::Rewarded);
    EXPECT_TRUE(events.opened && events.rewarded && events.closed);
    // Taking the events clears them, so a reward or a close cannot be handled twice.
    EXPECT_FALSE(ads.takeEvents(AdKind::Rewarded).closed);
    EXPECT_FALSE(ads.isReady(AdKind::Rewarded));

    // Closed before its end: no reward.
    ads.load(AdKind::Rewarded);
    ads.update();
    ads.show(AdKind::Rewarded);
    ads.closeCard(AdKind::Rewarded, false);
    const AdEvents skipped = ads.takeEvents(AdKind::Rewarded);
    EXPECT_TRUE(skipped.opened && skipped.closed);
    EXPECT_FALSE(skipped.rewarded);
}

TEST(StandInAds, KindsWithoutAnIdNeverLoadAndLoadsCanFail) {
    ServiceSettings::Ads ids;
    // Only the banner gets an id here, and the interstitial has none by default.
    ids.banner = "b";
    StandInAds ads(ids);
    EXPECT_FALSE(ads.available(AdKind::Interstitial));
    ads.load(AdKind::Interstitial);
    ads.update();
    EXPECT_FALSE(ads.isReady(AdKind::Interstitial));

    // Makes just one load fail: the first reports loadFailed, and the second goes through.
    ads.failLoads(AdKind::Banner, 1);
    ads.load(AdKind::Banner);
    ads.update();
    EXPECT_TRUE(ads.takeEvents(AdKind::Banner).loadFailed);
    ads.load(AdKind::Banner);
    ads.update();
    EXPECT_TRUE(ads.show(AdKind::Banner));
    ads.hide(AdKind::Banner);
    EXPECT_FALSE(ads.showing(AdKind::Banner));
    // Unlike a rewarded video, a hidden banner stays loaded and can be shown again without another
    // load.
    EXPECT_TRUE(ads.isReady(AdKind::Banner));
    EXPECT_FALSE(ads.takeEvents(AdKind::Banner).opened);
}

TEST(StandInConsent, AsksOnlyWhereItIsRequired) {
    StandInConsent free;
    free.requestUpdate();
    // The answer to a request comes with update, never from the request itself.
    EXPECT_FALSE(free.takeUpdated());
    free.update();
    EXPECT_TRUE(free.takeUpdated());
    EXPECT_EQ(free.status(), ConsentStatus::NotRequired);
    EXPECT_FALSE(free.formAvailable());

    StandInConsent asked;
    asked.setRequired(true);
    asked.requestUpdate();
    asked.update();
    ASSERT_TRUE(asked.formAvailable());
    asked.showForm();
    asked.answerForm(false);
    EXPECT_TRUE(asked.takeFormDismissed());
    // Declining closes the form but settles nothing: consent is still required, and the form can
    // be shown again.
    EXPECT_EQ(asked.status(), ConsentStatus::Required);
    asked.showForm();
    asked.answerForm(true);
    EXPECT_EQ(asked.status(), ConsentStatus::Obtained);
    // A further update must not take back consent already given, or the player would be asked
    // again.
    asked.requestUpdate();
    asked.update();
    EXPECT_EQ(asked.status(), ConsentStatus::Obtained);
}

TEST(Notifications, ShowWhenDueRepeatAndCancel) {
    std::mutex mutex;
    std::vector<std::string> shown;
    DesktopNotifications notifications("Vorthane", [&](const std::string& title, const std::string& body) {
        // The callback runs on the notification thread while the test reads the list from its own,
        // hence the lock on both sides.
        std::lock_guard lock(mutex);
        shown.push_back(title + ": " + body);
    });
    const auto count = [&] {
        std::lock_guard lock(mutex);
        return shown.size();
    };
    // Due first after 20 ms and then every 30 ms. The entry below has no interval and is due once,
    // in an hour.
    notifications.schedule("Vorthane", "noon", std::chrono::milliseconds(20), std::chrono::milliseconds(30));
    notifications.schedule("Vorthane", "later", std::chrono::hours(1), std::nullopt);
    // Two shown notifications prove the repeat, since the other entry cannot be due yet.
    ASSERT_TRUE(testing::pollUntil([&] { return count() >= 2; }, [] {}));
    EXPECT_EQ(shown.front(), "Vorthane: noon");
    // A repeating entry stays scheduled after it was shown, so both still count.
    EXPECT_EQ(notifications.scheduledCount(), 2u);
    notifications.cancelAll();
    EXPECT_EQ(notifications.scheduledCount(), 0u);
    // One that was already being shown as the call came may still finish; none comes after it.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const size_t before = count();
    // Long enough for about three more repeats at 30 ms, had the cancel missed the entry.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(count(), before);
}

// The lobby schedules its reminders each time the window comes back into focus, while the thread already waits for
// the first one: the entries move as they grow, and the waiting thread must not read the old place.
TEST(Notifications, ScheduleWhileTheThreadWaitsForAnother) {
    std::atomic<int> shown = 0;
    DesktopNotifications notifications("Vorthane", [&](const std::string&, const std::string&) { ++shown; });
    notifications.schedule("Vorthane", "tomorrow", std::chrono::hours(24), std::nullopt);
    for (int i = 0; i < 64; ++i) {
        // The short pause lets the thread go back to waiting before the list grows again.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        notifications.schedule("Vorthane", "later", std::chrono::hours(1 + i), std::nullopt);
    }
    notifications.schedule("Vorthane", "now", std::chrono::milliseconds(5), std::nullopt);
    ASSERT_TRUE(testing::pollUntil([&] { return shown == 1; }, [] {}));
    // One for tomorrow and 64 for later remain; the 66th was shown and, having no interval,
    // removed.
    EXPECT_EQ(notifications.scheduledCount(), 65u);
}

TEST(Analytics, ReportsFromItsOwnThreadAndWritesALineAnEvent) {
    testing::ScratchDir dir;
    FileAnalytics analytics(dir / "logs/analytics.log");
    // -1 stands for no answer yet, so that a refusal, 0, can be told from silence.
    std::atomic<int> available = -1;
    std::thread::id reporter;
    analytics.start([&](bool ok) {
        // The thread id has to be written before the atomic: the test reads it as soon as it sees
        // available change.
        reporter = std::this_thread::get_id();
        available = ok;
    });
    ASSERT_TRUE(testing::pollUntil([&] { return available != -1; }, [] {}));
    EXPECT_EQ(available, 1);
    EXPECT_NE(reporter, std::this_thread::get_id());
    analytics.record("login");
    // A line break in a name would split the event over two lines, so it is written as an
    // underscore.
    analytics.record("two\nlines");
    // Analytics is still running here, so a recorded line has to be in the file by the time record
    // returns.
    std::ifstream file(dir / "logs/analytics.log");
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].ends_with(" login"));
    EXPECT_TRUE(lines[1].ends_with(" two_lines"));

    // No folder can be created under /proc, not even by root, so start must report failure.
    FileAnalytics nowhere("/proc/vorthane/analytics.log");
    std::atomic<int> refused = -1;
    nowhere.start([&](bool ok) { refused = ok; });
    ASSERT_TRUE(testing::pollUntil([&] { return refused != -1; }, [] {}));
    EXPECT_EQ(refused, 0);
}

TEST(Device, TakesTheCountryFromTheLocale) {
    // The country is the two letters after the underscore, in lower case, with any encoding or
    // modifier cut off: "en_GB.UTF-8" gives "gb". Without two letters there, as in "C" or "en_1X",
    // the result is empty.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"ko_KR", "kr"}, {"en_GB.UTF-8", "gb"}, {"de_DE@euro", "de"}, {"C", ""}, {"", ""}, {"en_", ""}, {"en_1X", ""}};
    for (const auto& [locale, country] : cases)
        EXPECT_EQ(DesktopDevice::countryOfLocale(locale), country) << locale;
    environment().locale = "ja_JP";
    EXPECT_EQ(DesktopDevice().countryCode(), "jp");
}

TEST(Device, OpensAnAddressAsOneArgumentWithoutAShell) {
    testing::ScratchDir dir;
    const std::filesystem::path opener = dir / "opener";
    const std::filesystem::path record = dir / "arguments";
    // This script stands in for the desktop's opener and records the number of its arguments, then
    // each argument on a line of its own.
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" << record.string() << "'\n";
    ::chmod(opener.c_str(), 0700);
    DesktopDevice device(opener.string());
    // A shell would split this or run parts of it at the semicolon, the $(), the backquotes, the
    // ampersand and the pipe. Arriving unchanged as a single argument shows that none was
    // involved.
    const std::string url = "https://example.org/a;b$(touch${IFS}x)&c=`id`|d";
    ASSERT_TRUE(device.openUrl(url));
    ASSERT_TRUE(testing::pollUntil([&] { return std::filesystem::exists(record); }, [] {}));
    // The shell creates the record before printf writes to it, so a file that exists may still be
    // empty.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::ifstream file(record);
    std::string count;
    std::string argument;
    std::getline(file, count);
    std::getline(file, argument);
    EXPECT_EQ(count, "1");
    EXPECT_EQ(argument, url);
    EXPECT_FALSE(std::filesystem::exists(dir / "x"));
    // Refused are an empty address, one that would read as an option, schemes other than http and
    // https, and web addresses with a space or a line break in them.
    for (const std::string refused : {"", "-h", "javascript:alert(1)", "file:///etc/passwd", "market://details?id=x",
                                      "https://a b", "https://a\nb"})
        EXPECT_FALSE(device.openUrl(refused)) << refused;
    EXPECT_FALSE(DesktopDevice((dir / "missing").string()).openUrl("https://example.org"));
}

TEST(Device, ListsTheLaunchableApplicationsOfTheDesktop) {
    testing::ScratchDir dir;
    std::filesystem::create_directories(dir / "user/org");
    std::filesystem::create_directories(dir / "system");
    std::ofstream(dir / "user/org/game.desktop") << "[Desktop Entry]\nType=Application\nExec=game\n";
    // The user's folder comes first, so this hidden entry also hides the system one of the same
    // name.
    std::ofstream(dir / "user/gone.desktop") << "[Desktop Entry]\nType=Application\nHidden=true\n";
    std::ofstream(dir / "system/gone.desktop") << "[Desktop Entry]\nType=Application\n";
    std::ofstream(dir / "system/link.desktop") << "[Desktop Entry]\nType=Link\n";
    std::ofstream(dir / "system/editor.desktop") << "[Desktop Entry]\nType=Application\n";
    std::ofstream(dir / "system/notes.txt") << "[Desktop Entry]\nType=Application\n";
    // The id is the path below the folder with dashes for slashes, so org/game.desktop becomes
    // "org-game". Links, other file types and the missing folder add nothing, and the result is
    // sorted, not in folder order.
    const DesktopDevice device("xdg-open", {dir / "user", dir / "system", dir / "missing"});
    EXPECT_EQ(device.installedApplications(), (std::vector<std::string>{"editor", "org-game"}));
}

TEST(Device, MakesANewRandomIdentifierEachTime) {
    const DesktopDevice device;
    const std::string first = device.newIdentifier();
    // 32 hexadecimal digits and four dashes.
    ASSERT_EQ(first.size(), 36u);
    for (size_t i = 0; i < first.size(); ++i) {
        if (i == 8 || i == 13 || i == 18 || i == 23)
            EXPECT_EQ(first[i], '-');
        else
            EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(first[i])) || (first[i] >= 'A' && first[i] <= 'F'))
                << first;
    }
    // The form of a random UUID: version 4 at this place, and a variant digit of 8, 9, A or B at
    // index 19.
    EXPECT_EQ(first[14], '4');
    EXPECT_NE(std::string("89AB").find(first[19]), std::string::npos);
    EXPECT_NE(device.newIdentifier(), first);
}

TEST(Device, CountsADefaultRouteBeyondItselfAsANetwork) {
    const std::string header = "Iface\tDestination\tGateway\tFlags\tRefCnt\tUse\tMetric\tMask\n";
    // A destination and mask of zero make a default route. The next row reaches only its own
    // network, and the one after has a default route that leads back to the machine itself.
    EXPECT_TRUE(DesktopDevice::hasDefaultRoute(header + "eth0\t00000000\t0101A8C0\t0003\t0\t0\t0\t00000000\n"));
    EXPECT_FALSE(DesktopDevice::hasDefaultRoute(header + "eth0\t0001A8C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\n"));
    EXPECT_FALSE(DesktopDevice::hasDefaultRoute(header + "lo\t00000000\t00000000\t0001\t0\t0\t0\t00000000\n"));
    EXPECT_FALSE(DesktopDevice::hasDefaultRoute(header));
    EXPECT_FALSE(DesktopDevice::hasDefaultRoute(""));
}

TEST(WebDocuments, LoadsPagesOfTheContentFolderAndOfAHost) {
    testing::ScratchDir dir;
    std::filesystem::create_directories(dir / "pages");
    std::filesystem::create_directories(dir / "host/content");
    std::ofstream(dir / "pages/terms.html") << "<p>terms</p>";
    // Lies beside the pages folder, within reach of "../" unless the loader keeps sources inside
    // that folder.
    std::ofstream(dir / "secret.html") << "secret";
    std::ofstream(dir / "host/content/news.html") << "<p>news</p>";
    auto host = testing::startLoopbackHost(dir / "host");
    CurlHttpClient http;
    WebDocuments documents(http, dir / "pages");
    // Answers are stored as they come, so the indexes below hold only while the four local sources
    // answer in order and before the host does.
    std::vector<std::optional<std::string>> pages;
    for (const std::string source : {"terms.html", "../secret.html", "/etc/hostname", "missing.html"})
        documents.load(source, [&](std::optional<std::string> html) { pages.push_back(std::move(html)); });
    documents.load(host->address() + "/content/news.html",
                   [&](std::optional<std::string> html) { pages.push_back(std::move(html)); });
    // Even a local file is answered from poll, not from within load.
    EXPECT_TRUE(pages.empty());
    ASSERT_TRUE(testing::pollUntil([&] { return pages.size() == 5; },
                                   [&] {
                                       // Both need polling: the documents for local files, and the
                                       // HTTP client for the page from the host.
                                       documents.poll();
                                       http.poll();
                                   }));
    EXPECT_EQ(pages[0], "<p>terms</p>");
    EXPECT_FALSE(pages[1]);
    EXPECT_FALSE(pages[2]);
    EXPECT_FALSE(pages[3]);
    EXPECT_EQ(pages[4], "<p>news</p>");
    EXPECT_EQ(WebDocuments::escapeSpaces("http://a/b c d"), "http://a/b%20c%20d");
}

} // namespace
} // namespace vorthane::services
