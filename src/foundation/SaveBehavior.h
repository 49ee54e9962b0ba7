#pragma once

namespace vorthane {

class DataQueue;

/// What every persistent record offers: its block is written, counted and read through these three.
class SaveBehavior {
public:
    virtual ~SaveBehavior() = default;
    virtual void load(DataQueue& stream) = 0;
    /// The bytes that `save` writes, header included.
    virtual int getSaveSize() = 0;
    virtual void save(DataQueue& stream) = 0;
};

} // namespace vorthane
