/*
 * Render turns one voice into samples and adds them to a shared buffer, so voices mix by plain
 * addition. Reverb then reworks the finished mix in place and so must run after the last voice.
 * Each sample passes from the oscillator or noise through the low-pass, then the high-pass, and is
 * scaled by envelope and gain. Filter and phase state lives within one Render call, so nothing
 * carries over between voices.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace brisvane::soundgen {
namespace {

// A state-variable filter (trapezoidal), low-pass and high-pass outputs of one stage.
class Svf {
 public:
  double Process(double x, double cutoff, double q, int rate, bool high) {
    // The tangent runs to infinity at half the sample rate, so the cutoff stops at 0.45 of it:
    // 19845 Hz at 44100.
    const double g = std::tan(kPi * std::min(cutoff, rate * 0.45) / rate);
    const double k = 1 / q;
    const double a1 = 1 / (1 + g * (g + k)), a2 = g * a1, a3 = g * a2;
    const double v3 = x - ic2_;
    const double v1 = a1 * ic1_ + a2 * v3;
    const double v2 = ic2_ + a2 * ic1_ + a3 * v3;
    ic1_ = 2 * v1 - ic1_;
    ic2_ = 2 * v2 - ic2_;
    return high ? x - k * v1 - v2 : v2;
  }

 private:
  double ic1_ = 0, ic2_ = 0;
};

double Wave(Kind kind, double phase) {
  // Phase counts cycles, not radians; taking off the floor leaves the share of the current cycle.
  const double p = phase - std::floor(phase);
  switch (kind) {
    case Kind::Triangle: return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
    case Kind::Square: return p < 0.5 ? 1 : -1;
    case Kind::Saw: return 2 * p - 1;
    default: return std::sin(2 * kPi * p);
  }
}

}  // namespace

double NoteHertz(const std::string& text) {
  static const std::map<char, int> kSteps = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5},
                                             {'G', 7}, {'A', 9}, {'B', 11}};
  auto step = kSteps.find(text.empty() ? '?' : text[0]);
  if (step == kSteps.end()) {
    std::size_t used = 0;
    const double hertz = std::stod(text, &used);
    if (used != text.size() || hertz <= 0) throw Failure("not a pitch: " + text);
    return hertz;
  }
  std::size_t at = 1;
  int semis = step->second;
  if (at < text.size() && (text[at] == '#' || text[at] == 'b')) semis += text[at++] == '#' ? 1 : -1;
  if (at >= text.size()) throw Failure("a note needs an octave: " + text);
  const int octave = std::stoi(text.substr(at));
  // Counted in semitones from A4, which is 69 here: C5 is 0 + 72 - 69 = 3 above, about 523.25 Hz,
  // and Eb4 is 3 + 60 - 69 = 6 below, about 311.13 Hz.
  return 440.0 * std::pow(2.0, (semis + 12 * (octave + 1) - 69) / 12.0);
}

void Render(const Voice& v, std::vector<double>& out, int rate, bool loop) {
  const double total = static_cast<double>(out.size()) / rate;
  // A length of zero or less, such as the default -1, means up to the end of the buffer.
  const double length = v.length > 0 ? v.length : total - v.at;
  const auto frames = static_cast<std::size_t>((length + v.release) * rate);
  const auto start = static_cast<std::size_t>(v.at * rate);
  Rng rng(v.seed);
  Svf low1, low2, high1, high2;
  double phase = 0, modPhase = 0;
  for (std::size_t i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / rate;
    const double share = std::min(t / length, 1.0);
    double env = 1;
    if (t < v.attack)
      env = t / v.attack;
    else if (t > v.attack + v.hold && v.decay > 0)
      env = std::exp(-(t - v.attack - v.hold) / v.decay);
    // The release scales what the decay has left rather than replacing it, so the level doesn't
    // jump where the note ends.
    if (t > length) env *= std::max(0.0, 1 - (t - length) / std::max(v.release, 1e-6));
    if (v.tremoloDepth > 0)
      env *= 1 - v.tremoloDepth * 0.5 * (1 - std::cos(2 * kPi * v.tremoloRate * t));
    double hertz = v.pitch.At(share);
    if (v.vibratoDepth > 0)
      hertz *= std::pow(2.0, v.vibratoDepth / 12 * std::sin(2 * kPi * v.vibratoRate * t));
    double x;
    if (v.kind == Kind::Noise) {
      x = rng.Signed();
    } else if (v.kind == Kind::Fm) {
      modPhase += hertz * v.ratio / rate;
      x = std::sin(2 * kPi * phase + v.index.At(share) * std::sin(2 * kPi * modPhase));
    } else {
      x = Wave(v.kind, phase);
    }
    // Adding up the phase, rather than multiplying time by pitch, keeps the wave unbroken while a
    // sweep or vibrato moves the pitch.
    phase += hertz / rate;
    if (v.lowpass) {
      const double f = v.lowpass->At(share);
      // The voice's q shapes the first stage only; the second stays at 0.707.
      x = low2.Process(low1.Process(x, f, v.q, rate, false), f, 0.707, rate, false);
    }
    if (v.highpass) {
      const double f = v.highpass->At(share);
      x = high2.Process(high1.Process(x, f, v.q, rate, true), f, 0.707, rate, true);
    }
    std::size_t at = start + i;
    if (at >= out.size()) {
      if (!loop) break;
      at %= out.size();
    }
    out[at] += x * env * v.gain;
  }
}

void Reverb(std::vector<double>& buffer, int rate, double wet, double size, bool loop) {
  if (wet <= 0 || buffer.empty()) return;
  const double scale = rate / 44100.0;
  const int combLengths[] = {1557, 1617, 1491, 1422, 1277, 1356};
  const int passLengths[] = {556, 441, 341, 225};
  struct Comb {
    std::vector<double> line;
    std::size_t at = 0;
    double store = 0;
  };
  std::vector<Comb> combs;
  for (int n : combLengths)
    combs.push_back({std::vector<double>(std::max(1, int(n * scale))), 0, 0});
  std::vector<Comb> passes;
  for (int n : passLengths)
    passes.push_back({std::vector<double>(std::max(1, int(n * scale))), 0, 0});
  // Feedback runs from 0.7 to 0.98. Below 1 the combs die away, and the clamp keeps a larger size
  // from making them grow.
  const double feedback = 0.7 + 0.28 * std::clamp(size, 0.0, 1.0), damp = 0.3;
  const std::vector<double> dry = buffer;
  const int rounds = loop ? 2 : 1;
  for (int round = 0; round < rounds; ++round) {
    for (std::size_t i = 0; i < dry.size(); ++i) {
      const double in = dry[i] * 0.08;
      double sum = 0;
      for (Comb& c : combs) {
        const double y = c.line[c.at];
        c.store = y * (1 - damp) + c.store * damp;
        c.line[c.at] = in + c.store * feedback;
        c.at = (c.at + 1) % c.line.size();
        sum += y;
      }
      for (Comb& p : passes) {
        const double y = p.line[p.at];
        p.line[p.at] = sum + y * 0.5;
        p.at = (p.at + 1) % p.line.size();
        sum = y - sum;
      }
      // A wet share of 0.25 keeps 0.875 of the dry sound.
      if (round == rounds - 1) buffer[i] = dry[i] * (1 - wet * 0.5) + sum * wet;
    }
  }
}

}  // namespace brisvane::soundgen
