// The names of players who paid lately: see FontFlowLight.frag.
layout(location = 0) in vec3 a_Position;
layout(location = 2) in vec2 a_Uv;
layout(location = 3) in vec4 a_Color;
out vec2 v_Uv;
out vec4 v_Color;
void main() {
  v_Uv = a_Uv * u_MainTex_ST.xy + u_MainTex_ST.zw;
  v_Color = a_Color * u_Color;
  gl_Position = u_ViewProj * (u_Model * vec4(a_Position, 1.0));
}
