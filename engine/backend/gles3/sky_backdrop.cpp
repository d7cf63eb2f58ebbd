#include "engine/backend/gles3/sky_backdrop.h"

#include <glm/gtc/type_ptr.hpp>

namespace evo {
namespace {

// One triangle that covers the screen, from the vertex index alone.
const char* const kSkyVertexShader = R"(#version 300 es
out vec2 v_ndc;
void main() {
    vec2 corner = vec2(float((gl_VertexID & 1) << 2) - 1.0, float((gl_VertexID & 2) << 1) - 1.0);
    v_ndc = corner;
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

const char* const kSkyFragmentShader = R"(#version 300 es
precision highp float;
in vec2 v_ndc;
uniform mat4 u_inverseViewProjection;
uniform vec3 u_top;
uniform vec3 u_horizon;
out vec4 fragColor;
void main() {
    vec4 nearPoint = u_inverseViewProjection * vec4(v_ndc, -1.0, 1.0);
    vec4 farPoint = u_inverseViewProjection * vec4(v_ndc, 1.0, 1.0);
    vec3 ray = normalize(farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w);
    // A haze band just above the horizon, then the blue deepening overhead.
    float height = clamp(ray.y, 0.0, 1.0);
    fragColor = vec4(mix(u_horizon, u_top, pow(height, 0.35)), 1.0);
}
)";

}  // namespace

SkyBackdrop::SkyBackdrop() : program_(std::make_unique<GlProgram>("sky", kSkyVertexShader, kSkyFragmentShader)) {
    // The triangle's corners come from gl_VertexID; GLES still wants a vertex array bound.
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
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
}

}  // namespace evo
