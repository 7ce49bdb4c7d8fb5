/*
 * Runs the shooter's animation states and the switches between them. ChangeState asks the current
 * state's CanExit, calls its Exit, makes the new state current and calls its Enter, which in most
 * cases starts a clip through PlayAnim. The timed states store a duration and an entry time in
 * Enter, and their CanExit must read the same clock. States hold a reference to the machine,
 * through which they reach the clip player and can ask for a further change.
 */
#include "game/battle_view/shooter/anim_fsm.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/motion/animation.h"
#include "game/services/sound_mgr.h"

namespace brisvane {

namespace {

constexpr const char* kStand = "stand";
constexpr const char* kAiming = "miaozhunPOSE";
constexpr const char* kLoad = "shangtang";
constexpr const char* kChangeMagazine = "huandanjia";
constexpr const char* kStandToAiming = "stand to miaozhun";

class StandState : public BaseState {
 public:
  explicit StandState(AnimFSM& fsm) : BaseState(fsm, AnimState::Stand) {}
  void Enter() override { PlayAnim(kStand, WrapMode::Loop, true, 1, 0.2f); }
};

// Starts no clip, so whatever was playing goes on; entering only sounds the shot, and the state
// can be left at once.
class ShootState : public BaseState {
 public:
  explicit ShootState(AnimFSM& fsm) : BaseState(fsm, AnimState::Shoot) {}
  void Enter() override { PlaySound(); }

 protected:
  void PlaySound() override { SoundMgr::Instance().Sound_Game().PlayShoot(); }
};

// The enter callback runs before the clip starts and the exit callback when ChangeState leaves the
// state; either may be empty.
class AimState : public BaseState {
 public:
  AimState(AnimFSM& fsm, std::function<void()> enter, std::function<void()> exit)
      : BaseState(fsm, AnimState::Aimming), enter_(std::move(enter)), exit_(std::move(exit)) {}
  void Enter() override {
    if (enter_) enter_();
    PlayAnim(kAiming, WrapMode::Loop, false, 1, 0);
  }
  void Exit() override {
    if (exit_) exit_();
  }

 private:
  std::function<void()> enter_, exit_;
};

// Chambering runs on game time, so bullet time slows it with the clip.
class LoadState : public BaseState {
 public:
  explicit LoadState(AnimFSM& fsm) : BaseState(fsm, AnimState::Load) {}
  void Enter() override {
    _fAnimDuration = GetAnimDuration(kLoad, 1);
    _fEnterTime = Time::GameTime();
    PlayAnim(kLoad, WrapMode::Once, true, 1, 0.2f);
  }
  bool CanExit() override { return Time::GameTime() - _fEnterTime >= _fAnimDuration; }

 protected:
  void PlaySound() override { SoundMgr::Instance().Sound_Game().PlayGunLoading(); }
};

class ChangeMagzineState : public BaseState {
 public:
  explicit ChangeMagzineState(AnimFSM& fsm) : BaseState(fsm, AnimState::ChangingMagazine) {}
  void Enter() override {
    _fAnimDuration = GetAnimDuration(kChangeMagazine, 1);
    // Real time here, unlike chambering, so slowed game time does not lengthen the wait.
    _fEnterTime = Time::RealTime();
    PlayAnim(kChangeMagazine, WrapMode::Once, true, 1, 0.2f);
  }
  bool CanExit() override { return Time::RealTime() - _fEnterTime >= _fAnimDuration; }
};

class AimToStandState : public BaseState {
 public:
  explicit AimToStandState(AnimFSM& fsm) : BaseState(fsm, AnimState::AimToStand) {}
  void Enter() override {
    AnimationState* state = Anim() != nullptr ? Anim()->State(kStandToAiming) : nullptr;
    _fAnimDuration = state != nullptr ? state->Length() * state->NormalizedTime() : 0;
    _fEnterTime = Time::RealTime();
    PlayAnim(kStandToAiming, WrapMode::Once, false, -0.8f, 0);
  }
};

// Runs the chambering clip back from where it is to its start, then stands.
class BackToStandState : public BaseState {
 public:
  explicit BackToStandState(AnimFSM& fsm) : BaseState(fsm, AnimState::BackToStand) {}
  void Enter() override {
    Animation* anim = Anim();
    AnimationState* load = anim != nullptr ? anim->State(kLoad) : nullptr;
    if (load == nullptr || !anim->IsPlaying(kLoad)) {
      // The exit test still holds the previous entry's times.
      m_oFSM.ChangeState(AnimState::Stand);
      return;
    }
    // Only the part already played has to be rewound: a 2-second clip stopped at 0.25 needs 0.5
    // seconds at speed -1.
    _fAnimDuration = load->Length() * load->NormalizedTime();
    _fEnterTime = Time::RealTime();
    load->speed = -1;
    PlayAnim(kLoad, WrapMode::Once, false, -1, 0);
    Log::Info("BACK TO STAND{}", _fAnimDuration);
  }
  bool CanExit() override { return Time::RealTime() - _fEnterTime >= _fAnimDuration; }
};

}  // namespace

Animation* BaseState::Anim() const { return m_oFSM.Anim(); }

Animation* AnimFSM::Anim() const { return anim_.Get(); }

// A 3-second clip at speed 1.5 gives 2 seconds. The 0 for a missing clip lets a timed state be
// left at once.
float BaseState::GetAnimDuration(std::string_view clip, float speed) const {
  AnimationState* state = Anim() != nullptr ? Anim()->State(clip) : nullptr;
  return state != nullptr && speed != 0 ? state->Length() / speed : 0;
}

float BaseState::PlayingAnimNormalize() const {
  AnimationState* state = Anim() != nullptr ? Anim()->State(m_strPlayingAnimName) : nullptr;
  return state != nullptr ? state->NormalizedTime() : 0;
}

void BaseState::PlayAnim(const std::string& clip, WrapMode wrap, bool fade, float speed,
                         float fadeLength) {
  Animation* anim = Anim();
  AnimationState* state = anim != nullptr ? anim->State(clip) : nullptr;
  // A missing clip leaves the last clip's name as it was and plays no sound.
  if (state == nullptr) {
    Log::Error("{} is not exist", clip);
    return;
  }
  m_strPlayingAnimName = clip;
  // Speed and wrap mode stay on the clip's state between plays, so both are set each time;
  // otherwise chambering would run backwards after BackToStandState had used the same clip at -1.
  state->speed = speed;
  state->wrapMode = wrap;
  if (fade)
    anim->CrossFade(clip, fadeLength);
  else
    anim->Play(clip);
  PlaySound();
}

AnimFSM::AnimFSM(Animation* anim, bool user, std::function<void()> enterAim,
                 std::function<void()> exitAim)
    : m_bUser(user), anim_(anim) {
  // Every state keeps a reference to this machine, so the machine must stay at the address where
  // it was built.
  m_dict[AnimState::Stand] = std::make_unique<StandState>(*this);
  m_dict[AnimState::Load] = std::make_unique<LoadState>(*this);
  m_dict[AnimState::Aimming] =
      std::make_unique<AimState>(*this, std::move(enterAim), std::move(exitAim));
  m_dict[AnimState::ChangingMagazine] = std::make_unique<ChangeMagzineState>(*this);
  m_dict[AnimState::Shoot] = std::make_unique<ShootState>(*this);
  m_dict[AnimState::BackToStand] = std::make_unique<BackToStandState>(*this);
  m_dict[AnimState::AimToStand] = std::make_unique<AimToStandState>(*this);
  m_oCurState = m_dict[AnimState::Stand].get();
  m_oCurState->Enter();
}

bool AnimFSM::ChangeState(AnimState s) {
  auto it = m_dict.find(s);
  if (it == m_dict.end()) {
    Log::Error("not contain key {}", s);
    return false;
  }
  // Tested before CanExit, so asking again for the running state succeeds without restarting its
  // clip.
  if (it->second.get() == m_oCurState) return true;
  if (!m_oCurState->CanExit()) return false;
  m_euLastState = m_oCurState->Id();
  m_oCurState->Exit();
  m_oCurState = it->second.get();
  // The new state is already current here because Enter may call ChangeState itself, as
  // BackToStandState does. The outer call then still returns true, though Stand is the current
  // state.
  m_oCurState->Enter();
  return true;
}

// Calls neither CanExit nor Exit on the state it leaves, so the aim-exit callback does not run,
// and LastState keeps its old value.
void AnimFSM::ForceToStandAfterChangeGun() {
  if (Animation* anim = anim_.Get()) anim->Stop();
  m_oCurState = m_dict[AnimState::Stand].get();
  m_oCurState->Enter();
}

}  // namespace brisvane
