#pragma once

#include <string_view>

#include "battle/SoundRequests.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace vorthane {

class AudioSource;

/// The battle's sound mixer: one-shot requests of a frame are merged and played at its end, and three looped tracks
/// (music, bullet time, heartbeat) are switched on and off.
class SoundManager : public Component {
public:
    enum SOUND {
        NONE = -1,
        SHOT_COLT1911,
        WAVE_START,
        ZOMBIE_IN_1,
        ZOMBIE_IN_3,
        PLAYER_DAMAGE,
        CLIP_OUT,
        CLIP_IN,
        BOLT_PULL,
        DRAW,
        SHOT_AK47,
        SHOT_UZI,
        SHOT_G36,
        SHOT_M4SUPER,
        SHOT_M134,
        SHOT_MP5,
        SHOT_P90,
        SHOT_THOMPSON,
        BOMB,
        BAZOOKA,
        EMPTY,
        CHAINSAW1,
        CHAINSAW2,
        ITEM_GET,
        KUNG,
        KWANG,
        SWING,
        SHOUT,
        BOSS_IN,
        BOSS_DEATH,
        BOSS_ATTACK1,
        BOSS_ATTACK2,
        BOSS_ATTACK3,
        BOSS_IN2,
        BOSS_DAMAGE1,
        BOSS_DAMAGE2,
        BOSS_DAMAGE3,
        ZOMBIE_ATTACK1,
        ZOMBIE_ATTACK2,
        ZOMBIE_ATTACK3,
        ZOMBIE_DAMAGE1,
        ZOMBIE_DAMAGE2,
        ZOMBIE_DAMAGE3,
        SHIELD,
        LAST
    };
    static std::string_view soundName(SOUND sound);
    /// The clip file of a sound: Sounds/Battle/<NAME> (a .wav file).
    static std::string clipPath(SOUND sound);

    static SoundManager* GetInstance();

    void Play(SOUND sound) { Play(sound, 1); }
    void Play(SOUND sound, float volume) { AddSoundData(sound, volume); }
    bool AddSoundData(SOUND sound, float volume);
    /// Plays and frees the requests of this frame.
    void CheckSoundData();
    void PlayBGM(bool on);
    void PlayBulletTime(bool on);
    void PlayHeartbeat(bool on);
    void SetBGMsVolume(float volume);

    void onCreate() override;
    void onLateFrame() override;
    void onDestroy() override;

private:
    void playLoop(std::string_view child, bool on);
    AudioSource* loop(std::string_view child) const;

    SoundRequests mSoundDataList;
};

/// Queues a sound with the battle's mixer when there is one.
void playBattleSound(SoundManager::SOUND sound, float volume = 1);

} // namespace vorthane
