#pragma once
// What was read from the content folders, kept by name. A name leads to another file once the
// content roots change, so the cache then starts empty again; holders keep what they were given.
//   static ContentCache<std::unordered_map<std::string, std::shared_ptr<Clip>>> clips;
//   auto& cache = clips.Get();
// At a scene change, once the old scene is gone, ContentCaches::ForgetUnheld() lets go of what
// nothing but a cache holds: otherwise every range's models and materials, and the textures those
// hold, would stay for the rest of the run. The next scene reads again what it asks for.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/paths.h"

namespace brisvane {

class ContentCaches {
 public:
  static void ForgetUnheld() {
    std::lock_guard lock(Mutex());
    for (ContentCaches* cache : All()) cache->Forget();
  }

 protected:
  // The templates' cache may first be made on a loading thread.
  ContentCaches() {
    std::lock_guard lock(Mutex());
    All().push_back(this);
  }
  ~ContentCaches() {
    std::lock_guard lock(Mutex());
    std::erase(All(), this);
  }
  ContentCaches(const ContentCaches&) = delete;
  ContentCaches& operator=(const ContentCaches&) = delete;
  virtual void Forget() = 0;

  template <class T>
  static bool Unheld(const std::shared_ptr<T>& kept) {
    return kept.use_count() <= 1;
  }
  template <class T>
  static bool Unheld(const std::weak_ptr<T>& kept) {
    return kept.expired();
  }

 private:
  static std::vector<ContentCaches*>& All() {
    static std::vector<ContentCaches*> all;
    return all;
  }
  static std::mutex& Mutex() {
    static std::mutex mutex;
    return mutex;
  }
};

template <class Map>
class ContentCache final : public ContentCaches {
 public:
  ContentCache() = default;
  ~ContentCache() = default;

  Map& Get() {
    if (generation_ != Paths::ContentGeneration()) {
      map_.clear();
      generation_ = Paths::ContentGeneration();
    }
    return map_;
  }

 private:
  void Forget() override {
    std::erase_if(map_, [](const auto& entry) { return Unheld(entry.second); });
  }

  Map map_;
  uint64_t generation_ = 0;
};

}  // namespace brisvane
