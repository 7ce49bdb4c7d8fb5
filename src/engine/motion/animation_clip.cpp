/*
 * Turns clip XML into tracks and time-ordered events, and keeps the results by name. Load reads
 * the file and hands its text to Parse, which builds each track's three curves through ReadKeys
 * and throws on bad input; Load catches that and logs it. The clip returned is the cached object
 * itself, so a change made through it reaches each holder.
 */
#include "engine/motion/animation_clip.h"

#include <pugixml.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <unordered_map>

#include "engine/core/content_cache.h"
#include "engine/core/convert.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"

namespace brisvane {

namespace {

// "t: x y z, t: x y z" into three smooth curves.
void ReadKeys(std::string_view text, ClipTrack& track) {
  // One list per axis: "0: 0 0 0, 0.6: 0 0 40" gives z the points (0, 0) and (0.6, 40). Empty text
  // gives empty curves, which evaluate to 0.
  std::vector<std::pair<float, float>> axes[3];
  for (std::string_view item : Split(text, ',')) {
    item = Trim(item);
    if (item.empty()) continue;
    const std::size_t colon = item.find(':');
    if (colon == std::string_view::npos) throw std::runtime_error("a key is 'time: x y z'");
    const float time = ParseFloat(item.substr(0, colon));
    std::vector<float> values;
    for (std::string_view word : Split(Trim(item.substr(colon + 1)), ' '))
      if (!word.empty()) values.push_back(ParseFloat(word));
    if (values.size() != 3) throw std::runtime_error("a key has three values");
    for (int a = 0; a < 3; ++a) axes[a].emplace_back(time, values[a]);
  }
  // Keys may be written in any order, but Smooth takes slopes from neighbours and Evaluate
  // searches by time, so both need them sorted.
  for (auto& axis : axes) std::sort(axis.begin(), axis.end());
  track.x = KeyCurve::Smooth(axes[0]);
  track.y = KeyCurve::Smooth(axes[1]);
  track.z = KeyCurve::Smooth(axes[2]);
}

}  // namespace

// Animation::Advance collects events in list order and reverses them for backward play, so the
// order kept here is the order they fire in.
void AnimationClip::AddEvent(ClipEvent event) {
  auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                             [](float t, const ClipEvent& e) { return t < e.time; });
  events_.insert(at, std::move(event));
}

std::shared_ptr<AnimationClip> AnimationClip::Parse(std::string_view text, std::string name) {
  pugi::xml_document doc;
  if (!doc.load_buffer(text.data(), text.size())) throw std::runtime_error("not XML");
  const pugi::xml_node root = doc.child("Clip");
  if (!root) throw std::runtime_error("no <Clip>");
  auto clip = std::make_shared<AnimationClip>(std::move(name));
  // Failed conversions are rethrown as std::runtime_error, the one type that Load catches.
  try {
    if (auto a = root.attribute("length")) clip->length = ParseFloat(a.value());
    if (auto a = root.attribute("wrap")) clip->wrapMode = ParseEnum<WrapMode>(a.value());
    for (pugi::xml_node element : root.children()) {
      const std::string_view kind = element.name();
      if (kind == "Track") {
        ClipTrack track;
        // A missing path reads as "", which makes the track move the animated node itself.
        track.path = element.attribute("path").value();
        track.property =
            ParseEnum<TrackProperty>(element.attribute("property").as_string("Position"));
        ReadKeys(element.attribute("keys").value(), track);
        clip->tracks.push_back(std::move(track));
      } else if (kind == "Event") {
        clip->AddEvent({ParseFloat(element.attribute("time").value()),
                        element.attribute("function").value(),
                        element.attribute("argument").value()});
      } else {
        throw std::runtime_error("unknown element <" + std::string(kind) + ">");
      }
    }
  } catch (const ConvertError& error) {
    throw std::runtime_error(error.what());
  }
  return clip;
}

std::shared_ptr<AnimationClip> AnimationClip::Load(std::string_view name) {
  static ContentCache<std::unordered_map<std::string, std::shared_ptr<AnimationClip>>> contents;
  auto& cache = contents.Get();
  auto found = cache.find(std::string(name));
  if (found != cache.end()) return found->second;
  std::shared_ptr<AnimationClip> clip;
  std::ifstream in(Paths::Content("Clips/" + std::string(name) + ".xml"), std::ios::binary);
  if (in) {
    std::ostringstream text;
    text << in.rdbuf();
    try {
      clip = Parse(text.str(), std::string(name));
    } catch (const std::runtime_error& error) {
      Log::Error("clip {}: {}", name, error.what());
    }
  }
  if (!clip) Log::Missing("clip", name);
  // Failures are stored too, as null, so a missing or broken clip is read and logged once while
  // the cache entry lasts, and later calls return null straight away.
  cache.emplace(std::string(name), clip);
  return clip;
}

}  // namespace brisvane
