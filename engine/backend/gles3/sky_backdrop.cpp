#include "engine/backend/gles3/sky_backdrop.h"

#include <glm/gtc/type_ptr.hpp>

namespace evo {
namespace {

// Horizontal bands across the screen at the far plane, as one strip from the
// vertex index alone. The colour is worked out per vertex: a software
// rasteriser then fills the sky's pixels with an interpolated colour only.
constexpr int kBands = 24;

const char* const kSkyVertexShader = R"(#version 300 es
uniform mat4 u_inverseViewProjection;
uniform vec3 u_top;
uniform vec3 u_horizon;
uniform float u_bands;
out vec3 v_color;
void main() {
    vec2 ndc = vec2((gl_VertexID & 1) == 0 ? -1.0 : 1.0, -1.0 + 2.0 * float(gl_VertexID >> 1) / u_bands);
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

}  // namespace

SkyBackdrop::SkyBackdrop() : program_(std::make_unique<GlProgram>("sky", kSkyVertexShader, kSkyFragmentShader)) {
    // The strip's corners come from gl_VertexID; GLES still wants a vertex array bound.
    glGenVertexArrays(1, &vao_);
}

SkyBackdrop::~SkyBackdrop() { glDeleteVertexArrays(1, &vao_); }

void SkyBackdrop::Draw(const RenderSettings& settings, const Mat4& viewProjection) {
    glUseProgram(program_->Id());
    const Mat4 inverse = glm::inverse(viewProjection);
    glUniformMatrix4fv(program_->Uniform("u_inverseViewProjection"), 1, GL_FALSE, glm::value_ptr(inverse));
    const Color& top = settings.skyTopColor;
    const Color& horizon = settings.skyHorizonColor;
    glUniform3f(program_->Uniform("u_top"), top.r, top.g, top.b);
    glUniform3f(program_->Uniform("u_horizon"), horizon.r, horizon.g, horizon.b);
    glUniform1f(program_->Uniform("u_bands"), static_cast<float>(kBands));
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    // Only where nothing opaque was drawn: at the far plane, behind everything.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 2 * (kBands + 1));
}

}  // namespace evo
