#include "ui/sound/MenuSound.h"

#include "data/GlobalData.h"
#include "data/records/OptionSaveData.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneManager.h"
#include "ui/seams/UiSeams.h"

namespace vorthane {

void MenuSound::onCreate() {
    if (sSM && sSM.get() != this) {
        destroy(object());
        return;
    }
    sSM = this;
    SceneManager::instance().keepAcrossLoads(object());
}

void MenuSound::onDestroy() {
    if (sSM.getDestroyed() == this)
        sSM.reset();
}

void MenuSound::Play(int sound) {
    Play(sound, 1);
}

void MenuSound::Play(int sound, float volume) {
    if (sound < 0 || sound >= static_cast<int>(mAudioClip.size()) || mAudioClip[static_cast<size_t>(sound)].empty())
        return;
    uiSeams().sound->play(mAudioClip[static_cast<size_t>(sound)], volume);
}

void MenuSound::PlayBGM(bool play) {
    if (play == mMusicPlaying)
        return;
    mMusicPlaying = play;
    if (play && !mMusic.empty())
        uiSeams().sound->playMusic(mMusic);
    else
        uiSeams().sound->stopMusic();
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
    fields.field("music", mMusic);
}

} // namespace vorthane
