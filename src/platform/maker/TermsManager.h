#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace vorthane {

class Toggle;

/// The terms window of Korean players: two pages, each with a switch to agree to it. With both on, the agreement
/// is kept and the window closes; it cannot be left otherwise, except by ending the game.
class TermsManager : public Component {
public:
    using OnWindowClose = std::function<void()>;
    /// How long the notice of the agreement shows.
    static constexpr double NOTICE_MS = 1000;
    /// The Dialog line of the question that ends the game.
    static constexpr int QUIT_QUESTION_LINE = 36;

    void SetClose(OnWindowClose callback) { mCallback = std::move(callback); }
    /// The dated notice that push messages are allowed, as the options window words it; the app connects it.
    /// Unconnected, the template's notice shows.
    static void setPushConsentText(std::function<std::string()> text) { sPushConsentText = std::move(text); }
    void OnPersonalInfomationToggleChanged(bool on);
    void OnTermsOfServiceToggleChanged(bool on);
    void OnBackButtonClick();

    void onStart() override;
    void describe(Fields& fields) override;

private:
    void checkClose();

    Handle<Toggle> PersonalInfomation;
    Handle<Toggle> TermsOfService;
    /// The notice shown once both are agreed: that push messages are on.
    std::string AgreedNotice;
    OnWindowClose mCallback;
    static inline std::function<std::string()> sPushConsentText;
    bool isPersonalInfomation = false;
    bool isTermsOfService = false;
    bool mClosed = false;
};

} // namespace vorthane
