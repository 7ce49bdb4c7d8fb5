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
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "music.h"
#include "synth.h"

namespace brisvane::soundgen {
namespace {

namespace fs = std::filesystem;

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
}  // namespace brisvane::soundgen

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  if (argc < 3) {
    std::fprintf(stderr, "Usage: soundgen OUT_DIR FILE.sound...\n");
    return 2;
  }
  const fs::path outDir = argv[1];
  fs::create_directories(outDir);
  int failures = 0;
  for (int i = 2; i < argc; ++i) {
    try {
      brisvane::soundgen::Make(argv[i], outDir);
    } catch (const std::exception& failure) {
      std::fprintf(stderr, "%s: %s\n", argv[i], failure.what());
      ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
}
