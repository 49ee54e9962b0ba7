/*
 * Checks the rules behind the "more games" page without a network or a window: which documents
 * parse, which entries a country sees, which addresses may be fetched or cached, which icons are
 * picked and how a store address is built. The tests call static functions with fixed input and
 * share only the constant list below, so they can run in any order.
 */
#include <set>

#include <gtest/gtest.h>

#include "platform/moregame/MoreGameContainer.h"
#include "platform/moregame/MoreGameIcon.h"
#include "platform/moregame/MoreGameList.h"

namespace vorthane {
namespace {

// The three entries cover the country rules for "kr": named in both lists, only denied, and named
// in neither.
const char* const LIST = R"({"DENY_APPID": "a|b", "RATE": 100, "BG_IMG_URL_ROW": "http://h/bg", "GOTIT_IMG_URL": "",
  "ICONBACK_IMG_URL": "", "MORE_IMG_URL": "", "START_IMG_URL": "", "X_IMG_URL": "",
  "PACKAGE": [
    {"AOS_PACKAGE": "both", "iOS_APPID": "1", "IMG_URL": "http://h/i/abc", "AOS_ALLOW_CONTRY_CODE": "jp|kr", "AOS_DENY_CONTRY_CODE": "kr"},
    {"AOS_PACKAGE": "denied", "iOS_APPID": "2", "IMG_URL": "", "AOS_ALLOW_CONTRY_CODE": "jp", "AOS_DENY_CONTRY_CODE": "kr"},
    {"AOS_PACKAGE": "open", "iOS_APPID": "3", "IMG_URL": "", "AOS_ALLOW_CONTRY_CODE": "jp", "AOS_DENY_CONTRY_CODE": ""}]})";

TEST(MoreGameList, FiltersByCountry) {
    const std::optional<MoreGameList> list = MoreGameList::parse(LIST);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->rate, 100);
    std::vector<std::string> shown;
    for (const auto& entry : list->packages)
        if (MoreGameList::shownIn(entry, "kr"))
            shown.push_back(entry.aosPackage);
    // Being allowed outweighs being denied, so "both" shows. An allow list does not shut out other
    // countries either: "open" allows only jp, yet kr sees it. Only "denied" is hidden.
    EXPECT_EQ(shown, (std::vector<std::string>{"both", "open"}));
    // "none" (no country) matches no list, so every entry shows.
    EXPECT_TRUE(MoreGameList::shownIn(list->packages[1], "none"));
}

TEST(MoreGameList, RefusesDocumentsOfAnotherShape) {
    // The document with RATE 1.5 is complete otherwise, so the fraction alone must cause the
    // refusal. One bad package, here with a number as its name, refuses the whole document.
    for (const char* text : {"", "[]", "{}", "not json", R"({"RATE": "100"})",
                             R"({"DENY_APPID": "", "RATE": 1.5, "BG_IMG_URL_ROW": "", "GOTIT_IMG_URL": "",
                                 "ICONBACK_IMG_URL": "", "MORE_IMG_URL": "", "START_IMG_URL": "", "X_IMG_URL": "",
                                 "PACKAGE": []})",
                             R"({"DENY_APPID": "", "RATE": 1, "BG_IMG_URL_ROW": "", "GOTIT_IMG_URL": "",
                                 "ICONBACK_IMG_URL": "", "MORE_IMG_URL": "", "START_IMG_URL": "", "X_IMG_URL": "",
                                 "PACKAGE": [{"AOS_PACKAGE": 7}]})"})
        EXPECT_FALSE(MoreGameList::parse(text)) << text;
}

TEST(MoreGameList, FetchesOnlyWebAddressesAndCachesOnlyPlainNames) {
    EXPECT_TRUE(MoreGameList::fetchable("https://h/x"));
    // The scheme is matched without regard to case.
    EXPECT_TRUE(MoreGameList::fetchable("HTTP://h/x"));
    for (const char* address : {"file:///etc/passwd", "ftp://h/x", "http:/", "javascript:alert(1)", ""})
        EXPECT_FALSE(MoreGameList::fetchable(address)) << address;

    EXPECT_EQ(MoreGameList::cacheName("http://h/i/abc"), "abc");
    EXPECT_EQ(MoreGameList::cacheName("http://h/i/icon_2-b.v2"), "icon_2-b.v2");
    // The last part of the address becomes a file name, so an empty part, "." and ".." are
    // refused, as are query marks, percent signs, backslashes and bytes outside ASCII. The dots
    // inside "icon_2-b.v2" are fine.
    for (const char* address : {"http://h/i/", "http://h/..", "http://h/.", "http://h/a?x=1", "http://h/a%2F..",
                                "http://h/a\\..\\b", "http://h/\xc3\xa9"})
        EXPECT_FALSE(MoreGameList::cacheName(address)) << address;
}

TEST(MoreGamePage, ChoosesDistinctIconsAndNeverTheExcludedGame) {
    std::vector<std::string> five{"a", "b", "x", "c", "d"};
    std::vector<size_t> chosen = MoreGameContainer::chooseIcons(five, "x");
    // The results are indices into the input, not names. With "x" at index 2, the other four are
    // all chosen; they are compared as a set because their order is not fixed here.
    EXPECT_EQ(chosen.size(), 4u);
    EXPECT_EQ(std::set<size_t>(chosen.begin(), chosen.end()), (std::set<size_t>{0, 1, 3, 4}));

    std::vector<std::string> twenty;
    for (int i = 0; i < 20; ++i)
        twenty.push_back(i == 7 ? "x" : fmt::format("g{}", i));
    chosen = MoreGameContainer::chooseIcons(twenty, "x");
    // Nineteen games remain once index 7 is excluded, but at most 12 are chosen. A set of the same
    // size proves that none repeats.
    EXPECT_EQ(chosen.size(), 12u);
    EXPECT_EQ(std::set<size_t>(chosen.begin(), chosen.end()).size(), 12u);
    EXPECT_EQ(std::count(chosen.begin(), chosen.end(), 7u), 0);
    EXPECT_TRUE(MoreGameContainer::chooseIcons({}, "x").empty());
    EXPECT_TRUE(MoreGameContainer::chooseIcons({"x"}, "x").empty());
}

TEST(MoreGamePage, APackageIdStaysOneQueryValue) {
    EXPECT_EQ(MoreGameIcon::storeAddress("org.example.game"), "market://details?id=org.example.game");
    // A raw & would start a second query parameter and cut the id short at "a". Escaping keeps the
    // id whole, with a space as %20, while the dots of an ordinary id stay as they are.
    EXPECT_EQ(MoreGameIcon::storeAddress("a&b=c d;$(x)"), "market://details?id=a%26b%3Dc%20d%3B%24%28x%29");
}

} // namespace
} // namespace vorthane
