// Makes the game's sounds and music from short text descriptions: one NAME.sound file in, one
// NAME.wav (16-bit PCM, mono) out. Usage: soundgen OUT_DIR FILE.sound...
//
// An effect is a set of voices mixed into one clip:
//   length 0.8            seconds
//   peak 0.8              the loudest sample, as a share of full scale
//   reverb 0.25 0.6       wet share and room size (0 to 1)
//   loop                  the clip's end runs on into its start: tails wrap round
//   voice KIND key value...
// KIND is sine, triangle, square, saw, noise or fm. A voice's keys: pitch A [to B] (hertz or a note
// such as C5 or Eb4, "#" opening a comment; a sweep is exponential), at T, for D (seconds), gain G,
// attack A, hold H, decay D (the time constant of an exponential fall; 0 holds), release R, lowpass
// F [to F2], highpass F [to F2], q Q, ratio R and index I [to I2] (fm), vibrato RATE SEMITONES,
// tremolo RATE DEPTH, seed N.
//
// Music begins with the line "music" and is composed from a seed:
//   tempo 88, root D3, scale 0 2 3 5 7 8 10, seed 5, peak 0.6, reverb 0.3 0.8
//   section NAME BARS DEGREE... : PART...      (one chord degree a bar; parts pad bass arp lead
//                                               drums hats bell)
//   form NAME NAME...
// Every repeat of a section varies its melody, arpeggio, drums, scoring and at times its key; the
// piece loops without a seam.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <numbers>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
constexpr double kPi = std::numbers::pi;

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
  return 440.0 * std::pow(2.0, (semis + 12 * (octave + 1) - 69) / 12.0);
}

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

// A state-variable filter (trapezoidal), low-pass and high-pass outputs of one stage.
class Svf {
 public:
  double Process(double x, double cutoff, double q, int rate, bool high) {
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
  const double p = phase - std::floor(phase);
  switch (kind) {
    case Kind::Triangle: return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
    case Kind::Square: return p < 0.5 ? 1 : -1;
    case Kind::Saw: return 2 * p - 1;
    default: return std::sin(2 * kPi * p);
  }
}

// Adds one voice to the buffer; samples past the end wrap round when looping.
void Render(const Voice& v, std::vector<double>& out, int rate, bool loop) {
  const double total = static_cast<double>(out.size()) / rate;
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
    phase += hertz / rate;
    if (v.lowpass) {
      const double f = v.lowpass->At(share);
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

// A plain room: parallel damped combs into series all-passes. Looping clips run it over the
// clip twice and keep the second pass, so that the tail of the end is heard at the start.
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
      if (round == rounds - 1) buffer[i] = dry[i] * (1 - wet * 0.5) + sum * wet;
    }
  }
}

using Words = std::vector<std::string>;

Words Split(const std::string& line) {
  std::istringstream in(line.substr(0, line.find('#')));
  Words words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

double Number(const std::string& text) {
  std::size_t used = 0;
  double value = 0;
  try {
    value = std::stod(text, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  if (used != text.size() || !std::isfinite(value)) throw Failure("not a number: " + text);
  return value;
}

struct Clip {
  int rate = 44100;
  double length = 1, peak = 0.8, wet = 0, room = 0.5;
  bool loop = false;
  std::vector<Voice> voices;
};

// Reads "KEY A [to B]" into a sweep; i points at A.
Sweep ReadSweep(const Words& w, std::size_t& i, bool pitch) {
  auto value = [&](const std::string& text) { return pitch ? NoteHertz(text) : Number(text); };
  Sweep s;
  s.a = s.b = value(w.at(i));
  if (i + 2 < w.size() && w[i + 1] == "to") {
    s.b = value(w[i + 2]);
    s.swept = true;
    i += 2;
  }
  return s;
}

Voice ReadVoice(const Words& w, uint64_t seed) {
  static const std::map<std::string, Kind> kKinds = {
      {"sine", Kind::Sine}, {"triangle", Kind::Triangle}, {"square", Kind::Square},
      {"saw", Kind::Saw},   {"noise", Kind::Noise},       {"fm", Kind::Fm}};
  Voice v;
  v.seed = seed;
  auto kind = kKinds.find(w.at(1));
  if (kind == kKinds.end()) throw Failure("unknown voice kind " + w[1]);
  v.kind = kind->second;
  for (std::size_t i = 2; i < w.size(); ++i) {
    const std::string& key = w[i];
    if (i + 1 >= w.size()) throw Failure(key + " needs a value");
    ++i;
    if (key == "pitch")
      v.pitch = ReadSweep(w, i, true);
    else if (key == "lowpass")
      v.lowpass = ReadSweep(w, i, false);
    else if (key == "highpass")
      v.highpass = ReadSweep(w, i, false);
    else if (key == "index")
      v.index = ReadSweep(w, i, false);
    else if (key == "at")
      v.at = Number(w[i]);
    else if (key == "for")
      v.length = Number(w[i]);
    else if (key == "gain")
      v.gain = Number(w[i]);
    else if (key == "attack")
      v.attack = std::max(Number(w[i]), 1e-4);
    else if (key == "hold")
      v.hold = Number(w[i]);
    else if (key == "decay")
      v.decay = Number(w[i]);
    else if (key == "release")
      v.release = std::max(Number(w[i]), 1e-4);
    else if (key == "q")
      v.q = std::max(Number(w[i]), 0.1);
    else if (key == "ratio")
      v.ratio = Number(w[i]);
    else if (key == "seed")
      v.seed = static_cast<uint64_t>(Number(w[i]));
    else if (key == "vibrato" || key == "tremolo") {
      if (i + 1 >= w.size()) throw Failure(key + " needs a rate and a depth");
      (key == "vibrato" ? v.vibratoRate : v.tremoloRate) = Number(w[i]);
      (key == "vibrato" ? v.vibratoDepth : v.tremoloDepth) = Number(w[++i]);
    } else {
      throw Failure("unknown key " + key);
    }
  }
  return v;
}

// In a loop a rate that repeats must fit a whole number of times into the clip.
double Fit(double hertz, double length) {
  return hertz <= 0 ? hertz : std::max(1.0, std::round(hertz * length)) / length;
}

std::vector<double> RenderClip(Clip& clip) {
  std::vector<double> out(static_cast<std::size_t>(clip.length * clip.rate), 0.0);
  for (Voice& v : clip.voices) {
    if (clip.loop) {
      v.tremoloRate = Fit(v.tremoloRate, clip.length);
      v.vibratoRate = Fit(v.vibratoRate, clip.length);
      if (!v.pitch.swept && v.length < 0 && v.at == 0)
        v.pitch.a = v.pitch.b = Fit(v.pitch.a, clip.length);
    }
    Render(v, out, clip.rate, clip.loop);
  }
  Reverb(out, clip.rate, clip.wet, clip.room, clip.loop);
  if (!clip.loop) {
    // A one-shot ends in silence: what still rings in the last stretch fades out.
    const auto fade = static_cast<std::size_t>(std::min(0.25 * clip.length, 0.4) * clip.rate);
    for (std::size_t i = 0; i < fade && i < out.size(); ++i) {
      const double g = std::sin(0.5 * kPi * static_cast<double>(i) / static_cast<double>(fade));
      out[out.size() - 1 - i] *= g * g;
    }
  }
  return out;
}

// ---- Music ---------------------------------------------------------------------------------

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

// The pitch of a scale step counted from the root (step 0), across octaves.
double StepHertz(const Song& song, int step) {
  const int n = static_cast<int>(song.scale.size());
  const int octave = step >= 0 ? step / n : -((-step + n - 1) / n);
  const int semis = song.scale[static_cast<std::size_t>(step - octave * n)] + 12 * octave;
  return song.root * std::pow(2.0, semis / 12.0);
}

void AddNote(std::vector<Voice>& voices, Kind kind, double hertz, double at, double length,
             double gain, double attack, double decay, double release, double lowpass,
             uint64_t seed) {
  Voice v;
  v.kind = kind;
  v.pitch = {hertz, hertz};
  v.at = at;
  v.length = length;
  v.gain = gain;
  v.attack = attack;
  v.decay = decay;
  v.release = release;
  if (lowpass > 0) v.lowpass = Sweep{lowpass, lowpass};
  v.seed = seed;
  voices.push_back(v);
}

void Drum(std::vector<Voice>& voices, const std::string& kind, double at, double gain,
          uint64_t seed) {
  Voice v;
  v.at = at;
  v.seed = seed;
  v.release = 0.01;
  if (kind == "kick") {
    v.kind = Kind::Sine;
    v.pitch = {120, 42, true};
    v.length = 0.35;
    v.decay = 0.12;
    v.gain = 0.9 * gain;
  } else if (kind == "snare") {
    v.kind = Kind::Noise;
    v.length = 0.25;
    v.decay = 0.07;
    v.gain = 0.45 * gain;
    v.highpass = Sweep{900, 900};
    v.lowpass = Sweep{7000, 7000};
    Voice body = v;
    body.kind = Kind::Triangle;
    body.pitch = {210, 160, true};
    body.lowpass.reset();
    body.highpass.reset();
    body.decay = 0.05;
    body.gain = 0.35 * gain;
    voices.push_back(body);
  } else {
    v.kind = Kind::Noise;
    v.length = 0.06;
    v.decay = 0.015;
    v.gain = 0.16 * gain;
    v.highpass = Sweep{7000, 7000};
  }
  voices.push_back(v);
}

// Composes the piece: a motif per section, varied on every repeat.
std::vector<Voice> Compose(const Song& song, double& length) {
  std::vector<Voice> voices;
  const double beat = 60 / song.tempo, bar = 4 * beat;
  Rng rng(song.seed);
  std::map<std::string, std::vector<std::pair<double, int>>> motifs;  // (beat, step) per section
  std::map<std::string, int> repeats;
  double t = 0;
  uint64_t seed = song.seed * 1000;
  for (const std::string& name : song.form) {
    auto found = std::find_if(song.sections.begin(), song.sections.end(),
                              [&](const Section& s) { return s.name == name; });
    if (found == song.sections.end()) throw Failure("form names no section " + name);
    const Section& s = *found;
    const int repeat = repeats[name]++;
    Rng vary(song.seed * 7919 + static_cast<uint64_t>(repeat) * 104729 +
             std::hash<std::string>{}(name));
    auto& motif = motifs[name];
    if (motif.empty()) {
      // Two bars of melody: a rhythm on eighths, and a walk of small steps over the chord.
      int step = 4;
      for (double b = 0; b < 8; b += 0.5) {
        if (rng.Unit() < (std::fmod(b, 1.0) == 0 ? 0.75 : 0.35)) {
          step = std::clamp(step + rng.Below(5) - 2, 0, 9);
          motif.push_back({b, step});
        }
      }
    }
    const int arpShape = vary.Below(3);
    // Later repeats lift the key a whole tone now and then, and trade the arpeggio for bells.
    const double lift = repeat >= 2 && vary.Unit() < 0.5 ? std::pow(2.0, 2 / 12.0) : 1.0;
    const bool bellsForArp = repeat % 2 == 1 && vary.Unit() < 0.4;
    auto hz = [&](int step) { return StepHertz(song, step) * lift; };
    for (int b = 0; b < s.bars; ++b) {
      const int degree = s.degrees[static_cast<std::size_t>(b) % s.degrees.size()] - 1;
      const double at = t + b * bar;
      const bool last = b == s.bars - 1;
      const int chord[3] = {degree, degree + 2, degree + 4};
      if (s.Has("pad")) {
        for (int c : chord) {
          for (double detune : {0.997, 1.003})
            AddNote(voices, Kind::Saw, hz(c + 7) * detune, at, bar, 0.045, 0.6, 0, 0.8, 1400,
                    ++seed);
        }
      }
      if (s.Has("bass")) {
        const double hits[] = {0, 1.5, 2.5, 3};
        for (double h : hits) {
          if (h == 3 && vary.Unit() < 0.5) continue;
          AddNote(voices, Kind::Triangle, hz(degree - 7), at + h * beat,
                  (h == 0 ? 1.4 : 0.45) * beat, 0.32, 0.005, 0.5, 0.05, 900, ++seed);
        }
      }
      if (s.Has("arp") && !bellsForArp) {
        for (int e = 0; e < 8; ++e) {
          int i = e % 3;
          if (arpShape == 1) i = 2 - e % 3;
          if (arpShape == 2) i = (e / 2) % 3;
          const int octave = (e >= 4 && repeat % 2 == 1) ? 14 : 7;
          AddNote(voices, Kind::Triangle, hz(chord[i] + octave), at + e * beat / 2, beat / 2, 0.09,
                  0.003, 0.12, 0.05, 3200, ++seed);
        }
      }
      if ((s.Has("bell") || (bellsForArp && s.Has("arp"))) && (b % 2 == 0)) {
        Voice v;
        v.kind = Kind::Fm;
        v.pitch = {hz(chord[vary.Below(3)] + 14), 0, false};
        v.pitch.b = v.pitch.a;
        v.ratio = 3.5;
        v.index = {2.5, 0.2, true};
        v.at = at + beat * vary.Below(4);
        v.length = 1.5;
        v.decay = 0.5;
        v.gain = 0.08;
        v.release = 0.3;
        v.seed = ++seed;
        voices.push_back(v);
      }
      if (s.Has("lead") && b % 2 == 0) {
        for (auto [beatAt, step] : motif) {
          int st = step + degree % 7;
          if (repeat > 0 && vary.Unit() < 0.25 * repeat) st += vary.Below(3) - 1;  // variation
          if (last && beatAt >= 6) continue;
          AddNote(voices, Kind::Square, hz(st + 7), at + beatAt * beat, beat * 0.45, 0.07, 0.01,
                  0.25, 0.08, 2400, ++seed);
          AddNote(voices, Kind::Sine, hz(st + 14), at + beatAt * beat, beat * 0.45, 0.05, 0.01, 0.3,
                  0.08, 0, ++seed);
        }
      }
      if (s.Has("drums")) {
        Drum(voices, "kick", at, 1, ++seed);
        Drum(voices, "kick", at + 2 * beat + (vary.Unit() < 0.3 ? beat / 2 : 0), 0.9, ++seed);
        Drum(voices, "snare", at + beat, 1, ++seed);
        Drum(voices, "snare", at + 3 * beat, 1, ++seed);
        if (last) {  // a fill into the next section
          for (int f = 0; f < 4; ++f)
            Drum(voices, "snare", at + 3 * beat + f * beat / 4, 0.5 + 0.12 * f, ++seed);
        }
        if (repeat > 0 && vary.Unit() < 0.5) Drum(voices, "snare", at + 2.75 * beat, 0.3, ++seed);
      }
      if (s.Has("hats") || s.Has("drums")) {
        for (int e = 0; e < 8; ++e) Drum(voices, "hat", at + e * beat / 2, e % 2 ? 0.6 : 1, ++seed);
      }
    }
    t += s.bars * bar;
  }
  length = t;
  return voices;
}

// ---- Files ---------------------------------------------------------------------------------

void WriteWav(const fs::path& file, const std::vector<double>& samples, int rate) {
  std::vector<char> bytes;
  auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>(v >> (8 * i)));
  };
  auto u16 = [&](uint16_t v) {
    bytes.push_back(static_cast<char>(v));
    bytes.push_back(static_cast<char>(v >> 8));
  };
  const auto dataSize = static_cast<uint32_t>(samples.size() * 2);
  bytes.insert(bytes.end(), {'R', 'I', 'F', 'F'});
  u32(36 + dataSize);
  bytes.insert(bytes.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  u32(16);
  u16(1);
  u16(1);
  u32(static_cast<uint32_t>(rate));
  u32(static_cast<uint32_t>(rate * 2));
  u16(2);
  u16(16);
  bytes.insert(bytes.end(), {'d', 'a', 't', 'a'});
  u32(dataSize);
  for (double s : samples) u16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(s * 32767))));
  const fs::path temporary = fs::path(file) += ".part";
  std::ofstream(temporary, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  fs::rename(temporary, file);
}

void Normalise(std::vector<double>& samples, double peak) {
  double loudest = 0;
  for (double s : samples) loudest = std::max(loudest, std::abs(s));
  if (loudest <= 0) throw Failure("the clip is silent");
  const double gain = std::clamp(peak, 0.05, 0.95) / loudest;
  for (double& s : samples) s *= gain;
}

void Make(const fs::path& input, const fs::path& outDir) {
  std::ifstream in(input);
  if (!in) throw Failure("cannot read it");
  Clip clip;
  Song song;
  bool music = false;
  uint64_t voiceSeed = std::hash<std::string>{}(input.stem().string());
  int lineNumber = 0;
  for (std::string line; std::getline(in, line);) {
    ++lineNumber;
    try {
      const Words w = Split(line);
      if (w.empty()) continue;
      const std::string& key = w[0];
      auto arg = [&](std::size_t i) {
        if (i >= w.size()) throw Failure(key + " needs a value");
        return Number(w[i]);
      };
      if (key == "music")
        music = clip.loop = true;
      else if (key == "length")
        clip.length = arg(1);
      else if (key == "rate")
        clip.rate = static_cast<int>(arg(1));
      else if (key == "peak")
        clip.peak = arg(1);
      else if (key == "loop")
        clip.loop = true;
      else if (key == "reverb") {
        clip.wet = arg(1);
        clip.room = arg(2);
      } else if (key == "voice")
        clip.voices.push_back(ReadVoice(w, ++voiceSeed));
      else if (key == "tempo")
        song.tempo = arg(1);
      else if (key == "root")
        song.root = NoteHertz(w.at(1));
      else if (key == "seed")
        song.seed = static_cast<uint64_t>(arg(1));
      else if (key == "scale") {
        song.scale.clear();
        for (std::size_t i = 1; i < w.size(); ++i)
          song.scale.push_back(static_cast<int>(Number(w[i])));
      } else if (key == "section") {
        Section s;
        s.name = w.at(1);
        s.bars = static_cast<int>(arg(2));
        std::size_t i = 3;
        for (; i < w.size() && w[i] != ":"; ++i)
          s.degrees.push_back(static_cast<int>(Number(w[i])));
        for (++i; i < w.size(); ++i) s.parts.push_back(w[i]);
        if (s.degrees.empty() || s.bars <= 0) throw Failure("a section needs bars and chords");
        song.sections.push_back(s);
      } else if (key == "form") {
        song.form.assign(w.begin() + 1, w.end());
      } else {
        throw Failure("unknown line " + key);
      }
    } catch (const std::exception& failure) {
      throw Failure("line " + std::to_string(lineNumber) + ": " + failure.what());
    }
  }
  if (music) {
    if (song.scale.empty() || song.form.empty()) throw Failure("music needs a scale and a form");
    std::vector<Voice> voices = Compose(song, clip.length);
    clip.voices.insert(clip.voices.end(), voices.begin(), voices.end());
  }
  if (clip.length <= 0 || clip.rate < 8000) throw Failure("the length and rate must be positive");
  std::vector<double> samples = RenderClip(clip);
  Normalise(samples, clip.peak);
  WriteWav(outDir / (input.stem().string() + ".wav"), samples, clip.rate);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "Usage: soundgen OUT_DIR FILE.sound...\n");
    return 2;
  }
  const fs::path outDir = argv[1];
  fs::create_directories(outDir);
  int failures = 0;
  for (int i = 2; i < argc; ++i) {
    try {
      Make(argv[i], outDir);
    } catch (const std::exception& failure) {
      std::fprintf(stderr, "%s: %s\n", argv[i], failure.what());
      ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
}
