#pragma once
// Gles3Renderer: draws a scene's render and UI models with GLES 3.0 (the WebGL2
// dialect) into the bound framebuffer. It reads the models each frame and
// never changes them. A frame, in order:
//
//   1. clear to the main camera's background colour (under a sky, to its horizon colour);
//   2. opaque meshes, instanced per batch (see DrawList), lit by the first live
//      light, the ambient colour and the fog of the render settings; lit
//      characters (skinned models) toon shaded, each followed by its outline
//      unless it is only a few pixels tall;
//   3. the sky of the render settings when they have one (SkyBackdrop), where
//      no opaque mesh is, then transparent meshes, back to front, blended as their materials say
//      (meshes show their outside only: back faces are culled);
//   4. world quads: blob shadows under the characters (BlobShadows), sprites,
//      particles, lines, then world-space canvases
//      (depth tested, not written);
//   5. screen-space canvases in sort order, then the ad placeholder if asked.
//
// Posed limbs are drawn where their animator's state puts them (PoseOverrides),
// skinned models as their animator's clips bend them (SkinPalettes).
// Without a main camera only the screen-space UI is drawn.

#include <array>
#include <memory>
#include <string>

#include "engine/backend/gles3/blob_shadows.h"
#include "engine/backend/gles3/draw_list.h"
#include "engine/backend/gles3/font_atlas.h"
#include "engine/backend/gles3/gl_program.h"
#include "engine/backend/gles3/gpu_mesh_cache.h"
#include "engine/backend/gles3/gpu_texture_cache.h"
#include "engine/backend/gles3/pose_overrides.h"
#include "engine/backend/gles3/quad_batch.h"
#include "engine/backend/gles3/scene_view.h"
#include "engine/backend/gles3/skin_palettes.h"
#include "engine/backend/gles3/sky_backdrop.h"
#include "engine/backend/gles3/ui_painter.h"
#include "engine/backend/gles3/world_quads.h"

namespace evo {

class Scene;

// What a frame drew.
struct FrameStats {
    int drawCalls = 0;
    std::size_t meshBatches = 0;
    std::size_t meshInstances = 0;
    std::size_t culled = 0;
    std::size_t quads = 0;
};

class Gles3Renderer {
public:
    // Needs a current GLES 3 context. Loads the UI font from `fontsDirectory`;
    // throws ContentError for a missing font and std::runtime_error for a shader
    // the driver refuses (Draw throws it for a mesh variant built on first use).
    explicit Gles3Renderer(const std::string& fontsDirectory);
    ~Gles3Renderer();
    Gles3Renderer(const Gles3Renderer&) = delete;
    Gles3Renderer& operator=(const Gles3Renderer&) = delete;

    // Draws `scene` into the bound framebuffer, `viewport` pixels large.
    const FrameStats& Draw(Scene& scene, Vec2 viewport);
    const FrameStats& Stats() const { return stats_; }
    const GpuMeshCache& Meshes() const { return *meshes_; }

private:
    void DrawMeshes(const Scene& scene, RenderSystem& render, const Mat4& view, const Mat4& projection,
                    Vec2 viewport);
    // The mesh variant for `shading`, sampling the main texture when `textured`, skinning when `skinned`.
    const GlProgram& MeshProgram(Shading shading, bool textured, bool skinned);
    // The characters' outline, built on first use.
    const GlProgram& OutlineProgram();
    // The sky, when `settings` have one; whether it was drawn (and the program changed).
    bool DrawSky(const RenderSettings& settings, const Mat4& viewProjection);
    void DrawQuads(const QuadBatch& batch, const Mat4& viewProjection, bool depthTest);
    void ApplyBlend(const BlendState& blend);
    // Cuts what follows to `clip` (screen pixels), or lets it reach the whole target.
    void ApplyClip(const std::optional<Rect>& clip);

    std::unique_ptr<FontAtlas> atlas_;
    // One mesh program per shading, texturing and skinning (see shader_sources.h), each built on first use.
    std::array<std::unique_ptr<GlProgram>, 16> meshPrograms_;
    std::unique_ptr<GlProgram> outlineProgram_;
    std::unique_ptr<GlProgram> quadProgram_;
    std::unique_ptr<SkyBackdrop> sky_;
    std::unique_ptr<GpuTextureCache> textures_;
    std::unique_ptr<GpuMeshCache> meshes_;
    GLuint atlasTexture_ = 0;
    GLuint instanceBuffer_ = 0;
    GLuint quadVao_ = 0, quadVbo_ = 0, quadIbo_ = 0;
    std::size_t quadCapacity_ = 0;
    GLuint repeatSampler_ = 0, clampSampler_ = 0;

    SceneView view_;
    PoseOverrides poses_;
    SkinPalettes skins_;
    CoarseMeshes coarse_;
    DrawList drawList_;
    BlobShadows shadows_;
    WorldQuads worldQuads_;
    UiPainter painter_;
    QuadBatch worldBatch_;
    QuadBatch screenBatch_;
    FrameStats stats_;
};

}  // namespace evo
