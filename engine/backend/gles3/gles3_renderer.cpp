/*
 * Draws one frame of a scene with OpenGL ES: instanced mesh batches and the sky, then the world's
 * quads tested against the meshes' depth, and last the screen canvases in pixels. Draw runs these
 * steps in that order; each collects its data on the CPU, uploads it and counts its draw calls in
 * stats_. GL state such as culling, the depth mask and the sampler on unit 0 carries over from
 * step to step, so moving a step changes what it inherits. A GL context must be current for the
 * object's whole life.
 */
#include "engine/backend/gles3/gles3_renderer.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/anim/animator_system.h"
#include "engine/backend/gles3/shader_sources.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"

namespace evo {
namespace {

static_assert(sizeof(MeshInstance) == 24 * sizeof(float), "the instance attributes read six vec4s");
static_assert(sizeof(QuadVertex) == 9 * sizeof(float), "the quad attributes read 3 + 2 + 4 floats");

// There is no default case, so a compiler that checks switches can point out a new enumerator; a
// value outside the list falls through to GL_ONE.
GLenum GlFactor(BlendFactor f) {
    switch (f) {
        case BlendFactor::Zero: return GL_ZERO;
        case BlendFactor::One: return GL_ONE;
        case BlendFactor::DstColor: return GL_DST_COLOR;
        case BlendFactor::SrcColor: return GL_SRC_COLOR;
        case BlendFactor::OneMinusDstColor: return GL_ONE_MINUS_DST_COLOR;
        case BlendFactor::SrcAlpha: return GL_SRC_ALPHA;
        case BlendFactor::OneMinusSrcColor: return GL_ONE_MINUS_SRC_COLOR;
        case BlendFactor::DstAlpha: return GL_DST_ALPHA;
        case BlendFactor::OneMinusDstAlpha: return GL_ONE_MINUS_DST_ALPHA;
        case BlendFactor::SrcAlphaSaturate: return GL_SRC_ALPHA_SATURATE;
        case BlendFactor::OneMinusSrcAlpha: return GL_ONE_MINUS_SRC_ALPHA;
    }
    return GL_ONE;
}

// A bound sampler object overrides the texture's own wrap and filter settings, so one texture can
// repeat on meshes and clamp on quads. With a mipmap filter, the texture must have its full mip
// chain to be sampled.
GLuint MakeSampler(GLint wrap, GLint minFilter) {
    GLuint s = 0;
    glGenSamplers(1, &s);
    glSamplerParameteri(s, GL_TEXTURE_WRAP_S, wrap);
    glSamplerParameteri(s, GL_TEXTURE_WRAP_T, wrap);
    glSamplerParameteri(s, GL_TEXTURE_MIN_FILTER, minFilter);
    glSamplerParameteri(s, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return s;
}

// A character's outline, as a share of the viewport's height: about 1.6 pixels
// in the phone window, so it reads at phone size without swallowing small props.
constexpr float kOutlineShare = 1.6f / 1170;

// What every mesh program reads in a frame; set again at each change of program.
struct MeshUniforms {
    Mat4 view;
    Mat4 projection;
    Mat4 viewProjection;
    // A reference, so this struct must not outlive the render system's settings; DrawMeshes keeps
    // it as a local for one call.
    const RenderSettings& settings;
    float time;
    Vec2 viewport;
    // These two stay as they are when the scene has no main light: a black light pointing straight
    // down.
    Vec3 lightDirection{0, -1, 0};
    Color lightColor = Color::Black();

    // glUniform calls write to the program in use, so `p` must be bound first. A uniform the
    // program lacks has location -1, which GL ignores, so one list serves every mesh program.
    void Apply(const GlProgram& p) const {
        glUniformMatrix4fv(p.Uniform("u_viewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
        glUniformMatrix4fv(p.Uniform("u_view"), 1, GL_FALSE, glm::value_ptr(view));
        glUniform3f(p.Uniform("u_ambient"), settings.ambientColor.r, settings.ambientColor.g, settings.ambientColor.b);
        glUniform1i(p.Uniform("u_fog"), settings.fog ? 1 : 0);
        glUniform3f(p.Uniform("u_fogColor"), settings.fogColor.r, settings.fogColor.g, settings.fogColor.b);
        glUniform2f(p.Uniform("u_fogRange"), settings.fogStartDistance, settings.fogEndDistance);
        glUniform1f(p.Uniform("u_time"), time);
        glUniform3f(p.Uniform("u_lightDirection"), lightDirection.x, lightDirection.y, lightDirection.z);
        glUniform3f(p.Uniform("u_lightColor"), lightColor.r, lightColor.g, lightColor.b);
        const float outline = kOutlineShare * viewport.y;
        // Clip space is 2 units across on each axis, so a pixel width is doubled and divided by
        // the viewport's size. For 540 x 1170 the outline is 1.6 pixels: 3.2 / 540 = 0.0059 in x
        // and 3.2 / 1170 = 0.0027 in y, equally thick on screen.
        glUniform2f(p.Uniform("u_outlineWidth"), viewport.x > 0 ? 2 * outline / viewport.x : 0, 2 * kOutlineShare);
        // glm stores columns, so this is the matrix's third column: what view-space z adds to each
        // clip coordinate.
        glUniform4fv(p.Uniform("u_projectionDepth"), 1, glm::value_ptr(projection[2]));
    }
};

}  // namespace

// The quad builders are handed *atlas_ while members initialise, which happens in declaration
// order; atlas_ must stay declared before them in the class.
Gles3Renderer::Gles3Renderer(const std::string& fontsDirectory)
    : atlas_(FontAtlas::Load(fontsDirectory)),
      quadProgram_(std::make_unique<GlProgram>("quad", kQuadVertexShader, kQuadFragmentShader)),
      textures_(std::make_unique<GpuTextureCache>()),
      shadows_(*atlas_),
      worldQuads_(*atlas_),
      painter_(*atlas_) {
    glGenBuffers(1, &instanceBuffer_);
    // The cache takes the buffer's name, so the name has to be generated first.
    meshes_ = std::make_unique<GpuMeshCache>(instanceBuffer_);
    atlasTexture_ = GpuTextureCache::Upload(atlas_->Width(), atlas_->Height(), atlas_->Pixels().data());
    repeatSampler_ = MakeSampler(GL_REPEAT, GL_LINEAR_MIPMAP_LINEAR);
    clampSampler_ = MakeSampler(GL_CLAMP_TO_EDGE, GL_LINEAR_MIPMAP_LINEAR);

    glGenVertexArrays(1, &quadVao_);
    glGenBuffers(1, &quadVbo_);
    glGenBuffers(1, &quadIbo_);
    glBindVertexArray(quadVao_);
    glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
    // 36 bytes a vertex, with the attributes at bytes 0, 12 and 20. Each glVertexAttribPointer
    // call records the buffer bound at that moment, so quadVbo_ is bound before them.
    constexpr GLsizei stride = sizeof(QuadVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(5 * sizeof(float)));
    glBindVertexArray(0);

    glUseProgram(quadProgram_->Id());
    // The texture unit is stored in the program, so setting it once is enough.
    glUniform1i(quadProgram_->Uniform("u_texture"), 0);
}

Gles3Renderer::~Gles3Renderer() {
    // The mesh cache was built on instanceBuffer_, so it goes before that buffer is deleted.
    // Programs held by unique_ptr are deleted after this body, so the context must still be
    // current then.
    meshes_.reset();
    textures_.reset();
    glDeleteTextures(1, &atlasTexture_);
    glDeleteBuffers(1, &instanceBuffer_);
    glDeleteVertexArrays(1, &quadVao_);
    glDeleteBuffers(1, &quadVbo_);
    glDeleteBuffers(1, &quadIbo_);
    glDeleteSamplers(1, &repeatSampler_);
    glDeleteSamplers(1, &clampSampler_);
}

void Gles3Renderer::ApplyBlend(const BlendState& blend) {
    if (blend.Blends()) {
        glEnable(GL_BLEND);
        glBlendFunc(GlFactor(blend.source), GlFactor(blend.destination));
    } else {
        glDisable(GL_BLEND);
    }
    // Set in both cases, or a state without depth writes would leak into the next draw.
    glDepthMask(blend.depthWrite ? GL_TRUE : GL_FALSE);
}

// The rectangle is in pixels from the bottom left, as glScissor counts and as the screen
// projection in Draw runs, so nothing is flipped. A clip from x 10.4 to 20.6 becomes 10 to 21: 11
// columns, the last being column 20.
void Gles3Renderer::ApplyClip(const std::optional<Rect>& clip) {
    if (!clip) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    // Edges rounded to the nearest pixel boundary: a pixel is drawn when its centre is inside.
    const Vec2 lo = glm::round(clip->min), hi = glm::round(clip->Max());
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<GLint>(lo.x), static_cast<GLint>(lo.y), static_cast<GLsizei>(hi.x - lo.x),
              static_cast<GLsizei>(hi.y - lo.y));
}

// The returned reference is to stats_, which the next call resets.
const FrameStats& Gles3Renderer::Draw(Scene& scene, Vec2 viewport) {
    stats_ = {};
    coarse_.FreeDead();
    meshes_->FreeDead();
    textures_->FreeDead();
    // Comes before any drawing: the canvases below and the main light in DrawMeshes are read from
    // view_.
    view_.Refresh(scene);

    glViewport(0, 0, static_cast<GLsizei>(viewport.x), static_cast<GLsizei>(viewport.y));
    glDisable(GL_CULL_FACE);
    const Camera* camera = Camera::Main();
    RenderSystem* render = scene.FindSystem<RenderSystem>();
    // Under a sky, what lies below the horizon and shows no mesh is the horizon's colour.
    const bool sky = camera && render && render->Settings().sky;
    const Color background = sky ? render->Settings().skyHorizonColor : camera ? camera->BackgroundColor() : Color::Black();
    glClearColor(background.r, background.g, background.b, 1);
    // glClear obeys the depth mask; with it off, the last frame's depth would remain.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    worldBatch_.Clear();
    if (camera && render) {
        // A viewport of zero height gets aspect 1 instead of a division by zero.
        const float aspect = viewport.y > 0 ? viewport.x / viewport.y : 1;
        const Mat4 view = camera->ViewMatrix();
        const Mat4 projection = camera->ProjectionMatrix(aspect);
        const Mat4 viewProjection = projection * view;
        DrawMeshes(scene, *render, view, projection, viewport);

        const Transform& eye = camera->GetTransform();
        const ViewFrame frame{eye.Position(), eye.Right(), eye.Up(), eye.Forward()};
        // Shadows, world quads and canvases share one batch, and DrawQuads goes through its runs
        // in order without sorting, so the order of these calls matters.
        if (const auto* animators = scene.FindSystem<AnimatorSystem>()) shadows_.Build(*animators, *render, worldBatch_);
        worldQuads_.Build(*render, frame, worldBatch_);
        for (const Canvas* canvas : view_.WorldCanvases()) painter_.Paint(*canvas, viewport, worldBatch_);
        DrawQuads(worldBatch_, viewProjection, true);
    }

    screenBatch_.Clear();
    for (const Canvas* canvas : view_.ScreenCanvases()) painter_.Paint(*canvas, viewport, screenBatch_);
    // One unit is one pixel, with the origin at the bottom left. This pass needs no camera, so the
    // screen canvases are painted even when the world is skipped.
    DrawQuads(screenBatch_, glm::ortho(0.0f, viewport.x, 0.0f, viewport.y, -1.0f, 1.0f), false);

    stats_.quads = worldBatch_.QuadCount() + screenBatch_.QuadCount();
    glBindVertexArray(0);
    // The last quad run may have left depth writes off.
    glDepthMask(GL_TRUE);
    return stats_;
}

// Needs a main camera, which Draw has checked; Camera::Main() is dereferenced here without a test.
void Gles3Renderer::DrawMeshes(const Scene& scene, RenderSystem& render, const Mat4& view, const Mat4& projection,
                               Vec2 viewport) {
    const Mat4 viewProjection = projection * view;
    const AnimatorSystem* animators = scene.FindSystem<AnimatorSystem>();
    // Poses and skins are brought up to date before Build, which receives pointers to both.
    // Without an animator system it gets null for the poses.
    if (animators) poses_.Update(*animators);
    skins_.Update(render);
    const Transform& eye = Camera::Main()->GetTransform();
    drawList_.Build(render, viewProjection, eye.Position(), eye.Forward(), animators ? &poses_ : nullptr, &skins_,
                    &coarse_);
    const auto& instances = drawList_.Instances();
    stats_.meshBatches = drawList_.Batches().size();
    stats_.meshInstances = instances.size();
    stats_.culled = drawList_.Culled();
    if (instances.empty()) {
        DrawSky(render.Settings(), viewProjection);
        return;
    }

    // All instances go up in one upload; each batch then reads its own slice, starting at
    // batch.first.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(MeshInstance)), instances.data(),
                 GL_STREAM_DRAW);

    const RenderSettings& settings = render.Settings();
    MeshUniforms uniforms{view, projection, viewProjection, settings, static_cast<float>(scene.Clock().Time()), viewport};
    if (const Light* sun = view_.MainLight()) {
        uniforms.lightDirection = glm::normalize(sun->GetTransform().Forward());
        uniforms.lightColor = sun->GetColor() * sun->Intensity();
    }

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Meshes are wound counter-clockwise seen from outside; the left-handed view
    // shows them clockwise on screen, and a mirroring transform turns them back.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glActiveTexture(GL_TEXTURE0);
    glBindSampler(0, repeatSampler_);
    // The program last bound by use(), so the frame's uniforms are sent only when the program
    // changes.
    const GlProgram* current = nullptr;
    bool skyDrawn = false;
    for (const MeshBatch& batch : drawList_.Batches()) {
        // The sky goes in before the first transparent batch, so that see-through surfaces blend
        // over it. This counts on the draw list placing transparent batches after the opaque ones.
        if (batch.transparent && !skyDrawn) {
            skyDrawn = true;
            // Drawing the sky can bind another program; forgetting the current one makes the next
            // use() bind and fill its program again.
            if (DrawSky(settings, viewProjection)) current = nullptr;
        }
        const bool textured = !batch.texture.IsNone();
        const bool skinned = batch.palette != nullptr;
        const auto use = [&](const GlProgram& program) {
            if (&program != current) {
                current = &program;
                glUseProgram(program.Id());
                uniforms.Apply(program);
            }
            // Outside the test above, because two batches with the same program can still have
            // different palettes.
            if (skinned) {
                glUniformMatrix4fv(program.Uniform("u_joints"), static_cast<GLsizei>(batch.joints), GL_FALSE,
                                   glm::value_ptr(*batch.palette));
            }
        };
        use(MeshProgram(batch.shading, textured, skinned));
        ApplyBlend(batch.blend);
        glFrontFace(batch.mirrored ? GL_CCW : GL_CW);
        if (textured) glBindTexture(GL_TEXTURE_2D, textures_->Get(batch.texture, textures_->White()));
        // The batch's start is passed as a byte offset into the instance buffer, since the draw
        // call itself takes no first instance. At 96 bytes an instance, a batch starting at
        // instance 10 begins at byte 960.
        const GLsizei indices = meshes_->Bind(*batch.mesh, batch.first * sizeof(MeshInstance));
        glDrawElementsInstanced(GL_TRIANGLES, indices, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(batch.count));
        ++stats_.drawCalls;
        // A character's outline, after its body so the depth test keeps it to the rim. Bodies
        // that write no depth (a see-through bubble) would show the hull through themselves.
        if (skinned && batch.large && batch.shading == Shading::Lit && batch.blend.depthWrite) {
            // Uniforms belong to a program, so use() sends the palette again for this one. The
            // geometry is still bound from the body's draw.
            use(OutlineProgram());
            ApplyBlend({});
            // With front faces culled only the hull's far side is drawn, which the body covers
            // except around its edge.
            glCullFace(GL_FRONT);
            glDrawElementsInstanced(GL_TRIANGLES, indices, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(batch.count));
            glCullFace(GL_BACK);
            ++stats_.drawCalls;
        }
    }
    // No transparent batch came up, so the sky follows the opaque ones.
    if (!skyDrawn) DrawSky(settings, viewProjection);
    // Quads (billboards, badges, UI) are seen from either side.
    glDisable(GL_CULL_FACE);
}

// Returns whether the sky was drawn, by which DrawMeshes knows that its record of the bound
// program is out of date.
bool Gles3Renderer::DrawSky(const RenderSettings& settings, const Mat4& viewProjection) {
    if (!settings.sky) return false;
    // Built on first use, like the mesh programs: scenes without a sky never pay for it.
    if (!sky_) sky_ = std::make_unique<SkyBackdrop>();
    const bool drawn = sky_->Draw(settings, viewProjection);
    if (drawn) ++stats_.drawCalls;
    // The meshes drawn after it show their outside only.
    glEnable(GL_CULL_FACE);
    return drawn;
}

const GlProgram& Gles3Renderer::MeshProgram(Shading shading, bool textured, bool skinned) {
    // Four slots per shading: textured adds 1 and skinned adds 2. Shading value 2, textured and
    // skinned, is slot 2 * 4 + 1 + 2 = 11.
    auto& program = meshPrograms_[static_cast<std::size_t>(shading) * 4 + (textured ? 1 : 0) + (skinned ? 2 : 0)];
    // Built on first use: each costs a software driver tens of milliseconds, and
    // a scene uses few of them, so the first frame comes sooner.
    if (!program) {
        // Indexed by the enum's value, so the order must match Shading; a new shading needs a name
        // here and four more slots in meshPrograms_.
        constexpr const char* kShadingNames[] = {"lit", "unlit", "water", "lava"};
        const std::string name = std::string("mesh ") + kShadingNames[static_cast<std::size_t>(shading)] +
                                 (textured ? " textured" : "") + (skinned ? " skinned" : "");
        // The source strings are temporaries that live to the end of this statement, which is
        // enough because glShaderSource copies them.
        program = std::make_unique<GlProgram>(name.c_str(), MeshVertexShader(shading, textured, skinned).c_str(),
                                              MeshFragmentShader(shading, textured, skinned).c_str());
        // This binds the program behind the back of DrawMeshes, but a program just built cannot be
        // its current one, so use() still binds it and sets the frame's uniforms.
        glUseProgram(program->Id());
        glUniform1i(program->Uniform("u_texture"), 0);
    }
    return *program;
}

const GlProgram& Gles3Renderer::OutlineProgram() {
    if (!outlineProgram_) {
        outlineProgram_ = std::make_unique<GlProgram>("mesh outline", OutlineVertexShader().c_str(),
                                                      OutlineFragmentShader().c_str());
    }
    return *outlineProgram_;
}

void Gles3Renderer::DrawQuads(const QuadBatch& batch, const Mat4& viewProjection, bool depthTest) {
    if (batch.Runs().empty()) return;
    const std::size_t quads = batch.QuadCount();
    glBindVertexArray(quadVao_);
    // The index pattern is the same for any batch, so it is rebuilt only when a batch outgrows it.
    // From a capacity of 100, 120 quads give 200 and 500 quads give 500.
    if (quads > quadCapacity_) {
        quadCapacity_ = std::max<std::size_t>(quads, quadCapacity_ * 2);
        std::vector<std::uint32_t> indices(quadCapacity_ * 6);
        for (std::uint32_t q = 0; q < quadCapacity_; ++q) {
            const std::uint32_t v = q * 4;
            // Two triangles sharing the diagonal from the first to the third corner: quad 1 has
            // vertices 4 to 7 and gives 4, 5, 6 and 4, 6, 7.
            const std::uint32_t quad[6] = {v, v + 1, v + 2, v, v + 2, v + 3};
            std::copy(quad, quad + 6, indices.begin() + q * 6);
        }
        // The element buffer binding is stored in the bound vertex array, so later calls get it
        // with quadVao_.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIbo_);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                     indices.data(), GL_STATIC_DRAW);
    }
    glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
    // New storage on each call, so the screen batch does not disturb the world quads already
    // issued from this buffer.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.Vertices().size() * sizeof(QuadVertex)),
                 batch.Vertices().data(), GL_STREAM_DRAW);

    glUseProgram(quadProgram_->Id());
    glUniformMatrix4fv(quadProgram_->Uniform("u_viewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    depthTest ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
    glActiveTexture(GL_TEXTURE0);
    glBindSampler(0, clampSampler_);
    for (const QuadRun& run : batch.Runs()) {
        ApplyBlend(run.blend);
        ApplyClip(run.clip);
        glBindTexture(GL_TEXTURE_2D, textures_->Get(run.texture, atlasTexture_));
        // A byte offset into the index buffer: a run starting at quad 10 begins at 10 * 6 * 4 =
        // 240.
        const std::size_t offset = static_cast<std::size_t>(run.firstQuad) * 6 * sizeof(std::uint32_t);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.quadCount * 6), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(offset));
        ++stats_.drawCalls;
    }
    // The next frame's clear must reach the whole target.
    ApplyClip(std::nullopt);
}

}  // namespace evo
