#pragma once
// The synthesiser under the sound generator: voices (an oscillator or noise through an envelope
// and filters), mixed into a buffer, and a room to play them in.

#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace brisvane::soundgen {

inline constexpr double kPi = std::numbers::pi;

struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A small deterministic generator, so that a file always gives the same samples.
class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
  uint64_t Next() {
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return state_ * 0x2545F4914F6CDD1Dull;
  }
  double Unit() { return static_cast<double>(Next() >> 11) / 9007199254740992.0; }  // [0, 1)
  double Signed() { return Unit() * 2 - 1; }
  int Below(int n) { return static_cast<int>(Next() % static_cast<uint64_t>(n)); }

 private:
  uint64_t state_;
};

// Hertz from a number or a note such as C5 or Eb4.
double NoteHertz(const std::string& text);

// A swept value: constant, or exponential from a to b over the voice.
struct Sweep {
  double a = 0, b = 0;
  bool swept = false;
  double At(double share) const {
    if (!swept) return a;
    if (a > 0 && b > 0) return a * std::pow(b / a, share);
    return a + (b - a) * share;
  }
};

enum class Kind { Sine, Triangle, Square, Saw, Noise, Fm };

struct Voice {
  Kind kind = Kind::Sine;
  Sweep pitch{440, 440};
  double at = 0, length = -1, gain = 1;
  double attack = 0.002, hold = 0, decay = 0, release = 0.005;
  std::optional<Sweep> lowpass, highpass;
  double q = 0.707;
  double ratio = 1;
  Sweep index{0, 0};
  double vibratoRate = 0, vibratoDepth = 0, tremoloRate = 0, tremoloDepth = 0;
  uint64_t seed = 1;
};

// Adds one voice to the buffer; samples past the end wrap round when looping.
void Render(const Voice& v, std::vector<double>& out, int rate, bool loop);

// A plain room: parallel damped combs into series all-passes. Looping clips run it over the
// clip twice and keep the second pass, so that the tail of the end is heard at the start.
void Reverb(std::vector<double>& buffer, int rate, double wet, double size, bool loop);

}  // namespace brisvane::soundgen
