/*
 * Labels and paints the language buttons from one table and writes a press into the option record.
 * The highlight follows the record: the old button is unlit, the record changes, then the new one
 * is lit. Closing hands control back through the stored callback.
 */
#include "lobby/options/LanguageWindowMgr.h"

#include <array>

#include "data/GlobalData.h"
#include "data/records/OptionSaveData.h"
#include "engine/controls/ImageView.h"
#include "engine/controls/Label.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Objects.h"
#include "ui/text/MenuString.h"

namespace vorthane {
namespace {

// Ids are not positions: 12 is absent, so entries must be found by id. Each button name must match
// its scene object, and the label object is that name plus "Label".
constexpr std::array<LanguageWindowMgr::Language, 15> LANGUAGES{{
    {1, "KoreanButton", 0},
    {2, "EnglishButton", 1},
    {3, "JapanButton", 2},
    {4, "ChinesTButton", 3},
    {5, "SpainButton", 4},
    {6, "PortuguesButton", 5},
    {7, "IndonesiaButton", 6},
    {8, "ChinesSButton", 32},
    {9, "ItalianoButton", 33},
    {10, "FranceButton", 34},
    {11, "DeutschButton", 35},
    {13, "TurkButton", 37},
    {14, "VietnamButton", 38},
    {15, "HindiButton", 39},
    {16, "RusiaButton", 40},
}};

OptionSaveData& options() {
    return GlobalData::getOptionData();
}

} // namespace

// Returns a pointer into the static table, or null for an id without a button, such as 12; look
// then paints nothing.
const LanguageWindowMgr::Language* LanguageWindowMgr::languageOf(int id) {
    for (const Language& language : LANGUAGES)
        if (language.id == id)
            return &language;
    return nullptr;
}

void LanguageWindowMgr::describe(Fields& fields) {
    mLook.describe(fields);
}

void LanguageWindowMgr::onStart() {
    // The labels are set once, in the language the window opened in.
    for (const Language& language : LANGUAGES)
        if (Object* label = object().findDescendant(std::string(language.button) + "Label", true))
            if (auto* text = label->getComponent<Label>())
                text->setText(MenuString::loadText(MenuString::OPTION, language.labelLine).value_or(""));
    // Every button is unlit first, so that only the record's language ends up lit, whatever the
    // template showed.
    for (const Language& language : LANGUAGES)
        look(language.id, false);
    setButton();
}

void LanguageWindowMgr::look(int id, bool on) {
    if (const Language* language = languageOf(id))
        mLook.paint(object(), language->button, on);
}

void LanguageWindowMgr::setButton() {
    look(options().getLanguage(), true);
}

void LanguageWindowMgr::setPrevButton() {
    iPrevLanguage = options().getLanguage();
    look(iPrevLanguage, false);
}

void LanguageWindowMgr::press(int id) {
    if (options().getLanguage() == id)
        return;
    // Must run before setLanguage, because it reads the old language from the record. Going from 2
    // to 5, it stores and unlights 2; afterwards it would find 5.
    setPrevButton();
    options().setLanguage(id);
    look(id, true);
}

void LanguageWindowMgr::OnCloseButtonClick() {
    // The callback runs while this window still exists, since the window owns it; destruction
    // comes last.
    if (mOptionCallback)
        mOptionCallback();
    destroy(object());
}

} // namespace vorthane
