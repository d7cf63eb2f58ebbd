#include "engine/backend/gles3/sky_backdrop.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>

namespace evo {
namespace {

// Horizontal bands across the screen at the far plane (SkyBackdrop::kBands), as
// one strip from the vertex index alone. The colour is worked out per vertex: a
// software rasteriser then fills the sky's pixels with an interpolated colour only.

const char* const kSkyVertexShader = R"(#version 300 es
uniform mat4 u_inverseViewProjection;
uniform vec3 u_top;
uniform vec3 u_horizon;
uniform float u_bands;
uniform int u_firstBand;
out vec3 v_color;
void main() {
    float row = float(u_firstBand + (gl_VertexID >> 1));
    vec2 ndc = vec2((gl_VertexID & 1) == 0 ? -1.0 : 1.0, -1.0 + 2.0 * row / u_bands);
    vec4 nearPoint = u_inverseViewProjection * vec4(ndc, -1.0, 1.0);
    vec4 farPoint = u_inverseViewProjection * vec4(ndc, 1.0, 1.0);
    vec3 ray = normalize(farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w);
    // A haze band just above the horizon, then the blue deepening overhead.
    float height = clamp(ray.y, 0.0, 1.0);
    v_color = mix(u_horizon, u_top, pow(height, 0.35));
    gl_Position = vec4(ndc, 1.0, 1.0);
}
)";

const char* const kSkyFragmentShader = R"(#version 300 es
precision mediump float;
in vec3 v_color;
out vec4 fragColor;
void main() { fragColor = vec4(v_color, 1.0); }
)";

// Whether the view ray through `ndc` points above the horizon.
bool AboveHorizon(const Mat4& inverseViewProjection, Vec2 ndc) {
    const Vec4 nearPoint = inverseViewProjection * Vec4(ndc, -1, 1);
    const Vec4 farPoint = inverseViewProjection * Vec4(ndc, 1, 1);
    return (Vec3(farPoint) / farPoint.w - Vec3(nearPoint) / nearPoint.w).y > 0;
}

}  // namespace

int SkyBackdrop::FirstBand(const Mat4& inverseViewProjection) {
    // The horizon is a straight line on screen: a row's rays rise above it at one end or not at all.
    const auto rowRises = [&](int row) {
        const float y = -1 + 2 * static_cast<float>(row) / kBands;
        return AboveHorizon(inverseViewProjection, {-1, y}) || AboveHorizon(inverseViewProjection, {1, y});
    };
    for (int row = 0; row <= kBands; ++row) {
        // The band below the first rising row holds the horizon itself.
        if (rowRises(row)) return std::max(row - 1, 0);
    }
    return kBands;
}

SkyBackdrop::SkyBackdrop() : program_(std::make_unique<GlProgram>("sky", kSkyVertexShader, kSkyFragmentShader)) {
    // The strip's corners come from gl_VertexID; GLES still wants a vertex array bound.
    glGenVertexArrays(1, &vao_);
}

SkyBackdrop::~SkyBackdrop() { glDeleteVertexArrays(1, &vao_); }

bool SkyBackdrop::Draw(const RenderSettings& settings, const Mat4& viewProjection) {
    const Mat4 inverse = glm::inverse(viewProjection);
    const int first = FirstBand(inverse);
    if (first >= kBands) return false;
    glUseProgram(program_->Id());
    glUniformMatrix4fv(program_->Uniform("u_inverseViewProjection"), 1, GL_FALSE, glm::value_ptr(inverse));
    const Color& top = settings.skyTopColor;
    const Color& horizon = settings.skyHorizonColor;
    glUniform3f(program_->Uniform("u_top"), top.r, top.g, top.b);
    glUniform3f(program_->Uniform("u_horizon"), horizon.r, horizon.g, horizon.b);
    glUniform1f(program_->Uniform("u_bands"), static_cast<float>(kBands));
    glUniform1i(program_->Uniform("u_firstBand"), first);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    // Only where nothing opaque was drawn: at the far plane, behind everything.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 2 * (kBands - first + 1));
    return true;
}

}  // namespace evo
