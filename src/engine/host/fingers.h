#pragma once
// Finger ids as the game counts them: each finger that comes down takes the lowest free id and
// keeps it until it lifts. Sources are the platform's own ids; the mouse is one source of its own.

#include <cstdint>
#include <optional>
#include <vector>

namespace brisvane {

class FingerIds {
 public:
  // The mouse's source id, which no platform finger uses.
  static constexpr int64_t kMouse = INT64_MIN;

  // The id of a finger coming down; a source already down keeps its id.
  int Begin(int64_t source);
  std::optional<int> Find(int64_t source) const;
  // The id of a finger lifting, which becomes free.
  std::optional<int> End(int64_t source);
  // Every finger down, lifting them all.
  std::vector<int> EndAll();

 private:
  struct Entry {
    int64_t source;
    int id;
  };
  std::vector<Entry> down_;
};

}  // namespace brisvane
