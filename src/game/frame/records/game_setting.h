#pragma once
// The build switches. Each reads as the value fixed for this build whatever the store holds; its
// setter writes the store key of the same name, which nothing reads.

#include "engine/core/enum_names.h"
#include "game/frame/base/singleton_registry.h"

namespace brisvane {

class GameSetting {
 public:
  BRISVANE_MEMBER_ENUM(HostIpMode, OfficialServer = 0, LocalServer = 1, TestServer = 2)
  BRISVANE_MEMBER_ENUM(StageState, Normal = 0, FullUnlock = 1)
  BRISVANE_MEMBER_ENUM(ArenaState, Normal = 0, FullUnlock = 1)
  BRISVANE_MEMBER_ENUM(Decompression, Normal = 0, ResetDecompression = 1)
  BRISVANE_MEMBER_ENUM(ResourcesState, Server = 0, Local = 1)
  BRISVANE_MEMBER_ENUM(TutorialState, Normal = 0, Close = 1)

  static HostIpMode HOST_IP_MODE() { return HostIpMode::OfficialServer; }
  static StageState STAGE_STATE() { return StageState::Normal; }
  static ArenaState ARENA_STATE() { return ArenaState::Normal; }
  static Decompression DECOMPRESSION() { return Decompression::Normal; }
  static ResourcesState RESOURCESSTATE() { return resourcesState_; }
  static TutorialState TUTORIALSTATE() { return tutorialState_; }

  static void SetHOST_IP_MODE(HostIpMode value);
  static void SetSTAGE_STATE(StageState value);
  static void SetARENA_STATE(ArenaState value);
  static void SetDECOMPRESSION(Decompression value);
  // These two always store 1.
  static void SetRESOURCESSTATE(ResourcesState value);
  static void SetTUTORIALSTATE(TutorialState value);

  // For the online road's tests, which fetch their resources from a server: the process reads the
  // switch as this value from now on. The store is not touched.
  static void OverrideRESOURCESSTATE(ResourcesState value) { resourcesState_ = value; }
  // For the tutorial's tests and the driver's "tutorial" line, the one way to open the tutorial.
  static void OverrideTUTORIALSTATE(TutorialState value) { tutorialState_ = value; }

 private:
  static inline RunValue<ResourcesState> resourcesState_{ResourcesState::Local};
  static inline RunValue<TutorialState> tutorialState_{TutorialState::Close};
};

}  // namespace brisvane
