// queue 2000
// A target face whose struck ring lights up: _RingNumberN holds the ring's index (0 the centre
// ring, each ring 0.026 m wide) plus 0.1, _RangeN the brightness of the flash, 0 to 0.8. Two
// flashes can run at once.
in vec3 v_World, v_Normal;
in vec2 v_Uv;
in vec4 v_Color, v_Shadow;
out vec4 o_Colour;
uniform float _RingNumber1, _Range1, _RingNumber2, _Range2;
float Shadow() {
#ifdef SHADOWS
  vec3 p = v_Shadow.xyz / v_Shadow.w * 0.5 + 0.5;
  if (p.x <= 0.0 || p.y <= 0.0 || p.x >= 1.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
  return mix(1.0, texture(u_ShadowMap, vec3(p.xy, p.z - u_ShadowParams.z)), u_ShadowParams.x);
#else
  return 1.0;
#endif
}
float Flash(float ring, float range) {
  float band = floor(length(v_Uv) / 0.026);
  return (range > 0.0 && abs(band - floor(ring)) < 0.5) ? range : 0.0;
}
void main() {
  vec4 albedo = u_Color * v_Color;
  vec3 n = normalize(v_Normal);
  if (!gl_FrontFacing) n = -n;
  float direct = max(dot(n, u_SunDir), 0.0);
  float shadow = direct > 0.0 ? Shadow() : 1.0;
  vec3 ambient = mix(u_GroundAmbient, u_SkyAmbient, n.y * 0.5 + 0.5);
  vec3 colour = albedo.rgb * (ambient + u_SunColor * direct * shadow);
  float flash = max(Flash(_RingNumber1, _Range1), Flash(_RingNumber2, _Range2));
  colour = mix(colour, vec3(1.0, 0.97, 0.85), flash);
#ifdef FOG
  float distance = length(v_World - u_CameraPos);
  float f = clamp((distance - u_FogParams.x) / max(u_FogParams.y - u_FogParams.x, 0.001), 0.0, 1.0);
  colour = mix(colour, u_FogColor, f * f * (3.0 - 2.0 * f) * u_FogParams.z);
#endif
  o_Colour = vec4(colour, albedo.a);
}
