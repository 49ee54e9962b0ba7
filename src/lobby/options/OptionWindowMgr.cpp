/*
 * Shows the option record as switches, a slider and labels, and writes the player's changes back
 * to it. A switch press updates the record, repaints its pair of buttons and saves; music and
 * effects presses also report through the change callback, which lets the opener react. Where
 * isMenu is set, the window plays lobby sounds and is closed through the lobby manager; elsewhere
 * it destroys itself. The language picker and the queued popups answer later, through callbacks.
 */
#include "lobby/options/OptionWindowMgr.h"

#include "data/GlobalData.h"
#include "data/records/OptionSaveData.h"
#include "data/store/DataStoreHandler.h"
#include "engine/controls/ImageView.h"
#include "engine/controls/Label.h"
#include "engine/controls/Slider.h"
#include "engine/core/Logging.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Objects.h"
#include "foundation/Times.h"
#include "lobby/LobbySound.h"
#include "lobby/options/LanguageWindowMgr.h"
#include "lobby/options/SupportReward.h"
#include "lobby/start/MainHandlerMgr.h"
#include "platform/ads/AdHandler.h"
#include "platform/device/PlatformToolsManager.h"
#include "platform/maker/QuorvelSave.h"
#include "platform/social/SocialMgr.h"
#include "ui/popup/PopupWindowHandler.h"
#include "ui/sound/MenuSound.h"
#include "ui/sprites/SpriteMgr.h"
#include "ui/sprites/SpriteSheetManager.h"
#include "ui/text/Caption.h"
#include "ui/text/MenuString.h"
#include "ui/windows/ProgressManager.h"
#include "ui/windows/TimerWindowMgr.h"
#include "ui/windows/YesNoWindowMgr.h"

namespace vorthane {
namespace {

constexpr int HELP_LINE = 7, SUPPORT_ID_LINE = 8, SUPPORT_REWARD_LINE = 9;
constexpr int SIGN_IN_QUESTION_LINE = 77;
/// The dated push notice, and the two answers that fill it.
constexpr int PUSH_NOTICE_LINE = 13, PUSH_AGREED_LINE = 14, PUSH_REFUSED_LINE = 15;
constexpr double PUSH_NOTICE_MS = 3000;
constexpr size_t SUPPORT_ID_LENGTH = 12;
constexpr const char* GAME_TITLE = "Vorthane";

OptionDataUnit& options() {
    return GlobalData::getOptionData().getOptionData();
}

bool korean() {
    return GlobalData::getOptionData().isKorean();
}

// Both starting and stopping are ignored while the record says music is off, so callers must time
// the record's change around this call.
void lobbyMusic(bool play) {
    if (MenuSound* sound = MenuSound::GetInstance(); sound && options().isMusicOn())
        sound->PlayBGM(play);
}

void setLabel(const Handle<Label>& label, std::string text) {
    if (label)
        label->setText(std::move(text));
}

// The answer is captured by value because the window may be created after this function has
// returned; the notice text is composed only then.
void queuePushNotice(bool agreed) {
    PopupWindowHandler* popups = PopupWindowHandler::getInstance();
    if (!popups)
        return;
    PopupWindowData notice(PopupWindowHandler::ID_TIMER_WINDOW);
    popups->addWindow(notice, [agreed](Object& window) {
        if (auto* timer = window.getComponentInChildren<TimerWindowMgr>(true))
            timer->set(OptionWindowMgr::ID_PUSH_WINDOW, OptionWindowMgr::getPushString(agreed), PUSH_NOTICE_MS);
    });
}

} // namespace

void OptionWindowMgr::describe(Fields& fields) {
    fields.ref("CustomButtonLabel", CustomButtonLabel);
    fields.ref("QuorvelDoorButtonLabel", QuorvelDoorButtonLabel);
    fields.ref("UUIDLabel", UUIDLabel);
    fields.ref("ControlSlider", ControlSlider);
    fields.ref("LeaderboardButtonImage", LeaderboardButtonImage);
    fields.ref("AchievementButtonImage", AchievementButtonImage);
    mLook.describe(fields);
}

void OptionWindowMgr::onCreate() {
    if (MainHandlerMgr* lobby = MainHandlerMgr::getInstance())
        mMainHandler = lobby->handleAs<MainHandlerMgr>();
    // The device id is made once per installation, the first time any options window opens.
    const std::optional<std::string> stored = QuorvelSave::getUUID();
    // An empty stored id counts as missing, so it is replaced and saved like a first one.
    if (!stored || stored->empty()) {
        userSuppotUUID = PlatformToolsManager::GetDeviceUUID();
        QuorvelSave::saveFile(QuorvelSaveData::UUID, userSuppotUUID);
    } else {
        userSuppotUUID = *stored;
    }
    // Players see only the last 12 characters: a 36-character id is cut from position 24. The
    // length test keeps a shorter id whole and stops the unsigned subtraction from wrapping.
    csUserUUID = userSuppotUUID.size() > SUPPORT_ID_LENGTH
                     ? userSuppotUUID.substr(userSuppotUUID.size() - SUPPORT_ID_LENGTH)
                     : userSuppotUUID;
    // Loaded here so that the sprites are ready when onStart shows the two social buttons;
    // onDestroy removes them again.
    SpriteMgr::LoadSocialSprites();
    if (ControlSlider)
        ControlSlider->onValueChanged.add(*this, [this](float value) { OnControlValueChnaged(value); });
}

void OptionWindowMgr::onStart() {
    setMusicButton();
    setSoundFxButton();
    setPushButton();
    setControl();
    // The consent button appears only if the ad handler reports consent as obtained at this
    // moment; it is not checked again while the window is open.
    if (Object* consent = object().findDescendant("GDPRButton", true))
        consent->setActive(AdHandler::IsConsentObtained());
    if (LeaderboardButtonImage)
        SpriteSheetManager::show(*LeaderboardButtonImage, SpriteMgr::getLeaderboardButtonPath(),
                                 SpriteMgr::getLeaderboardButtonName());
    if (AchievementButtonImage)
        SpriteSheetManager::show(*AchievementButtonImage, SpriteMgr::getAchievementButtonPath(),
                                 SpriteMgr::getAchievementButtonName());
    setTexts();
}

void OptionWindowMgr::onDestroy() {
    SpriteMgr::RemoveSocialSprietes();
}

bool OptionWindowMgr::inLobby() const {
    return isMenu;
}

// Also called after the language picker closes, so everything here must be repeatable: the texts
// are loaded afresh and the id is put into a new copy of the line.
void OptionWindowMgr::setTexts() {
    setLabel(CustomButtonLabel, MenuString::loadText(MenuString::OPTION, HELP_LINE).value_or(""));
    setLabel(QuorvelDoorButtonLabel, MenuString::loadText(MenuString::OPTION, SUPPORT_REWARD_LINE).value_or(""));
    if (UUIDLabel) {
        // If the line cannot be loaded, the bare "%s" stands in for it and the label shows just
        // the id. Only the first mark is replaced.
        std::string text = MenuString::loadText(MenuString::OPTION, SUPPORT_ID_LINE).value_or("%s");
        if (const size_t at = text.find("%s"); at != std::string::npos)
            text.replace(at, 2, csUserUUID);
        UUIDLabel->setText(text);
    }
}

// The two buttons of a switch are painted as opposites, so one call with the record's value keeps
// the pair consistent.
void OptionWindowMgr::setSwitch(const char* onButton, const char* offButton, bool on) {
    mLook.paint(object(), onButton, on);
    mLook.paint(object(), offButton, !on);
}

void OptionWindowMgr::setMusicButton() {
    setSwitch("MusicButtonOn", "MusicButtonOff", options().isMusicOn());
}

void OptionWindowMgr::setSoundFxButton() {
    setSwitch("SoundFxButtonOn", "SoundFxButtonOff", options().isSoundFxOn());
}

void OptionWindowMgr::setPushButton() {
    setSwitch("PushButtonOn", "PushButtonOff", options().isPushOn());
}

void OptionWindowMgr::setControl() {
    // Compared as whole numbers, because the record keeps an int: a slider at 42.7 with a record
    // of 42 is left where it is, without snapping back.
    if (ControlSlider && static_cast<int>(ControlSlider->value()) != options().getControl())
        ControlSlider->setValueQuietly(static_cast<float>(options().getControl()));
}

// The callback is optional; without one, the change still reaches the record and the store.
void OptionWindowMgr::tell(OPTION_STATE state) {
    if (mOptionChangeCallBack)
        mOptionChangeCallBack(state);
}

void OptionWindowMgr::OnMusicOnButtonClick() {
    if (options().isMusicOn())
        return;
    // The record changes first, because lobbyMusic does nothing while it still says off. Outside
    // the lobby the music is left to whoever receives MUSIC_ON.
    options().setMusicOn(true);
    setMusicButton();
    if (inLobby())
        lobbyMusic(true);
    tell(MUSIC_ON);
    DataStoreHandler::save();
}

void OptionWindowMgr::OnMusicOffButtonClick() {
    if (!options().isMusicOn())
        return;
    // The stop comes first: it only reaches the player while music is still on.
    lobbyMusic(false);
    options().setMusicOn(false);
    setMusicButton();
    tell(MUSIC_OFF);
    DataStoreHandler::save();
}

void OptionWindowMgr::OnSoundFxOnButtonClick() {
    if (options().isSoundFxOn())
        return;
    // Set ahead of the sample sound, so that the sound is requested with effects already on.
    // Switching off plays no sample.
    options().setSoundFxOn(true);
    setSoundFxButton();
    if (inLobby())
        playLobbySound(MenuSound::SOUND_SELECT);
    tell(SOUND_FX_ON);
    DataStoreHandler::save();
}

void OptionWindowMgr::OnSoundFxOffButtonClick() {
    if (!options().isSoundFxOn())
        return;
    options().setSoundFxOn(false);
    setSoundFxButton();
    tell(SOUND_FX_OFF);
    DataStoreHandler::save();
}

void OptionWindowMgr::OnPushOnButtonClick() {
    if (options().isPushOn())
        return;
    options().setPushOn(true);
    // The dated notice is queued only when the game's language is Korean; in other languages the
    // switch changes without one.
    if (korean())
        queuePushNotice(true);
    setPushButton();
    DataStoreHandler::save();
}

void OptionWindowMgr::OnPushOffButtonClick() {
    if (!options().isPushOn())
        return;
    options().setPushOn(false);
    if (korean())
        queuePushNotice(false);
    setPushButton();
    DataStoreHandler::save();
}

void OptionWindowMgr::OnControlValueChnaged(float value) {
    // Saved with the next save: the back button saves.
    options().setControl(static_cast<int>(value));
}

void OptionWindowMgr::onBackButtonClick() {
    // Saves whatever is pending, including slider moves, which do not save by themselves.
    DataStoreHandler::save();
    if (inLobby())
        playLobbySound(MenuSound::SOUND_SELECT);
    // The callback receives this window, so it has to run before either branch below destroys it.
    if (mCallback)
        mCallback(*this);
    // In the lobby the manager removes the window; in a battle, or if the manager is gone, the
    // window destroys its own object.
    if (MainHandlerMgr* lobby = mMainHandler.get(); lobby && inLobby())
        lobby->destroyOptionWindow();
    else
        destroy(object());
}

void OptionWindowMgr::onLeaderboardButtonClick() {
    if (SocialMgr::IsSignIn())
        SocialMgr::ShowLeaderboardUI();
    else
        makeAskLoginWindow();
}

void OptionWindowMgr::onAchievementButtonClick() {
    if (SocialMgr::IsSignIn())
        SocialMgr::ShowAchievementUI();
    else
        makeAskLoginWindow();
}

// Used by both social buttons when nobody is signed in. The answer handler captures nothing, so it
// still works if this window has closed by the time the player chooses.
void OptionWindowMgr::makeAskLoginWindow() {
    PopupWindowHandler* popups = PopupWindowHandler::getInstance();
    if (!popups)
        return;
    PopupWindowData question(PopupWindowHandler::ID_YES_NO_WINDOW);
    popups->addWindow(question, [](Object& window) {
        auto* yesNo = window.getComponentInChildren<YesNoWindowMgr>(true);
        if (!yesNo)
            return;
        yesNo->set(ID_ASK_LOGIN_WINDOW, MenuString::loadText(MenuString::DIALOG, SIGN_IN_QUESTION_LINE).value_or(""),
                   std::nullopt, [](YesNoWindowMgr&, int button) {
                       if (button == YesNoWindowMgr::BUTTON_YES)
                           GotoTitle();
                   });
    });
}

// Takes the lobby back to its title. The sign-in file is written first, so it is saved even when
// there is no lobby; the pages are then torn down before the title is reset and Init starts it
// again. Being static, it touches no member after the option window is destroyed.
void OptionWindowMgr::GotoTitle() {
    LoginSaveFileHandler::saveSignInFile(1);
    MainHandlerMgr* lobby = MainHandlerMgr::getInstance();
    if (!lobby)
        return;
    lobby->destroyOptionWindow();
    lobby->destroyItem();
    // No page may stand over the title when it runs again.
    lobby->destroyStage();
    lobby->destroyCharacter();
    lobby->destroyRankingWindow();
    lobby->destroyRankingRewardWindow();
    lobby->destroyTopMenu();
    lobby->destroyMainMenu();
    MainHandlerMgr::resetTitle();
    lobby->Init();
}

void OptionWindowMgr::OnLanguageButtonClick() {
    if (inLobby())
        playLobbySound(MenuSound::SOUND_SELECT);
    // The picker becomes a sibling, not a child, so hiding this window below does not hide the
    // picker too.
    Transform* parent = object().transform().parent();
    Object* window = tryInstantiate(LanguageWindowMgr::TEMPLATE, parent);
    // A failed template leaves the options visible, since this window is hidden only once the
    // picker exists.
    if (!window)
        return;
    object().setActive(false);
    window->setActive(true);
    if (auto* picker = window->getComponent<LanguageWindowMgr>()) {
        // A handle instead of a raw pointer, because this window can be destroyed while the picker
        // is open; the callback then does nothing.
        Handle<OptionWindowMgr> self = handleAs<OptionWindowMgr>();
        picker->SetLanguageWindowClose([self] {
            if (!self)
                return;
            self->object().setActive(true);
            // Captions across the interface are reloaded in the new language, then setTexts redoes
            // the labels this window fills from code.
            Caption::refreshAll();
            self->setTexts();
        });
    }
}

void OptionWindowMgr::OnGDPRButtonClick() {
    // The progress bar covers the wait and comes down on either answer; the result itself is only
    // logged.
    ProgressManager::makeProgressBar();
    AdHandler::ShowPrivacyOptions([](bool result) {
        ProgressManager::destoryProgressBar();
        logInfo("OptionWindowMgr: the consent form answered {}", result);
    });
}

void OptionWindowMgr::OnCustomButtonClick() {
    if (inLobby())
        playLobbySound(MenuSound::SOUND_SELECT);
    // The argument is a page key, not an address; Korean has its own help page and all other
    // languages share the English one.
    PlatformToolsManager::openPage(korean() ? "help_centre_ko" : "help_centre_en");
}

void OptionWindowMgr::OnFacebookButtonClick() {
    if (inLobby())
        playLobbySound(MenuSound::SOUND_SELECT);
    PlatformToolsManager::openPage("social_page");
}

void OptionWindowMgr::OnQuorvelDoorDeskButtonClick() {
    if (inLobby())
        playLobbySound(MenuSound::SOUND_SELECT);
    // Reset before asking, so that an earlier answer is not mistaken for this one. The reply only
    // stores the diamond count in this field.
    supportRewardRequest = 0;
    Handle<OptionWindowMgr> self = handleAs<OptionWindowMgr>();
    // The request identifies the player by the shortened id, the same one the label shows. The
    // handle drops a reply that arrives after the window is gone.
    SupportReward::request(csUserUUID, [self](int32_t diamonds) {
        if (self)
            self->supportRewardRequest = diamonds;
    });
}

// Fills the marks {0} to {4} of the notice line with year, month, day, game title and answer.
// Translations may order or repeat them freely: "{3}: {4}" gives the title, a colon and the
// answer.
std::string OptionWindowMgr::getPushString(bool agreed) {
    const int64_t now = Times::getNowTime();
    const std::string text = MenuString::loadText(MenuString::OPTION, PUSH_NOTICE_LINE).value_or("");
    // The position in this array is the number in the mark, so reordering the entries would change
    // every translated line.
    const std::string values[] = {
        std::to_string(StaticTimes::getYear(now)),
        std::to_string(StaticTimes::getMonth(now)),
        std::to_string(StaticTimes::getDay(now)),
        GAME_TITLE,
        MenuString::loadText(MenuString::OPTION, agreed ? PUSH_AGREED_LINE : PUSH_REFUSED_LINE).value_or(""),
    };
    // One pass over the line: a value put in is never read again as a mark.
    std::string filled;
    for (size_t at = 0; at < text.size();) {
        // A brace that is never closed finds no end, gives an empty mark and is copied as plain
        // text.
        const size_t close = text[at] == '{' ? text.find('}', at) : std::string::npos;
        const std::string_view mark =
            close == std::string::npos ? std::string_view() : std::string_view(text).substr(at, close - at + 1);
        // Only a single character between braces can be an index: "{2}" gives 2, the day, while
        // "{12}" is four characters long and gives -1. "{7}" parses but fails the range test, so
        // its characters are copied unchanged.
        const int index = mark.size() == 3 ? mark[1] - '0' : -1;
        if (index >= 0 && index < int(std::size(values))) {
            filled += values[index];
            // Jumps past the closing brace, whereas plain text advances one character at a time;
            // either way the loop moves forward and ends.
            at = close + 1;
        } else
            filled += text[at++];
    }
    return filled;
}

} // namespace vorthane
