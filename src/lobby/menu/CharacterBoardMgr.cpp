/*
 * Shows the gunner with one carried weapon at a time and keeps the name, wait image and dots in
 * step with the weapon data. setWeaponState is the full refresh: it takes the count, corrects the
 * index, derives the id from both and redraws what changed. A slide does not re-equip the view but
 * replaces it: the old one moves out while a fresh clone with the neighbouring weapon moves in and
 * becomes current when it arrives. bMoving spans that time and turns away further slides and
 * drags. setPlayer has to come first, since it makes the view and records the offsets that showing
 * and sliding restore.
 */
#include "lobby/menu/CharacterBoardMgr.h"

#include <algorithm>

#include <fmt/format.h>

#include "battle/weapons/Weapon.h"
#include "data/GlobalData.h"
#include "data/records/WeaponSaveData.h"
#include "engine/controls/CanvasGroup.h"
#include "engine/controls/Label.h"
#include "engine/controls/RectTransform.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Objects.h"
#include "foundation/StaticTools.h"
#include "foundation/Times.h"
#include "lobby/LobbySound.h"
#include "lobby/menu/PlayerRectMgr.h"
#include "lobby/menu/WeaponDotMgr.h"
#include "ui/sound/MenuSound.h"
#include "ui/tween/TweenEventHandler.h"

namespace vorthane {
namespace {

constexpr glm::vec2 OUT_OF_SIGHT{0, 10000};

WeaponDataUnit* weaponRecord(int weaponId) {
    return weaponId < 0 ? nullptr : GlobalData::getWeaponHandler().getWeaponDataByID(weaponId);
}

bool busy(const WeaponDataUnit* weapon) {
    return weapon && (weapon->isDoingLevelUp() || weapon->isRepairing());
}

} // namespace

void CharacterBoardMgr::describe(Fields& fields) {
    fields.ref("PlayerRect", PlayerRect);
    fields.ref("WeaponNameLabel", WeaponNameLabel);
    fields.ref("WeaponDot", WeaponDot);
    fields.ref("WaitImage", WaitImage);
}

void CharacterBoardMgr::onCreate() {
    // PlayerRect serves only as the template that makeView clones, so it stays hidden itself.
    if (PlayerRect)
        PlayerRect->setActive(false);
}

PlayerRectMgr* CharacterBoardMgr::makeView() {
    if (!PlayerRect)
        return nullptr;
    Object& made = clone(*PlayerRect, &transform());
    made.setActive(true);
    // The view stands behind the name, the dots and the arrows.
    made.transform().setSiblingIndex(PlayerRect->transform().siblingIndex() + 1);
    PlayerRectMgr* view = made.getComponent<PlayerRectMgr>();
    if (view)
        view->setPlayer(iPlayerID);
    return view;
}

void CharacterBoardMgr::setPlayer(int playerId) {
    iPlayerID = playerId;
    if (mCurrentPlayer)
        destroy(mCurrentPlayer->object());
    mCurrentPlayer.reset();
    if (PlayerRectMgr* view = makeView()) {
        mCurrentPlayer = view->handleAs<PlayerRectMgr>();
        // The resting place is recorded while the view is untouched; later drags, slides and
        // hiding all move it.
        player_offsetMin = view->CachedRectTransform().offsetMin();
        player_offsetMax = view->CachedRectTransform().offsetMax();
    }
    // The id of -1 makes setWeaponState see a change and equip the new view. The previous index of
    // -1 does the same for the selected dot when the number of weapons has not changed.
    iWeaponID = -1;
    iWeaponIndex = 0;
    iPrevWeaponIndex = -1;
    setShow(true);
}

void CharacterBoardMgr::setShow(bool on) {
    if (!mCanvasGroup)
        if (auto* group = object().getComponent<CanvasGroup>())
            mCanvasGroup = group->handleAs<CanvasGroup>();
    if (mCanvasGroup) {
        mCanvasGroup->alpha = on ? 1.0f : 0.0f;
        // A hidden board neither turns nor slides under a finger meant for the page in front.
        mCanvasGroup->blocksRaycasts = on;
    }
    if (PlayerRectMgr* view = mCurrentPlayer.get()) {
        RectTransform& rect = view->CachedRectTransform();
        // Hiding also moves the gunner far away. The view stays alive, so it still holds its
        // weapon when it returns.
        rect.setOffsetMin(on ? player_offsetMin : OUT_OF_SIGHT);
        rect.setOffsetMax(on ? player_offsetMax : OUT_OF_SIGHT);
    }
    // The carried weapons may have changed while the board was hidden, so they are read again.
    if (on)
        setWeaponState();
}

void CharacterBoardMgr::setWeaponState() {
    // Comes first because the index check and the id lookup both compare with this count.
    setWeaponCount();
    // A weapon put away on the weapon page may leave the index past the end of the carried ones.
    if (iWeaponIndex >= iWeaponCount)
        setWeaponIndex(std::max(iWeaponCount - 1, 0));
    setWeaponIDByIndex();
    setWaitImage();
    if (iWeaponID != iPrevWeaponID) {
        if (mCurrentPlayer)
            setWeaponByEquipIndex(*mCurrentPlayer);
        setWeaponName();
    }
    // A new count sets the dots anew, so the selected one has to be marked again even if the index
    // is the same.
    if (iWeaponCount != iPrevWeaponCount) {
        if (WeaponDot)
            WeaponDot->set(iWeaponCount);
        setWeaponSelectDot();
    } else if (iWeaponIndex != iPrevWeaponIndex) {
        setWeaponSelectDot();
    }
}

void CharacterBoardMgr::setWeaponIDByIndex() {
    iPrevWeaponID = iWeaponID;
    // With no weapon carried, index 0 is not below the count of 0 and the id becomes -1, which the
    // name and the wait image treat as no weapon.
    iWeaponID = iWeaponIndex < iWeaponCount ? GlobalData::getWeaponHandler().getWeaponIDByOrderIndex(iWeaponIndex) : -1;
}

void CharacterBoardMgr::setWeaponCount() {
    iPrevWeaponCount = iWeaponCount;
    iWeaponCount = GlobalData::getWeaponHandler().getEquipWeaponCount();
}

void CharacterBoardMgr::setWeaponIndex(int index) {
    iPrevWeaponIndex = iWeaponIndex;
    iWeaponIndex = index;
}

void CharacterBoardMgr::setNextWeaponIndex() {
    iPrevWeaponIndex = iWeaponIndex;
    const int count = GlobalData::getWeaponHandler().getEquipWeaponCount();
    // Wraps at the end: with three weapons the index runs 0, 1, 2 and back to 0.
    iWeaponIndex = iWeaponIndex + 1 >= count ? 0 : iWeaponIndex + 1;
    setWeaponIDByIndex();
}

void CharacterBoardMgr::setPrevWeaponIndex() {
    iPrevWeaponIndex = iWeaponIndex;
    const int count = GlobalData::getWeaponHandler().getEquipWeaponCount();
    // Wraps the other way: with three weapons 0 goes to 2. With none, max turns -1 into 0, so the
    // index is never negative.
    iWeaponIndex = iWeaponIndex - 1 < 0 ? std::max(count - 1, 0) : iWeaponIndex - 1;
    setWeaponIDByIndex();
}

void CharacterBoardMgr::setWaitImage() {
    if (WaitImage)
        WaitImage->setActive(busy(weaponRecord(iWeaponID)));
}

void CharacterBoardMgr::setWeaponName() {
    if (!WeaponNameLabel)
        return;
    if (iWeaponID < 0) {
        WeaponNameLabel->setText("");
        return;
    }
    std::string text = fmt::format("<color=#5ed8dd>{}</color><color=#e1cd45> ({})</color>",
                                   Weapon::GetWeaponName(iWeaponID), Weapon::GetWeaponTypeName(iWeaponID));
    if (const WeaponDataUnit* weapon = weaponRecord(iWeaponID)) {
        const int64_t now = Times::getNowTime();
        // 0 stands both for work that is not running and for work whose end has passed.
        const int64_t levelUp = weapon->isDoingLevelUp() ? std::max<int64_t>(weapon->getLevelUpEndTime() - now, 0) : 0;
        const int64_t repair = weapon->isRepairing() ? std::max<int64_t>(weapon->getRepairEndTime() - now, 0) : 0;
        // The work that ends sooner is shown: with 40 left on the level-up and 90 on the repair,
        // the level-up line appears.
        if (levelUp > 0 && (repair == 0 || levelUp < repair))
            text += fmt::format("\n<color=#00ff00ff>Level Up After {}</color>", StaticTools::getTimeString(levelUp));
        else if (repair > 0 && (levelUp == 0 || repair < levelUp))
            text +=
                fmt::format("\n<color=#ff0000ff>Repair Finish After {}</color>", StaticTools::getTimeString(repair));
    }
    WeaponNameLabel->setText(text);
}

void CharacterBoardMgr::setWeaponSelectDot() {
    if (WeaponDot)
        WeaponDot->setSelectDotActive(iWeaponIndex);
}

void CharacterBoardMgr::setCurrentPlayer() {
    if (mCurrentPlayer)
        setWeaponByEquipIndex(*mCurrentPlayer);
}

void CharacterBoardMgr::setWeaponByEquipIndex(PlayerRectMgr& view) {
    view.equipWeapon(iWeaponID);
}

void CharacterBoardMgr::onLeftButtonClick() {
    playLobbySound(MenuSound::SOUND_SELECT);
    moveLeft();
}

void CharacterBoardMgr::onRightButtonClick() {
    playLobbySound(MenuSound::SOUND_SELECT);
    moveRight();
}

void CharacterBoardMgr::moveLeft() {
    slide(-1);
}

void CharacterBoardMgr::moveRight() {
    slide(1);
}

void CharacterBoardMgr::slide(int direction) {
    if (bMoving || !mCurrentPlayer)
        return;
    bMoving = true;
    const float width = CachedRectTransform().size().x;
    RectTransform& old = mCurrentPlayer->CachedRectTransform();
    // mCurrentPlayer is replaced when the slide ends, so the callbacks keep their own handle to
    // the view going out.
    Handle<PlayerRectMgr> leaving = mCurrentPlayer;
    TweenUIExtensions::MoveTo(old, float(direction) * width, old.anchoredPosition().y, SLIDE_SECONDS, 0, Ease::OutSine,
                              [leaving] {
                                  if (leaving)
                                      leaving->object().setActive(false);
                              });

    PlayerRectMgr* view = makeView();
    // Moving out to the left brings the next weapon. Index and id change at once, so while the
    // slide still runs onFrame already follows the new weapon.
    if (direction < 0)
        setNextWeaponIndex();
    else
        setPrevWeaponIndex();
    if (!view) {
        bMoving = false;
        return;
    }
    setWeaponByEquipIndex(*view);
    RectTransform& rect = view->CachedRectTransform();
    // Taken from the recorded offsets and not from the old view, which a drag may have shifted.
    rect.setOffsetMin(player_offsetMin);
    rect.setOffsetMax(player_offsetMax);
    const glm::vec2 home = rect.anchoredPosition();
    // The clone starts one width away on the opposite side: with a width of 400 and direction -1,
    // the old view heads for x -400 while the new one comes in from 400 right of its place.
    rect.setAnchoredPosition({home.x - float(direction) * width, home.y});
    Handle<CharacterBoardMgr> self = handleAs<CharacterBoardMgr>();
    Handle<PlayerRectMgr> entering = view->handleAs<PlayerRectMgr>();
    TweenUIExtensions::MoveTo(rect, home.x, home.y, SLIDE_SECONDS, 0, Ease::OutSine, [self, leaving, entering] {
        // The board may be destroyed while the tween runs.
        if (!self)
            return;
        self->bMoving = false;
        if (leaving)
            destroy(leaving->object());
        self->mCurrentPlayer = entering;
        self->setWeaponName();
        self->setWeaponSelectDot();
        self->setWaitImage();
    });
}

void CharacterBoardMgr::onBeginDrag(const PointerEvent& event) {
    // Decided once for the whole gesture: a drag begun during a slide stays ignored even if the
    // slide ends before the finger lifts.
    bDragging = !bMoving;
    if (!bDragging)
        return;
    startPosition = prevPosition = event.position;
}

void CharacterBoardMgr::onDrag(const PointerEvent& event) {
    if (!bDragging || bMoving || !mCurrentPlayer)
        return;
    RectTransform& rect = mCurrentPlayer->CachedRectTransform();
    // Each event shifts the gunner by a fixed 8 canvas units (0.1 x 80), however far the finger
    // went. An event with no horizontal change counts as leftward.
    const float step = DRAG_STEP * CANVAS_UNITS_PER_WORLD_UNIT;
    const glm::vec2 at = rect.anchoredPosition();
    rect.setAnchoredPosition({at.x + (event.position.x > prevPosition.x ? step : -step), at.y});
    prevPosition = event.position;
}

void CharacterBoardMgr::onEndDrag(const PointerEvent& event) {
    if (!bDragging)
        return;
    bDragging = false;
    // Only the start and end points decide, not the path between: from x 300 to 200 goes left, and
    // ending exactly where it began goes right.
    if (startPosition.x > event.position.x)
        moveLeft();
    else
        moveRight();
}

int CharacterBoardMgr::dotCount() const {
    return WeaponDot ? WeaponDot->dotCount() : 0;
}

void CharacterBoardMgr::onFrame() {
    // The countdown is part of the name text, so the text is rebuilt each frame while the weapon
    // is busy.
    if (busy(weaponRecord(iWeaponID)))
        setWeaponName();
}

} // namespace vorthane
