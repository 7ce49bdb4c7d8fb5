#pragma once
// The callback lists of the feature managers, with the register and unregister pair that each
// manager offers: both answer false for no listener and change nothing, else true (unregistering a
// listener that was never added changes nothing too).

#include "engine/core/event.h"

namespace brisvane::Mgr {

template <class... Args>
class Listeners {
 public:
  template <class C>
  bool Register(C* owner, void (C::*method)(Args...)) {
    if (!owner || !method) return false;
    event_.Add(owner, method);
    return true;
  }
  template <class C>
  bool UnRegister(C* owner, void (C::*method)(Args...)) {
    if (!owner || !method) return false;
    event_.Remove(owner, method);
    return true;
  }
  // Nothing without a listener.
  void Raise(Args... args) { event_.Fire(args...); }
  bool Empty() const { return event_.Empty(); }

 private:
  Event<Args...> event_;
};

}  // namespace brisvane::Mgr

// Declares a manager's list `member` and its RegisterOn<Name>Listener / UnRegisterOn<Name>Listener.
#define BRISVANE_LISTENERS(Name, member, ...)                                   \
 public:                                                                        \
  template <class C>                                                            \
  bool RegisterOn##Name##Listener(C* owner, void (C::*method)(__VA_ARGS__)) {   \
    return member.Register(owner, method);                                      \
  }                                                                             \
  template <class C>                                                            \
  bool UnRegisterOn##Name##Listener(C* owner, void (C::*method)(__VA_ARGS__)) { \
    return member.UnRegister(owner, method);                                    \
  }                                                                             \
                                                                                \
 private:                                                                       \
  ::brisvane::Mgr::Listeners<__VA_ARGS__> member;
