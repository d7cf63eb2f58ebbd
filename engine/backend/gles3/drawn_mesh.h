#pragma once
// The mesh a renderer draws: a mesh renderer's mesh or a skinned mesh
// renderer's (its model part); none for the other renderers.

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace evo {

const Mesh* DrawnMeshOf(const Renderer& renderer);

}  // namespace evo
