/*
 * Decides how much of a kept shadow map must be drawn again, by comparing sorted caster keys from
 * frame to frame; it draws nothing itself. Update answers with a Change, and the caller reports
 * what it drew through Drew, Added or Mended, which the next Update compares against.
 */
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

// A needed radius of 10.5 gives a ball of 12. At 10.2 the limit is 12.24, so it stays if the
// corners fit; at 9.5 the limit is 11.4, so a ball of 11 replaces it.
Sphere ShadowCache::Hold(const Sphere& needed, std::span<const glm::vec3> corners) {
  const auto inside = [this](const glm::vec3& corner) {
    return glm::length(corner - ball_.center) <= ball_.radius;
  };
  if (ball_.radius > 0 && ball_.radius <= needed.radius * 1.2f &&
      std::ranges::all_of(corners, inside))
    return ball_;
  ball_ = {needed.center, std::ceil(needed.radius * 1.1f)};
  return ball_;
}

ShadowCache::Change ShadowCache::Update(const glm::mat4& light, std::span<const uint64_t> seen,
                                        std::span<const uint64_t> present,
                                        const std::function<bool(const Bounds&)>& seenAt) {
  // Each caster present keeps the frame it came in; those of the first frame count as long still.
  ++frame_;
  keys_.assign(present.begin(), present.end());
  std::sort(keys_.begin(), keys_.end());
  std::swap(presentBefore_, present_);
  present_.clear();
  auto before = presentBefore_.begin();
  // Both lists are sorted, so one forward walk pairs them; a match does not advance it, so
  // duplicate keys each find their earlier entry.
  for (uint64_t key : keys_) {
    while (before != presentBefore_.end() && before->key < key) ++before;
    const bool stood = before != presentBefore_.end() && before->key == key;
    // On frame 1 this gives 1 - 15 = -14, which StoodStill counts as 15 frames at once; a caster
    // that comes in on frame 20 waits until 35.
    present_.push_back({key, stood ? before->since : frame_ == 1 ? frame_ - kStillFrames : frame_});
  }
  wentKeys_.clear();
  went_.clear();
  // Ages are already updated and the went lists emptied, so a redraw neither loses a frame nor
  // leaves old boxes behind.
  if (!drawn_ || light != light_) return Change::Redraw;
  for (const Drawn& caster : drawnCasters_) {
    // A skipped caster stays in the drawn list, so it is tested again each frame until a view
    // could see its old shadow.
    if (std::ranges::binary_search(keys_, caster.key) || !seenAt(caster.box)) continue;
    wentKeys_.push_back(caster.key);
    went_.push_back(caster.box);
  }
  if (!went_.empty()) return Change::Mend;
  return std::ranges::all_of(seen, [&](uint64_t key) { return Took(key); }) ? Change::None
                                                                            : Change::Add;
}

bool ShadowCache::Holds(const glm::mat4& light, std::span<const uint64_t> seen,
                        std::span<const uint64_t> present) {
  return Update(light, seen, present, [](const Bounds&) { return true; }) == Change::None;
}

bool ShadowCache::Took(uint64_t key) const {
  const auto it = std::ranges::lower_bound(drawnCasters_, key, {}, &Drawn::key);
  return it != drawnCasters_.end() && it->key == key;
}

bool ShadowCache::StoodStill(uint64_t key) const {
  const auto it = std::ranges::lower_bound(present_, key, {}, &Present::key);
  return it != present_.end() && it->key == key && frame_ - it->since >= kStillFrames;
}

void ShadowCache::Drew(const glm::mat4& light, std::span<const Drawn> casters) {
  light_ = light;
  drawn_ = true;
  drawnCasters_.clear();
  Added(casters);
}

void ShadowCache::Drew(const glm::mat4& light, std::span<const uint64_t> keys) {
  light_ = light;
  drawn_ = true;
  drawnCasters_.clear();
  // These boxes stay empty, which suits Holds, whose test ignores them.
  for (uint64_t key : keys) drawnCasters_.push_back({key, {}});
  std::ranges::sort(drawnCasters_, {}, &Drawn::key);
}

void ShadowCache::Added(std::span<const Drawn> casters) {
  drawnCasters_.insert(drawnCasters_.end(), casters.begin(), casters.end());
  // Took searches by halves, so the order must be restored after each append.
  std::ranges::sort(drawnCasters_, {}, &Drawn::key);
}

// Drops the keys found by the latest Update, so it must run before another Update replaces them.
void ShadowCache::Mended(std::span<const Drawn> casters) {
  std::erase_if(drawnCasters_, [&](const Drawn& caster) {
    return std::ranges::binary_search(wentKeys_, caster.key);
  });
  Added(casters);
}

void ShadowCache::Clear() {
  drawn_ = false;
  // The next Update is then frame 1 again, whose casters count as still.
  frame_ = 0;
  ball_ = {};
  drawnCasters_.clear();
  wentKeys_.clear();
  went_.clear();
  present_.clear();
  presentBefore_.clear();
}

}  // namespace brisvane
