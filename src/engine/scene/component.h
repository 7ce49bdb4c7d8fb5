#pragma once
// Behaviour attached to a node. Each hook runs in its step of the frame (see loop.h); a throw from
// one is caught by the loop and logged with the node's path.
//   OnCreated   once, inside instantiation or the first activation, after the fields are set
//   OnEnabled   each time the component becomes active and enabled
//   OnStarted   once, before its first frame
//   OnFixedStep, OnFrame, OnAfterFrame   every frame while active and enabled
//   OnDisabled  each time it stops being active and enabled, also before destruction
//   OnDestroyed once, when it or its node is destroyed
//   OnApplicationFocus, OnApplicationPause, OnApplicationQuit   as the host reports them
// A component owns its routines and timed calls.

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/scene/routine.h"

namespace brisvane {

class Node;
class ClassInfo;

class Component : public Object {
 public:
  Component();
  ~Component() override;

  Node& GetNode() const { return *node_; }
  Ref<Node> NodeRef() const;
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, and its node active in the hierarchy.
  bool ActiveAndEnabled() const;
  // The class this component was made as, when it was made through the registry or AddComponent.
  const ClassInfo* GetClass() const { return class_; }

  // Shortcuts to the node's queries.
  template <class T>
  Ref<T> GetComponent() const;
  template <class T>
  Ref<T> GetComponentInParent(bool includeInactive = false) const;
  template <class T>
  Ref<T> GetComponentInChildren(bool includeInactive = false) const;

  // Runs the routine at once up to its first wait, then in the routines step of later frames.
  // Refused (logged) while the node is inactive.
  RoutineRef StartRoutine(Routine routine);
  void StopRoutine(RoutineRef routine);
  void StopAllRoutines();

  // Calls back after `seconds` of game time, and then every `repeat` seconds when that is above 0.
  // Timed calls go on while the node is inactive; they end with the component or when cancelled.
  TimedCallRef After(float seconds, std::function<void()> call, float repeat = 0);
  void CancelTimedCalls();

 protected:
  virtual void OnCreated() {}
  virtual void OnEnabled() {}
  virtual void OnStarted() {}
  // The per-frame hooks a class leaves as they are here note so, and the loop stops calling them:
  // an override never calls these.
  virtual void OnFixedStep() { idleHooks_ |= kIdleFixedStep; }
  virtual void OnFrame() { idleHooks_ |= kIdleFrame; }
  virtual void OnAfterFrame() { idleHooks_ |= kIdleAfterFrame; }
  virtual void OnDisabled() {}
  virtual void OnDestroyed() {}
  // Sent to every live component by the host.
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class Node;
  friend class SceneGraph;
  friend class ClassInfo;
  friend class RoutineRunner;
  Node* node_ = nullptr;
  const ClassInfo* class_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;    // OnCreated has run
  bool started_ = false;    // OnStarted has run
  bool awake_ = false;      // OnEnabled has run without a matching OnDisabled
  bool destroyed_ = false;  // OnDestroyed has run
  bool destroyQueued_ = false;
  bool dying_ = false;         // in a destruction batch: never woken again
  bool ownsRoutines_ = false;  // has started a routine or set a timed call
  enum : uint8_t { kIdleFixedStep = 1, kIdleFrame = 2, kIdleAfterFrame = 4 };
  uint8_t idleHooks_ = 0;  // the per-frame hooks found to do nothing for this class
};

// Schedules destruction in the frame's destruction step: nodes with their subtrees, or single
// components. OnDisabled and OnDestroyed run for the whole batch before any handle in it turns
// false. DestroyNow does the same at once and frees the memory at the frame's end.
void Destroy(Node* node);
void Destroy(Component* component);
void DestroyNow(Node* node);
void DestroyNow(Component* component);

}  // namespace brisvane

// The node's side, and the templates of both.
#include "engine/scene/node.h"
