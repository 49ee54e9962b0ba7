#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vorthane {

/// One saved game as the services give it.
struct SnapshotData {
    std::vector<uint8_t> data;
    std::string fileName;
};

/// None when there is no copy, the read failed or the copy is empty.
using LoadSnapshotCallback = std::function<void(std::optional<std::vector<SnapshotData>>)>;
using SaveSnapshotCallback = std::function<void(bool success)>;

} // namespace vorthane
