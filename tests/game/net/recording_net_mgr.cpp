#include "game/net/recording_net_mgr.h"

#include "game/model/records/progress_records.h"

namespace brisvane::testing {

void RecordingNetMgr::SendUpdateSingleLevelRequest(
    const std::vector<UserItem::SingleLevelItem>& items) {
  ++singleLevelRequests;
  for (const UserItem::SingleLevelItem& item : items)
    singleLevels.emplace_back(item.m_LevelId, item.m_StarCnt);
}

}  // namespace brisvane::testing
