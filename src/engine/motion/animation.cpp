/*
 * Moves clip times on, blends the playing clips by weight and writes the result to node
 * transforms. Play, CrossFade and Stop change only the fields of the entries in states_; nodes
 * move when Advance or a direct Sample reads them. AdvanceAll walks the list that OnEnabled and
 * OnDisabled keep, and Advance moves a time, fires the due events, applies the fade and finally
 * calls Sample. Events call component methods in the middle of that, so Advance checks its entry
 * again after firing. Animator fills the same states_ from its own table.
 */
#include "engine/motion/animation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/loop.h"
#include "engine/scene/node.h"

namespace brisvane {

namespace {

std::vector<Animation*>& Players() {
  static std::vector<Animation*> players;
  return players;
}

// The time at which a clip is posed, by its wrap.
float PoseTime(const AnimationState& state) {
  const float length = state.Length();
  if (length <= 0) return 0;
  switch (state.wrapMode) {
    // fmod keeps the sign of its argument, so a time run backwards needs the added length and a
    // second fmod: with length 2, -0.5 becomes 1.5.
    case WrapMode::Loop: return std::fmod(std::fmod(state.time, length) + length, length);
    case WrapMode::PingPong: {
      // A round is there and back, twice the length. With length 2, time 3 is on the way back and
      // poses at 4 - 3 = 1.
      const float t = std::fmod(std::fmod(state.time, 2 * length) + 2 * length, 2 * length);
      return t > length ? 2 * length - t : t;
    }
    default: return std::clamp(state.time, 0.f, length);
  }
}

}  // namespace

void Animation::Describe(Class<Animation>& c) {
  c.Field("clips", &Animation::clips)
      .Field("clip", &Animation::clip)
      .Field("playAutomatically", &Animation::playAutomatically);
}

void Animation::OnCreated() {
  for (const std::string& name : clips) {
    // A model's own clips sit in its folder and go by their file names there ("Crates/Crate_0/
    // Take 001" plays as "Take 001"), so that models of a family share their clips' names.
    const size_t slash = name.rfind('/');
    const std::string_view shortName = slash == std::string::npos
                                           ? std::string_view(name)
                                           : std::string_view(name).substr(slash + 1);
    if (AnimationClipPtr loaded = AnimationClip::Load(name)) AddClip(loaded, shortName);
  }
}

void Animation::OnStarted() {
  if (playAutomatically && !clip.empty()) Play(clip);
}

void Animation::OnEnabled() { Players().push_back(this); }
void Animation::OnDisabled() { std::erase(Players(), this); }

AnimationState* Animation::Find(std::string_view name) const {
  for (const auto& state : states_)
    if (state->name_ == name) return state.get();
  return nullptr;
}

AnimationState* Animation::State(std::string_view name) { return Find(name); }

// A null source leaves any clip of that name in place. Otherwise the old state of that name goes,
// with its time and fade, and the new one stays disabled until played.
void Animation::AddClip(AnimationClipPtr source, std::string_view name) {
  if (!source) return;
  RemoveClip(name);
  auto state = std::make_unique<AnimationState>();
  state->name_ = std::string(name);
  state->clip_ = std::move(source);
  state->wrapMode =
      state->clip_->wrapMode == WrapMode::Default ? WrapMode::Once : state->clip_->wrapMode;
  for (const ClipTrack& track : state->clip_->tracks) {
    Ref<Node> target = track.path.empty() ? NodeRef() : GetNode().Find(track.path);
    if (!target) Log::Missing("node path", GetNode().Path() + "/" + track.path);
    // A path that finds nothing still takes a slot, because Sample pairs targets_[k] with
    // tracks[k]; it skips the empty one.
    state->targets_.push_back(target);
  }
  states_.push_back(std::move(state));
}

void Animation::RemoveClip(std::string_view name) {
  std::erase_if(states_, [name](const auto& state) { return state->name_ == name; });
}

bool Animation::Play(std::string_view name) {
  AnimationState* state = Find(name.empty() ? std::string_view(clip) : name);
  if (state == nullptr) {
    Log::Missing("clip", name.empty() ? clip : std::string(name));
    return false;
  }
  for (const auto& other : states_) {
    if (other.get() == state) continue;
    other->enabled = false;
    other->weight = 0;
    other->time = 0;
  }
  // A clip that wasn't playing starts where its direction begins: at its end when speed is
  // negative.
  if (!state->enabled) state->time = state->speed < 0 ? state->Length() : 0;
  state->enabled = true;
  state->weight = 1;
  // Drops a fade under way, or Advance would go on pulling the weight toward the old target.
  state->fadeTarget_ = 1;
  state->fadeRate_ = 0;
  return true;
}

// Sets only targets and rates; Advance moves the weights. A clip already enabled keeps its time
// and weight, so a fade turned round at 0.4 goes on from 0.4. A fadeLength of 0.25 gives a rate of
// 4 a second.
bool Animation::CrossFade(std::string_view name, float fadeLength) {
  AnimationState* state = Find(name);
  if (state == nullptr) {
    Log::Missing("clip", name);
    return false;
  }
  if (fadeLength <= 0) return Play(name);
  const float rate = 1 / fadeLength;
  for (const auto& other : states_) {
    if (other.get() == state || !other->enabled) continue;
    other->fadeTarget_ = 0;
    other->fadeRate_ = rate;
  }
  if (!state->enabled) {
    state->time = state->speed < 0 ? state->Length() : 0;
    state->weight = 0;
  }
  state->enabled = true;
  state->fadeTarget_ = 1;
  state->fadeRate_ = rate;
  return true;
}

// Nodes keep their last pose: Sample skips disabled states, and nothing here restores an earlier
// one.
void Animation::Stop() {
  for (const auto& state : states_) {
    state->enabled = false;
    state->weight = 0;
    state->time = 0;
  }
}

void Animation::Stop(std::string_view name) {
  if (AnimationState* state = Find(name)) {
    state->enabled = false;
    state->weight = 0;
    state->time = 0;
  }
}

bool Animation::IsPlaying() const {
  return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->enabled; });
}

bool Animation::IsPlaying(std::string_view name) const {
  const AnimationState* state = Find(name);
  return state != nullptr && state->enabled;
}

void Animation::AddEvent(std::string_view clipName, ClipEvent event) {
  AnimationState* state = Find(clipName);
  if (state == nullptr) {
    Log::Missing("clip", clipName);
    return;
  }
  // Loaded clips are shared between players, so the first event added swaps in a copy. Its tracks
  // have the same order, so targets_ still fits.
  if (!state->privateClip_) {
    state->clip_ = state->clip_->Copy();
    state->privateClip_ = true;
  }
  state->clip_->AddEvent(std::move(event));
}

void Animation::Fire(const ClipEvent& event) {
  bool found = false;
  // Every component of the node that has the method hears it, as the model's parts may.
  for (const auto& component : GetNode().Components()) {
    const ClassInfo* info = component->GetClass();
    const ActionInfo* action = info == nullptr ? nullptr : info->FindAction(event.function);
    if (action == nullptr || !component->Alive()) continue;
    found = true;
    Component* target = component.get();
    Loop::Guard(&GetNode(), event.function,
                [&] { action->call(info->ObjectOf(target), event.argument); });
  }
  if (!found)
    Log::Error("clip event {} on {}: no component has that method", event.function,
               GetNode().Path());
}

void Animation::Advance(float seconds) {
  // Index loops and fresh lookups: an event may add, remove or play clips.
  for (std::size_t i = 0; i < states_.size(); ++i) {
    AnimationState* state = states_[i].get();
    if (!state->enabled) continue;
    const float length = state->Length();
    const float before = state->time;
    state->time += seconds * state->speed;
    const float after = state->time;
    // Events between the two times, in the direction of play, once per pass round a loop.
    const AnimationClipPtr clipHeld = state->clip_;
    // These point into the clip's own event list, which clipHeld keeps alive if a handler removes
    // the state.
    std::vector<const ClipEvent*> due;
    auto collect = [&](float from, float to) {
      const std::size_t first = due.size();
      for (const ClipEvent& e : clipHeld->Events()) {
        // The start is left out and the end taken in, so steps of 0.3 to 0.4 and 0.4 to 0.5 fire
        // an event at 0.4 once, in the first. Equal times collect nothing.
        if (from < to ? (e.time > from && e.time <= to) : (e.time < from && e.time >= to))
          due.push_back(&e);
      }
      if (from > to) std::reverse(due.begin() + static_cast<std::ptrdiff_t>(first), due.end());
    };
    if (state->wrapMode == WrapMode::Loop && length > 0) {
      const float a = before - std::floor(before / length) * length;
      float remaining = after - before, at = a;
      // Splits the step where it crosses an end. With length 1, a step of 0.3 from 0.9 collects
      // 0.9 to 1, then 0 to 0.2. Once 64 events are due no further pass is added, which bounds the
      // work of a huge step.
      while (remaining != 0 && due.size() < 64) {
        const float end =
            remaining > 0 ? std::min(length, at + remaining) : std::max(0.f, at + remaining);
        collect(at, end);
        remaining -= end - at;
        at = remaining > 0 ? 0 : length;
        if (std::abs(remaining) < 1e-7f) break;
      }
    } else {
      // A ClampForever clip keeps counting past its end; both times then clamp to length and no
      // event repeats.
      collect(std::clamp(before, 0.f, length), std::clamp(after, 0.f, length));
    }
    // Fades.
    if (state->fadeRate_ > 0) {
      // Fades run on the seconds passed in, whatever the clip's speed. The min and max below land
      // exactly on the target, so the equality test that ends the fade holds.
      const float step = state->fadeRate_ * seconds;
      state->weight = state->weight < state->fadeTarget_
                          ? std::min(state->fadeTarget_, state->weight + step)
                          : std::max(state->fadeTarget_, state->weight - step);
      if (state->weight == state->fadeTarget_) state->fadeRate_ = 0;
      if (state->weight <= 0 && state->fadeTarget_ <= 0) state->enabled = false;
    }
    // Worked out from this step's times before the events fire; enabled and speed are read again
    // afterwards, as a handler may change them.
    const bool ended = state->wrapMode == WrapMode::Once && (after >= length || after <= 0) &&
                       !(after == 0 && before == 0 && seconds == 0);
    for (const ClipEvent* e : due) Fire(*e);
    // The state may be gone now; find it again.
    if (i >= states_.size() || states_[i].get() != state) continue;
    if (ended && state->enabled && (state->speed > 0 ? after >= length : after <= 0)) {
      // A clip played once ends on its last pose, then rests.
      const float held = state->time;
      state->time = std::clamp(held, 0.f, length);
      // Must come before enabled is cleared, as Sample ignores disabled states. The pose then
      // stays on nodes that no other playing clip moves.
      Sample();
      state->enabled = false;
      state->time = 0;
      state->weight = 0;
    }
  }
  Sample();
}

// Sums value times weight per node and property, then divides by the summed weight, so weights
// needn't add up to 1: x = 0 at weight 1 and x = 3 at weight 0.5 give 1.5 / 1.5 = 1. A property
// without a track in a playing clip is left alone.
void Animation::Sample() {
  poses_.clear();
  // The reference lasts only until the next push_back into poses_, so it is fetched afresh for
  // each track.
  auto poseOf = [this](Node* node) -> Pose& {
    for (Pose& p : poses_)
      if (p.node == node) return p;
    poses_.push_back({node});
    return poses_.back();
  };
  for (const auto& state : states_) {
    if (!state->enabled || state->weight <= 0) continue;
    const float t = PoseTime(*state);
    const float w = state->weight;
    for (std::size_t k = 0; k < state->clip_->tracks.size(); ++k) {
      Node* node = state->targets_[k].Get();
      if (node == nullptr) continue;
      const ClipTrack& track = state->clip_->tracks[k];
      const glm::vec3 value = track.Evaluate(t);
      Pose& pose = poseOf(node);
      switch (track.property) {
        case TrackProperty::Position:
          pose.position += value * w;
          pose.positionWeight += w;
          break;
        case TrackProperty::Scale:
          pose.scale += value * w;
          pose.scaleWeight += w;
          break;
        case TrackProperty::Rotation: {
          const glm::quat q = EulerToQuat(value);
          glm::vec4 v(q.x, q.y, q.z, q.w);
          // q and -q are the same rotation, but summing them would cancel; the flip keeps each
          // addition on the side of the sum so far.
          if (glm::dot(v, pose.rotation) < 0) v = -v;
          pose.rotation += v * w;
          pose.rotationWeight += w;
          break;
        }
      }
    }
  }
  for (const Pose& pose : poses_) {
    if (pose.positionWeight > 0) pose.node->SetLocalPosition(pose.position / pose.positionWeight);
    if (pose.scaleWeight > 0) pose.node->SetLocalScale(pose.scale / pose.scaleWeight);
    // Rotations that cancel out leave a zero vector, which can't be normalised; the node then
    // keeps its rotation.
    if (pose.rotationWeight > 0 && glm::length(pose.rotation) > 0) {
      const glm::vec4 r = glm::normalize(pose.rotation);
      pose.node->SetLocalRotation(glm::quat(r.w, r.x, r.y, r.z));
    }
  }
}

void Animation::AdvanceAll(float seconds) {
  // A copy: an event may enable or disable players.
  std::vector<Animation*> players = Players();
  for (Animation* player : players) {
    // Compares the pointer without following it, so a player disabled earlier in this pass is
    // skipped. One enabled during the pass waits for the next.
    if (std::find(Players().begin(), Players().end(), player) == Players().end()) continue;
    Loop::Guard(&player->GetNode(), "clips", [&] { player->Advance(seconds); });
  }
}

void Animator::Describe(Class<Animator>& c) {
  c.Base<Animation>()
      .Field("states", &Animator::states)
      .Field("defaultState", &Animator::defaultState);
}

void Animator::OnCreated() {
  Animation::OnCreated();
  for (const AnimatorStateInfo& info : states) {
    AnimationClipPtr source = AnimationClip::Load(info.clip);
    if (!source) continue;
    AddClip(source, info.name);
    AnimationState* state = State(info.name);
    // Set after AddClip, which takes the wrap from the clip. Wrap and speed belong to the state,
    // so two states can play one shared clip differently.
    state->wrapMode = info.loop ? WrapMode::Loop : WrapMode::ClampForever;
    state->speed = info.speed;
  }
}

// Replaces Animation::OnStarted without calling it, so clip and playAutomatically don't start
// anything here.
void Animator::OnStarted() {
  if (!defaultState.empty()) PlayState(defaultState, 0);
}

bool Animator::PlayState(std::string_view name, float normalizedTime) {
  if (!Play(name)) return false;
  current_ = std::string(name);
  // Overrides the time Play chose: 0.5 of a 1.2 second clip is 0.6. The Sample that follows poses
  // the nodes now, without waiting for Advance.
  if (normalizedTime >= 0) State(name)->SetNormalizedTime(normalizedTime);
  Sample();
  return true;
}

}  // namespace brisvane
