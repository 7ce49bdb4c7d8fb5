#pragma once
// A small generic state machine: an owner, a current, a previous and a global state, each state an
// object whose Execute runs once per Update. The online start-up is built on it.

#include <any>
#include <cstdint>
#include <string>

#include "engine/core/enum_names.h"

namespace brisvane::MStateMachine {

// The result flag of a step.
BRISVANE_ENUM(State_, NONE = -1, SUCCESS = 0, FAILED = 1, RUNNING = 2)

BRISVANE_ENUM(MessageType, MSG_SLEEP = 0, MSG_WORK = 1, MSG_GOHOME = 2, MSG_GOHOMEOK = 3,
              MSG_GOOUT = 4, MSG_GOOUTOK = 5)

struct Message {
  int32_t sender = 0;
  int32_t receiver = 0;
  MessageType msg = MessageType::MSG_SLEEP;
  double dispatchTime = 0;
  std::any extraInfo;
};

template <class T>
class State {
 public:
  virtual ~State() = default;
  virtual void Execute(T& t) { (void)t; }
  virtual void Enter(T& t) { (void)t; }
  virtual void Exit(T& t) { (void)t; }
  virtual void ReEnter(T& t) { (void)t; }
  virtual bool OnMessage(T& t, const Message& message) {
    (void)t, (void)message;
    return false;
  }
  virtual std::string ToString(T& t) {
    (void)t;
    return {};
  }
};

template <class T>
class StateMachine {
 public:
  virtual ~StateMachine() = default;

  // Sets the four fields; enters nothing.
  void Init(T* entity, State<T>* cur, State<T>* pre, State<T>* globel) {
    owner = entity;
    curState = cur;
    preState = pre;
    globalState = globel;
  }

  void Update() {
    if (globalState != nullptr) globalState->Execute(*owner);
    if (curState != nullptr) curState->Execute(*owner);
  }

  // None ends the current state and leaves the machine idle.
  void ChangeState(State<T>* state) {
    preState = curState;
    if (curState != nullptr) curState->Exit(*owner);
    curState = state;
    if (curState != nullptr) curState->Enter(*owner);
  }

  // Without Exit or Enter.
  void SetState(State<T>* state) {
    preState = curState;
    curState = state;
  }

  bool HandleMessage(const Message& message) {
    if (curState != nullptr && curState->OnMessage(*owner, message)) return true;
    return globalState != nullptr && globalState->OnMessage(*owner, message);
  }

  void RevertToPreState() { ChangeState(preState); }

  State<T>* CurState() const { return curState; }
  void CurState(State<T>* state) { curState = state; }
  State<T>* PreState() const { return preState; }
  void PreState(State<T>* state) { preState = state; }
  State<T>* GlobalState() const { return globalState; }
  void GlobalState(State<T>* state) { globalState = state; }

 protected:
  T* owner = nullptr;
  State<T>* curState = nullptr;
  State<T>* preState = nullptr;
  State<T>* globalState = nullptr;
};

}  // namespace brisvane::MStateMachine
