#include "game/net/tavrin_net_work.h"

#include <utility>

#include "game/frame/base/singleton_registry.h"
#include "game/frame/game_data.h"

namespace brisvane {

NetMgr& TavrinNetWork::NetMgr() {
  if (!m_NetMgr) SetNetMgr(std::make_unique<brisvane::NetMgr>());
  return *m_NetMgr;
}

bool TavrinNetWork::SetNetMgr(std::unique_ptr<brisvane::NetMgr> netMgr) {
  if (m_NetMgr) return false;
  m_NetMgr = std::move(netMgr);
  SingletonRegistry::Made([] { m_NetMgr.reset(); });
  return true;
}

void TavrinNetWork::OnChangeEnterGameMode(State::EnterGameMode enterGameMode) {
  (void)enterGameMode;
  state_EnterGameMode = State::EnterGameMode::OfflineMode;
  SetEnabled(false);
}

void TavrinNetWork::OnCreated() {
  GameData::Load();
  delayEventMgr_ = std::make_unique<DelayEventManager>();
  _instance = this;
}

void TavrinNetWork::OnDestroyed() {
  // The registration stays: callers reach the front object through it for the rest of the run.
  NetMgr().Dispose();
}

}  // namespace brisvane
