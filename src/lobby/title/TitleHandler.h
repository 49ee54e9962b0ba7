#pragma once

#include <functional>
#include <memory>

#include "data/store/DataStoreHandler.h"

namespace vorthane {

/// Told how the title flow ended.
class TitleHandlerListener {
public:
    virtual ~TitleHandlerListener() = default;
    virtual void onTitleHandler(int state) = 0;
};

/// The title's state machine, stepped once a frame: signs in when the player asked for it before, loads the record,
/// applies the day's resets, saves and reports the end.
class TitleHandler : public DataLoadListener, public DataSaveListener {
public:
    static constexpr int STATE_CONNECT_SERVER = 2, STATE_SIGNIN_GOOGLE = 3, STATE_LOAD_SAVEDATA = 4,
                         STATE_CHECK_GIFT = 5, STATE_GET_RANKINGS = 6, STATE_CHECK_SAVEDATA = 7,
                         STATE_SAVE_SAVEDATA = 8, STATE_END = 9;
    static constexpr int TITLE_FINISH = 3, TITLE_DAYOVER = 4, TITLE_ERROR = 5, TITLE_LOAD = 6;
    static constexpr float SIGNIN_LIMIT_SECONDS = 20;
    explicit TitleHandler(TitleHandlerListener* listener);
    ~TitleHandler() override;

    void step(float frameSeconds);
    void setState(int state) {
        iState = state;
        iStateFrame = 0;
    }
    int state() const { return iState; }
    void onLoadResult(int result) override;
    void onSaveResult(int result) override;
    /// The day-change processing; ends by moving to the save.
    void checkSaveData();

private:
    int iState = STATE_CONNECT_SERVER;
    int iStateFrame = 0;
    TitleHandlerListener* mTitleHandlerListener;
    float iSignInTime = 0;
    /// Lets a late sign-in answer know whether this handler still lives.
    std::shared_ptr<TitleHandler*> mSelf;
};

} // namespace vorthane
