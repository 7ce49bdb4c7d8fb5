#include "engine/render/shadow_cache.h"

#include <algorithm>
#include <cmath>
#include <cstring>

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

ShadowCache::Plan ShadowCache::Next(const glm::mat4& light, std::span<const uint64_t> keys) {
  sorted_.assign(keys.begin(), keys.end());
  std::sort(sorted_.begin(), sorted_.end());
  held_ = any_ && light == light_ ? held_ + 1 : 0;
  light_ = light;
  any_ = true;
  Plan plan = Plan::Reuse;
  // A light that moved in the last two frames is likely to move again (a view that sways), and a
  // layer built for it would be lost at once.
  if (held_ < 2) {
    built_ = false;
    plan = Plan::DrawAll;
  } else if (!built_ ||
             !std::includes(sorted_.begin(), sorted_.end(), layer_.begin(), layer_.end())) {
    // The casters seen unchanged in the frame before make the new layer.
    layer_.clear();
    std::set_intersection(sorted_.begin(), sorted_.end(), previous_.begin(), previous_.end(),
                          std::back_inserter(layer_));
    built_ = !layer_.empty();
    plan = built_ ? Plan::Rebuild : Plan::DrawAll;
  }
  kept_.assign(keys.size(), 0);
  if (plan != Plan::DrawAll) {
    for (std::size_t i = 0; i < keys.size(); ++i)
      kept_[i] = std::binary_search(layer_.begin(), layer_.end(), keys[i]);
  }
  std::swap(previous_, sorted_);
  return plan;
}

void ShadowCache::Clear() {
  any_ = built_ = false;
  ball_ = {};
  previous_.clear();
  layer_.clear();
}

}  // namespace brisvane
