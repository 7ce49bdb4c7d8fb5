/*
 * Runs value tweens from one global list. Each factory builds a start callback, which reads the
 * initial value, and an apply callback, which writes the value for an eased progress, and hands
 * both to TweenAccess::Add. Step then works out each tween's progress from the clock, calls these
 * callbacks and finishes tweens that reach their end. Finishing or killing only marks a tween
 * done; the sweep at the end of Step frees it, so a kept Tween reference must not be used beyond
 * that.
 */
#include "engine/motion/tween.h"

#include <memory>
#include <vector>

#include "engine/core/clock.h"
#include "engine/motion/tween_systems.h"
#include "engine/scene/loop.h"
#include "engine/scene/node.h"

namespace brisvane {

// Holds the list and the parts that need a tween's private state, as the friend of Tween, so that
// the public functions in Tweens stay thin.
struct TweenAccess {
  static std::vector<std::unique_ptr<Tween>>& All() {
    static std::vector<std::unique_ptr<Tween>> tweens;
    return tweens;
  }
  static Tween& Add(Object* target, float duration, std::function<void()> start,
                    std::function<void(float)> apply) {
    // The first tween of the program also installs the frame step that will advance it.
    TweenSystems::Ensure();
    auto tween = std::make_unique<Tween>();
    tween->target_ = Ref<Object>(target);
    tween->duration_ = duration;
    tween->start_ = std::move(start);
    tween->apply_ = std::move(apply);
    tween->created_ = Time::GameTime();
    All().push_back(std::move(tween));
    // The tween sits on the heap behind a unique_ptr, so this reference survives growth of the
    // vector.
    return *All().back();
  }
  static int Kill(const Object* target, bool complete) {
    int count = 0;
    // An index rather than an iterator: completing a tween runs callbacks that may add tweens and
    // reallocate the vector.
    for (std::size_t i = 0; i < All().size(); ++i) {
      Tween& t = *All()[i];
      if (!t.IsPlaying() || t.target_.Get() != target) continue;
      ++count;
      t.Kill(complete);
    }
    return count;
  }
  static double Now(const Tween& t) {
    return t.unscaled_ ? Time::UnscaledTime() : Time::GameTime();
  }

  static void Step() {
    auto& all = All();
    std::size_t count = all.size();  // tweens made during the step wait for the next
    for (std::size_t i = 0; i < count; ++i) {
      Tween& t = *all[i];
      if (t.done_) continue;
      // A lost target ends the tween before any callback can touch it, and without its completion.
      if (!t.target_) {
        t.done_ = true;
        continue;
      }
      // Created at 10 with a delay of 0.2 and a duration of 0.2, a tween waits at 10.1 (elapsed
      // -0.1) and at 10.25 has elapsed 0.05, progress 0.25. The default OutQuad makes that 0.4375.
      double elapsed = Now(t) - t.created_ - t.delay_;
      if (elapsed < 0) continue;
      Loop::Guard(nullptr, "tween", [&] {
        // The start value is read here, after the delay, so changes made to the property while
        // waiting are taken into account.
        if (!t.started_) {
          t.started_ = true;
          if (t.start_) t.start_();
        }
        // A duration of zero or less finishes on the first step past the delay, without a
        // division.
        float progress = t.duration_ <= 0 ? 1.0f : static_cast<float>(elapsed / t.duration_);
        if (progress >= 1) {
          t.Finish(true);
          return;
        }
        if (t.apply_) t.apply_(Evaluate(t.ease_, progress));
        if (t.update_ && t.updateOwner_) t.update_();
      });
    }
    // Erasing waits until the loop is over, because callbacks may mark other tweens done while
    // indices and references into the list are in use.
    std::erase_if(all, [](const std::unique_ptr<Tween>& t) { return t->done_; });
  }
};

// The one way a tween ends, whether by time or by Kill. Without `complete` the value stays where
// it is and no callback runs.
void Tween::Finish(bool complete) {
  if (done_) return;
  // Set before the callbacks, so that a callback which kills this same tween returns at once
  // instead of completing it twice.
  done_ = true;
  if (!complete || !target_) return;
  // A tween completed during its delay has not started yet; its start callback still comes before
  // the final value.
  if (!started_ && start_) start_();
  started_ = true;
  if (apply_) apply_(1);
  if (update_ && updateOwner_) update_();
  if (complete_ && completeOwner_) complete_();
}

Tween& Tween::SetDelay(float seconds) {
  delay_ = seconds;
  return *this;
}
Tween& Tween::SetEase(Ease ease) {
  ease_ = ease;
  return *this;
}
Tween& Tween::SetUnscaled(bool unscaled) {
  // The two clocks read differently, so a creation time taken from one means nothing on the other.
  // Before the first step it is taken afresh, which also restarts the delay.
  if (unscaled != unscaled_ && !started_)
    created_ = unscaled ? Time::UnscaledTime() : Time::GameTime();
  unscaled_ = unscaled;
  return *this;
}
// One completion is held: a second call replaces the first. If the owner is gone when the tween
// ends, the call is skipped.
Tween& Tween::OnComplete(Object* owner, std::function<void()> call) {
  completeOwner_ = Ref<Object>(owner);
  complete_ = std::move(call);
  return *this;
}
Tween& Tween::OnUpdate(Object* owner, std::function<void()> call) {
  updateOwner_ = Ref<Object>(owner);
  update_ = std::move(call);
  return *this;
}
void Tween::Kill(bool complete) { Finish(complete); }

namespace Tweens {

namespace {
template <class V, class Mix>
Tween& Value(Object* target, std::function<V()> get, std::function<void(V)> set, V end,
             float duration, Mix mix) {
  // Shared, because the start callback writes this value and the separate apply callback reads it
  // later.
  auto start = std::make_shared<V>();
  return TweenAccess::Add(
      target, duration, [get, start] { *start = get(); },
      [set, start, end, mix](float t) { set(t >= 1 ? end : mix(*start, end, t)); });
}
}  // namespace

Tween& Float(Object* target, std::function<float()> get, std::function<void(float)> set, float end,
             float duration) {
  return Value<float>(target, std::move(get), std::move(set), end, duration,
                      [](float a, float b, float t) { return a + (b - a) * t; });
}

Tween& Vector(Object* target, std::function<glm::vec3()> get, std::function<void(glm::vec3)> set,
              glm::vec3 end, float duration) {
  return Value<glm::vec3>(target, std::move(get), std::move(set), end, duration,
                          [](glm::vec3 a, glm::vec3 b, float t) { return a + (b - a) * t; });
}

Tween& Tint(Object* target, std::function<Color()> get, std::function<void(Color)> set, Color end,
            float duration) {
  return Value<Color>(target, std::move(get), std::move(set), end, duration,
                      [](Color a, Color b, float t) {
                        return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t,
                                     a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
                      });
}

Tween& Number(Object* target, int64_t from, int64_t to, float duration,
              std::function<void(int64_t)> set) {
  return TweenAccess::Add(target, duration, nullptr, [from, to, set = std::move(set)](float t) {
    // Writes `to` directly, since a double cannot hold every 64-bit integer. Earlier values are
    // cut toward zero: 0 to 9 at 0.5 shows 4.
    if (t >= 1) return set(to);
    // In double precision, so numbers past 2^24 still step by one.
    double value =
        static_cast<double>(from) + (static_cast<double>(to) - static_cast<double>(from)) * t;
    set(static_cast<int64_t>(value));
  });
}

Tween& Typing(Object* target, std::string text, float duration,
              std::function<void(const std::string&)> set) {
  // The prefix of zero characters can still hold leading colour codes: "[ff0000]Hi" starts as
  // "[ff0000]".
  auto shown = std::make_shared<std::string>(TypedPrefix(text, 0));
  std::size_t total = 0;
  // Finds the smallest count of visible characters whose prefix is the whole text, so codes do not
  // use up typing time.
  for (std::size_t n = 0;; ++n) {
    if (TypedPrefix(text, n).size() == text.size()) {
      total = n;
      break;
    }
  }
  // Passed as the start callback, despite its name: it replaces the old text when typing begins.
  auto complete = [set, shown] { set(*shown); };
  auto step = [text = std::move(text), total, set = std::move(set), shown](float t) {
    auto visible = t >= 1 ? total : static_cast<std::size_t>(static_cast<float>(total) * t);
    std::string prefix = TypedPrefix(text, visible);
    // Several steps can fall on the same character, and only a changed prefix is written.
    if (prefix != *shown) set(*shown = prefix);
  };
  return TweenAccess::Add(target, duration, std::move(complete), std::move(step));
}

Tween& DelayedCall(Object* owner, float seconds, std::function<void()> call) {
  // With no duration and nothing to apply, the tween is just its delay and completion. The owner
  // is also the target, so the call is dropped with it.
  return TweenAccess::Add(owner, 0, nullptr, nullptr)
      .SetDelay(seconds)
      .OnComplete(owner, std::move(call));
}

Tween& Move(Node& node, glm::vec3 to, float duration) {
  // The raw pointer is used only in callbacks that run after the target has been checked, so it is
  // not followed once the node is gone.
  Node* n = &node;
  return Vector(
      n, [n] { return n->Position(); }, [n](glm::vec3 v) { n->SetPosition(v); }, to, duration);
}
Tween& MoveLocal(Node& node, glm::vec3 to, float duration) {
  Node* n = &node;
  return Vector(
      n, [n] { return n->LocalPosition(); }, [n](glm::vec3 v) { n->SetLocalPosition(v); }, to,
      duration);
}
Tween& Scale(Node& node, glm::vec3 to, float duration) {
  Node* n = &node;
  return Vector(
      n, [n] { return n->LocalScale(); }, [n](glm::vec3 v) { n->SetLocalScale(v); }, to, duration);
}
Tween& Rotate(Node& node, glm::vec3 degrees, float duration) {
  // The shortest way between the two orientations: angles read back lie in [0, 360), so a turn
  // from 350 degrees to 0 taken angle by angle would whirl the node almost all the way round.
  Node* n = &node;
  // slerp negates one quaternion when the two have a negative dot product, which picks the shorter
  // arc.
  return Value<glm::quat>(
      n, [n] { return n->LocalRotation(); }, [n](glm::quat q) { n->SetLocalRotation(q); },
      EulerToQuat(degrees), duration,
      [](glm::quat a, glm::quat b, float t) { return glm::slerp(a, b, t); });
}

int Kill(const Object* target, bool complete) { return TweenAccess::Kill(target, complete); }

int ActiveCount() {
  int count = 0;
  // Finished tweens stay in the list until the next sweep, so its size would count too many.
  // Tweens still in their delay do count.
  for (const auto& t : TweenAccess::All()) count += t->IsPlaying() ? 1 : 0;
  return count;
}

void Step() { TweenAccess::Step(); }

}  // namespace Tweens

std::string TypedPrefix(const std::string& text, std::size_t visible) {
  std::size_t i = 0, shown = 0;
  while (i < text.size()) {
    if (text[i] == '[') {
      std::size_t close = text.find(']', i);
      // Up to nine characters between the brackets make a code; a longer run or an unclosed
      // bracket is shown as text.
      if (close != std::string::npos && close - i <= 10) {
        i = close + 1;  // a code shows nothing
        continue;
      }
    }
    // Checked after codes are skipped, so codes that follow the last visible character come with
    // it: "Hi[-]" with 2 visible is returned whole.
    if (shown == visible) break;
    // One character: a lead byte and its continuation bytes.
    ++i;
    while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
    ++shown;
  }
  return text.substr(0, i);
}

}  // namespace brisvane
