/*
 * Holds the player's level stars and arena tier and brings them in line with the server. A star
 * count of -1 means locked, 0 open and above 0 won. Levels are found by position, so level n is
 * expected at position n - 1. The wanted arena tier is derived from the stars and cached, with -1
 * standing for not worked out.
 */
#include "game/model/offline_data.h"

#include <algorithm>
#include <exception>

#include "engine/core/log.h"
#include "game/config/config_file_data_mgr.h"
#include "game/frame/game_data.h"
#include "game/frame/records/game_setting.h"
#include "game/frame/records/record_json.h"
#include "game/net/tavrin_net_work.h"
#include "game/wire/match.wire.h"

namespace brisvane {

OfflineData::OfflineData() : unlockedCopy_(1, 0) {
  User_SingleLevelItem.reserve(kLevelCount);
  for (int32_t id = 1; id <= kLevelCount; ++id)
    User_SingleLevelItem.emplace_back(id, id == 1 ? 0 : -1);
}

std::string OfflineData::ToJsonString() const { return record_json::Write(*this); }

void OfflineData::FromJsonString(std::string_view text) {
  record_json::Read(text, *this);
  // A short stored list is padded with locked levels, numbered by position; the first stays open.
  for (auto n = static_cast<int32_t>(User_SingleLevelItem.size()); n < kLevelCount; ++n)
    User_SingleLevelItem.emplace_back(n + 1, n == 0 ? 0 : -1);
}

void OfflineData::SetArenaTier(int32_t tier) {
  m_ArenaTier = tier;
  m_WantedArenaTier = -1;
}

// A position out of range lands on the nearest level instead of failing: level id 0 gives the
// first level, an id past the end the last.
UserItem::SingleLevelItem& OfflineData::LevelAt(int32_t position) {
  return User_SingleLevelItem[static_cast<size_t>(std::clamp(position, 0, kLevelCount - 1))];
}

// Stars never go down here. Winning level 5 with 3 stars raises position 4 to at least 3 and opens
// position 5 if it was locked. On the last level the clamp yields that same level, already won, so
// nothing more opens.
void OfflineData::SetSingleLevelItemStarNum(int32_t levelId, int32_t starNum) {
  UserItem::SingleLevelItem* level = &LevelAt(levelId - 1);
  if (level->m_StarCnt < starNum) level->m_StarCnt = starNum;
  if (starNum > 0) {
    level = &LevelAt(levelId);
    if (level->m_StarCnt < 0) level->m_StarCnt = 0;
  }
  Log::Info("{} - {}", level->m_LevelId, level->m_StarCnt);
  GameData::Instance().Save();
}

UserItem::SingleLevelItem& OfflineData::GetSingleLevelInfoItem(int32_t levelId) {
  UserItem::SingleLevelItem& level = LevelAt(levelId - 1);
  if (const StageCfg* stages = GameData::Instance().ConfigFileMgr().StageCfg())
    (void)(*stages)[level.m_LevelId];  // a missing row is reported by the table
  if (GameSetting::STAGE_STATE() == GameSetting::StageState::FullUnlock) {
    // The caller gets a reference to one shared copy that the next such call overwrites; changes
    // made to it do not reach the saved list.
    unlockedCopy_ = UserItem::SingleLevelItem(level.m_LevelId, std::max(level.m_StarCnt, 0));
    return unlockedCopy_;
  }
  return level;
}

int32_t OfflineData::GetWantedArenaTier() {
  if (m_WantedArenaTier >= 0) return m_WantedArenaTier;
  int32_t tier = m_ArenaTier;
  const int32_t chapterSize = StageChapterSize();
  if (const StageCfg* stages = GameData::Instance().ConfigFileMgr().StageCfg()) {
    for (int32_t chapter = 0; chapter < kLevelCount / chapterSize; ++chapter) {
      // With a chapter size of 10 this reads rows 1, 11, 21 and so on; a won first level lifts the
      // tier to that row's m_Tier if higher.
      CfgRow<StageCfgItem> row = (*stages)[1 + chapterSize * chapter];
      if (!row) continue;  // a chapter without its first row counts for nothing
      if (LevelAt(row->m_Id - 1).m_StarCnt > 0) tier = std::max(tier, row->m_Tier);
    }
  }
  m_WantedArenaTier = tier;
  return tier;
}

int32_t OfflineData::GetCurrentMaxLevelId() {
  int32_t open = 0;
  int32_t won = 0;
  // Later levels overwrite earlier ones: stars 3, 2, 0, -1 leave open at 3 and won at 2, so level
  // 3 is current.
  for (const UserItem::SingleLevelItem& level : User_SingleLevelItem) {
    if (level.m_StarCnt == 0) open = level.m_LevelId;
    if (level.m_StarCnt > 0) won = level.m_LevelId;
  }
  // With every open level won the last one won is current, so that nothing locks again.
  if (open == 0 && won > 0) return won;
  int32_t id = open == 0 ? 1 : open;
  return GetSingleLevelInfoItem(id).m_StarCnt < 0 ? id - 1 : id;
}

void OfflineData::UpdateSingleLevelStatus(const std::vector<wire::CCLevelItemData>& levels) {
  try {
    std::vector<UserItem::SingleLevelItem> report;
    size_t count = std::min(levels.size(), User_SingleLevelItem.size());
    for (size_t i = 0; i < count; ++i) {
      UserItem::SingleLevelItem& local = User_SingleLevelItem[i];
      const wire::CCLevelItemData& server = levels[i];
      // The side with more stars wins, position by position: local 0 against server 2 is updated,
      // local 3 against server 1 is reported, and equal counts do nothing.
      if (local.m_StarCnt < server.StarCnt()) {
        local.UpdateData(server);
      } else if (server.StarCnt() < local.m_StarCnt) {
        report.push_back(local);
      }
    }
    if (!report.empty()) TavrinNetWork::NetMgr().SendUpdateSingleLevelRequest(report);
  } catch (const std::exception& failure) {
    Log::Error("UpdateSingleLevelStatus error!!! {}", failure.what());
  }
}

void OfflineData::UpdateArenaStatus(const wire::CCArenaStatus& status) {
  m_ArenaTier = status.Tier();
  m_WantedArenaTier = -1;
  GameData::Instance().Save();
}

}  // namespace brisvane
