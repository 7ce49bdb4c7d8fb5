/*
 * Keeps the records for the matching reel and mixes in social ids from the server.
 * GetSearchMatchSimpleUserData returns the live array at once; an answer that comes later changes
 * it in place and fires onRefresh, so users of the array have to listen for that.
 */
#include "game/panels/matching/match_avatar_mgr.h"

#include <fmt/format.h>

#include <utility>

#include "engine/core/random.h"
#include "game/net/messages/net_mgr.h"
#include "game/net/net_data.h"
#include "game/services/avatar/avatar_mgr.h"
#include "game/wire/social.wire.h"

namespace brisvane::Mgr {

MatchAvatarMgr::MatchAvatarMgr() {
  for (int i = 0; i < Matching_Count; ++i) {
    // Ids run from 000000 to 000019.
    list_SimpleUserData[i].m_Id = fmt::format("{:06}", i);
    list_SimpleUserData[i].m_AvatarId = AvatarMgr::RandomAvatarId();
  }
}

std::array<UserItem::SimpleUserData, MatchAvatarMgr::Matching_Count>&
MatchAvatarMgr::GetSearchMatchSimpleUserData() {
  SendMsg_GetRandomSocialIds();
  return list_SimpleUserData;
}

void MatchAvatarMgr::SendMsg_GetRandomSocialIds() {
  const NetDataState state = Game_NetData().Event_CCGetRandomSocialIdsResponse.Real_NetDataState();
  if (state != NetDataState::SUCCESS && state != NetDataState::RUNNING)
    m_NetMgr().SendGetRandomSocialIdsRequest();
}

void MatchAvatarMgr::Handle_GetRandomSocialIds(const wire::CCGetRandomSocialIdsResponse* response) {
  // A failed answer leaves the records and the earlier ids as they were.
  if (response == nullptr || response->Result() != 0) return;
  list_social_ids = response->SocialIdsList();
  Add_SocialId_To_SimpleUserData();
}

void MatchAvatarMgr::Add_SocialId_To_SimpleUserData() {
  if (!list_social_ids) return;
  const auto& ids = *list_social_ids;
  for (std::size_t i = 0; i < static_cast<std::size_t>(SocialId_Count) && i < ids.size(); ++i) {
    list_SimpleUserData[i].m_AvatarId = 0;
    list_SimpleUserData[i].m_SocialId = ids[i];
  }
  // Shuffled after the ids are written, to spread them over the reel, and before listeners are
  // told, so they see the final order.
  Shuffle();
  onRefresh.Fire();
}

void MatchAvatarMgr::Shuffle() {
  for (int i = 0; i < Matching_Count - 1; ++i) {
    // The upper bound must be exclusive, since index 20 lies past the end. The last round can only
    // pick 19.
    const int j = Random::Game().Range(i + 1, Matching_Count);
    std::swap(list_SimpleUserData[i], list_SimpleUserData[j]);
  }
}

}  // namespace brisvane::Mgr
