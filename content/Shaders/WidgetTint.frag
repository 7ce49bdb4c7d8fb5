// queue 3000 blend alpha unlit nocull nodepthwrite noshadows
// A tint with no red or green picks a look instead of a colour: black draws the sprite in grey
// (unavailable), and pure blue draws it as it is, the blue channel giving its brightness (resting
// at 1, darker while pressed). Any other tint multiplies as usual.
in vec2 v_Uv;
in vec4 v_Color;
out vec4 o_Colour;
void main() {
  vec4 t = texture(_MainTex, v_Uv);
  vec3 rgb = t.rgb * v_Color.rgb;
  if (v_Color.r + v_Color.g < 0.004) {
    rgb = v_Color.b < 0.004 ? vec3(dot(t.rgb, vec3(0.299, 0.587, 0.114))) : t.rgb * v_Color.b;
  }
  o_Colour = vec4(rgb, t.a * v_Color.a);
}
