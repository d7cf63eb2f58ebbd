#pragma once
// CoarseMeshes: a coarse copy of each detailed rigid mesh, for drawing it where
// it is small on screen (a prop far down the track). Each connected part that is
// a box, bevelled or not (a brick, a plank), becomes its bounding box: twelve
// triangles. The other parts' vertices are gathered by the cell of a grid over
// the mesh's bounds they lie in and by their colour, each such cluster becomes
// one vertex (the mean position and normal), and the triangles whose corners
// fall into fewer than three clusters are dropped. A software rasteriser pays
// for every vertex and triangle, and at a few pixels across the two look the same.
// A copy is made when its mesh is first drawn small and kept until the mesh is
// freed or its geometry replaced, so a steady frame allocates nothing.

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/render/mesh.h"

namespace evo {

// The coarse copy of `mesh` with `cells` grid cells along each axis of its bounds.
std::unique_ptr<Mesh> CoarseCopy(const Mesh& mesh, int cells);

class CoarseMeshes {
public:
    // Meshes with fewer triangles than this are drawn as they are.
    static constexpr std::size_t kMinTriangles = 200;
    // How coarse a copy is: grid cells along each axis of the mesh's bounds, for
    // a mesh small on screen and for one a few pixels across.
    enum class Level { Coarse, Coarsest };
    static constexpr int kCells[] = {4, 2};

    // The copy of `mesh` at `level`, or `mesh` itself when it is small or skinned.
    const Mesh& For(const Mesh& mesh, Level level);
    // Forgets the copies of meshes that no longer exist.
    void FreeDead();
    std::size_t Size() const { return entries_.size(); }

private:
    struct Entry {
        ObjectHandle source;
        // What the copy was made from: a replaced geometry makes a new copy.
        const void* data;
        std::size_t vertexCount;
        std::array<std::unique_ptr<Mesh>, 2> copies;
    };
    std::vector<Entry> entries_;
};

}  // namespace evo
