#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace vorthane {

/// Fixed slots of requests, filled from the highest down. The popup and toast queues show the request in their
/// highest occupied slot; the others wait. A close hook frees a slot by its request's serial, so that a window that
/// closes late never frees a newer request that took its slot in the meantime.
template <class Request, int Size>
class SlotQueue {
public:
    static constexpr int SIZE = Size;

    /// The highest empty slot, which now holds the request; -1, with nothing stored, when every slot is taken.
    int add(Request request) {
        for (int slot = Size - 1; slot >= 0; --slot) {
            auto& entry = mSlots[index(slot)];
            if (!entry) {
                entry = Entry{std::move(request), mNextSerial++};
                return slot;
            }
        }
        return -1;
    }
    void remove(int slot) {
        if (valid(slot))
            mSlots[index(slot)].reset();
    }
    /// Frees the slot only while it holds the request of that serial.
    void remove(int slot, uint64_t serial) {
        if (valid(slot) && mSlots[index(slot)] && mSlots[index(slot)]->serial == serial)
            mSlots[index(slot)].reset();
    }
    Request* at(int slot) { return valid(slot) && mSlots[index(slot)] ? &mSlots[index(slot)]->request : nullptr; }
    const Request* at(int slot) const {
        return valid(slot) && mSlots[index(slot)] ? &mSlots[index(slot)]->request : nullptr;
    }
    uint64_t serial(int slot) const { return at(slot) ? mSlots[index(slot)]->serial : 0; }
    /// The highest occupied slot, or -1 when all are empty.
    int highest() const {
        for (int slot = Size - 1; slot >= 0; --slot)
            if (mSlots[index(slot)])
                return slot;
        return -1;
    }

private:
    struct Entry {
        Request request;
        uint64_t serial = 0;
    };
    static bool valid(int slot) { return slot >= 0 && slot < Size; }
    static size_t index(int slot) { return static_cast<size_t>(slot); }

    std::array<std::optional<Entry>, Size> mSlots;
    uint64_t mNextSerial = 1;
};

} // namespace vorthane
