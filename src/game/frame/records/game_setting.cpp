/*
 * Stores each switch as an integer under its own name, leaving the value the process reads
 * unchanged and requesting no flush.
 */
#include "game/frame/records/game_setting.h"

#include "engine/core/store.h"

namespace brisvane {

void GameSetting::SetHOST_IP_MODE(HostIpMode value) {
  Store::SetInt("HOST_IP_MODE", static_cast<int32_t>(value));
}
void GameSetting::SetSTAGE_STATE(StageState value) {
  Store::SetInt("STAGE_STATE", static_cast<int32_t>(value));
}
void GameSetting::SetARENA_STATE(ArenaState value) {
  Store::SetInt("ARENA_STATE", static_cast<int32_t>(value));
}
void GameSetting::SetDECOMPRESSION(Decompression value) {
  Store::SetInt("DECOMPRESSION", static_cast<int32_t>(value));
}
// The argument is ignored, so passing Server, which is 0, still stores 1.
void GameSetting::SetRESOURCESSTATE(ResourcesState) { Store::SetInt("RESOURCESSTATE", 1); }
void GameSetting::SetTUTORIALSTATE(TutorialState) { Store::SetInt("TUTORIALSTATE", 1); }

}  // namespace brisvane
