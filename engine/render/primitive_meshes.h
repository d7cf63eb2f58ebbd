#pragma once
// The built-in shapes, each made once and shared: reachable by type or by the
// resource path content uses ("Primitives/Box").
//
//   Box       1 x 1 x 1, centred
//   Sphere    diameter 1, centred
//   Cylinder  diameter 1, height 2 (y -1..1)
//   Capsule   diameter 1, height 2 (y -1..1), rounded ends
//   Plane     10 x 10 on XZ, facing +Y, 10 x 10 cells
//   Quad      1 x 1 on XY, facing -Z (towards a camera looking along +Z)
//   Cone      base diameter 1 at y -0.5, apex at y 0.5

#include <string_view>

#include "engine/core/reflect.h"
#include "engine/render/mesh.h"

namespace evo {

enum class PrimitiveType { Box, Sphere, Cylinder, Capsule, Plane, Quad, Cone };

// The shared mesh of `type`, built on first use.
Mesh& PrimitiveMesh(PrimitiveType type);
// The primitive whose resource path is `path`, or nullptr.
Mesh* FindPrimitiveMesh(std::string_view path);

}  // namespace evo

EVO_ENUM_NAMES(evo::PrimitiveType, "Box", "Sphere", "Cylinder", "Capsule", "Plane", "Quad", "Cone");
