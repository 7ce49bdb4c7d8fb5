// queue 3000 blend alpha unlit nocull nodepthwrite noshadows
// Darkens everything outside an ellipse: the points whose distances to the foci (_PosX1, _PosY1)
// and (_PosX2, _PosY2) add up to more than 2 _A. The edge fades over _Edge units; no hole is left
// when _A is 0. The tint gives the darkness.
in vec2 v_Pos;
in vec4 v_Color;
out vec4 o_Colour;
uniform float _PosX1, _PosY1, _PosX2, _PosY2, _A, _Edge;
void main() {
  float d = distance(v_Pos, vec2(_PosX1, _PosY1)) + distance(v_Pos, vec2(_PosX2, _PosY2));
  float outside = _A <= 0.0 ? 1.0 : smoothstep(2.0 * _A - _Edge, 2.0 * _A + _Edge, d);
  o_Colour = vec4(v_Color.rgb, v_Color.a * outside);
}
