#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "ui/seams/WindowHooks.h"

namespace vorthane {

class Object;

/// The maker's privacy-consent panel: a page to read and agree, a notice when the player disagrees, and the page
/// again for one who turned the notice down. Refusing ends the game.
class GDPRManager : public Component, public PopupClosingWindow {
public:
    using OnWindowClose = std::function<void()>;
    /// The page of the consent server that explains the consent.
    static constexpr std::string_view LEARN_MORE_PATH = "/GdprServer/aosdesc.html";

    void SetPopupWindowClose(OnWindowClose callback) { mPopupCallback = std::move(callback); }
    void setPopupClose(std::function<void()> onClose) override { SetPopupWindowClose(std::move(onClose)); }
    void ShowGDPRRead(OnWindowClose callback);
    void ShowGDPRReadDisagree(OnWindowClose callback);
    void ShowGDPRNotice();

    void OnReadAndAgreeButtonClick();
    void OnDisagreeButtonClick();
    void OnYesButtonClick();
    void OnNoButtonClick();
    void OnLearnMoreButtonClick();
    void OnGDPRReadCloseButton();
    void OnGDPRReadDisagreeCloseButton();
    void OnGDPRNoticeCloseButton();

    void describe(Fields& fields) override;

private:
    void showOnly(Object* panel);
    void close();

    Handle<Object> GDPR_Notice;
    Handle<Object> GDPR_Read;
    Handle<Object> GDPR_ReadDisagree;
    OnWindowClose mPopupCallback;
    OnWindowClose mCallback;
};

} // namespace vorthane
