/*
 * Turns a single-level request and a scene-data request into entries in the recorder's fields.
 */
#include "game/net/recording_net_mgr.h"

#include "game/battle/targets/target_properties.h"
#include "game/model/records/progress_records.h"
#include "game/wire/match.wire.h"

namespace brisvane::testing {

void RecordingNetMgr::SendUpdateSingleLevelRequest(
    const std::vector<UserItem::SingleLevelItem>& items) {
  ++singleLevelRequests;
  // The items of all calls run together in one vector, so the request count is what tells calls
  // apart; an empty list raises the count and adds no pair.
  for (const UserItem::SingleLevelItem& item : items)
    singleLevels.emplace_back(item.m_LevelId, item.m_StarCnt);
}

void RecordingNetMgr::SendSceneDataRequest(glm::vec3 targetInitPos, glm::vec3 playerInitEuler,
                                           int32_t maxVerticalDis,
                                           const std::vector<wire::CCTargetSubObject>& listData,
                                           const std::vector<TargetInfo>& listTargetInfo) {
  // Of the two lists only the lengths are kept.
  sceneData.push_back(
      {targetInitPos, playerInitEuler, maxVerticalDis, listData.size(), listTargetInfo.size()});
}

}  // namespace brisvane::testing
