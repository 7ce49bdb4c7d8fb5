#pragma once
// Plays clips on a node tree: clips added and removed by name, played at once or cross-faded,
// stopped, sampled, at any speed (negative runs back), once or looping, with their events calling
// methods by name on the node's components. Clips advance in the frame's clips step on game
// time. Animator plays states by name over the same machinery.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/motion/animation_clip.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace brisvane {

class AnimationState {
 public:
  const std::string& Name() const { return name_; }
  const AnimationClipPtr& Clip() const { return clip_; }
  float Length() const { return clip_->length; }
  float NormalizedTime() const { return Length() > 0 ? time / Length() : 0; }
  void SetNormalizedTime(float t) { time = t * Length(); }

  float time = 0;  // seconds
  float speed = 1;
  float weight = 0;
  WrapMode wrapMode = WrapMode::Once;
  bool enabled = false;  // playing

 private:
  friend class Animation;
  std::string name_;
  AnimationClipPtr clip_;
  bool privateClip_ = false;
  std::vector<Ref<Node>> targets_;  // per track
  float fadeTarget_ = 1, fadeRate_ = 0;
};

class Animation : public Component {
 public:
  static void Describe(Class<Animation>& c);

  std::vector<std::string> clips;  // loaded by name when created; one in a folder by its file name
  std::string clip;                // the default, played first when playAutomatically
  bool playAutomatically = true;

  void AddClip(AnimationClipPtr clip, std::string_view name);
  void RemoveClip(std::string_view name);
  int ClipCount() const { return static_cast<int>(states_.size()); }
  // The state of a clip by name, or none.
  AnimationState* State(std::string_view name);

  // Plays the clip at once and stops the others; a clip already playing goes on from where it
  // is. False, logged, when there is no such clip.
  bool Play(std::string_view name = {});
  // Fades the clip in and the others out over fadeLength seconds.
  bool CrossFade(std::string_view name, float fadeLength = 0.3f);
  void Stop();
  void Stop(std::string_view name);
  bool IsPlaying() const;
  bool IsPlaying(std::string_view name) const;
  // Puts the playing clips' poses on the nodes now.
  void Sample();
  // Adds an event to this player's own copy of the clip; the shared clip is untouched.
  void AddEvent(std::string_view clipName, ClipEvent event);

  // Moves this player on by a time, firing events and posing the nodes.
  void Advance(float seconds);
  // The frame's clips step: every active player, on game time.
  static void AdvanceAll(float seconds);

 protected:
  void OnCreated() override;
  void OnStarted() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  AnimationState* Find(std::string_view name) const;
  void Fire(const ClipEvent& event);
  std::vector<std::unique_ptr<AnimationState>> states_;
  struct Pose {
    Node* node;
    glm::vec3 position{0}, scale{0};
    glm::vec4 rotation{0};
    float positionWeight = 0, rotationWeight = 0, scaleWeight = 0;
  };
  std::vector<Pose> poses_;  // kept between frames for its storage
};

// States by name over clips: Play("Aim") plays the clip that the state "Aim" names.
struct AnimatorStateInfo {
  std::string name;
  std::string clip;
  bool loop = false;
  float speed = 1;
  static void Describe(Class<AnimatorStateInfo>& c) {
    c.Field("name", &AnimatorStateInfo::name)
        .Field("clip", &AnimatorStateInfo::clip)
        .Field("loop", &AnimatorStateInfo::loop)
        .Field("speed", &AnimatorStateInfo::speed);
  }
};

class Animator : public Animation {
 public:
  static void Describe(Class<Animator>& c);
  std::vector<AnimatorStateInfo> states;
  std::string defaultState;

  // Plays a state from a normalised time, or from where it is when that is negative.
  bool PlayState(std::string_view state, float normalizedTime = -1);
  const std::string& CurrentState() const { return current_; }

 protected:
  void OnCreated() override;
  void OnStarted() override;

 private:
  std::string current_;
};

}  // namespace brisvane
