/*
 * Holds the GLSL text of the engine's own shaders and the table that pairs vertex and fragment
 * sources with their draw settings. One vertex source serves the lit, unlit and particle shaders,
 * while the sky and depth shaders have their own. The fog function is joined in front of the
 * fragments that call it, and the prelude is kept apart to be put before everything. Parts under
 * #ifdef drop out unless the program being compiled defines their names.
 */
#include "engine/render/assets/shader_sources.h"

namespace brisvane {

namespace {

// The text starts right after the opening bracket because GLSL ES accepts #version on the first
// line alone. It follows that defines for features have to go after this prelude and before the
// shader's own source. Shadow samplers have no default precision in GLSL ES 3.00, hence the line
// that gives them one.
constexpr const char* kPrelude = R"(#version 300 es
precision highp float;
precision highp sampler2DShadow;
uniform mat4 u_Model, u_ViewProj, u_LightViewProj, u_NearLightViewProj;
uniform mat3 u_NormalMatrix;
uniform vec3 u_CameraPos;
uniform vec4 u_MainTex_ST;
uniform vec4 u_Color;
uniform sampler2D _MainTex;
uniform vec3 u_SunDir, u_SunColor, u_SkyAmbient, u_GroundAmbient;
uniform vec3 u_SkyTop, u_SkyHorizon, u_FogColor;
uniform vec3 u_FogParams;  // start, end, strength at the end
uniform vec4 u_ShadowParams;  // strength, the far map's tap spread, depth bias, normal bias
uniform highp sampler2DShadow u_ShadowMap;
uniform vec2 u_NearShadowParams;  // the margin at the near map's edge, its normal bias
uniform highp sampler2DShadow u_NearShadowMap;
)";

constexpr const char* kLitVertex = R"(
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec2 a_Uv;
layout(location = 3) in vec4 a_Color;
out vec3 v_World, v_Normal, v_Shadow, v_NearShadow;
out vec2 v_Uv;
out vec4 v_Color;
void main() {
  vec4 world = u_Model * vec4(a_Position, 1.0);
  v_World = world.xyz;
  v_Normal = normalize(u_NormalMatrix * a_Normal);
  v_Uv = a_Uv * u_MainTex_ST.xy + u_MainTex_ST.zw;
  v_Color = a_Color;
  // Where the point falls in each shadow map, in its texture's units: the sun's views are
  // orthographic, so that w is 1 and the place varies across a triangle as it does across the
  // map, and is worked out once a vertex rather than once a pixel.
#ifdef SHADOWS
  // Pushed out along the normal by a texel or so, which keeps lit faces clean of acne.
  v_Shadow = (u_LightViewProj * vec4(world.xyz + v_Normal * u_ShadowParams.w, 1.0)).xyz * 0.5 + 0.5;
#ifdef NEAR_SHADOWS
  v_NearShadow =
      (u_NearLightViewProj * vec4(world.xyz + v_Normal * u_NearShadowParams.y, 1.0)).xyz * 0.5 + 0.5;
#else
  v_NearShadow = vec3(0.0);
#endif
#else
  v_Shadow = vec3(0.0);
  v_NearShadow = vec3(0.0);
#endif
  gl_Position = u_ViewProj * world;
}
)";

// Fog goes by the distance to the camera, not by depth, so turning the view does not change it.
// The ramp is a smoothstep: with start 10, end 30 and strength 0.8, a point 20 away has f = 0.5,
// which stays 0.5 after smoothing and mixes in 0.4 of the fog colour. The max keeps an equal start
// and end from dividing by zero.
constexpr const char* kFog = R"(
vec3 ApplyFog(vec3 colour, vec3 world) {
#ifdef FOG
  float distance = length(world - u_CameraPos);
  float f = clamp((distance - u_FogParams.x) / max(u_FogParams.y - u_FogParams.x, 0.001), 0.0, 1.0);
  return mix(colour, u_FogColor, f * f * (3.0 - 2.0 * f) * u_FogParams.z);
#else
  return colour;
#endif
}
)";

// Shadow sums four taps, so lit runs from 0 to 4: with two taps lit and a strength of 0.8 it gives
// mix(1, 0.5, 0.8) = 0.6. Points outside the near map fall through to the far map, and those
// outside both are fully lit. In QuadSum a pair holding 1 and 0 has a derivative of -1, and both
// pixels come to 1, their sum; the second step does the same across rows. The (power + 8) / 25
// factor makes a tighter highlight brighter: about 0.96 at a power of 16.
constexpr const char* kLitFragment = R"(
in vec3 v_World, v_Normal, v_Shadow, v_NearShadow;
in vec2 v_Uv;
in vec4 v_Color;
out vec4 o_Colour;
uniform float _Metallic, _Glossiness;
#ifdef QUAD_TAPS
// -1 or 1 for the pixel's column and row in its 2x2 block: which of four taps it takes.
vec2 QuadSide() { return mod(floor(gl_FragCoord.xy), 2.0) * 2.0 - 1.0; }
// A value's sum over the pixel's 2x2 block, through the derivatives, which the renderer takes
// within each row and column of the block.
float QuadSum(float value, vec2 side) {
  // 1 where this pixel is the second of its pair in a derivative, -1 where it is the first.
  vec2 second = side * vec2(dFdx(side.x), dFdy(side.y)) * 0.5;
  float pair = 2.0 * value - second.x * dFdx(value);
  return 2.0 * pair - second.y * dFdy(pair);
}
#endif
float Shadow() {
#ifdef SHADOWS
  // Each tap's linear filter compares the four nearest texels and blends them. Within the near
  // map, four taps half a texel apart: its texels are a few times finer than the far map's, and
  // the taps spread the edge over about two of them, so that it is soft and even, not stepped.
  vec3 p = v_Shadow;
  float z = p.z - u_ShadowParams.z;
  // Where the view magnifies the far map, u_ShadowParams.y spreads four taps about each point.
  bool soft = u_ShadowParams.y > 0.0;
#ifdef QUAD_TAPS
  // Each pixel of a 2x2 block takes one of the four taps, and the block adds them up: a pixel
  // spans a fraction of a texel wherever four are taken, so that they lie about the block's
  // centre much as they would about each pixel, for a quarter of the reads. Unspread, each pixel
  // keeps its own tap, four times over. The taps are taken before the branches, where their
  // derivatives are defined; the software renderer runs every side of them anyway.
  vec2 side = QuadSide();
  float tap = texture(u_ShadowMap, vec3(p.xy + side * u_ShadowParams.y, z));
  float lit = soft ? QuadSum(tap, side) : 4.0 * tap;
#endif
#ifdef NEAR_SHADOWS
  vec3 n = v_NearShadow;
  float edge = u_NearShadowParams.x;
  vec2 spread = vec2(edge / 3.0);  // half a texel
  float nearZ = n.z - u_ShadowParams.z;
#ifdef QUAD_TAPS
  float nearLit = QuadSum(texture(u_NearShadowMap, vec3(n.xy + side * spread, nearZ)), side);
#endif
  if (n.x > edge && n.y > edge && n.x < 1.0 - edge && n.y < 1.0 - edge && n.z < 1.0) {
#ifndef QUAD_TAPS
    float nearLit = texture(u_NearShadowMap, vec3(n.xy + vec2(-spread.x, -spread.y), nearZ)) +
                    texture(u_NearShadowMap, vec3(n.xy + vec2(spread.x, -spread.y), nearZ)) +
                    texture(u_NearShadowMap, vec3(n.xy + vec2(-spread.x, spread.y), nearZ)) +
                    texture(u_NearShadowMap, vec3(n.xy + vec2(spread.x, spread.y), nearZ));
#endif
    return mix(1.0, nearLit * 0.25, u_ShadowParams.x);
  }
#endif
  if (p.x <= 0.0 || p.y <= 0.0 || p.x >= 1.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
#ifndef QUAD_TAPS
  float d = u_ShadowParams.y;
  float lit = 4.0 * texture(u_ShadowMap, vec3(p.xy, z));
  if (soft)
    lit = texture(u_ShadowMap, vec3(p.xy + vec2(-d, -d), z)) +
          texture(u_ShadowMap, vec3(p.xy + vec2(d, -d), z)) +
          texture(u_ShadowMap, vec3(p.xy + vec2(-d, d), z)) +
          texture(u_ShadowMap, vec3(p.xy + vec2(d, d), z));
#endif
  return mix(1.0, lit * 0.25, u_ShadowParams.x);
#else
  return 1.0;
#endif
}
void main() {
#ifdef MAIN_TEXTURE
  vec4 albedo = texture(_MainTex, v_Uv) * u_Color * v_Color;
#else
  vec4 albedo = u_Color * v_Color;
#endif
  vec3 n = normalize(v_Normal);
  if (!gl_FrontFacing) n = -n;
  float direct = max(dot(n, u_SunDir), 0.0);
  float shadow = direct > 0.0 ? Shadow() : 1.0;
  vec3 ambient = mix(u_GroundAmbient, u_SkyAmbient, n.y * 0.5 + 0.5);
#ifdef METALLIC
  vec3 diffuse = albedo.rgb * mix(1.0, 0.35, _Metallic);
#else
  vec3 diffuse = albedo.rgb;
#endif
  vec3 colour = diffuse * (ambient + u_SunColor * direct * shadow);
#ifdef METALLIC
  // Metal: a tight highlight of the sun and a tint of the sky in the faces that look up.
  {
    vec3 view = normalize(u_CameraPos - v_World);
    vec3 halfway = normalize(u_SunDir + view);
    float power = mix(16.0, 256.0, _Glossiness);
    float highlight = pow(max(dot(n, halfway), 0.0), power) * (power + 8.0) / 25.0;
    vec3 reflected = reflect(-view, n);
    vec3 sky = mix(u_SkyHorizon, u_SkyTop, clamp(reflected.y, 0.0, 1.0));
    colour += _Metallic * (u_SunColor * highlight * shadow * mix(vec3(1.0), albedo.rgb, 0.3) +
                           sky * albedo.rgb * 0.25);
  }
#endif
  o_Colour = vec4(ApplyFog(colour, v_World), albedo.a);
}
)";

// There is no fog here, so it needs no kFog in front. The texture is read under no #ifdef, so one
// must be bound even for a material without a picture; an unbound one reads as black.
constexpr const char* kUnlitFragment = R"(
in vec3 v_World;
in vec2 v_Uv;
in vec4 v_Color;
out vec4 o_Colour;
void main() {
  vec4 c = texture(_MainTex, v_Uv) * u_Color * v_Color;
  o_Colour = c;
}
)";

// With d running from -1 to 1 across the quad, alpha is whole up to dot(d, d) = 1/3, half at 2/3
// and gone at 1, which cuts the corners. It multiplies the alpha of a given texture too. The spot
// follows v_Uv, so a texture scale or offset on the material moves it.
constexpr const char* kParticleFragment = R"(
in vec3 v_World;
in vec2 v_Uv;
in vec4 v_Color;
out vec4 o_Colour;
void main() {
  vec4 c = texture(_MainTex, v_Uv) * u_Color * v_Color;
  // A soft round spot where no texture is given: the white texture gives 1 everywhere.
  vec2 d = v_Uv * 2.0 - 1.0;
  c.a *= clamp(1.5 - 1.5 * dot(d, d), 0.0, 1.0);
  o_Colour = vec4(ApplyFog(c.rgb, v_World), c.a);
}
)";

// Needs no vertex buffer: vertices 0, 1 and 2 land on (-1, -1), (3, -1) and (-1, 3), one triangle
// that covers the whole screen. Its depth is 1, the far plane, which a strict less-than test would
// reject against a buffer cleared to 1. Dividing by w undoes the perspective before the camera's
// place is taken away.
constexpr const char* kSkyVertex = R"(
uniform mat4 u_InverseViewProj;
out vec3 v_Direction;
void main() {
  vec2 p = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0;
  vec4 far = u_InverseViewProj * vec4(p, 1.0, 1.0);
  v_Direction = far.xyz / far.w - u_CameraPos;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The fog colour starts just above the horizon, at d.y = 0.019, is at 0.15 of its strength on it,
// and reaches full strength at d.y = -0.106. The powers are sums of squarings: 512 + 64 + 16 + 8 =
// 600 and 8 + 4 = 12. Five degrees from the sun the disc's power has fallen to about 0.1, while
// the glow's is still about 0.95.
constexpr const char* kSkyFragment = R"(
in vec3 v_Direction;
out vec4 o_Colour;
void main() {
  vec3 d = normalize(v_Direction);
  float up = clamp(d.y, 0.0, 1.0);
  vec3 colour = mix(u_SkyHorizon, u_SkyTop, pow(up, 0.6));
  // Below the horizon the fog colour, so the ground meets the sky without a seam.
  colour = mix(colour, u_FogColor, clamp(-d.y * 8.0 + 0.15, 0.0, 1.0) * u_FogParams.z);
  // The sun's disc and glow: its 600th and 12th powers by squaring, which cost a pixel less than
  // pow does.
  float s = max(dot(d, u_SunDir), 0.0);
  float s2 = s * s, s4 = s2 * s2, s8 = s4 * s4, s16 = s8 * s8, s32 = s16 * s16, s64 = s32 * s32;
  float s128 = s64 * s64, s256 = s128 * s128, s512 = s256 * s256;
  colour += u_SunColor * (s512 * s64 * s16 * s8 * 1.5 + s8 * s4 * 0.12);
  o_Colour = vec4(colour, 1.0);
}
)";

// Reads the view from u_ViewProj, not from the light matrices, so a pass from the sun has to set
// the sun's view there.
constexpr const char* kDepthVertex = R"(
layout(location = 0) in vec3 a_Position;
void main() { gl_Position = u_ViewProj * u_Model * vec4(a_Position, 1.0); }
)";

// No texture is read and nothing is discarded, so a clear texel fills the depth buffer like an
// opaque one.
constexpr const char* kDepthFragment = R"(
out vec4 o_Colour;
void main() { o_Colour = vec4(1.0); }
)";

std::string Join(const char* a, const char* b) { return std::string(a) + b; }

}  // namespace

const char* ShaderPrelude() { return kPrelude; }

std::span<const ShaderSource> BuiltinShaders() {
  // Static because the table below keeps bare pointers into these strings; they have to outlive
  // each use of it.
  static const std::string litFragment = Join(kFog, kLitFragment);
  static const std::string particleFragment = Join(kFog, kParticleFragment);
  // The last four values are cullBack, depthWrite, lit and castsShadows. The transparent rows
  // write no depth, so that they do not hide what is drawn behind them later, and cast no shadows.
  // Rows with the same two sources, such as "Lit" and "LitTransparent", end up sharing their
  // programs, so a new draw setting costs no compile.
  static const ShaderSource shaders[] = {
      {"Lit", kLitVertex, litFragment.c_str(), RenderQueue::Geometry, BlendMode::Opaque, true, true,
       true, true},
      {"LitTransparent", kLitVertex, litFragment.c_str(), RenderQueue::Transparent,
       BlendMode::Alpha, true, false, true, false},
      {"Unlit", kLitVertex, kUnlitFragment, RenderQueue::Geometry, BlendMode::Opaque, true, true,
       false, true},
      {"UnlitTransparent", kLitVertex, kUnlitFragment, RenderQueue::Transparent, BlendMode::Alpha,
       false, false, false, false},
      {"Particles", kLitVertex, particleFragment.c_str(), RenderQueue::Transparent,
       BlendMode::Alpha, false, false, false, false},
      {"ParticlesAdditive", kLitVertex, particleFragment.c_str(), RenderQueue::Transparent,
       BlendMode::Additive, false, false, false, false},
      {"Sky", kSkyVertex, kSkyFragment, RenderQueue::Background, BlendMode::Opaque, false, false,
       false, false},
      {"Depth", kDepthVertex, kDepthFragment, RenderQueue::Geometry, BlendMode::Opaque, true, true,
       false, true},
  };
  return shaders;
}

}  // namespace brisvane
