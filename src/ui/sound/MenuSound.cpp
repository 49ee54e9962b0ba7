/*
 * Plays clips by id and the music loop, and registers itself as the game data's sound output while
 * it lives. Play and PlayBGM don't look at the player's options; playMusic and playEffect check
 * them first and then call those two.
 */
#include "ui/sound/MenuSound.h"

#include "data/GlobalData.h"
#include "data/records/OptionSaveData.h"
#include "data/seams/DataSeams.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneManager.h"

namespace vorthane {

void MenuSound::onCreate() {
    // A rejected second player must not replace the registered one.
    if (!SoleInstance<MenuSound>::claim(*this, true))
        return;
    // The game data plays the lobby's sounds through the one player that lives.
    dataSeams().sounds = this;
}

void MenuSound::onDestroy() {
    SoleInstance<MenuSound>::release(*this);
    static LobbySounds silent;
    // Only the registered player resets the pointer; the static object outlives it, so the game
    // data isn't left with a dangling pointer.
    if (dataSeams().sounds == this)
        dataSeams().sounds = &silent;
}

void MenuSound::Play(int sound) {
    Play(sound, 1);
}

void MenuSound::Play(int sound, float volume) {
    // Rejects negative ids such as NONE before the cast to size_t, and skips empty clip entries.
    if (sound < 0 || sound >= static_cast<int>(mAudioClip.size()) || mAudioClip[static_cast<size_t>(sound)].empty())
        return;
    if (auto* source = object().getComponent<AudioSource>())
        source->playOneShot(mAudioClip[static_cast<size_t>(sound)], volume);
}

void MenuSound::PlayBGM(bool play) {
    Object* music = object().findChild("MENU_BGM");
    auto* source = music ? music->getComponent<AudioSource>() : nullptr;
    if (!source)
        return;
    // Music that is already playing runs on instead of starting over.
    if (play && !source->isPlaying())
        source->play();
    else if (!play)
        source->stop();
}

void MenuSound::playMusic() {
    if (GlobalData::getOptionData().getOptionData().isMusicOn())
        PlayBGM(true);
}

void MenuSound::stopMusic() {
    PlayBGM(false);
}

void MenuSound::playEffect(int soundId) {
    if (GlobalData::getOptionData().getOptionData().isSoundFxOn())
        Play(soundId);
}

void MenuSound::describe(Fields& fields) {
    fields.list("clips", mAudioClip);
}

} // namespace vorthane
