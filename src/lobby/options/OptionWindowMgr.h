#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "lobby/options/SwitchLook.h"

namespace vorthane {

class ImageView;
class Label;
class MainHandlerMgr;
class Slider;

/// The options window: music, sound effects and push messages on or off, the control type, the language, the game
/// services' boards and sign-in, the ad-consent form, the maker's pages, the player's support id and the support
/// reward. The lobby and the battle's pause menu each make their own copy; nothing in it needs the lobby to stand.
class OptionWindowMgr : public Component {
public:
    static constexpr const char* TEMPLATE = "Templates/Window/OptionWindow";
    static constexpr const char* GAME_TEMPLATE = "Templates/Window/GameOptionWindow";
    static constexpr int ID_PUSH_WINDOW = 1, ID_ASK_LOGIN_WINDOW = 2;
    enum OPTION_STATE { MUSIC_ON = 1, MUSIC_OFF = 2, SOUND_FX_ON = 3, SOUND_FX_OFF = 4 };
    using OnWindowClose = std::function<void(OptionWindowMgr& window)>;
    using OnOptionChange = std::function<void(OPTION_STATE state)>;

    void SetISMenu() { isMenu = true; }
    void setCallBack(OnWindowClose callback) { mCallback = std::move(callback); }
    void SetOptionChangeCallBack(OnOptionChange callback) { mOptionChangeCallBack = std::move(callback); }

    void onBackButtonClick();
    void OnMusicOnButtonClick();
    void OnMusicOffButtonClick();
    void OnSoundFxOnButtonClick();
    void OnSoundFxOffButtonClick();
    void OnPushOnButtonClick();
    void OnPushOffButtonClick();
    void OnControlValueChnaged(float value);
    void OnLanguageButtonClick();
    void onLeaderboardButtonClick();
    void onAchievementButtonClick();
    void OnGDPRButtonClick();
    void OnCustomButtonClick();
    void OnFacebookButtonClick();
    void OnQuorvelDoorDeskButtonClick();

    void setMusicButton();
    void setSoundFxButton();
    void setPushButton();
    void setControl();
    /// The labels that the window fills itself, in the record's language.
    void setTexts();

    /// The sign-in question; YES runs the title again with sign-in.
    static void makeAskLoginWindow();
    /// The player's sign-in request: the lobby's windows close and the title runs again, now signing in.
    static void GotoTitle();
    /// The notice that push messages were allowed or refused, with today's date.
    static std::string getPushString(bool agreed);

    const std::string& supportId() const { return csUserUUID; }
    int supportRewardReply() const { return supportRewardRequest; }

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;
    void describe(Fields& fields) override;

private:
    void setSwitch(const char* onButton, const char* offButton, bool on);
    void tell(OPTION_STATE state);
    bool inLobby() const;

    Handle<Label> CustomButtonLabel, QuorvelDoorButtonLabel, UUIDLabel;
    Handle<Slider> ControlSlider;
    Handle<ImageView> LeaderboardButtonImage, AchievementButtonImage;
    SwitchLook mLook;

    Handle<MainHandlerMgr> mMainHandler;
    OnWindowClose mCallback;
    OnOptionChange mOptionChangeCallBack;
    bool isMenu = false;
    int supportRewardRequest = 0;
    std::string userSuppotUUID, csUserUUID;
};

} // namespace vorthane
