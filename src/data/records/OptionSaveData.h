#pragma once

#include "foundation/SaveDataHandler.h"

namespace vorthane {

/// Language ids of the options. No language has the id 12; any id without texts of its own is shown in English.
struct OptionDefine {
    static constexpr int LANGUAGE_KR = 1, LANGUAGE_EN = 2, LANGUAGE_JA = 3, LANGUAGE_CN_HANT = 4, LANGUAGE_ES = 5,
                         LANGUAGE_PT_BR = 6, LANGUAGE_ID = 7, LANGUAGE_ZH_HANS = 8, LANGUAGE_IT = 9, LANGUAGE_FR = 10,
                         LANGUAGE_DE = 11, LANGUAGE_TR = 13, LANGUAGE_VI = 14, LANGUAGE_HI = 15, LANGUAGE_RU = 16;
    static constexpr int MAX_CONTROL = 5, MAX_GRAPHIC = 5;

    /// The first language of a new game, from a system locale such as "ko_KR" or "zh_TW".
    static int languageOfLocale(std::string_view locale);
    /// The locale whose letter forms the texts of a language are drawn in ("ja_JP": Japanese Han, not Chinese).
    static std::string_view localeOfLanguage(int language);
};

/// The player's options.
class OptionDataUnit : public SaveBehavior {
public:
    static constexpr int VERSION = 1;

    OptionDataUnit() { init(); }
    void init();

    bool isMusicOn() const { return bMusic; }
    void setMusicOn(bool on) { bMusic = on; }
    bool isSoundFxOn() const { return bSoundFx; }
    void setSoundFxOn(bool on) { bSoundFx = on; }
    bool isVibrateOn() const { return bVibrate; }
    void setVibrateOn(bool on) { bVibrate = on; }
    bool isPushOn() const { return bPush; }
    void setPushOn(bool on) { bPush = on; }
    int getControl() const { return iControl; }
    void setControl(int control) { iControl = control; }
    int getLanguage() const { return iLanguage; }
    void setLanguage(int language) { iLanguage = language; }
    int getGraphic() const { return iGraphic; }
    void setGraphic(int graphic) { iGraphic = graphic; }
    bool isGoogleSignIn() const { return bGoogleSignIn; }
    void setGoogleSignIn(bool on) { bGoogleSignIn = on; }

    template <class F>
    void fields(F& f) {
        f(bMusic)(bSoundFx)(bVibrate)(bPush)(iControl)(iLanguage)(iGraphic)(bGoogleSignIn);
    }
    void load(DataQueue& stream) override;
    int getSaveSize() override { return countRecord(*this, mSaveHandler); }
    void save(DataQueue& stream) override { saveRecord(*this, mSaveHandler, stream, VERSION); }

private:
    bool bMusic, bSoundFx, bVibrate, bPush;
    int32_t iControl, iLanguage, iGraphic;
    bool bGoogleSignIn;
    SaveDataHandler mSaveHandler;
};

/// The options as the battle reads them.
struct GameOptionDataUnit {
    void init() { *this = GameOptionDataUnit(); }
    bool bBGMSound = false, bEffectSound = false, bAlarm = false, bVib = false;
    int ControlSensitivity = 0, GraphicSensitivity = 0;
};

/// The options record of the game, which also gates the lobby's music and effect sounds.
class OptionSaveData : public SaveBehavior {
public:
    static constexpr int VERSION = 1;

    /// The defaults, with the language of the system.
    bool init();
    OptionDataUnit& getOptionData() { return mOptionData; }
    int getLanguage() const { return mOptionData.getLanguage(); }
    /// Also sets every label's letter forms to the language's own.
    void setLanguage(int language);
    bool isKorean() const { return getLanguage() == OptionDefine::LANGUAGE_KR; }
    void playBGM() const;
    void stopBGM() const;
    void playEffect(int soundId) const;
    /// The desktop has no select click and no vibration.
    void playSelectSound() const {}
    void vib(int /*durationMs*/) const {}
    const GameOptionDataUnit& getGameOption();

    template <class F>
    void fields(F& f) {
        f(mOptionData);
    }
    void load(DataQueue& stream) override;
    int getSaveSize() override { return countRecord(*this, mSaveHandler); }
    void save(DataQueue& stream) override { saveRecord(*this, mSaveHandler, stream, VERSION); }

private:
    OptionDataUnit mOptionData;
    GameOptionDataUnit mGameoption;
    SaveDataHandler mSaveHandler;
};

} // namespace vorthane
