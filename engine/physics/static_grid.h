#pragma once
// StaticGrid: the broadphase for colliders that seldom move (static ones and
// those of kinematic bodies). A hashed uniform grid, rebuilt whole when one of
// them changes; a rebuild reuses its arrays, so it allocates only when it
// outgrows them. Boxes too large for the grid (a long ground) sit in a short
// list that every query checks.

#include <cstdint>
#include <vector>

#include "engine/physics/bounds.h"

namespace evo {

class StaticGrid {
public:
    // Empties the grid (keeping its memory) before a rebuild.
    void Clear();
    // Stages one box under the caller's `id`.
    void Add(std::uint32_t id, const Bounds& bounds);
    // Files the staged boxes into cells.
    void Build();
    // Calls visit(id) once for every staged box that meets `box`.
    template <class F>
    void Query(const Bounds& box, F&& visit) const;
    // Number of staged boxes.
    std::size_t Size() const { return items_.size(); }

private:
    struct Item {
        std::uint32_t id;
        Bounds bounds;
    };
    struct CellRange {
        int lo[3];
        int hi[3];
        std::int64_t Count() const {
            return std::int64_t(hi[0] - lo[0] + 1) * (hi[1] - lo[1] + 1) * (hi[2] - lo[2] + 1);
        }
    };
    static constexpr float kCellSize = 4.0f;
    static constexpr std::uint32_t kBuckets = 2048;  // a power of two
    static constexpr std::int64_t kMaxCellsPerItem = 64;
    static constexpr std::int64_t kMaxCellsPerQuery = 256;

    static CellRange RangeOf(const Bounds& b);
    static std::uint32_t Bucket(int x, int y, int z) {
        const auto h = std::uint32_t(x) * 73856093u ^ std::uint32_t(y) * 19349663u ^ std::uint32_t(z) * 83492791u;
        return h & (kBuckets - 1);
    }
    // Starts a query: a fresh stamp so each box is visited once.
    std::uint32_t NextStamp() const;

    std::vector<Item> items_;
    std::vector<std::uint32_t> oversized_;  // item indices
    std::vector<std::uint32_t> starts_;     // per bucket, into entries_ (kBuckets + 1)
    std::vector<std::uint32_t> entries_;    // item indices, grouped by bucket
    mutable std::vector<std::uint32_t> stamps_;
    mutable std::uint32_t stamp_ = 0;
};

template <class F>
void StaticGrid::Query(const Bounds& box, F&& visit) const {
    const std::uint32_t stamp = NextStamp();
    auto offer = [&](std::uint32_t index) {
        if (stamps_[index] == stamp) return;
        stamps_[index] = stamp;
        if (items_[index].bounds.Intersects(box)) visit(items_[index].id);
    };
    const CellRange range = RangeOf(box);
    if (range.Count() > kMaxCellsPerQuery) {
        for (std::uint32_t i = 0; i < items_.size(); ++i) offer(i);
        return;
    }
    for (std::uint32_t index : oversized_) offer(index);
    for (int x = range.lo[0]; x <= range.hi[0]; ++x) {
        for (int y = range.lo[1]; y <= range.hi[1]; ++y) {
            for (int z = range.lo[2]; z <= range.hi[2]; ++z) {
                const std::uint32_t bucket = Bucket(x, y, z);
                for (std::uint32_t e = starts_[bucket]; e < starts_[bucket + 1]; ++e) offer(entries_[e]);
            }
        }
    }
}

}  // namespace evo
