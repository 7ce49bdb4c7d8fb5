#pragma once
// The engine's own shaders, in GLSL ES 3.00 without the version line. Every shader sees the same
// attributes (position 0, normal 1, uv 2, colour 3) and the uniforms the renderer sets.

#include <span>

#include "engine/render/assets/shader.h"

namespace brisvane {

struct ShaderSource {
  const char* name;
  const char* vertex;
  const char* fragment;
  int queue;
  BlendMode blend;
  bool cullBack, depthWrite, lit, castsShadows;
};

std::span<const ShaderSource> BuiltinShaders();
// Prepended to every shader: version, precision and the shared uniforms.
const char* ShaderPrelude();

}  // namespace brisvane
