/*
 * Keeps each filed box either in the sorted oversized list or as one pooled node per covered cell.
 * Set compares a box's new cells with those stored in its item and relinks only on a difference;
 * Erase unlinks by the stored cells. The item's range and oversized flag must therefore match what
 * Link was last given.
 */
#include "engine/physics/box_grid.h"

#include <algorithm>

namespace evo {

namespace {
// Grows `list` ahead of need (doubling), so that filing seldom grows it mid-level.
template <class T>
void MakeRoom(std::vector<T>& list, std::size_t needed) {
    if (list.capacity() < needed) list.reserve(2 * needed);
}
}  // namespace

void BoxGrid::Reserve(std::size_t count) {
    // Buckets are made on first use; until then Query returns at once.
    if (heads_.empty()) heads_.assign(kBuckets, kNone);
    if (items_.size() < count) {
        MakeRoom(items_, count);
        items_.resize(count);
    }
    if (stamps_.size() < count) {
        MakeRoom(stamps_, count);
        stamps_.resize(count, 0);
    }
    MakeRoom(oversized_, count);
    MakeRoom(nodes_, count * kCellsPerItemReady);
}

void BoxGrid::Set(std::uint32_t id, const Bounds& bounds) {
    if (id >= items_.size()) Reserve(std::size_t(id) + 1);
    Item& item = items_[id];
    // Same cells, so the lists still hold: with cells 4 wide, an edge moving from 1 to 3 stays in
    // cell 0.
    if (item.filed && InRange(bounds, item.range)) {
        item.bounds = bounds;
        return;
    }
    const CellRange range = RangeOf(bounds);
    const bool oversized = IsOversized(range);
    if (item.filed && (item.range != range || item.oversized != oversized)) {
        // Unlink needs the old range, as it finds the nodes by walking those cells.
        Unlink(id, item.range, item.oversized);
        item.filed = false;
    }
    if (!item.filed) {
        Link(id, range, oversized);
        item.filed = true;
        item.range = range;
        item.oversized = oversized;
    }
    item.bounds = bounds;
}

void BoxGrid::Erase(std::uint32_t id) {
    if (!Contains(id)) return;
    Item& item = items_[id];
    Unlink(id, item.range, item.oversized);
    item.filed = false;
}

void BoxGrid::Link(std::uint32_t id, const CellRange& range, bool oversized) {
    if (oversized) {
        oversized_.insert(std::lower_bound(oversized_.begin(), oversized_.end(), id), id);
        return;
    }
    ForEachBucket(range, [&](std::uint32_t bucket) {
        std::uint32_t node;
        if (freeNodes_ != kNone) {
            node = freeNodes_;
            freeNodes_ = nodes_[node].next;
        } else {
            node = static_cast<std::uint32_t>(nodes_.size());
            // Growing may move the pool, so it comes before `at` points into it.
            MakeRoom(nodes_, nodes_.size() + 1);
            nodes_.push_back({});
        }
        // Keep the bucket in descending id order: in front of the first lower id.
        std::uint32_t* at = &heads_[bucket];
        while (*at != kNone && nodes_[*at].id > id) at = &nodes_[*at].next;
        nodes_[node] = {id, *at, range};
        *at = node;
    });
}

void BoxGrid::Unlink(std::uint32_t id, const CellRange& range, bool oversized) {
    if (oversized) {
        oversized_.erase(std::lower_bound(oversized_.begin(), oversized_.end(), id));
        return;
    }
    // One node per cell: cells sharing a bucket each take one of its nodes.
    ForEachBucket(range, [&](std::uint32_t bucket) {
        // No end check: `id` must have been linked with this same range.
        std::uint32_t* at = &heads_[bucket];
        while (nodes_[*at].id != id) at = &nodes_[*at].next;
        const std::uint32_t node = *at;
        *at = nodes_[node].next;
        nodes_[node].next = freeNodes_;
        freeNodes_ = node;
    });
}

std::uint32_t BoxGrid::NextStamp() const {
    // After a wrap, old stamps could equal new ones and hide boxes from a query, so all are
    // cleared and 0 stays unused.
    if (++stamp_ == 0) {
        std::fill(stamps_.begin(), stamps_.end(), 0);
        stamp_ = 1;
    }
    return stamp_;
}

}  // namespace evo
