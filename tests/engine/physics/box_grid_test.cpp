#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/random.h"
#include "engine/physics/box_grid.h"

namespace evo {
namespace {

// A random box: mostly small ones over a track-sized area, now and then a long one.
Bounds RandomBox(Random& random) {
    const Vec3 corner{random.Range(-40.0f, 40.0f), random.Range(-2.0f, 6.0f), random.Range(-20.0f, 300.0f)};
    const bool longOne = random.Range(0, 20) == 0;
    const Vec3 size = longOne ? Vec3{random.Range(1.0f, 80.0f), 1, random.Range(100.0f, 400.0f)}
                              : Vec3{random.Range(0.1f, 6.0f), random.Range(0.1f, 6.0f), random.Range(0.1f, 6.0f)};
    return {corner, corner + size};
}

// The ids a brute-force pass finds meeting `box`, ascending.
std::vector<std::uint32_t> BruteForce(const std::vector<Bounds>& boxes, const std::vector<bool>& filed, const Bounds& box) {
    std::vector<std::uint32_t> found;
    for (std::uint32_t id = 0; id < boxes.size(); ++id) {
        if (filed[id] && boxes[id].Intersects(box)) found.push_back(id);
    }
    return found;
}

std::vector<std::uint32_t> Visited(const BoxGrid& grid, const Bounds& box) {
    std::vector<std::uint32_t> visited;
    grid.Query(box, [&](std::uint32_t id) { visited.push_back(id); });
    return visited;
}

TEST(BoxGrid, FindsWhatABruteForcePassFindsAsBoxesComeMoveAndGo) {
    Random random(7);
    constexpr std::uint32_t kIds = 400;
    std::vector<Bounds> boxes(kIds);
    std::vector<bool> filed(kIds, false);
    BoxGrid grid;
    grid.Reserve(kIds);
    for (int round = 0; round < 3000; ++round) {
        const auto id = static_cast<std::uint32_t>(random.Range(0, int(kIds)));
        if (random.Range(0, 4) == 0) {
            grid.Erase(id);
            filed[id] = false;
        } else {
            // Half the moves are small steps, as a moving collider takes them.
            boxes[id] = filed[id] && random.Range(0, 2) == 0
                            ? Bounds{boxes[id].min + Vec3{0.3f, 0, 0.5f}, boxes[id].max + Vec3{0.3f, 0, 0.5f}}
                            : RandomBox(random);
            grid.Set(id, boxes[id]);
            filed[id] = true;
        }
        EXPECT_EQ(grid.Contains(id), filed[id]);
        if (round % 10 != 0) continue;
        // Small, track-wide and huge queries (the last ones look at every box).
        for (const Bounds& query : {RandomBox(random), Bounds{{-50, -5, -30}, {50, 10, 320}}}) {
            std::vector<std::uint32_t> visited = Visited(grid, query);
            std::vector<std::uint32_t> sorted = visited;
            std::sort(sorted.begin(), sorted.end());
            EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "an id visited twice";
            EXPECT_EQ(sorted, BruteForce(boxes, filed, query));
        }
    }
}

TEST(BoxGrid, VisitingOrderDependsOnlyOnWhatIsFiled) {
    Random random(11);
    constexpr std::uint32_t kIds = 200;
    std::vector<Bounds> boxes(kIds);
    for (Bounds& b : boxes) b = RandomBox(random);
    // One grid filed in id order; another reaches the same boxes by detours.
    BoxGrid direct;
    BoxGrid detour;
    for (std::uint32_t id = 0; id < kIds; ++id) direct.Set(id, boxes[id]);
    for (std::uint32_t id = kIds; id-- > 0;) {
        detour.Set(id, RandomBox(random));
        if (id % 3 == 0) detour.Erase(id);
    }
    for (std::uint32_t id = 0; id < kIds; ++id) detour.Set(id, boxes[id]);
    for (int q = 0; q < 50; ++q) {
        const Bounds query = RandomBox(random);
        EXPECT_EQ(Visited(direct, query), Visited(detour, query));
    }
}

// Small moves that end exactly on a cell's edge (cells are 4 apart), from either
// side and on both sides of zero: the box is found by a query that only touches it there.
TEST(BoxGrid, ABoxMovedOntoACellsEdgeIsFoundThere) {
    struct Move {
        float from;
        float to;
    };
    for (const Move& m : {Move{3.9f, 4.0f}, Move{4.1f, 4.0f}, Move{-3.9f, -4.0f}, Move{-0.1f, 0.0f}, Move{0.1f, -0.0f},
                          Move{7.99f, 8.0f}}) {
        SCOPED_TRACE(testing::Message() << m.from << " to " << m.to);
        BoxGrid grid;
        // Its top edge at `from`, then at `to`.
        grid.Set(0, {{m.from - 1, 0, 0}, {m.from, 1, 1}});
        grid.Set(0, {{m.to - 1, 0, 0}, {m.to, 1, 1}});
        EXPECT_EQ(Visited(grid, {{m.to, 0, 0}, {m.to + 1, 1, 1}}), std::vector<std::uint32_t>{0});
        EXPECT_EQ(Visited(grid, {{m.to + 0.01f, 0, 0}, {m.to + 1, 1, 1}}), std::vector<std::uint32_t>{});
        // And back: gone from there.
        grid.Set(0, {{m.from - 1, 0, 0}, {m.from, 1, 1}});
        EXPECT_EQ(Visited(grid, {{m.to + 0.001f, 0, 0}, {m.to + 1, 1, 1}}).size(), m.from > m.to ? 1u : 0u);
    }
}

}  // namespace
}  // namespace evo
