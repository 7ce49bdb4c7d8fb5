#pragma once
// The shooter's small animation state machine: stand, chamber, change the magazine, aim, shoot
// and lower. A request to leave a state that may not yet be left is dropped, not queued; the aiming
// controller asks again on later frames.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/enum_names.h"
#include "engine/core/ref.h"
#include "engine/motion/animation_clip.h"

namespace brisvane {

class Animation;
class AnimFSM;

BRISVANE_ENUM(AnimState, Stand = 0, Shoot = 1, Aimming = 2, Load = 3, ChangingMagazine = 4,
              AimToStand = 5, BackToStand = 6)

class BaseState {
 public:
  BaseState(AnimFSM& fsm, AnimState id) : m_oFSM(fsm), id_(id) {}
  virtual ~BaseState() = default;
  AnimState Id() const { return id_; }
  virtual void Enter() {}
  virtual void Execute() {}
  virtual void Exit() {}
  virtual bool CanExit() { return true; }

  // The clip's length over speed, in seconds; 0 without the clip.
  float GetAnimDuration(std::string_view clip, float speed) const;
  // The normalised time of the clip last played.
  float PlayingAnimNormalize() const;

 protected:
  void PlayAnim(const std::string& clip, WrapMode wrap, bool fade, float speed, float fadeLength);
  virtual void PlaySound() {}
  Animation* Anim() const;

  AnimFSM& m_oFSM;
  std::string m_strPlayingAnimName;
  double _fEnterTime = 0;    // seconds, on the clock each state names
  float _fAnimDuration = 0;  // seconds

 private:
  AnimState id_;
};

class AnimFSM {
 public:
  // anim is the model's clip player; the aim callbacks move the main camera in and out.
  AnimFSM(Animation* anim, bool user, std::function<void()> enterAim = {},
          std::function<void()> exitAim = {});

  // False when s is unknown or the current state may not be left yet.
  bool ChangeState(AnimState s);
  bool CanExit() const { return m_oCurState->CanExit(); }
  BaseState* CurState() const { return m_oCurState; }
  AnimState AniState() const { return m_oCurState->Id(); }
  AnimState LastState() const { return m_euLastState; }
  // Stops every clip and stands at once, without asking the state it leaves.
  void ForceToStandAfterChangeGun();
  bool User() const { return m_bUser; }
  Animation* Anim() const;

 private:
  std::map<AnimState, std::unique_ptr<BaseState>> m_dict;
  AnimState m_euLastState = AnimState::Stand;
  BaseState* m_oCurState = nullptr;
  bool m_bUser;
  Ref<Animation> anim_;
};

}  // namespace brisvane
