/*
 * Holds the player's options, sets their defaults and applies them to sound and text. The language
 * comes from the device locale on init() and from the save on load(), and both paths also hand it
 * to TextShaper, so that stored option and text shaping agree. The sound methods check the option
 * flags before they pass a call on, so callers need not check them.
 */
#include "data/records/OptionSaveData.h"

#include <array>
#include <utility>

#include "data/seams/DataSeams.h"
#include "engine/controls/TextShaper.h"
#include "engine/core/Environment.h"

namespace vorthane {

// Splits the locale at the first separator: "pt_BR.UTF-8" gives language "pt" and region "BR". The
// size check keeps substr() from starting past the end when there is no separator. The comparison
// is case sensitive.
int OptionDefine::languageOfLocale(std::string_view locale) {
    const std::string_view language = locale.substr(0, locale.find_first_of("_-.@"));
    const std::string_view region = locale.size() > language.size() ? locale.substr(language.size() + 1, 2) : "";
    // Chinese is the one language whose region decides, since it picks the traditional or
    // simplified script. Without a listed region it falls back to English.
    if (language == "zh") {
        if (region == "TW" || region == "HK" || region == "MO")
            return LANGUAGE_CN_HANT;
        if (region == "CN" || region == "SG")
            return LANGUAGE_ZH_HANS;
        return LANGUAGE_EN;
    }
    constexpr std::array<std::pair<std::string_view, int>, 12> LANGUAGES = {{{"ko", LANGUAGE_KR},
                                                                             {"ja", LANGUAGE_JA},
                                                                             {"es", LANGUAGE_ES},
                                                                             {"pt", LANGUAGE_PT_BR},
                                                                             {"id", LANGUAGE_ID},
                                                                             {"it", LANGUAGE_IT},
                                                                             {"fr", LANGUAGE_FR},
                                                                             {"de", LANGUAGE_DE},
                                                                             {"tr", LANGUAGE_TR},
                                                                             {"vi", LANGUAGE_VI},
                                                                             {"ru", LANGUAGE_RU},
                                                                             {"en", LANGUAGE_EN}}};
    // The region is ignored here, so "pt_PT" also gives LANGUAGE_PT_BR. A language not in the
    // table gives English.
    for (const auto& [code, id] : LANGUAGES)
        if (code == language)
            return id;
    return LANGUAGE_EN;
}

// Gives one fixed locale for each language id, so the player's own region is not kept: a "zh_HK"
// device ends up with "zh_TW". Unknown ids give "en_US".
std::string_view OptionDefine::localeOfLanguage(int language) {
    switch (language) {
    case LANGUAGE_KR:
        return "ko_KR";
    case LANGUAGE_JA:
        return "ja_JP";
    case LANGUAGE_CN_HANT:
        return "zh_TW";
    case LANGUAGE_ES:
        return "es_ES";
    case LANGUAGE_PT_BR:
        return "pt_BR";
    case LANGUAGE_ID:
        return "id_ID";
    case LANGUAGE_ZH_HANS:
        return "zh_CN";
    case LANGUAGE_IT:
        return "it_IT";
    case LANGUAGE_FR:
        return "fr_FR";
    case LANGUAGE_DE:
        return "de_DE";
    case LANGUAGE_TR:
        return "tr_TR";
    case LANGUAGE_VI:
        return "vi_VN";
    case LANGUAGE_HI:
        return "hi_IN";
    case LANGUAGE_RU:
        return "ru_RU";
    default:
        return "en_US";
    }
}

void OptionDataUnit::init() {
    bMusic = bSoundFx = bVibrate = bPush = true;
    iControl = 2;
    iLanguage = OptionDefine::LANGUAGE_EN;
    iGraphic = 1;
    bGoogleSignIn = true;
}

void OptionDataUnit::load(DataQueue& stream) {
    // Defaults go in first, so a field that the record does not fill keeps a usable value.
    init();
    loadRecord(*this, mSaveHandler, stream);
}

bool OptionSaveData::init() {
    mOptionData.init();
    // Must come after the reset above, which puts the language back to English.
    setLanguage(OptionDefine::languageOfLocale(environment().locale));
    return true;
}

// Change the language through this method: setting it on the option data alone would leave
// TextShaper on the old locale.
void OptionSaveData::setLanguage(int language) {
    mOptionData.setLanguage(language);
    TextShaper::setLanguage(OptionDefine::localeOfLanguage(language));
}

void OptionSaveData::load(DataQueue& stream) {
    loadRecord(*this, mSaveHandler, stream);
    // Loading does not pass through setLanguage(), so TextShaper has to be told here.
    TextShaper::setLanguage(OptionDefine::localeOfLanguage(getLanguage()));
}

void OptionSaveData::playBGM() const {
    if (mOptionData.isMusicOn())
        dataSeams().sounds->playMusic();
}

// Does nothing once the music option is off. To silence running music when the player turns it
// off, call this before clearing the flag.
void OptionSaveData::stopBGM() const {
    if (mOptionData.isMusicOn())
        dataSeams().sounds->stopMusic();
}

void OptionSaveData::playEffect(int soundId) const {
    if (mOptionData.isSoundFxOn())
        dataSeams().sounds->playEffect(soundId);
}

// Copies the current options into a member and returns a reference to it. A caller that keeps the
// reference sees later option changes only after the next call.
const GameOptionDataUnit& OptionSaveData::getGameOption() {
    mGameoption.bBGMSound = mOptionData.isMusicOn();
    mGameoption.bEffectSound = mOptionData.isSoundFxOn();
    mGameoption.bVib = mOptionData.isVibrateOn();
    mGameoption.ControlSensitivity = mOptionData.getControl();
    mGameoption.GraphicSensitivity = mOptionData.getGraphic();
    return mGameoption;
}

} // namespace vorthane
