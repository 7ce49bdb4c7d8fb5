// queue 3000 blend alpha unlit nocull nodepthwrite noshadows
// Text that shines: the glyphs in their tint, warmed toward white in slanted bands across the
// screen that flow along the text as _FlowTime (seconds) runs. _IsOpenFlowLight above 1 turns the
// bands on; their strength is what it holds above 1 times four.
in vec2 v_Uv;
in vec4 v_Color;
out vec4 o_Colour;
uniform float _IsOpenFlowLight, _FlowTime;
void main() {
  vec4 t = texture(_MainTex, v_Uv);
  vec3 rgb = t.rgb * v_Color.rgb;
  float band = fract((gl_FragCoord.x + 0.6 * gl_FragCoord.y) / 90.0 - 0.6 * _FlowTime);
  float sheen = smoothstep(0.0, 0.18, band) * (1.0 - smoothstep(0.18, 0.42, band));
  float strength = clamp((_IsOpenFlowLight - 1.0) * 4.0, 0.0, 1.0);
  rgb = mix(rgb, vec3(1.0, 0.97, 0.82), sheen * strength * 0.75);
  o_Colour = vec4(rgb, t.a * v_Color.a);
}
