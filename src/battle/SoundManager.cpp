/*
 * Collects one-shot sounds during a frame and plays them at its end, and switches three looped
 * tracks held by child objects. A request goes from playBattleSound through Play and AddSoundData
 * into mSoundDataList, which onLateFrame drains into the audio engine. The sound option is applied
 * at that drain, the music option through the volume of the loops.
 */
#include "battle/SoundManager.h"

#include <array>
#include <string>

#include "data/GlobalData.h"
#include "data/records/OptionSaveData.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace vorthane {
namespace {

SoundManager* sSM = nullptr;

// The order must match the SOUND enum, because soundName uses the enum value as index: SHOT_AK47
// is 9 and finds the tenth name. A value added to the enum needs its name at the same place here,
// or later sounds get the wrong clips.
constexpr std::array<std::string_view, SoundManager::LAST> NAMES = {
    "SHOT_COLT1911",  "WAVE_START",     "ZOMBIE_IN_1",    "ZOMBIE_IN_3",    "PLAYER_DAMAGE",  "CLIP_OUT",
    "CLIP_IN",        "BOLT_PULL",      "DRAW",           "SHOT_AK47",      "SHOT_UZI",       "SHOT_G36",
    "SHOT_M4SUPER",   "SHOT_M134",      "SHOT_MP5",       "SHOT_P90",       "SHOT_THOMPSON",  "BOMB",
    "BAZOOKA",        "EMPTY",          "CHAINSAW1",      "CHAINSAW2",      "ITEM_GET",       "KUNG",
    "KWANG",          "SWING",          "SHOUT",          "BOSS_IN",        "BOSS_DEATH",     "BOSS_ATTACK1",
    "BOSS_ATTACK2",   "BOSS_ATTACK3",   "BOSS_IN2",       "BOSS_DAMAGE1",   "BOSS_DAMAGE2",   "BOSS_DAMAGE3",
    "ZOMBIE_ATTACK1", "ZOMBIE_ATTACK2", "ZOMBIE_ATTACK3", "ZOMBIE_DAMAGE1", "ZOMBIE_DAMAGE2", "ZOMBIE_DAMAGE3",
    "SHIELD",
};

bool musicOn() {
    return GlobalData::getOptionData().getOptionData().isMusicOn();
}

} // namespace

std::string_view SoundManager::soundName(SOUND sound) {
    // NONE and LAST give an empty name instead of reading outside the table.
    return sound >= 0 && sound < LAST ? NAMES[static_cast<size_t>(sound)] : std::string_view();
}

std::string SoundManager::clipPath(SOUND sound) {
    return "Sounds/Battle/" + std::string(soundName(sound));
}

SoundManager* SoundManager::GetInstance() {
    return sSM;
}

void SoundManager::onCreate() {
    sSM = this;
    // Every battle sound is decoded while the battle loads: the first grenade of a battle reads no file mid-step.
    if (Audio* audio = Audio::current())
        for (int sound = 0; sound < LAST; ++sound)
            audio->preload(clipPath(SOUND(sound)));
}

void SoundManager::onDestroy() {
    if (sSM == this)
        sSM = nullptr;
}

bool SoundManager::AddSoundData(SOUND sound, float volume) {
    // NONE must not get through: its value of -1 is what marks a free slot in SoundRequests.
    if (sound < 0 || sound >= LAST)
        return false;
    return mSoundDataList.AddSoundData(sound, volume);
}

void SoundManager::onLateFrame() {
    CheckSoundData();
}

void SoundManager::CheckSoundData() {
    const bool effectsOn = GlobalData::getOptionData().getOptionData().isSoundFxOn();
    Audio* audio = Audio::current();
    // The list is drained even when effects are off or there is no audio, so old requests neither
    // fill the slots nor sound later.
    mSoundDataList.drain([&](int sound, float volume) {
        if (effectsOn && audio)
            audio->play(clipPath(SOUND(sound)), volume);
    });
}

AudioSource* SoundManager::loop(std::string_view child) const {
    Object* track = object().findChild(child);
    return track ? track->getComponent<AudioSource>() : nullptr;
}

void SoundManager::playLoop(std::string_view child, bool on) {
    if (AudioSource* source = loop(child)) {
        // A track that is already playing is left alone, so repeated calls do not restart it.
        if (on && !source->isPlaying())
            source->play();
        else if (!on)
            source->stop();
    }
    // Music that is switched off is silenced by volume, not stopped. The option is read again at
    // each switch and applied to all three tracks.
    SetBGMsVolume(musicOn() ? 1.0f : 0.0f);
}

void SoundManager::PlayBGM(bool on) {
    playLoop("BGM", on);
}

void SoundManager::PlayBulletTime(bool on) {
    playLoop("BulletTime", on);
}

void SoundManager::PlayHeartbeat(bool on) {
    playLoop("Heartbeat", on);
}

void SoundManager::SetBGMsVolume(float volume) {
    // These names must match the ones passed to playLoop; a missing child is skipped.
    for (std::string_view child : {"BGM", "BulletTime", "Heartbeat"})
        if (AudioSource* source = loop(child))
            source->setVolume(volume);
}

void playBattleSound(SoundManager::SOUND sound, float volume) {
    if (SoundManager* mixer = SoundManager::GetInstance())
        mixer->Play(sound, volume);
}

} // namespace vorthane
