#pragma once
// The opponents that the matching screen's reel scrolls through while the server searches: twenty
// made-up players with built-in heads, some of them given the social ids of real players that the
// server hands out, shown in a new cyclic order at every search.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "game/frame/base_mgr.h"
#include "game/model/records/account_records.h"

namespace brisvane {
namespace wire {
class CCGetRandomSocialIdsResponse;
}

namespace Mgr {

class MatchAvatarMgr : public BaseMgr<MatchAvatarMgr> {
 public:
  static constexpr int Matching_Count = 20;
  static constexpr int SocialId_Count = 12;

  MatchAvatarMgr();

  // Asks the server for social ids, then hands out the records in their current order.
  std::array<UserItem::SimpleUserData, Matching_Count>& GetSearchMatchSimpleUserData();
  // Asks unless an answer is fresh or a request is out.
  void SendMsg_GetRandomSocialIds();
  void Handle_GetRandomSocialIds(const wire::CCGetRandomSocialIdsResponse* response);
  // Puts the server's ids on the first records of the array as it stands, shuffles, and tells the
  // listeners.
  void Add_SocialId_To_SimpleUserData();
  // Sattolo's shuffle: a single cycle, so that no record keeps its place.
  void Shuffle();
  // Adds or removes a listener told when the records change; false for none.
  template <class C>
  bool Do_OnRefresh(C* listener, void (C::*method)(), bool isRegister) {
    if (listener == nullptr || method == nullptr) return false;
    if (isRegister)
      onRefresh.Add(listener, method);
    else
      onRefresh.Remove(listener, method);
    return true;
  }

  const std::array<UserItem::SimpleUserData, Matching_Count>& Records() const {
    return list_SimpleUserData;
  }
  const std::optional<std::vector<std::string>>& SocialIds() const { return list_social_ids; }

 private:
  std::array<UserItem::SimpleUserData, Matching_Count> list_SimpleUserData;
  std::optional<std::vector<std::string>> list_social_ids;
  Event<> onRefresh;
};

}  // namespace Mgr
}  // namespace brisvane
