#include "engine/render/assets/resource_fields.h"

namespace brisvane {

void FieldTraits<MaterialPtr>::Read(MaterialPtr& value, FieldReader& reader) {
  const std::string_view name = Trim(reader.Text());
  value = name.empty() ? nullptr : Material::Load(name);
}

void FieldTraits<TexturePtr>::Read(TexturePtr& value, FieldReader& reader) {
  const std::string_view name = Trim(reader.Text());
  value = name.empty() ? nullptr : Texture::Load(name);
}

void FieldTraits<ShaderPtr>::Read(ShaderPtr& value, FieldReader& reader) {
  const std::string_view name = Trim(reader.Text());
  value = name.empty() ? nullptr : Shader::Find(name);
}

}  // namespace brisvane
