#pragma once

#include "foundation/SaveDataHandler.h"

namespace vorthane {

/// How far the player has come through the guided first play. A record loaded in the middle of a chapter goes back
/// to the chapter's start, with the weapons and the boss ticket that the chapter hands out as they were there, so
/// that a chapter cut short by closing the game replays cleanly.
class TutorialHandler : public SaveBehavior {
public:
    static constexpr int VERSION = 1;
    enum STEP {
        STEP1_0 = 0,
        STEP1_1,
        STEP1_2,
        STEP1_3,
        STEP1_4,
        STEP2_0,
        STEP2_1,
        STEP2_2,
        STEP2_3,
        STEP3_0,
        STEP3_1,
        STEP3_2,
        STEP3_3,
        STEP3_4,
        STEP3_5,
        STEP4_0,
        STEP4_1,
        STEP4_2,
        STEP4_3,
        STEP5_0,
        STEP_FINISH = 19,
    };
    static constexpr int FINISHED = 20;

    static TutorialHandler& getInstance();
    /// Forgets the instance: the next one starts at the first step, as a new game does.
    static void destory() { getInstance() = TutorialHandler(); }

    void init();
    void setState(int step) {
        iState = step;
        iFrame = 0;
    }
    void setNextState() { setState(iState + 1); }
    void setFinishStage() { setState(FINISHED); }
    int getState() const { return iState; }
    void setFrame(int frame) { iFrame = frame; }
    void resetFrame() { iFrame = 0; }
    bool isResetFrame() const { return iFrame == 0; }
    /// From step 20 on; a negative step counts as finished too.
    bool isTutorialEnd() const { return iState >= FINISHED || iState < 0; }
    void setTutorialCard(bool on) { bTutorialCard = on; }
    bool getTutorialCard() const { return bTutorialCard; }
    void setTutorialPvP(bool on) { bTutorialPvP = on; }
    bool getTutorialPvP() const { return bTutorialPvP; }
    void setTutorialSurvival(bool on) { bTutorialSurvival = on; }
    bool getTutorialSurvival() const { return bTutorialSurvival; }

    template <class F>
    void fields(F& f) {
        f(iState)(bTutorialCard)(bTutorialPvP)(bTutorialSurvival);
    }
    void load(DataQueue& stream) override;
    int getSaveSize() override { return countRecord(*this, mSaveHandler); }
    void save(DataQueue& stream) override { saveRecord(*this, mSaveHandler, stream, VERSION); }
    /// Moves a step inside a chapter back to the chapter's start and restores what the chapter hands out.
    void normalise();

private:
    int32_t iState = 0;
    int iFrame = 0;
    bool bTutorialCard = false, bTutorialPvP = false, bTutorialSurvival = false;
    SaveDataHandler mSaveHandler;
};

} // namespace vorthane
