/*
 * Runs one toast from its text to its removal. SetWeapon adds the picture and hands over to
 * SetMission, which stores the close callback and starts the timer. onFrame feeds the timer, and
 * its end leads to Release.
 */
#include "ui/toast/MissionCompleteBar.h"

#include "engine/controls/ImageView.h"
#include "engine/controls/Label.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Objects.h"
#include "ui/sprites/SpriteMgr.h"
#include "ui/sprites/SpriteSheetManager.h"

namespace vorthane {

void MissionCompleteBar::SetMission(const std::string& text, std::function<void()> onClose, bool plain) {
    if (TextLabel) {
        if (plain)
            TextLabel->setPlainText(text);
        else
            TextLabel->setText(text);
    }
    mCallback = std::move(onClose);
    addTimer(ID_SHOW_TIMER, SHOW_MS, this);
}

void MissionCompleteBar::SetWeapon(int weaponId, const std::string& text, std::function<void()> onClose) {
    // The sheet stays in the cache: the weapon screens release every weapon sheet when they close.
    if (auto path = SpriteMgr::getWeaponSpritePath(weaponId)) {
        SpriteSheetManager::Load(*path);
        if (IconImage)
            SpriteSheetManager::showOptional(*IconImage, path, SpriteMgr::getWeaponSpriteName(weaponId));
    }
    SetMission(text, std::move(onClose));
}

void MissionCompleteBar::Release() {
    if (destroyed())
        return;
    // The callback is moved to a local before it runs, and it runs ahead of the destroy, so the
    // queue's slot is freed first.
    if (auto callback = std::move(mCallback))
        callback();
    destroy(object());
}

void MissionCompleteBar::onTimer(int id) {
    if (id == ID_SHOW_TIMER)
        Release();
}

void MissionCompleteBar::onFrame() {
    // deltaTime is in seconds, the timer in milliseconds: a frame of 0.02 s counts 20 toward
    // SHOW_MS.
    update(Time::get().deltaTime * 1000.0);
}

void MissionCompleteBar::describe(Fields& fields) {
    fields.ref("IconImage", IconImage);
    fields.ref("TextLabel", TextLabel);
}

} // namespace vorthane
