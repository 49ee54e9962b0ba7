/*
 * Checks the options window, its language picker and the support reward request against a fake
 * HTTP client and a fake device. The fixture connects both fakes before a test and disconnects
 * them afterwards, so requests and opened pages end up in members that the test can read. Presses
 * change the global option record. To prove that a value reached the disk, tests drop what is in
 * memory, load it again and compare. Replies arrive only when a test calls answer, which lets it
 * close the window or press again while a request is still waiting.
 */
#include <deque>
#include <filesystem>
#include <map>

#include <fmt/format.h>

#include "LobbyFixture.h"
#include "data/records/OptionSaveData.h"
#include "data/store/DataStoreHandler.h"
#include "engine/controls/ImageView.h"
#include "engine/controls/Slider.h"
#include "foundation/Times.h"
#include "lobby/LobbyBattleWindows.h"
#include "lobby/options/LanguageWindowMgr.h"
#include "lobby/options/OptionWindowMgr.h"
#include "lobby/options/SupportReward.h"
#include "platform/device/PlatformToolsManager.h"
#include "platform/maker/QuorvelSave.h"
#include "platform/maker/SupportRewardServer.h"
#include "services/Device.h"
#include "services/HttpClient.h"
#include "ui/popup/PopupWindowHandler.h"

namespace vorthane::test {
namespace {

/// An HTTP client whose replies the test hands out when it likes.
class HeldReplies : public services::HttpClient {
public:
    // Keeps the callback beside its request, so the reply can be delivered at any later moment.
    struct Sent {
        services::HttpRequest request;
        Callback done;
    };
    // The id is the queue length after adding, so it starts again at 1 once the queue has been
    // emptied. That is enough here because cancel ignores ids.
    RequestId send(services::HttpRequest request, Callback done) override {
        sent.push_back({std::move(request), std::move(done)});
        return sent.size();
    }
    // Neither cancel nor poll touches the queue, so a request stays waiting, even after its window
    // has closed, until answer is called.
    void cancel(RequestId) override {}
    void poll() override {}
    size_t pending() const override { return sent.size(); }
    // Answers the oldest request first. With an empty queue it records a failure and returns
    // without calling anything.
    void answer(int status, std::string body) {
        ASSERT_FALSE(sent.empty());
        services::HttpResponse reply;
        reply.status = status;
        reply.body = std::move(body);
        // The entry is taken out before its callback runs, so a callback that sends again finds a
        // consistent queue, and pending no longer counts the answered request.
        Sent first = std::move(sent.front());
        sent.pop_front();
        first.done(reply);
    }
    std::deque<Sent> sent;
};

/// A device with a known id that remembers the pages it opened.
class KnownDevice : public services::Device {
public:
    std::string countryCode() const override { return "gb"; }
    // Only notes the address and reports success; no browser is opened.
    bool openUrl(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
    std::vector<std::string> installedApplications() const override { return {}; }
    bool hasNetworkRoute() const override { return true; }
    std::string newIdentifier() const override { return ID; }

    // The last group has twelve characters, A4B5C6D7E8F9, and is the part shown to the player as
    // the support id.
    static constexpr const char* ID = "0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9";
    std::vector<std::string> opened;
};

// Shared by the option and language tests: the lobby fixture plus the two fakes and a freshly
// loaded maker's file.
class OptionWindowTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        // Drops an id left in memory by an earlier test, then reads the file, so a test starts
        // from what the data folder holds.
        QuorvelSave::forget();
        QuorvelSave::loadFile();
        services::ServiceSettings settings;
        // Comes back as the gameid field of the reward request.
        settings.ids["reward_game_id"] = "77";
        SupportRewardServer::connect(&http, "http://rewards.test/", settings);
        // The last part of the key is the language, so the test can tell which page was chosen by
        // its address.
        settings.pages["help_centre_en"] = "https://help.test/en";
        settings.pages["help_centre_ko"] = "https://help.test/ko";
        PlatformToolsManager::connect(&device, settings);
    }
    void TearDown() override {
        // Ends a request that a test left open, so its callback does not stay waiting past the
        // test. Status 500 grants nothing.
        if (!http.sent.empty())
            http.answer(500, "");
        // The fakes are members of the fixture, so the global services must let go of their
        // pointers before the fixture is destroyed.
        SupportRewardServer::connect(nullptr, {}, {});
        PlatformToolsManager::connect(nullptr, {});
        QuorvelSave::forget();
        LobbyTest::TearDown();
    }
    OptionDataUnit& options() { return GlobalData::getOptionData().getOptionData(); }
    // The highlight of a button is visible only in its image colour, so tests compare colours
    // instead of asking for a state.
    glm::vec4 imageColor(Object& window, const char* name) {
        return window.findDescendant(name)->getComponent<ImageView>()->color();
    }

    /// Each file of the data folder with the time it was last written.
    std::map<std::string, std::filesystem::file_time_type> files() {
        // Keyed by name, so the order in which the folder is read does not matter. Two results are
        // equal only when the same files exist with the same write times, which makes a difference
        // the sign of a save.
        std::map<std::string, std::filesystem::file_time_type> found;
        for (const auto& entry : std::filesystem::directory_iterator(data.path()))
            found[entry.path().filename().string()] = entry.last_write_time();
        return found;
    }

    HeldReplies http;
    KnownDevice device;
};

TEST_F(OptionWindowTest, TheSupportIdIsMadeOnceAndShownAsTheDeviceIdsLastTwelveCharacters) {
    // Without this check an id left over from before would let the test pass without the window
    // having made one.
    ASSERT_FALSE(QuorvelSave::getUUID());
    Object& window = open(OptionWindowMgr::TEMPLATE);
    const std::optional<std::string> stored = QuorvelSave::getUUID();
    EXPECT_EQ(stored, std::string(KnownDevice::ID));
    const std::string support = "A4B5C6D7E8F9";
    EXPECT_EQ(window.getComponent<OptionWindowMgr>()->supportId(), support);
    EXPECT_EQ(text(*window.findDescendant("UUIDLabel")), "Your ID: " + support);
    // The frame lets the removal finish before the second window is opened.
    destroy(window);
    frame(1);

    // Stands for a restart of the game: the id is dropped from memory and must come back from the
    // file.
    QuorvelSave::forget();
    QuorvelSave::loadFile();
    Object& again = open(OptionWindowMgr::TEMPLATE);
    EXPECT_EQ(QuorvelSave::getUUID(), stored) << "the stored id is read back from the maker's file";
    EXPECT_EQ(again.getComponent<OptionWindowMgr>()->supportId(), support);
}

TEST_F(OptionWindowTest, EachSwitchSavesOnceReportsTheChangeAndShowsWhichSideIsOn) {
    Object& window = open(OptionWindowMgr::TEMPLATE);
    auto* mgr = window.getComponent<OptionWindowMgr>();
    std::vector<int> told;
    mgr->SetOptionChangeCallBack([&](OptionWindowMgr::OPTION_STATE state) { told.push_back(state); });
    // Music is on at the start, so these two buttons give the reference colours for chosen and not
    // chosen that the other switches are compared with.
    const glm::vec4 on = imageColor(window, "MusicButtonOn"), off = imageColor(window, "MusicButtonOff");
    EXPECT_NE(on, off);

    // The cases run in order on one window, and each starts from the state left by the one before.
    // The second press on MusicButtonOff therefore changes nothing: it reports nothing and writes
    // nothing.
    struct Case {
        const char* button;
        // A function rather than a value, so the option is read after the tap and not when the
        // table is built.
        std::function<bool()> value;
        bool want;
        // Empty for the push switches, which save their change but do not report it through this
        // callback.
        std::vector<int> told;
        bool saves;
    } cases[] = {
        {"MusicButtonOff", [&] { return options().isMusicOn(); }, false, {OptionWindowMgr::MUSIC_OFF}, true},
        {"MusicButtonOff", [&] { return options().isMusicOn(); }, false, {}, false},
        {"MusicButtonOn", [&] { return options().isMusicOn(); }, true, {OptionWindowMgr::MUSIC_ON}, true},
        {"SoundFxButtonOff", [&] { return options().isSoundFxOn(); }, false, {OptionWindowMgr::SOUND_FX_OFF}, true},
        {"SoundFxButtonOn", [&] { return options().isSoundFxOn(); }, true, {OptionWindowMgr::SOUND_FX_ON}, true},
        {"PushButtonOff", [&] { return options().isPushOn(); }, false, {}, true},
        {"PushButtonOn", [&] { return options().isPushOn(); }, true, {}, true},
    };
    for (const Case& c : cases) {
        told.clear();
        // Taken right before the tap, so a changed file can only come from this press.
        const auto before = files();
        tap(*window.findDescendant(c.button));
        EXPECT_EQ(c.value(), c.want) << c.button;
        EXPECT_EQ(told, c.told) << c.button;
        EXPECT_EQ(files() != before, c.saves)
            << c.button << ": a change saves at once, a press that changes nothing does not";
        EXPECT_EQ(imageColor(window, c.button), on) << c.button << " shows as chosen";
    }
    // The last music press chose on, so the other side must have lost its highlight.
    EXPECT_EQ(imageColor(window, "MusicButtonOff"), off);
}

TEST_F(OptionWindowTest, TheAimSliderSetsTheControlTypeAndBackSavesIt) {
    // Set before the window opens, because the slider takes its starting position from the record.
    options().setControl(4);
    Object& window = open(OptionWindowMgr::TEMPLATE);
    auto* slider = window.findDescendant("ControlSlider")->getComponent<Slider>();
    EXPECT_EQ(slider->value(), 4) << "the slider opens on the record's type";
    slider->setValue(1);
    // The record follows the slider at once; the file is checked only after the back button.
    EXPECT_EQ(options().getControl(), 1);
    int closed = 0;
    window.getComponent<OptionWindowMgr>()->setCallBack([&](OptionWindowMgr&) { ++closed; });
    Handle<Object> handle = window.handle();
    tap(*window.findDescendant("BackButton"));
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(handle) << "without a lobby the window removes itself";
    // Clears the records in memory, so the 1 read below must come from the saved file.
    GlobalData::reset();
    DataStoreHandler::load();
    EXPECT_EQ(options().getControl(), 1);
}

TEST_F(OptionWindowTest, APushChangeInKoreanShowsTheDatedNoticeAndInEnglishNone) {
    Object& window = open(OptionWindowMgr::TEMPLATE);
    const int64_t now = Times::getNowTime();
    // Built with the same calendar functions from the current time, with no leading zeros.
    const std::string date = fmt::format("{} 년 {} 월 {}일", StaticTimes::getYear(now), StaticTimes::getMonth(now),
                                         StaticTimes::getDay(now));
    // An empty notice means that no notice window may appear.
    struct Case {
        int language;
        const char* button;
        std::string notice;
    } cases[] = {
        {OptionDefine::LANGUAGE_EN, "PushButtonOff", ""},
        {OptionDefine::LANGUAGE_KR, "PushButtonOn", date + "\n[ Vorthane ] 푸시 알림 수신 동의 처리 되었습니다."},
        {OptionDefine::LANGUAGE_KR, "PushButtonOff", date + "\n[ Vorthane ] 푸시 알림 수신 거부 처리 되었습니다."},
    };
    // Off, on, off: the order makes each press a real change. A press that repeats the current
    // state would change nothing and could show no notice.
    for (const Case& c : cases) {
        // A queue of its own for each change, in front of the window as in the lobby.
        Object& queue = createObject("PopupHandler", &canvasObject->transform());
        queue.addComponent<RectTransform>();
        queue.addComponent<PopupWindowHandler>();
        GlobalData::getOptionData().setLanguage(c.language);
        tap(*window.findDescendant(c.button));
        // Gives the queue time to build the notice window before it is looked up.
        frame(2);
        Object* notice = queue.findDescendant("TimerWindow");
        EXPECT_EQ(notice ? text(*notice->findDescendant("Text")) : "", c.notice) << c.button;
        // Takes the notice away together with its queue, so the next case starts without one.
        destroy(queue);
        frame(1);
    }
}

TEST_F(OptionWindowTest, TheHelpButtonOpensTheHelpCentreInThePlayersLanguage) {
    Object& window = open(OptionWindowMgr::TEMPLATE);
    tap(*window.findDescendant("CustomButton"));
    // The window stays open, so the second page proves that the language is read at the press and
    // not when the window opens.
    GlobalData::getOptionData().setLanguage(OptionDefine::LANGUAGE_KR);
    tap(*window.findDescendant("CustomButton"));
    EXPECT_EQ(device.opened, (std::vector<std::string>{"https://help.test/en", "https://help.test/ko"}));
}

TEST_F(OptionWindowTest, ARewardReplyCountsOnlyAsAWholeNumberThatFitsAnInt32) {
    // Blanks and line ends around the number are accepted, but other text after it makes the whole
    // reply count as 0. 2147483647 is the largest value that fits; one more gives 0 instead of
    // wrapping round. A negative number is returned as it is.
    struct Case {
        const char* body;
        int32_t diamonds;
    } cases[] = {{"5", 5},          {" 12\r\n", 12},   {"0", 0}, {"-3", -3},
                 {"abc", 0},        {"5 diamonds", 0}, {"", 0},  {"2147483647", 2147483647},
                 {"2147483648", 0}, {"99999999999", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(SupportReward::parseReply(c.body), c.diamonds) << '"' << c.body << '"';
}

TEST_F(OptionWindowTest, APaidRewardIsGrantedAndSavedAlsoWhenTheWindowClosedBeforeTheReply) {
    Object& window = open(OptionWindowMgr::TEMPLATE);
    // Read now, because the window is gone by the time the reply arrives.
    const std::string support = window.getComponent<OptionWindowMgr>()->supportId();
    const int64_t diamonds = GlobalData::getDiamondCount();
    tap(*window.findDescendant("QuorvelDoorButton"));
    // Stops the test here when nothing was sent, since the next lines read the first entry.
    ASSERT_EQ(http.sent.size(), 1u);
    EXPECT_EQ(http.sent[0].request.url, "http://rewards.test/QuorvelGameData/GameReward.aspx");
    EXPECT_EQ(http.sent[0].request.body, services::formEncode({{"idx", support}, {"gameid", "77"}}));
    tap(*window.findDescendant("QuorvelDoorButton"));
    EXPECT_EQ(http.sent.size(), 1u) << "a second press waits for the first answer";

    // Removes the window while its request is still waiting, so the reply has to reach the wallet
    // without it.
    tap(*window.findDescendant("BackButton"));
    http.answer(200, "25");
    EXPECT_EQ(GlobalData::getDiamondCount(), diamonds + 25);
    GlobalData::reset();
    DataStoreHandler::load();
    EXPECT_EQ(GlobalData::getDiamondCount(), diamonds + 25) << "the grant was saved";
}

TEST_F(OptionWindowTest, AFailedOrEmptyReplyGrantsNothing) {
    Object& window = open(OptionWindowMgr::TEMPLATE);
    auto* mgr = window.getComponent<OptionWindowMgr>();
    const int64_t diamonds = GlobalData::getDiamondCount();
    // The first case has a valid number but a failed status. The last is 4294967296 + 5, which
    // would turn into 5 if it were cut to 32 bits. Each round also proves that the answer frees
    // the button, because answer fails when no new request was sent.
    for (auto [status, body] : {std::pair{500, "7"}, {200, "0"}, {200, "-4"}, {200, "4294967301"}}) {
        tap(*window.findDescendant("QuorvelDoorButton"));
        http.answer(status, body);
        EXPECT_EQ(GlobalData::getDiamondCount(), diamonds) << status << " " << body;
        EXPECT_EQ(mgr->supportRewardReply(), 0);
    }
    // After four replies that paid nothing, a good one is still accepted.
    tap(*window.findDescendant("QuorvelDoorButton"));
    http.answer(200, "3");
    EXPECT_EQ(mgr->supportRewardReply(), 3);
}

TEST_F(OptionWindowTest, ThePauseMenusCopyOpensWithoutALobbyAndItsBackButtonReturnsToTheMenu) {
    LobbyBattleWindows battle;
    int closed = 0;
    battle.openOptions(canvasObject->transform(), [&] { ++closed; });
    // Lets the window finish opening before its buttons are tapped.
    frame(12);
    Object* window = canvasObject->findDescendant("GameOptionWindow");
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->findDescendant("PushButtonOn")) << "the battle's copy has no lobby-only switches";
    tap(*window->findDescendant("MusicButtonOff"));
    EXPECT_FALSE(options().isMusicOn());
    tap(*window->findDescendant("BackButton"));
    EXPECT_EQ(closed, 1);
    // The battle's copy is removed after its callback has run, so the menu does not stay covered.
    EXPECT_FALSE(canvasObject->findDescendant("GameOptionWindow"));
}

// Builds on the option fixture because the picker is reached through the options window.
class LanguageWindowTest : public OptionWindowTest {
protected:
    // Opens the picker by the player's path. The options window is only switched off, not
    // destroyed, so it can return when the picker closes.
    Object& openPicker() {
        Object& options = open(OptionWindowMgr::TEMPLATE);
        tap(*options.findDescendant("LanguageButton"));
        Object* picker = canvasObject->findDescendant("LanguageWindow");
        EXPECT_FALSE(options.activeSelf()) << "the options window steps aside";
        return *picker;
    }
};

TEST_F(LanguageWindowTest, APressChangesTheLanguageOnceAndTheLabelsStayTillTheWindowCloses) {
    // Starts with English, so that the press on Korean is a real change from 2 to 1.
    GlobalData::getOptionData().setLanguage(2);
    Object& picker = openPicker();
    EXPECT_EQ(text(*picker.findDescendant("KoreanButtonLabel")), "한국어");
    EXPECT_EQ(text(*picker.findDescendant("RusiaButtonLabel")), "Русский");
    // Reference colours taken while English is chosen; after the press the two buttons must have
    // swapped them.
    const glm::vec4 on = picker.findDescendant("EnglishButton")->getComponent<ImageView>()->color();
    const glm::vec4 off = picker.findDescendant("KoreanButton")->getComponent<ImageView>()->color();
    EXPECT_NE(on, off);

    auto* mgr = picker.getComponent<LanguageWindowMgr>();
    tap(*picker.findDescendant("KoreanButton"));
    EXPECT_EQ(GlobalData::getOptionData().getLanguage(), 1);
    EXPECT_EQ(mgr->previousLanguage(), 2);
    EXPECT_EQ(picker.findDescendant("KoreanButton")->getComponent<ImageView>()->color(), on);
    EXPECT_EQ(picker.findDescendant("EnglishButton")->getComponent<ImageView>()->color(), off);
    tap(*picker.findDescendant("KoreanButton"));
    // Had the second press been handled as a change, the previous language would now be 1.
    EXPECT_EQ(mgr->previousLanguage(), 2) << "the second press does nothing";
    EXPECT_EQ(text(*picker.findDescendant("EnglishButtonLabel")), "English") << "labels are set once";

    // The options window comes back in the language just picked.
    tap(*picker.findDescendant("BackButton"));
    // Looked up again from the canvas by name, as the picker helper returned only the picker.
    Object* options = canvasObject->findDescendant("OptionWindow");
    ASSERT_TRUE(options);
    EXPECT_TRUE(options->activeSelf());
    EXPECT_FALSE(canvasObject->findDescendant("LanguageWindow"));
    EXPECT_EQ(text(*options->findDescendant("CustomButtonLabel")), "고객 센터");
    EXPECT_EQ(text(*options->findDescendant("LanguageCaption")), "언어") << "and so do the captions of its layout";
}

TEST_F(LanguageWindowTest, WithThaiStoredNothingIsHighlightedAndThaiHasNoButton) {
    GlobalData::getOptionData().setLanguage(LanguageWindowMgr::THAI);
    Object& picker = openPicker();
    // Korean serves as the reference. If one of the five buttons were highlighted, at least one
    // comparison would differ.
    const glm::vec4 plain = picker.findDescendant("KoreanButton")->getComponent<ImageView>()->color();
    for (const char* button : {"EnglishButton", "JapanButton", "RusiaButton", "ChinesSButton"})
        EXPECT_EQ(picker.findDescendant(button)->getComponent<ImageView>()->color(), plain) << button;
    // Called directly because there is no button to tap; the stored language has to stay as it
    // was.
    picker.getComponent<LanguageWindowMgr>()->OnThailandButtonClick();
    EXPECT_EQ(GlobalData::getOptionData().getLanguage(), LanguageWindowMgr::THAI);
    EXPECT_EQ(LanguageWindowMgr::languageOf(LanguageWindowMgr::THAI), nullptr);
}

} // namespace
} // namespace vorthane::test
