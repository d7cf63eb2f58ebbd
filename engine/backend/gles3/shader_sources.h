#pragma once
// The renderer's GLSL ES 3.00 programs (valid WebGL2 too).
//
//   mesh   instanced meshes: per-instance model matrix, colour and emission;
//          one directional light (Lambert, per vertex) plus ambient, the main
//          texture, linear fog by view depth (per vertex: it is linear in depth,
//          so interpolation keeps it exact). One variant per shading (lit, unlit,
//          water, lava, the last two moving with u_time) and per texturing:
//          every choice is made when compiling, because a software rasterizer
//          pays for both sides of a branch on every pixel. Plain lit and unlit
//          surfaces without a texture are finished per vertex (colour, light,
//          emission, fog), so their pixels only take the interpolated colour.
//          Every vertex has a colour (white unless a model file gave one) that
//          multiplies the material's; the skinned variants bend each vertex by
//          up to four of the u_joints palette's matrices before the model matrix.
//          Lit skinned models (the characters) are toon shaded instead: the light
//          in three steps and a soft rim, per pixel, so the steps stay sharp.
//   outline  the dark hull around a character: its skinned mesh pushed out along
//          the normals by a few pixels on screen, drawn with its front faces
//          culled, so only the rim outside the body (and where parts overlap) shows.
//   quad   textured, coloured quads (UI, text, particles, lines, sprites).

#include <string>

#include "engine/backend/gles3/surface_style.h"

namespace evo {

// The mesh program's stages for `shading`, sampling the main texture when `textured`, skinning when `skinned`.
std::string MeshVertexShader(Shading shading, bool textured, bool skinned);
std::string MeshFragmentShader(Shading shading, bool textured, bool skinned);
// The outline program's stages (skinned meshes, untextured).
std::string OutlineVertexShader();
std::string OutlineFragmentShader();

extern const char* const kQuadVertexShader;
extern const char* const kQuadFragmentShader;

}  // namespace evo
