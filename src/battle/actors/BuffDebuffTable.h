#pragma once

#include <array>
#include <functional>
#include <memory>

#include "battle/actors/BuffDebuff.h"

namespace vorthane {

/// The 20 condition slots of an actor. Freeing a slot reports the kind that ended.
class BuffDebuffTable {
public:
    static constexpr int MAXBUFFDEBUFF = 20;
    using EndCallback = std::function<void(BuffDebuff::BUFF_DEBUFF)>;

    explicit BuffDebuffTable(EndCallback onEnd = {}) : mOnEnd(std::move(onEnd)) {}

    /// Applies a condition by the slot rules: a kind with immunity is refused while one runs or is immune; one
    /// without is restarted by a stronger or longer one. False when refused or when every slot is taken.
    bool Set(BuffDebuff::BUFF_DEBUFF kind, int frames, float power, int repeat);
    /// The first running condition of the kind (not one in its immunity time).
    const BuffDebuff* Get(BuffDebuff::BUFF_DEBUFF kind) const;
    void Delete(const BuffDebuff& record);
    void Delete(BuffDebuff::BUFF_DEBUFF kind);
    void DeleteAll();
    /// One logical frame of every condition; frees those that are over.
    void Step();
    template <class F>
    void forEach(F&& visit) const {
        for (const auto& slot : mSlots)
            if (slot)
                visit(*slot);
    }

private:
    void free(std::unique_ptr<BuffDebuff>& slot);

    std::array<std::unique_ptr<BuffDebuff>, MAXBUFFDEBUFF> mSlots;
    EndCallback mOnEnd;
};

} // namespace vorthane
