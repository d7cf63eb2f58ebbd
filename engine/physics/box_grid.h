#pragma once
// BoxGrid: a broadphase of boxes filed under the caller's ids in a hashed uniform
// grid, updated in place as boxes move, so a moving collider costs its own
// cells and never a rebuild. Each bucket lists its boxes by descending id and a
// query visits the over-sized boxes (too large for the grid, like a long ground)
// by ascending id, then the cells in x, y, z order: the same set of boxes gives
// the same visiting order however it was reached.
//
// Ids are small dense numbers (collider proxies); Reserve makes room for them,
// so filing and moving allocate only when a bucket list outgrows its pool.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/physics/bounds.h"

namespace evo {

class BoxGrid {
public:
    // Makes room for ids below `count` and a typical number of cells each.
    void Reserve(std::size_t count);
    // Files `bounds` under `id`, or moves it there when `id` is already filed.
    void Set(std::uint32_t id, const Bounds& bounds);
    // Takes `id` out (nothing when it is not filed).
    void Erase(std::uint32_t id);
    bool Contains(std::uint32_t id) const { return id < items_.size() && items_[id].filed; }
    class Probe;
    // Calls visit(id) once for every filed box that meets `box`.
    template <class F>
    void Query(const Bounds& box, F&& visit) const;
    template <class F>
    void Query(const Probe& probe, F&& visit) const;

private:
    struct CellRange {
        int lo[3];
        int hi[3];
        std::int64_t Count() const {
            return std::int64_t(hi[0] - lo[0] + 1) * (hi[1] - lo[1] + 1) * (hi[2] - lo[2] + 1);
        }
        // Boxes in cells that share none cannot meet.
        bool Overlaps(const CellRange& o) const {
            return lo[0] <= o.hi[0] && hi[0] >= o.lo[0] && lo[1] <= o.hi[1] && hi[1] >= o.lo[1] && lo[2] <= o.hi[2] &&
                   hi[2] >= o.lo[2];
        }
        friend bool operator==(const CellRange&, const CellRange&) = default;
    };
    struct Item {
        Bounds bounds;
        CellRange range{};
        bool filed = false;
        bool oversized = false;
    };
    // One id in one bucket; buckets are singly linked lists through a shared pool.
    // A node keeps its box's cells: a bucket also holds boxes of far cells that
    // share its hash, and those are passed over without looking their boxes up.
    struct Node {
        std::uint32_t id;
        std::uint32_t next;
        CellRange range;
    };
    static constexpr std::uint32_t kNone = 0xffffffffu;
    static constexpr float kCellSize = 4.0f;
    static constexpr std::uint32_t kBuckets = 2048;  // a power of two
    static constexpr std::int64_t kMaxCellsPerItem = 64;
    static constexpr std::int64_t kMaxCellsPerQuery = 256;
    // Cells a box is expected to cover on average, for Reserve.
    static constexpr std::size_t kCellsPerItemReady = 4;

    // A coordinate in cells, clamped so a huge box cannot overflow the cell
    // arithmetic; such boxes are oversized anyway.
    static float InCells(float v) { return std::min(std::max(v / kCellSize, -1.0e6f), 1.0e6f); }
    static int CellOf(float v) {
        const float cell = InCells(v);
        // The floor, without the library call: truncate, then step down below zero.
        const int truncated = static_cast<int>(cell);
        return truncated - (cell < static_cast<float>(truncated) ? 1 : 0);
    }
    // Whether CellOf(v) is `cell`, told without turning floats into integers.
    static bool IsInCell(float v, int cell) {
        const float c = InCells(v);
        const float lower = static_cast<float>(cell);
        return lower <= c && c < lower + 1;
    }
    // Whether RangeOf(b) is `r`: a box that moved a little mostly stays in its cells.
    static bool InRange(const Bounds& b, const CellRange& r) {
        return IsInCell(b.min.x, r.lo[0]) && IsInCell(b.min.y, r.lo[1]) && IsInCell(b.min.z, r.lo[2]) &&
               IsInCell(b.max.x, r.hi[0]) && IsInCell(b.max.y, r.hi[1]) && IsInCell(b.max.z, r.hi[2]);
    }
    static CellRange RangeOf(const Bounds& b) {
        const int lx = CellOf(b.min.x);
        const int ly = CellOf(b.min.y);
        const int lz = CellOf(b.min.z);
        return {{lx, ly, lz}, {std::max(lx, CellOf(b.max.x)), std::max(ly, CellOf(b.max.y)), std::max(lz, CellOf(b.max.z))}};
    }
    static bool IsOversized(const CellRange& r) { return r.Count() > kMaxCellsPerItem; }
    static std::uint32_t Bucket(int x, int y, int z) {
        const auto h = std::uint32_t(x) * 73856093u ^ std::uint32_t(y) * 19349663u ^ std::uint32_t(z) * 83492791u;
        return h & (kBuckets - 1);
    }
    template <class F>
    static void ForEachBucket(const CellRange& r, F&& fn);
    void Link(std::uint32_t id, const CellRange& range, bool oversized);
    void Unlink(std::uint32_t id, const CellRange& range, bool oversized);
    // Starts a query: a fresh stamp so each box is visited once.
    std::uint32_t NextStamp() const;

    std::vector<Item> items_;              // by id
    std::vector<std::uint32_t> heads_;     // per bucket, first node or kNone
    std::vector<Node> nodes_;
    std::uint32_t freeNodes_ = kNone;      // a list through Node::next
    std::vector<std::uint32_t> oversized_; // ids, ascending
    mutable std::vector<std::uint32_t> stamps_;  // by id
    mutable std::uint32_t stamp_ = 0;
};

// A query's box with its cells worked out once, for asking several grids about it.
class BoxGrid::Probe {
public:
    explicit Probe(const Bounds& box) : box_(box), range_(RangeOf(box)) {}
    const Bounds& Box() const { return box_; }

private:
    friend class BoxGrid;
    Bounds box_;
    CellRange range_;
};

template <class F>
void BoxGrid::ForEachBucket(const CellRange& r, F&& fn) {
    for (int x = r.lo[0]; x <= r.hi[0]; ++x) {
        for (int y = r.lo[1]; y <= r.hi[1]; ++y) {
            for (int z = r.lo[2]; z <= r.hi[2]; ++z) fn(Bucket(x, y, z));
        }
    }
}

template <class F>
void BoxGrid::Query(const Bounds& box, F&& visit) const {
    Query(Probe(box), visit);
}

template <class F>
void BoxGrid::Query(const Probe& probe, F&& visit) const {
    if (heads_.empty()) return;
    const std::uint32_t stamp = NextStamp();
    const Bounds& box = probe.box_;
    auto offer = [&](std::uint32_t id) {
        if (stamps_[id] == stamp) return;
        stamps_[id] = stamp;
        if (items_[id].bounds.Intersects(box)) visit(id);
    };
    const CellRange& range = probe.range_;
    if (range.Count() > kMaxCellsPerQuery) {
        for (std::uint32_t id = 0; id < items_.size(); ++id) {
            if (items_[id].filed) offer(id);
        }
        return;
    }
    for (std::uint32_t id : oversized_) offer(id);
    ForEachBucket(range, [&](std::uint32_t bucket) {
        for (std::uint32_t n = heads_[bucket]; n != kNone; n = nodes_[n].next) {
            if (nodes_[n].range.Overlaps(range)) offer(nodes_[n].id);
        }
    });
}

}  // namespace evo
