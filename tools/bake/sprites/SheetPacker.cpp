/*
 * Packs rectangles onto one sheet by trying several sheet widths and keeping the best result.
 * packSheet() widens each rectangle by the gap, fixes one order for them and calls packAt() for
 * each power-of-two width that can hold the widest. packAt() lays them down one at a time along a
 * skyline, which records how far down the sheet is taken at each x. packSheet() then takes the
 * gaps off again, measures what is really used and compares the areas.
 */
#include "bake/sprites/SheetPacker.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

namespace vorthane::bake {
namespace {

/// The top edge of the packed area, as runs of equal height from left to right.
struct Segment {
    // Runs are sorted by x and cover the sheet's width without holes or overlaps; y grows
    // downwards, so a smaller y is nearer the sheet's top.
    int x;
    int y;
    int width;
};

/// Bottom-left skyline packing at one sheet width; none when a rectangle does not fit.
std::optional<Packing> packAt(int sheetWidth, const std::vector<std::pair<int, int>>& cells,
                              const std::vector<size_t>& order) {
    std::vector<Segment> skyline{{0, 0, sheetWidth}};
    Packing packing{sheetWidth, 0, std::vector<PackedRect>(cells.size())};
    for (const size_t index : order) {
        const auto [width, height] = cells[index];
        size_t best = skyline.size();
        int bestY = 0;
        // Tries the left end of each run as the rectangle's x. With a sheet 8 wide, a 5 by 3 cell
        // goes to (0, 0) and leaves runs of y 3 over [0, 5) and y 0 over [5, 8). A 4 by 2 cell
        // then cannot start at 5, as 9 > 8, and lands at (0, 3).
        for (size_t start = 0; start < skyline.size(); ++start) {
            const int x = skyline[start].x;
            if (x + width > sheetWidth)
                break;
            // The rectangle rests on the furthest-down run that it spans, even if that leaves a
            // hole over the others.
            int y = 0;
            for (size_t at = start; at < skyline.size() && skyline[at].x < x + width; ++at)
                y = std::max(y, skyline[at].y);
            // The strict comparison keeps the leftmost place among equals.
            if (best == skyline.size() || y < bestY) {
                best = start;
                bestY = y;
            }
        }
        if (best == skyline.size())
            return std::nullopt;
        const int x = skyline[best].x;
        // Stored under the input index, not the packing order, so the caller can match rects to
        // its sizes.
        packing.rects[index] = PackedRect{x, bestY, width, height};
        packing.height = std::max(packing.height, bestY + height);

        // Raise the skyline over [x, x + width).
        std::vector<Segment> next;
        for (const Segment& segment : skyline) {
            if (segment.x + segment.width <= x || segment.x >= x + width) {
                next.push_back(segment);
                continue;
            }
            // A run that is only partly covered keeps its uncovered ends: a run over [0, 5) under
            // a rectangle over [0, 4) leaves [4, 5) at its old height.
            if (segment.x < x)
                next.push_back({segment.x, segment.y, x - segment.x});
            if (segment.x + segment.width > x + width)
                next.push_back({x + width, segment.y, segment.x + segment.width - x - width});
        }
        next.push_back({x, bestY + height, width});
        std::sort(next.begin(), next.end(), [](const Segment& a, const Segment& b) { return a.x < b.x; });
        skyline.clear();
        // Neighbouring runs of equal height become one, so a later rectangle is tried once for
        // that level stretch.
        for (const Segment& segment : next)
            if (!skyline.empty() && skyline.back().y == segment.y)
                skyline.back().width += segment.width;
            else
                skyline.push_back(segment);
    }
    return packing;
}

} // namespace

Packing packSheet(const std::vector<std::pair<int, int>>& sizes, int gap, int maxSize) {
    std::vector<std::pair<int, int>> cells;
    int widest = 1;
    for (const auto& [width, height] : sizes) {
        // The gap counts against the tried width: with a gap of 2 and a maxSize of 4096, a
        // rectangle can be at most 4094 wide.
        cells.emplace_back(width + gap, height + gap);
        widest = std::max(widest, width + gap);
    }
    // Tallest first, then widest, then in the given order: the same input always packs the same way.
    std::vector<size_t> order(cells.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return cells[a].second != cells[b].second ? cells[a].second > cells[b].second : cells[a].first > cells[b].first;
    });

    // Each power-of-two width packs the rectangles; the sheet is then cut to what they use, and the smallest wins.
    std::optional<Packing> best;
    for (int width = 1; width <= maxSize; width *= 2) {
        if (width < widest)
            continue;
        std::optional<Packing> packing = packAt(width, cells, order);
        if (!packing)
            continue;
        packing->width = 0;
        packing->height = 0;
        for (PackedRect& rect : packing->rects) {
            rect.width -= gap;
            rect.height -= gap;
            packing->width = std::max(packing->width, rect.x + rect.width);
            packing->height = std::max(packing->height, rect.y + rect.height);
        }
        // Checked after the gaps are off, so the last row's gap does not count against the limit.
        if (packing->height > maxSize)
            continue;
        const auto area = [](const Packing& p) { return static_cast<long>(p.width) * p.height; };
        const auto side = [](const Packing& p) { return std::max(p.width, p.height); };
        // Equal areas prefer the shorter longest side; if that ties too, the narrower width tried
        // earlier stays.
        if (!best || area(*packing) < area(*best) || (area(*packing) == area(*best) && side(*packing) < side(*best)))
            best = std::move(packing);
    }
    if (!best)
        throw std::runtime_error(fmt::format("the sprites do not fit on a sheet of {0} by {0} pixels", maxSize));
    return *best;
}

} // namespace vorthane::bake
