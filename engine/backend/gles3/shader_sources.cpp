#include "engine/backend/gles3/shader_sources.h"

namespace evo {

const char* const kMeshVertexShader = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_model0;
layout(location = 4) in vec4 a_model1;
layout(location = 5) in vec4 a_model2;
layout(location = 6) in vec4 a_model3;
layout(location = 7) in vec4 a_color;
layout(location = 8) in vec4 a_emission;
uniform mat4 u_viewProjection;
uniform mat4 u_view;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_color;
out vec3 v_emission;
out vec3 v_world;
out float v_depth;
void main() {
    mat4 model = mat4(a_model0, a_model1, a_model2, a_model3);
    vec4 world = model * vec4(a_position, 1.0);
    // The inverse transpose of rotation x scale, without inverting: m S^-2 = R S^-1.
    mat3 m = mat3(model);
    v_normal = m * (a_normal / vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2])));
    v_uv = a_uv;
    v_color = a_color;
    v_emission = a_emission.rgb;
    v_world = world.xyz;
    v_depth = (u_view * world).z;
    gl_Position = u_viewProjection * world;
}
)";

const char* const kMeshFragmentShader = R"(#version 300 es
precision highp float;
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;
in vec3 v_emission;
in vec3 v_world;
in float v_depth;
uniform sampler2D u_texture;
uniform int u_shading;
uniform vec3 u_lightDirection;
uniform vec3 u_lightColor;
uniform vec3 u_ambient;
uniform int u_fog;
uniform vec3 u_fogColor;
uniform vec2 u_fogRange;
uniform float u_time;
out vec4 fragColor;
void main() {
    vec2 uv = v_uv;
    if (u_shading == 2) uv += vec2(0.03, 0.05) * u_time + 0.02 * sin(v_world.zx * 0.8 + u_time * 1.5);
    if (u_shading == 3) uv += vec2(0.01, 0.02) * u_time;
    vec4 base = texture(u_texture, uv) * v_color;
    vec3 rgb = base.rgb;
    if (u_shading != 1) {
        float diffuse = max(dot(normalize(v_normal), -u_lightDirection), 0.0);
        rgb *= u_ambient + u_lightColor * diffuse;
    }
    if (u_shading == 2) {
        float ripple = sin(v_world.x * 1.7 + u_time * 2.0) * sin(v_world.z * 1.3 - u_time * 1.6);
        rgb += vec3(0.12, 0.16, 0.2) * smoothstep(0.55, 1.0, ripple);
    }
    if (u_shading == 3) {
        float flow = sin(v_world.x * 0.9 + u_time) * sin(v_world.z * 0.7 - u_time * 0.8);
        rgb = base.rgb * (0.85 + 0.35 * flow) + vec3(0.35, 0.12, 0.0) * smoothstep(0.3, 1.0, flow);
    }
    rgb += v_emission;
    if (u_fog == 1) {
        float f = clamp((u_fogRange.y - v_depth) / max(u_fogRange.y - u_fogRange.x, 0.0001), 0.0, 1.0);
        rgb = mix(u_fogColor, rgb, f);
    }
    fragColor = vec4(rgb, base.a);
}
)";

const char* const kQuadVertexShader = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform mat4 u_viewProjection;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
)";

const char* const kQuadFragmentShader = R"(#version 300 es
precision mediump float;
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
out vec4 fragColor;
void main() {
    fragColor = texture(u_texture, v_uv) * v_color;
}
)";

}  // namespace evo
