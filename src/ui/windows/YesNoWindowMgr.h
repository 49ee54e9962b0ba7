#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "ui/seams/WindowHooks.h"

namespace vorthane {

class Button;
class Label;

/// The common question window: a text, an optional icon line, YES and NO, and on one template a close button. It
/// tells its owner which button closed it, then the popup queue, then goes.
class YesNoWindowMgr : public Component, public PopupClosingWindow {
public:
    enum BUTTON { BUTTON_YES = 0, BUTTON_NO = 1, BUTTON_CLOSE = 2 };
    using OnButtonClick = std::function<void(YesNoWindowMgr& window, int button)>;
    using OnPopupWindowClose = std::function<void()>;

    void set(int windowId, const std::string& mainText, const std::optional<std::string>& iconText,
             OnButtonClick callback);
    void set(int windowId, const std::string& mainText, const std::optional<std::string>& iconText,
             const std::string& yes, const std::string& no, OnButtonClick callback);
    void setButtonText(const std::string& yes, const std::string& no);
    void SetClose(OnPopupWindowClose callback) { mPopupCallback = std::move(callback); }
    void setPopupClose(std::function<void()> onClose) override { SetClose(std::move(onClose)); }
    int getWindowID() const { return iWindowID; }
    /// Removes the window without telling anyone.
    void destoryWindow();

    void onYesClick() { press(BUTTON_YES); }
    void onNoClick() { press(BUTTON_NO); }
    void OnCloseButtonClick() { press(BUTTON_CLOSE); }

    void describe(Fields& fields) override;

private:
    void press(int button);

    Handle<Label> MainText, IconText, YesText, NoText;
    Handle<Button> CloseButton;
    int iWindowID = 0;
    OnPopupWindowClose mPopupCallback;
    OnButtonClick mCallback;
};

/// The yes/no window's template with a close button; it behaves as the window itself.
class YesNoCloseWindowMgr : public Component {};

} // namespace vorthane
