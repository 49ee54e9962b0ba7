/*
 * Keeps conditions in fixed slots, where Step ages them and free empties a slot and reports its
 * kind. A record can outlast its effect, since it also carries the immunity that makes Set refuse
 * the same kind.
 */
#include "battle/actors/BuffDebuffTable.h"

namespace vorthane {

bool BuffDebuffTable::Set(BuffDebuff::BUFF_DEBUFF kind, int frames, float power, int repeat) {
    int countdown = BuffDebuff::GetImmunityFrame(kind);
    // Immunity counts from the start of the condition: a stun of 60 frames gets 60 + 30 = 90.
    if (countdown > 0)
        countdown += frames;
    for (auto& slot : mSlots) {
        if (!slot || slot->GetBuffDebuff() != kind)
            continue;
        if (slot->GetImmunityCountdown() > 0)
            return false;
        if (slot->GetPower() < power || slot->GetFrame() < frames) {
            // Replaced in place without free, so a restart does not report an end.
            slot->Release();
            slot = std::make_unique<BuffDebuff>(kind, frames, power, repeat, countdown);
            return true;
        }
    }
    for (auto& slot : mSlots) {
        if (!slot) {
            slot = std::make_unique<BuffDebuff>(kind, frames, power, repeat, countdown);
            return true;
        }
    }
    return false;
}

const BuffDebuff* BuffDebuffTable::Get(BuffDebuff::BUFF_DEBUFF kind) const {
    for (const auto& slot : mSlots)
        if (slot && slot->GetBuffDebuff() == kind && slot->GetFrame() < slot->GetTotalFrame())
            return slot.get();
    return nullptr;
}

void BuffDebuffTable::free(std::unique_ptr<BuffDebuff>& slot) {
    // Read before Release sets it to NONE. The slot is emptied before the callback, which thus no
    // longer finds the record.
    const BuffDebuff::BUFF_DEBUFF kind = slot->GetBuffDebuff();
    slot->Release();
    slot.reset();
    if (mOnEnd)
        mOnEnd(kind);
}

void BuffDebuffTable::Delete(const BuffDebuff& record) {
    for (auto& slot : mSlots)
        if (slot.get() == &record)
            free(slot);
}

void BuffDebuffTable::Delete(BuffDebuff::BUFF_DEBUFF kind) {
    for (auto& slot : mSlots)
        if (slot && slot->GetBuffDebuff() == kind)
            free(slot);
}

void BuffDebuffTable::DeleteAll() {
    for (auto& slot : mSlots)
        if (slot)
            free(slot);
}

void BuffDebuffTable::Step() {
    for (auto& slot : mSlots) {
        if (!slot)
            continue;
        slot->Step();
        // A stun of 60 frames without repeats is freed at step 90, and its end is reported only
        // then.
        if (slot->GetFrame() >= slot->GetTotalFrame() && slot->GetImmunityCountdown() == 0)
            free(slot);
    }
}

} // namespace vorthane
