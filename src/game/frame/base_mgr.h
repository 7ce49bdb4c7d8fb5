#pragma once
// Base of the feature managers: one instance of T, made with its parameterless constructor on
// first use and kept for the process, whatever the scenes do. The shortcuts read the game-data
// root's parts at each use. A manager is an Object, so that it can own the callbacks it adds.

#include <memory>

#include "engine/core/ref.h"
#include "game/frame/base/singleton_registry.h"
#include "game/frame/game_data.h"

namespace brisvane {

class NetMgr;
namespace base_mgr {
// TavrinNetWork::NetMgr(), out of line so that the managers' base knows nothing of the network.
NetMgr& TheNetMgr();
}  // namespace base_mgr

template <class T>
class BaseMgr : public Object {
 public:
  static T& Instance() {
    if (!instance) {
      instance = std::make_unique<T>();
      SingletonRegistry::Made(&BaseMgr::Forget);
    }
    return *instance;
  }
  // Whether the manager has been made.
  static bool Exists() { return instance != nullptr; }

 protected:
  // Drops the manager, so that the next use makes a new one; the caller must not touch it after.
  static void Forget() { instance.reset(); }

  static brisvane::PlayerAssetData& Game_PlayerAssetData() {
    return GameData::Instance().PlayerAssetData();
  }
  static GameStateMgr& Game_GameStateMgr() { return GameData::Instance().GameStateManager(); }
  static ConfigFileDataMgr& Game_ConfigFileMgr() { return GameData::Instance().ConfigFileMgr(); }
  static brisvane::InteractData& Game_InteractData() { return GameData::Instance().InteractData(); }
  static brisvane::PlayerComData& Game_PlayerComData() {
    return GameData::Instance().PlayerComData();
  }
  static brisvane::NetData& Game_NetData() { return GameData::Instance().NetData(); }
  static brisvane::SettingData& Game_SettingData() { return GameData::Instance().SettingData(); }
  static NetMgr& m_NetMgr() { return base_mgr::TheNetMgr(); }

 private:
  static inline std::unique_ptr<T> instance;
};

}  // namespace brisvane
