#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "lobby/options/SwitchLook.h"

namespace vorthane {

/// The language picker that the options window opens: one button a language, named in that language, the record's
/// language highlighted. A press changes the record's language; the options window saves it.
class LanguageWindowMgr : public Component {
public:
    static constexpr const char* TEMPLATE = "Templates/Window/LanguageWindow";
    static constexpr int THAI = 12;
    using OnLanguageWindowClose = std::function<void()>;

    /// The languages with a button, by language id: the button's object name and the Option line of its label.
    struct Language {
        int id;
        const char* button;
        int labelLine;
    };
    static const Language* languageOf(int id);

    void SetLanguageWindowClose(OnLanguageWindowClose callback) { mOptionCallback = std::move(callback); }

    void OnKoreanButtonClick() { press(1); }
    void OnEnglishButtonClick() { press(2); }
    void OnJapanButtonClick() { press(3); }
    void OnChinesTButtonClick() { press(4); }
    void OnSpainButtonClick() { press(5); }
    void OnPortuguesButtonClick() { press(6); }
    void OnIndonesiaButtonClick() { press(7); }
    void OnChinesSButtonClick() { press(8); }
    void OnItaliaButtonClick() { press(9); }
    void OnFranceButtonClick() { press(10); }
    void OnDeutschButtonClick() { press(11); }
    /// Thai is read in English and has no button of its own.
    void OnThailandButtonClick() {}
    void OnTurkButtonClick() { press(13); }
    void OnVietnamButtonClick() { press(14); }
    void OnHindiButtonClick() { press(15); }
    void OnRussiaButtonClick() { press(16); }
    void OnCloseButtonClick();

    void setButton();
    void setPrevButton();
    int previousLanguage() const { return iPrevLanguage; }

    void onStart() override;
    void describe(Fields& fields) override;

private:
    void press(int id);
    void look(int id, bool on);

    SwitchLook mLook;
    OnLanguageWindowClose mOptionCallback;
    int iPrevLanguage = 0;
};

} // namespace vorthane
