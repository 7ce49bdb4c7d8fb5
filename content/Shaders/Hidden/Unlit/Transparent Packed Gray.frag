// queue 3000 blend alpha unlit nocull nodepthwrite noshadows
// A sprite drawn in grey: the texture's brightness times the tint's, keeping its alpha. Clipped
// scroll views cut by scissor, so the packed variant inside them draws the same way.
in vec2 v_Uv;
in vec4 v_Color;
out vec4 o_Colour;
void main() {
  vec4 t = texture(_MainTex, v_Uv);
  float grey = dot(t.rgb, vec3(0.299, 0.587, 0.114)) * dot(v_Color.rgb, vec3(0.299, 0.587, 0.114));
  o_Colour = vec4(vec3(grey), t.a * v_Color.a);
}
