#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "lobby/title/TitleHandler.h"

namespace vorthane {

class Label;

/// The title page: runs the title flow and hands over to the lobby once it has ended and two seconds have passed.
class TitlePageMgr : public Component, public TitleHandlerListener {
public:
    static constexpr float LEAST_SECONDS = 2;
    static inline const char* VERSION = "1.0.0";

    void onTitleHandler(int state) override;
    const TitleHandler* handler() const { return mTitleHandler.get(); }

    void onStart() override;
    void onFrame() override;
    void describe(Fields& fields) override;

private:
    Handle<Label> VersionLabel;
    std::unique_ptr<TitleHandler> mTitleHandler;
    float fTitleTime = 0;
    int iState = 0;
    bool bProgressBar = false;
};

} // namespace vorthane
