#pragma once

#include <string>
#include <vector>

namespace vorthane::bake {

struct PackedRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Where each rectangle goes on a sheet, and the sheet's size.
struct Packing {
    int width = 0;
    int height = 0;
    std::vector<PackedRect> rects;
};

/// Packs rectangles tightly onto one sheet, the smallest in area that holds them all, at most maxSize on a side. Each
/// rectangle keeps `gap` pixels free to its right and below it, except at the sheet's edge. The same sizes always give
/// the same packing.
Packing packSheet(const std::vector<std::pair<int, int>>& sizes, int gap, int maxSize);

} // namespace vorthane::bake
