/*
 * Builds a battle player from the template catalog as a child of this view, adapts it for display
 * and turns it each frame. Call setPlayer before equipWeapon: without a player, equipping does
 * nothing.
 */
#include "lobby/menu/PlayerRectMgr.h"

#include "battle/TemplateCatalog.h"
#include "battle/actors/Player.h"
#include "data/records/WeaponDefine.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Objects.h"

namespace vorthane {
void PlayerRectMgr::describe(Fields& fields) {
    fields.field("modelScale", modelScale);
    fields.field("modelPosition", modelPosition);
    fields.field("modelRotation", modelRotation);
}

// The previous gunner is destroyed before the new one is looked up, so a missing catalog or
// template leaves the view empty.
void PlayerRectMgr::setPlayer(int playerId) {
    bRotate = true;
    if (mPlayer)
        destroy(mPlayer->object());
    const TemplateCatalog* catalog = TemplateCatalog::GetInstance();
    if (!catalog)
        return;
    Object* model = tryInstantiate(catalog->GetPlayerTemplate(playerId), &transform());
    // A template without a Player component ends the setup here, before mPlayer is assigned.
    Player* player = model ? model->getComponent<Player>() : nullptr;
    if (!player)
        return;
    model->setActive(true);
    mPlayer = player->handleAs<Player>();
    if (auto* body = model->getComponent<Rigidbody>()) {
        body->setUseGravity(false);
        // The interface moves him with his view; the physics must not hold him back.
        body->setKinematic(true);
    }
    // Slot w holds weapon w, so that equipping a weapon id is equipping its slot.
    for (int weapon = 0; weapon < WeaponDefine::WEAPON_COUNT; ++weapon)
        player->AddWeaponData(weapon, 1, 1);
    // Scale, position and rotation are local, so they place him relative to this view, and every
    // new gunner starts at the same angle.
    Transform& t = model->transform();
    t.setLocalScale(glm::vec3(modelScale));
    t.setLocalPosition(modelPosition);
    t.setLocalRotation(eulerToQuat(modelRotation));
    player->SetShadowAutoPosition(false);
}

void PlayerRectMgr::equipWeapon(int weaponId) {
    if (weaponId != -1 && mPlayer)
        mPlayer->EquipWeapon(weaponId, false);
}

void PlayerRectMgr::onFrame() {
    if (!mPlayer || !bRotate)
        return;
    Transform& t = mPlayer->transform();
    // Scaling by the frame time keeps the speed independent of the frame rate: at 10 degrees a
    // second, a full turn takes 36 seconds.
    t.setLocalRotation(t.localRotation() * eulerToQuat({0, TURN_SPEED * Time::get().deltaTime, 0}));
}

} // namespace vorthane
