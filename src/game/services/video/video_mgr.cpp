/*
 * Each watched video is turned into a reward in two halves: the bridge's callback records it under
 * a fresh code, and the server's answer with that code settles the record. The callback carries no
 * arguments, so the members written before the show are its only link to what was being watched.
 * Common and incentive videos share the slots and the bridge, and Video_Type tells them apart
 * until the record takes over. Each accepted answer closes one record and sends the next, so the
 * queue drains one request at a time.
 */
#include "game/services/video/video_mgr.h"

#include <charconv>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/config/config_file_data_mgr.h"
#include "game/config/rows/reward_rows.h"
#include "game/config/rows/stage_rows.h"
#include "game/frame/game_state_mgr.h"
#include "game/frame/time/time_util.h"
#include "game/model/player_asset_data.h"
#include "game/model/player_com_data.h"
#include "game/net/messages/net_mgr.h"
#include "game/services/platform.h"
#include "game/ui/ui_mgr.h"
#include "game/wire/rewards.wire.h"

namespace brisvane::Mgr {
namespace {

// Both handlers treat this result like 0 and settle the record. The next one, 14, is accepted for
// incentive videos alone; any other result leaves the record waiting.
constexpr int32_t kErrorRewarded = 10;
constexpr int32_t kErrorHasGainFreeTicket = 14;

}  // namespace

VideoMgr::VideoMgr() : m_VideoData(RWData::Load<VideoData>(VideoData::prefsKey)) {}

void VideoMgr::ShowQuarnAds(Video itemVideo, int32_t videoRewardId) {
  VideoRewardId = videoRewardId;
  Item_Video = itemVideo;
  Video_Type = VideoType::Common;
  // Comes after the assignments, since OnQuarnAdsCallBack reads them and may run once the bridge
  // has been asked.
  Show();
  onShowVideo.Fire(Item_Video, VideoRewardId);
}

void VideoMgr::ShowQuarnAds(VideoIncentive itemVideoIncentive, int32_t videoIncentiveId,
                            int32_t itemType, int32_t itemId, int32_t itemNum) {
  VideoIncentiveItem = UserItem::ComItem(itemType, itemId, itemNum);
  Video_Type = VideoType::Incentive;
  Item_VideoIncentive = itemVideoIncentive;
  VideoIncentiveId = videoIncentiveId;
  Show();
  onShowVideoIncentive.Fire(Item_VideoIncentive, VideoIncentiveId, VideoIncentiveItem);
}

void VideoMgr::Show() {
  // With every slot waiting a watched video could not be kept: none is offered for nothing.
  if (m_VideoData->AllSlotsWaiting()) {
    Log::Info("VideoMgr: every video slot waits for its certification");
    return;
  }
  Platform& bridge = Platform::Instance();
  // Cleared first, so that no listener from an earlier show stays registered beside this one.
  bridge.ClearOnQuarnAdsCallBackListener();
  bridge.RegisterOnQuarnAdsCallBackListener(this, &VideoMgr::OnQuarnAdsCallBack);
  Platform::ShowQuarnAds();
}

void VideoMgr::OnQuarnAdsCallBack() {
  // The code is also the record's key: the server echoes it and GetVideoItem finds the record by
  // it. The random part makes equal codes less likely for videos ending in the same millisecond.
  const int64_t code = TimeUtil::CurrentTimeMills_Server() + Random::Game().Range(0, 100);
  if (Video_Type == VideoType::Incentive) {
    // Only the item's type and id go into the record; the number is left out, and the
    // certification request sends a fixed 1.
    m_VideoData->AddVideoIncentiveReward(VideoIncentiveId, code, VideoIncentiveItem.m_Type,
                                         VideoIncentiveItem.m_Id);
    onShowVideoIncentiveSuccess.Fire(Item_VideoIncentive, VideoIncentiveId, VideoIncentiveItem);
    return;
  }
  Game_PlayerComData().WatchedVideo(static_cast<int32_t>(Item_Video));
  m_VideoData->AddVideoReward(VideoRewardId, code);
  onShowVideoSuccess.Fire(Item_Video, VideoRewardId);
}

void VideoMgr::CheckHasVideoNeedCertify() {
  VideoItem* item = nullptr;
  if (!m_VideoData->CheckHasVideoNeedCertify(item)) return;
  const std::string code = std::to_string(item->m_VideoCode);
  if (item->m_VideoType == VideoType::Common) {
    m_NetMgr().SendVideoRewardRequest(item->m_VideoRewardId, code);
    return;
  }
  m_NetMgr().SendVideoIncentiveRewardRequest(item->m_VideoIncentiveId, code,
                                             item->m_VideoIncentiveItem.m_Type,
                                             item->m_VideoIncentiveItem.m_Id, 1);
}

int64_t VideoMgr::ParseCode(std::string_view text) {
  if (text.empty()) return 0;
  int64_t code = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), code);
  // The whole text must be digits: "12a" stops early and gives -1, as does a number too large for
  // 64 bits. The sign is tested separately because from_chars accepts a minus, and "-0" would
  // otherwise pass as 0. Callers look up only codes above 0, so 0 and -1 both name no record.
  if (error != std::errc() || end != text.data() + text.size() || text.front() == '-') return -1;
  return code;
}

void VideoMgr::Handle_VideoReward(const wire::CCGetVideoRewardResponse& reply) {
  const int32_t result = reply.Result();
  if (result != 0 && result != kErrorRewarded) return;
  const int64_t code = ParseCode(reply.VideoCode());
  VideoItem* item = code > 0 ? m_VideoData->GetVideoItem(code) : nullptr;
  // An answer that names no waiting video waits for the next login or time-out: sending the
  // first again at once could go round for ever.
  if (item == nullptr) {
    Log::Info("VideoMgr: the certification names no waiting video");
    return;
  }
  // The reward comes from the local config row and not from the reply, and is read while the
  // record is still open, because item points at that record.
  const std::vector<wire::CCRewardItem> reward = GetVideoReward(item->m_VideoRewardId);
  Game_PlayerComData().UpdateRewardItem(&reward);
  m_VideoData->CheckVideoCertifySuccess(code);
  CheckHasVideoNeedCertify();
}

std::vector<wire::CCRewardItem> VideoMgr::GetVideoReward(int32_t videoRewardId) {
  std::vector<wire::CCRewardItem> rewards;
  // A missing table or row gives an empty list; otherwise the list holds exactly one item.
  const VideoRewardCfg* table = Game_ConfigFileMgr().VideoRewardCfg();
  if (table == nullptr) return rewards;
  CfgRow<VideoRewardCfgItem> row = (*table)[videoRewardId];
  if (!row) return rewards;
  const auto& item = row->m_RewardsItem;
  rewards.push_back(wire::CCRewardItem::CreateBuilder()
                        .SetState(0)
                        .SetItem(wire::CCItem::CreateBuilder()
                                     .SetType(item.m_Type)
                                     .SetId(item.m_Id)
                                     .SetNum(item.m_Num))
                        .Build());
  return rewards;
}

void VideoMgr::Handle_VideoIncentiveReward(const wire::CCGetVideoIncentiveRewardResponse& reply) {
  const int32_t result = reply.Result();
  if (result != 0 && result != kErrorRewarded && result != kErrorHasGainFreeTicket) return;
  const int64_t code = ParseCode(reply.VideoCode());
  VideoItem* item = code > 0 ? m_VideoData->GetVideoItem(code) : nullptr;
  if (item == nullptr) {
    Log::Info("VideoMgr: the certification names no waiting video");
    return;
  }
  // Copied out before the record is closed, since the ticket is still needed afterwards and item
  // points at the record.
  const UserItem::ComItem ticket = item->m_VideoIncentiveItem;
  m_VideoData->CheckVideoCertifySuccess(code);
  UIMgr* mgr = UIMgr::Instance();
  // Goes straight on to matching only if the ticket is for a tour, the player now holds a free
  // entry for that arena and the match field is still on screen. Without an arena row the game
  // mode stays as it was.
  if (ticket.m_Type == static_cast<int32_t>(Item::ItemType::Tour) &&
      Game_PlayerAssetData().GetFreeEnterTickets(ticket.m_Id).m_Num > 0 && mgr != nullptr &&
      mgr->IsShowing(UIPanelType::UIMatchField)) {
    GameStateMgr& state = Game_GameStateMgr();
    state.SetArenaId(ticket.m_Id);
    if (const ArenaCfg* arenas = Game_ConfigFileMgr().ArenaCfg())
      if (CfgRow<ArenaCfgItem> arena = arenas->Dict().Find(ticket.m_Id))
        state.SetGameMode(static_cast<State::GameMode>(arena->m_RoomType));
    mgr->EnablePanel(UIPanelType::UIMatching, UIPanelMode::SubPanel_Cache);
  }
  CheckHasVideoNeedCertify();
}

}  // namespace brisvane::Mgr
