/*
 * Maps platform sources to small ids through a short list of the fingers that are down. An entry
 * lives from Begin to End or EndAll, and its id is taken for just that long.
 */
#include "engine/host/fingers.h"

#include <algorithm>

namespace brisvane {

int FingerIds::Begin(int64_t source) {
  if (std::optional<int> id = Find(source)) return *id;
  // With ids 0 and 2 down, the search stops at 1.
  int id = 0;
  while (std::any_of(down_.begin(), down_.end(), [id](const Entry& e) { return e.id == id; })) ++id;
  down_.push_back({source, id});
  return id;
}

std::optional<int> FingerIds::Find(int64_t source) const {
  for (const Entry& e : down_) {
    if (e.source == source) return e.id;
  }
  return std::nullopt;
}

std::optional<int> FingerIds::End(int64_t source) {
  auto it =
      std::find_if(down_.begin(), down_.end(), [&](const Entry& e) { return e.source == source; });
  if (it == down_.end()) return std::nullopt;
  int id = it->id;
  down_.erase(it);
  return id;
}

std::vector<int> FingerIds::EndAll() {
  std::vector<int> ids;
  ids.reserve(down_.size());
  for (const Entry& e : down_) ids.push_back(e.id);
  down_.clear();
  return ids;
}

}  // namespace brisvane
