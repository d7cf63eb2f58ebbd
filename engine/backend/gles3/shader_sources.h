#pragma once
// The renderer's GLSL ES 3.00 programs (valid WebGL2 too).
//
//   mesh   instanced meshes: per-instance model matrix, colour and emission;
//          one directional light (Lambert) plus ambient, the main texture, linear
//          fog by view depth; u_shading picks lit, unlit, water or lava, the last
//          two moving with u_time.
//   quad   textured, coloured quads (UI, text, particles, lines, sprites).

namespace evo {

extern const char* const kMeshVertexShader;
extern const char* const kMeshFragmentShader;
extern const char* const kQuadVertexShader;
extern const char* const kQuadFragmentShader;

}  // namespace evo
