// A target face: drawn as the lit shader draws, its uv the metres from the face's centre.
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec2 a_Uv;
layout(location = 3) in vec4 a_Color;
out vec3 v_World, v_Normal;
out vec2 v_Uv;
out vec4 v_Color, v_Shadow;
void main() {
  vec4 world = u_Model * vec4(a_Position, 1.0);
  v_World = world.xyz;
  v_Normal = normalize(u_NormalMatrix * a_Normal);
  v_Uv = a_Uv;
  v_Color = a_Color;
#ifdef SHADOWS
  v_Shadow = u_LightViewProj * vec4(world.xyz + v_Normal * u_ShadowParams.w, 1.0);
#else
  v_Shadow = vec4(0.0);
#endif
  gl_Position = u_ViewProj * world;
}
