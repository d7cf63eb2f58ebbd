#include "engine/physics/static_grid.h"

#include <algorithm>
#include <cmath>

namespace evo {

namespace {
int CellOf(float v, float cellSize) {
    // Clamped so a huge box cannot overflow the cell arithmetic; such boxes are oversized anyway.
    const float cell = std::floor(v / cellSize);
    return static_cast<int>(std::clamp(cell, -1.0e6f, 1.0e6f));
}
}  // namespace

StaticGrid::CellRange StaticGrid::RangeOf(const Bounds& b) {
    CellRange r{};
    for (int i = 0; i < 3; ++i) {
        r.lo[i] = CellOf(b.min[i], kCellSize);
        r.hi[i] = std::max(r.lo[i], CellOf(b.max[i], kCellSize));
    }
    return r;
}

void StaticGrid::Clear() {
    items_.clear();
    oversized_.clear();
    entries_.clear();
}

void StaticGrid::Add(std::uint32_t id, const Bounds& bounds) { items_.push_back({id, bounds}); }

void StaticGrid::Build() {
    starts_.assign(kBuckets + 1, 0);
    if (stamps_.size() < items_.size()) stamps_.resize(items_.size(), 0);
    // Count per bucket, then prefix sums, then fill: no per-cell containers to allocate.
    auto forEachCell = [&](const CellRange& r, auto&& fn) {
        for (int x = r.lo[0]; x <= r.hi[0]; ++x) {
            for (int y = r.lo[1]; y <= r.hi[1]; ++y) {
                for (int z = r.lo[2]; z <= r.hi[2]; ++z) fn(Bucket(x, y, z));
            }
        }
    };
    std::uint32_t total = 0;
    for (std::uint32_t i = 0; i < items_.size(); ++i) {
        const CellRange r = RangeOf(items_[i].bounds);
        if (r.Count() > kMaxCellsPerItem) {
            oversized_.push_back(i);
            continue;
        }
        forEachCell(r, [&](std::uint32_t bucket) {
            ++starts_[bucket];
            ++total;
        });
    }
    // Running sums turn each count into its bucket's end...
    for (std::uint32_t b = 1; b < kBuckets; ++b) starts_[b] += starts_[b - 1];
    starts_[kBuckets] = total;
    entries_.resize(total);
    // ...and filling backwards walks each one down to its bucket's start.
    for (std::uint32_t i = 0; i < items_.size(); ++i) {
        const CellRange r = RangeOf(items_[i].bounds);
        if (r.Count() > kMaxCellsPerItem) continue;
        forEachCell(r, [&](std::uint32_t bucket) { entries_[--starts_[bucket]] = i; });
    }
}

std::uint32_t StaticGrid::NextStamp() const {
    if (++stamp_ == 0) {
        std::fill(stamps_.begin(), stamps_.end(), 0);
        stamp_ = 1;
    }
    return stamp_;
}

}  // namespace evo
