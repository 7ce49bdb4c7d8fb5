#pragma once
// Music for the sound generator: a piece of sections over a scale, composed from a seed into
// voices, every repeat of a section varied.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "synth.h"

namespace brisvane::soundgen {

struct Section {
  std::string name;
  int bars = 4;
  std::vector<int> degrees;
  std::vector<std::string> parts;
  bool Has(const std::string& part) const {
    return std::find(parts.begin(), parts.end(), part) != parts.end();
  }
};

struct Song {
  double tempo = 90;
  double root = 146.83;
  std::vector<int> scale = {0, 2, 3, 5, 7, 8, 10};
  std::vector<Section> sections;
  std::vector<std::string> form;
  uint64_t seed = 1;
};

// Composes the piece: a motif per section, varied on every repeat. Sets length to the piece's.
std::vector<Voice> Compose(const Song& song, double& length);

}  // namespace brisvane::soundgen
