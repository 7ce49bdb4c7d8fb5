// The tutorial's dark mask: the widget's position in the widget root's units goes to the
// fragment, which leaves the hole clear.
layout(location = 0) in vec3 a_Position;
layout(location = 2) in vec2 a_Uv;
layout(location = 3) in vec4 a_Color;
out vec2 v_Pos;
out vec4 v_Color;
void main() {
  v_Pos = a_Position.xy;
  v_Color = a_Color * u_Color;
  gl_Position = u_ViewProj * (u_Model * vec4(a_Position, 1.0));
}
