/*
 * Compose lays a song out in time as a flat list of voices for the caller to render; no sound is
 * made here. It walks the form in order, moving a clock forward by each section's bars, and adds
 * the parts bar by bar through AddNote and Drum. One generator draws the motifs and a fresh one
 * for each repeat draws the variations. The order of the draws is therefore part of the result:
 * moving one changes the notes drawn after it.
 */
#include "music.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <utility>

namespace brisvane::soundgen {
namespace {

// The pitch of a scale step counted from the root (step 0), across octaves.
double StepHertz(const Song& song, int step) {
  const int n = static_cast<int>(song.scale.size());
  // Rounds down for negative steps too, so the index stays within 0 to n - 1. With the default
  // scale, step -1 gives octave -1 and index 6, thus 10 - 12 = -2 semitones. An empty scale would
  // divide by zero; Make refuses one first.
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
    // The body takes over the start, length and seed of the noise but must drop its filters: a
    // high-pass at 900 Hz would take most of a tone falling from 210 to 160 Hz.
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

}  // namespace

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
    // Seeding from the repeat and the name keeps these variations independent of how many draws
    // another section made.
    Rng vary(song.seed * 7919 + static_cast<uint64_t>(repeat) * 104729 +
             std::hash<std::string>{}(name));
    auto& motif = motifs[name];
    if (motif.empty()) {
      // Two bars of melody: a rhythm on eighths, and a walk of small steps over the chord.
      int step = 4;
      for (int eighth = 0; eighth < 16; ++eighth) {
        if (rng.Unit() < (eighth % 2 == 0 ? 0.75 : 0.35)) {
          step = std::clamp(step + rng.Below(5) - 2, 0, 9);
          motif.push_back({eighth * 0.5, step});
        }
      }
    }
    const int arpShape = vary.Below(3);
    // Later repeats lift the key a whole tone now and then, and trade the arpeggio for bells.
    const double lift = repeat >= 2 && vary.Unit() < 0.5 ? std::pow(2.0, 2 / 12.0) : 1.0;
    const bool bellsForArp = repeat % 2 == 1 && vary.Unit() < 0.4;
    auto hz = [&](int step) { return StepHertz(song, step) * lift; };
    for (int b = 0; b < s.bars; ++b) {
      // Degrees count from 1, steps from 0; a section longer than its chord list starts the list
      // again.
      const int degree = s.degrees[static_cast<std::size_t>(b) % s.degrees.size()] - 1;
      const double at = t + b * bar;
      const bool last = b == s.bars - 1;
      // Every other scale step makes a triad: degree 0 in the default scale gives steps 0, 2 and
      // 4, which are 0, 3 and 7 semitones.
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
          // Over the eight notes shape 0 climbs 0 1 2 0 1 2 0 1, shape 1 falls 2 1 0 2 1 0 2 1,
          // and shape 2 doubles each note, 0 0 1 1 2 2 0 0.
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
      // The motif spans two bars, hence a start on even bars only.
      if (s.Has("lead") && b % 2 == 0) {
        for (auto [beatAt, step] : motif) {
          int st = step + degree % 7;
          // The chance is 0.25 on the second playing, 0.5 on the third and certain from the fifth;
          // a shift of 0 leaves the note as it was.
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
          // Four sixteenths over the last beat grow from 0.5 to 0.86 in gain, the first on top of
          // the regular snare.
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
  // Notes may ring past this length; looped rendering wraps them to the start.
  length = t;
  return voices;
}

}  // namespace brisvane::soundgen
