#pragma once

#include <string>
#include <vector>

#include "data/seams/LobbySounds.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "ui/common/SoleInstance.h"

namespace vorthane {

/// The lobby's sound player: its effect sounds by id and its music. One lives for the whole process.
class MenuSound : public Component, public LobbySounds {
public:
    enum SOUND {
        NONE = -1,
        SOUND_SELECT = 0,
        SOUND_CASH = 1,
        SOUND_GACHA_BACK = 2,
        SOUND_GACHA = 3,
        SOUND_LEVELUP = 4,
        SOUND_FERLONDE_LOGO = 5,
        SOUND_UPGRADE_SUCCESS = 6,
        SOUND_CLICK_GAMEBUTTON = 7,
        SOUND_BUY_SUCCESS = 8,
        SOUND_ASSET = 9,
        LAST = 10
    };

    static MenuSound* GetInstance() { return SoleInstance<MenuSound>::get(); }

    /// Plays a clip once; nothing for an id outside the clip list.
    void Play(int sound);
    void Play(int sound, float volume);
    /// Starts or stops the loop on the child "MENU_BGM".
    void PlayBGM(bool play);

    // The game data's view: its effect sounds and music, played only while the options allow them.
    void playMusic() override;
    void stopMusic() override;
    void playEffect(int soundId) override;

    void onCreate() override;
    void onDestroy() override;
    void describe(Fields& fields) override;

private:
    /// Baked sounds by sound id, played on the audio source of this object.
    std::vector<std::string> mAudioClip;
};

} // namespace vorthane
