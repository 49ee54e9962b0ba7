#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace vorthane {

class ImageView;
class Label;

/// The 30-second wait of the PvP search, with a bar running down and a cancel button.
class WaitWindowMgr : public Component {
public:
    enum CLOSE_TYPE { CLOSE_BUTTON = 0, FULL_TIME = 1 };
    using OnWindowClose = std::function<void(int closeType)>;
    static constexpr float WAIT_TIME = 30;

    void SetClose(OnWindowClose callback) { mCallback = std::move(callback); }
    void OnCanelButtonClick();
    float barTime() const { return BarTime; }

    void onStart() override;
    void onFrame() override;
    void describe(Fields& fields) override;

private:
    void close(int type);

    Handle<Label> MainText;
    Handle<ImageView> BarImage;
    OnWindowClose mCallback;
    float BarTime = 0;
};

} // namespace vorthane
