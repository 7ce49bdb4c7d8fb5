#pragma once
// What was read from the content folders, kept by name. A name leads to another file once the
// content roots change, so the cache then starts empty again; holders keep what they were given.
//   static ContentCache<std::unordered_map<std::string, std::shared_ptr<Clip>>> clips;
//   auto& cache = clips.Get();

#include <cstdint>

#include "engine/core/paths.h"

namespace brisvane {

template <class Map>
class ContentCache {
 public:
  Map& Get() {
    if (generation_ != Paths::ContentGeneration()) {
      map_.clear();
      generation_ = Paths::ContentGeneration();
    }
    return map_;
  }

 private:
  Map map_;
  uint64_t generation_ = 0;
};

}  // namespace brisvane
