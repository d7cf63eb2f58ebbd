/*
 * Builds the GLSL source text for instanced meshes, character outlines and quads. The mesh and
 * outline programs share one vertex body and one fragment body, and the defines put in front of
 * them decide which parts compile. Light and fog strength are worked out per vertex and handed on;
 * toon surfaces are lit per pixel instead, and the fragment stage mixes the fog in unless the
 * vertex stage has already done so. The quad shaders are complete sources and take no defines.
 */
#include "engine/backend/gles3/shader_sources.h"

namespace evo {
namespace {

// The defines that pick a mesh variant, after the version line.
std::string MeshHeader(Shading shading, bool textured, bool skinned) {
    // GLSL ES needs the version directive ahead of everything else, so it starts the header and
    // the bodies carry none of their own.
    std::string header = "#version 300 es\n";
    // Characters (the lit skinned models) are lit in steps per pixel, with a rim.
    const bool toon = shading == Shading::Lit && skinned;
    if (skinned) header += "#define SKINNED\n";
    // TOON replaces LIT rather than joining it: with both, the vertex stage would light the colour
    // and the fragment stage would light it again. Without either, as for Unlit and Lava, the
    // vertex light stays at 1 and the surface shows its full colour.
    switch (shading) {
        case Shading::Lit: header += toon ? "#define TOON\n" : "#define LIT\n"; break;
        case Shading::Unlit: break;
        case Shading::Water: header += "#define LIT\n#define WATER\n"; break;
        case Shading::Lava: header += "#define LAVA\n"; break;
    }
    if (textured) header += "#define TEXTURED\n";
    // Nothing varies within a triangle but the interpolated colour: the vertex shader does it all.
    if (!textured && !toon && (shading == Shading::Lit || shading == Shading::Unlit)) header += "#define VERTEX_COLOUR_ONLY\n";
    // For example, lit, textured and skinned gives SKINNED, TOON and TEXTURED, while lit with
    // neither texture nor skin gives LIT and VERTEX_COLOUR_ONLY.
    return header;
}

// The attribute locations must match the vertex array setup, and joint indices must stay within 0
// to 31. With weights y, z, w of 0.25, 0.25, 0 the first joint gets 0.5. Dividing the normal by
// squared column lengths corrects for scale: at x scale 2, x is divided by 4 and then doubled,
// giving a half. v_fog is 1 for no fog and 0 for full fog, so a range of 10 to 50 gives 0.5 at
// depth 30; view depth must grow away from the camera. In the outline, multiplying by w cancels
// the perspective divide, and 1e-6 keeps normalize from a zero vector.
const char* const kMeshVertexBody = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_model0;
layout(location = 4) in vec4 a_model1;
layout(location = 5) in vec4 a_model2;
layout(location = 6) in vec4 a_model3;
layout(location = 7) in vec4 a_color;
layout(location = 8) in vec4 a_emission;
layout(location = 9) in vec4 a_vertexColor;
layout(location = 12) in vec4 a_flags;
#ifdef SKINNED
layout(location = 10) in uvec4 a_joints;
layout(location = 11) in vec4 a_weights;
uniform mat4 u_joints[32];
#endif
uniform mat4 u_viewProjection;
uniform mat4 u_view;
uniform vec3 u_lightDirection;
uniform vec3 u_lightColor;
uniform vec3 u_ambient;
uniform int u_fog;
uniform vec2 u_fogRange;
uniform vec3 u_fogColor;
#ifdef OUTLINE
// Half the outline's width in clip units per w (x and y), from its width in pixels and the viewport.
uniform vec2 u_outlineWidth;
// What a step along the view direction adds to a clip position (the projection's z column).
uniform vec4 u_projectionDepth;
#endif
out vec4 v_color;
out vec3 v_emission;
out float v_fog;
#ifdef TEXTURED
out vec2 v_uv;
#endif
#ifdef TOON
out vec3 v_normal;
out vec3 v_viewNormal;
out float v_glow;
#endif
#if defined(WATER) || defined(LAVA)
out vec3 v_world;
#endif
void main() {
    mat4 model = mat4(a_model0, a_model1, a_model2, a_model3);
#ifdef SKINNED
    // The weights are bytes that sum to about 1: the first joint takes what rounding left over.
    mat4 skin = u_joints[a_joints.x] * (1.0 - a_weights.y - a_weights.z - a_weights.w) +
                u_joints[a_joints.y] * a_weights.y + u_joints[a_joints.z] * a_weights.z +
                u_joints[a_joints.w] * a_weights.w;
    model = model * skin;
#endif
    vec4 world = model * vec4(a_position, 1.0);
    vec3 light = vec3(1.0);
    // Model parts may keep their own colour (x) or glow, unlit (y); see Mesh::Flags.
    vec3 tint = mix(a_color.rgb, vec3(1.0), a_flags.x);
#if defined(LIT) || defined(TOON) || defined(OUTLINE)
    // The inverse transpose of rotation x scale, without inverting: m S^-2 = R S^-1.
    mat3 m = mat3(model);
    vec3 normal = normalize(m * (a_normal / vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2]))));
#endif
#ifdef LIT
    light = u_ambient + u_lightColor * max(dot(normal, -u_lightDirection), 0.0);
    light = mix(light, vec3(1.0), a_flags.y);
#endif
#ifdef TOON
    v_normal = normal;
    v_viewNormal = mat3(u_view) * normal;
    v_glow = a_flags.y;
#endif
#ifdef OUTLINE
    // A darker shade of the surface's own colour.
    light = vec3(0.28);
#endif
    v_color = vec4(tint * a_vertexColor.rgb * light, a_color.a * a_vertexColor.a);
    v_emission = a_emission.rgb;
#ifdef OUTLINE
    v_emission = vec3(0.0);
#endif
    float depth = (u_view * world).z;
    v_fog = u_fog == 1 ? clamp((u_fogRange.y - depth) / max(u_fogRange.y - u_fogRange.x, 0.0001), 0.0, 1.0) : 1.0;
#ifdef VERTEX_COLOUR_ONLY
    v_color.rgb = mix(u_fogColor, v_color.rgb + v_emission, v_fog);
#endif
#ifdef TEXTURED
    v_uv = a_uv;
#endif
#if defined(WATER) || defined(LAVA)
    v_world = world.xyz;
#endif
    gl_Position = u_viewProjection * world;
#ifdef OUTLINE
    // The hull pushed out along the normal as seen on screen, the same few pixels wide near and far.
    vec2 outward = (u_viewProjection * vec4(normal, 0.0)).xy;
    gl_Position.xy += normalize(outward + vec2(1e-6)) * u_outlineWidth * gl_Position.w;
    // And set back in depth by a tenth of a model unit, in place on screen: the hull then shows
    // where the body stands clear of what is behind it (its silhouette, a limb before the chest),
    // not round small parts that sit on its surface (eyes, emblems).
    vec4 behind = gl_Position + (0.1 * length(a_model0.xyz)) * u_projectionDepth;
    gl_Position.z = behind.z / behind.w * gl_Position.w;
#endif
}
)";

// Precision is highp because uniforms declared in both stages, such as u_fogColor, must agree in
// precision, and the vertex stage defaults to highp. Under VERTEX_COLOUR_ONLY the colour arrives
// with emission and fog already in it, so it is written untouched. Otherwise emission is added
// after the lighting, so shade does not dim it, and fog comes last, so it covers both. The toon
// ramp settles at 0.15 in shade, 0.55 in the half-lit band (facing 0.2, say) and 1.0 in full
// light; a glow of 1 replaces that light with white, though the rim is still added.
const char* const kMeshFragmentBody = R"(
precision highp float;
in vec4 v_color;
in vec3 v_emission;
in float v_fog;
#ifdef TEXTURED
in vec2 v_uv;
uniform sampler2D u_texture;
#endif
#if defined(WATER) || defined(LAVA)
in vec3 v_world;
uniform float u_time;
#endif
uniform vec3 u_fogColor;
#ifdef TOON
in vec3 v_normal;
in vec3 v_viewNormal;
in float v_glow;
uniform vec3 u_lightDirection;
uniform vec3 u_lightColor;
uniform vec3 u_ambient;
#endif
out vec4 fragColor;
void main() {
#ifdef VERTEX_COLOUR_ONLY
    fragColor = v_color;
#else
    vec4 base = v_color;
#ifdef TEXTURED
    vec2 uv = v_uv;
#ifdef WATER
    uv += vec2(0.03, 0.05) * u_time + 0.02 * sin(v_world.zx * 0.8 + u_time * 1.5);
#endif
#ifdef LAVA
    uv += vec2(0.01, 0.02) * u_time;
#endif
    base *= texture(u_texture, uv);
#endif
    vec3 rgb = base.rgb;
#ifdef TOON
    // Three steps of light (the shade, a half-lit band, full light), each edge
    // softened over a few hundredths so that it does not crawl, and a soft rim
    // of light round the silhouette that lifts the figure off what is behind it.
    float facing = dot(normalize(v_normal), -u_lightDirection);
    float ramp = 0.15 + 0.4 * smoothstep(-0.04, 0.04, facing) + 0.45 * smoothstep(0.46, 0.54, facing);
    float rim = smoothstep(0.6, 0.95, 1.0 - abs(normalize(v_viewNormal).z));
    vec3 light = mix(u_ambient + u_lightColor * ramp, vec3(1.0), v_glow);
    rgb = rgb * light + (u_lightColor + vec3(0.3)) * (0.25 * rim);
#endif
#ifdef WATER
    float ripple = sin(v_world.x * 1.7 + u_time * 2.0) * sin(v_world.z * 1.3 - u_time * 1.6);
    rgb += vec3(0.12, 0.16, 0.2) * smoothstep(0.55, 1.0, ripple);
#endif
#ifdef LAVA
    float flow = sin(v_world.x * 0.9 + u_time) * sin(v_world.z * 0.7 - u_time * 0.8);
    rgb = rgb * (0.85 + 0.35 * flow) + vec3(0.35, 0.12, 0.0) * smoothstep(0.3, 1.0, flow);
#endif
    rgb += v_emission;
    fragColor = vec4(mix(u_fogColor, rgb, v_fog), base.a);
#endif
}
)";

}  // namespace

// Pair this with the fragment stage built from the same three arguments: the defines also choose
// which outputs exist, and a fragment input such as v_uv without a matching output fails to link.
std::string MeshVertexShader(Shading shading, bool textured, bool skinned) {
    return MeshHeader(shading, textured, skinned) + kMeshVertexBody;
}

std::string MeshFragmentShader(Shading shading, bool textured, bool skinned) {
    return MeshHeader(shading, textured, skinned) + kMeshFragmentBody;
}

// OUTLINE computes the normal and sets the dark shade itself, so neither LIT nor TOON is needed.
// VERTEX_COLOUR_ONLY has to appear in both outline stages: left out of the fragment header alone,
// fog would be mixed in twice.
std::string OutlineVertexShader() { return std::string("#version 300 es\n#define SKINNED\n#define OUTLINE\n#define VERTEX_COLOUR_ONLY\n") + kMeshVertexBody; }

std::string OutlineFragmentShader() { return std::string("#version 300 es\n#define VERTEX_COLOUR_ONLY\n") + kMeshFragmentBody; }

// The version directive sits directly after the opening bracket because it may not follow a blank
// line. Positions get no model matrix, so corners must already be in the space that
// u_viewProjection maps from.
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

// The vertex colour tints the texture and scales its alpha. Mediump causes no mismatch here, as
// the two stages share no uniform.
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
