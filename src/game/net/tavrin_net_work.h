#pragma once
// The network holder: the scene object that owns the front object NetMgr. The front object is
// made on first use and then kept for the process, even after the holder is destroyed, since
// callers reach it without checking. A front object handed in before first use takes its place;
// tests record requests so, and the online road would run so, with no change to the game.

#include <memory>

#include "engine/scene/component.h"
#include "game/frame/base/state.h"
#include "game/net/messages/delay_event_manager.h"
#include "game/net/messages/net_mgr.h"

namespace brisvane {

class TavrinNetWork : public Component {
 public:
  // The registered holder; none before the first one is created.
  static Ref<TavrinNetWork> Instance() { return _instance; }

  // The front object, made on first use.
  static brisvane::NetMgr& NetMgr();
  // Installs a front object; false, with nothing changed, once one has been used.
  static bool SetNetMgr(std::unique_ptr<brisvane::NetMgr> netMgr);
  // Whether the front object in place lets the run be entered online; false before one is made,
  // and asking makes none.
  static bool AllowsNetworkMode() { return m_NetMgr && m_NetMgr->AllowsNetworkMode(); }

  State::EnterGameMode State_EnterGameMode() const { return State::EnterGameMode::OfflineMode; }
  // Keeps offline play whatever is asked and stops the holder's frame step.
  void OnChangeEnterGameMode(State::EnterGameMode enterGameMode);

  DelayEventManager& delayEventMgr() { return *delayEventMgr_; }

 protected:
  void OnCreated() override;
  void OnDestroyed() override;

 private:
  std::unique_ptr<DelayEventManager> delayEventMgr_;
  State::EnterGameMode state_EnterGameMode = State::EnterGameMode::OfflineMode;
  static inline Ref<TavrinNetWork> _instance;
  static inline std::unique_ptr<brisvane::NetMgr> m_NetMgr;
};

}  // namespace brisvane
