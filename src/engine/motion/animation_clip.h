#pragma once
// A clip of keyed node poses: tracks of position, rotation (Euler degrees) or scale for nodes at
// paths below the animated node, and events that call a method by name at a time. Clips are
// shared; adding an event at run time goes to a player's private copy (Animation::AddEvent).
//
// content/Clips/NAME.xml:
//   <Clip length="1.2" wrap="Loop">
//     <Track path="Body/Arm" property="rotation" keys="0: 0 0 0, 0.6: 0 0 40, 1.2: 0 0 0"/>
//     <Event time="0.4" function="GunPullBolt"/>
//   </Clip>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/motion/key_curve.h"

namespace brisvane {

class Node;

// How time runs past the clip's end: Once stops there (and rests at the start), Loop goes round,
// PingPong turns back, ClampForever holds the last pose and goes on playing.
BRISVANE_ENUM(WrapMode, Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8)
BRISVANE_ENUM(TrackProperty, Position = 0, Rotation, Scale)

struct ClipTrack {
  std::string path;  // below the animated node; "" is the node itself
  TrackProperty property = TrackProperty::Position;
  KeyCurve x, y, z;
  glm::vec3 Evaluate(float time) const {
    return {x.Evaluate(time), y.Evaluate(time), z.Evaluate(time)};
  }
};

struct ClipEvent {
  float time = 0;
  std::string function;
  std::string argument;
};

class AnimationClip {
 public:
  explicit AnimationClip(std::string name) : name_(std::move(name)) {}
  // content/Clips/NAME.xml, cached; a missing or broken one is logged as missing and gives none.
  static std::shared_ptr<AnimationClip> Load(std::string_view name);
  // Reads a clip file's text; throws std::runtime_error saying what is wrong.
  static std::shared_ptr<AnimationClip> Parse(std::string_view text, std::string name);
  std::shared_ptr<AnimationClip> Copy() const { return std::make_shared<AnimationClip>(*this); }

  const std::string& Name() const { return name_; }
  float length = 1;
  WrapMode wrapMode = WrapMode::Once;
  std::vector<ClipTrack> tracks;
  const std::vector<ClipEvent>& Events() const { return events_; }
  // Keeps the events in time order; one added at the time of another comes after it.
  void AddEvent(ClipEvent event);

 private:
  std::string name_;
  std::vector<ClipEvent> events_;
};

using AnimationClipPtr = std::shared_ptr<AnimationClip>;

}  // namespace brisvane
