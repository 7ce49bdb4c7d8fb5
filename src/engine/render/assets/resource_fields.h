#pragma once
// Materials, textures and shaders as template fields, by name: material="Wood" loads
// content/Materials/Wood.mat, texture="Rings" content/Textures/Rings.png, shader="Lit" the
// shader of that name. Clones share them.

#include "engine/render/assets/material.h"
#include "engine/render/assets/shader.h"
#include "engine/scene/class_info.h"

namespace brisvane {

template <>
struct FieldTraits<MaterialPtr> : detail::PlainCopy<MaterialPtr> {
  static void Read(MaterialPtr& value, FieldReader& reader);
};

template <>
struct FieldTraits<TexturePtr> : detail::PlainCopy<TexturePtr> {
  static void Read(TexturePtr& value, FieldReader& reader);
};

template <>
struct FieldTraits<ShaderPtr> : detail::PlainCopy<ShaderPtr> {
  static void Read(ShaderPtr& value, FieldReader& reader);
};

}  // namespace brisvane
