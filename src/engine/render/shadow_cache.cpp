#include "engine/render/shadow_cache.h"

#include <algorithm>
#include <cmath>

namespace brisvane {

uint64_t ShadowCache::Key(const Mesh& mesh, const glm::mat4& model) {
  // FNV-1a over what decides the caster's depth.
  uint64_t hash = 14695981039346656037ull;
  auto mix = [&hash](const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
  };
  const auto address = reinterpret_cast<std::uintptr_t>(&mesh);
  const uint64_t version = mesh.Version();
  const std::size_t indices = mesh.IndexCount();
  mix(&address, sizeof address);
  mix(&version, sizeof version);
  mix(&indices, sizeof indices);
  mix(&model[0][0], sizeof(glm::mat4));
  return hash;
}

Sphere ShadowCache::Hold(const Sphere& needed) {
  const float gap = glm::length(needed.center - ball_.center);
  if (ball_.radius > 0 && gap + needed.radius <= ball_.radius &&
      ball_.radius <= needed.radius * 1.2f)
    return ball_;
  ball_ = {needed.center, std::ceil(needed.radius * 1.1f)};
  return ball_;
}

bool ShadowCache::Holds(const glm::mat4& light, std::span<const uint64_t> keys) {
  sorted_.assign(keys.begin(), keys.end());
  std::sort(sorted_.begin(), sorted_.end());
  const bool holds = drawn_ && light == light_ && sorted_ == drawnKeys_;
  light_ = light;
  drawn_ = true;
  std::swap(drawnKeys_, sorted_);
  return holds;
}

void ShadowCache::Clear() {
  drawn_ = false;
  ball_ = {};
  drawnKeys_.clear();
}

}  // namespace brisvane
