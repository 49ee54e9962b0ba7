#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace vorthane {

class MailScrollViewMgr;

/// The mailbox window: the list, and on leaving after receiving anything, an interstitial ad when one is ready.
class MailWindowMgr : public Component {
public:
    static constexpr const char* TEMPLATE = "Templates/Lobby/Rewards/MailWindow";

    void onBackButtonClick();
    void showAds();
    void CloseProc();
    MailScrollViewMgr* scrollView() const { return mScrollView.get(); }

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;
    void describe(Fields& fields) override;

private:
    Handle<MailScrollViewMgr> mScrollView;
};

} // namespace vorthane
