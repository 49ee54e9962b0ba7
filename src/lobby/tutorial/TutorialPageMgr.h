#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

namespace vorthane {

class TutorialHandler;

/// The guided first play: a clear overlay in front of the lobby that shows, step by step, a talk box or a highlight
/// on the one button to press. Touching the highlight presses that button for the player and moves on; the step is
/// saved as it goes, so a tour cut short resumes where it stood. The same page gives the one-time introductions of
/// cards, survival and PvP.
class TutorialPageMgr : public Component {
public:
    enum TUTORIAL_TYPE { TUTORIAL = 1, CARD = 2, SURVIVAL = 3, PVP = 4 };

    void setTutorialType(int type) { iTutorialType = type; }
    int tutorialType() const { return iTutorialType; }
    /// True while nothing waits for the player: the next frame shows the next step.
    bool isReady() const { return bTutorial; }

    void onStart() override;
    void onFrame() override;

private:
    void stepTutorial();
    void stepGuide(int step);
    void introduce(bool seen, std::vector<int> lines, void (*markSeen)(TutorialHandler&));
    void talk(std::vector<std::string> lines, std::function<void()> onEnd);
    /// A highlight on the first object of that name below `root`; false (and nothing shown) when there is none yet.
    bool focus(Object& root, std::string_view target, float factor, std::function<void()> onTouch);
    /// The step moves on and is saved.
    void next();
    void toFront();

    TutorialHandler* mTutorialHandler = nullptr;
    bool bTutorial = false;
    int iTutorialType = TUTORIAL;
};

} // namespace vorthane
