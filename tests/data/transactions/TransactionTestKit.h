#pragma once

#include <string>

#include "data/GameFixture.h"
#include "data/seams/TextLines.h"
#include "foundation/DataQueue.h"

namespace vorthane::testing {

/// Texts that name their line, so that a reply shows which message it carries.
struct NamedTexts : TextLines {
    std::string line(std::string_view category, int index) const override {
        return std::string(category) + " " + std::to_string(index);
    }
};

/// A reply read back: its code, and the message of an error.
struct Reply {
    explicit Reply(const DataQueue& stream) : queue(stream.GetData()) { code = queue.GetInt(); }
    std::string message() { return queue.GetString().value_or("(none)"); }
    int next() { return queue.GetInt(); }
    bool flag() { return queue.GetBoolean(); }
    bool empty() const { return queue.GetBufferSize() == 0; }
    DataQueue queue;
    int code;
};

inline void setCoins(int64_t coins) {
    GlobalData::calCoinCount(coins - GlobalData::getCoinCount());
}
inline void setDiamonds(int64_t diamonds) {
    GlobalData::calDiamondCount(diamonds - GlobalData::getDiamondCount());
}

} // namespace vorthane::testing
