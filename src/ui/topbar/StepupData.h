#pragma once

#include <cstdint>

#include "foundation/CInt.h"

namespace vorthane {

/// A number that counts toward its target instead of jumping: each step closes half of the remaining gap (truncated),
/// and the whole gap once it is one or less. Its owner steps it once a frame.
class StepupData {
public:
    StepupData() = default;
    explicit StepupData(int value) : mData(value), mCopyData(value) {}

    /// Shown value and target jump to the value.
    void set(int64_t value) {
        mData.set(value);
        mCopyData.set(value);
    }
    /// Only the target moves; the shown value counts toward it from where it is.
    void stepup(int64_t value) { mCopyData.set(value); }
    /// One frame's worth; false once the shown value has reached the target.
    bool step();
    int64_t get() const { return mData.get(); }
    int64_t getLastValue() const { return mCopyData.get(); }

private:
    CLong mData;
    CLong mCopyData;
};

} // namespace vorthane
