#pragma once
// One entry of the world leaderboard: the player's picture, name, score and rank (a medal for the
// first three), or a placeholder for a gap in the list. The player's own entry is lit and shows
// the player's current name; the names of players who paid lately shine; a tap opens the player's
// information.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "game/cards/card_item.h"
#include "game/model/records/leaderboard_records.h"
#include "game/ui/util/paying_name_look.h"

namespace brisvane {

class AvatarNodeSc;

class LadderInfo : public CardItem {
 public:
  static void Describe(Class<LadderInfo>& c);

  static constexpr Color colorSelf{159 / 255.0f, 247 / 255.0f, 1, 1};
  static inline const std::array<std::string, 3> strRankIcon{"NO_1", "NO_2", "NO_3"};
  static constexpr std::string_view strNoRanking = "No Ranking";

  void Init() override;
  void SetLadderInfo(const UserItem::WorldLeaderboardItem* entry);
  void SetLadderInfo(std::string_view name, int64_t score, int32_t rank, int64_t lastBillTime);
  void OnClickLadderInfo();

  const UserItem::WorldLeaderboardItem* Entry() const {
    return m_WorldLeaderboardItem ? &*m_WorldLeaderboardItem : nullptr;
  }

  // The node that takes the tap; none in a row that only shows.
  Ref<Node> gClickLadder;

 private:
  Ref<UILabel> labRank, labScore;
  Ref<UISprite> sprRankIcon, sprPlayerSplit;
  Ref<Node> tMissing, tLadder, avatarNodeSc;
  // A copy: the list it came from is replaced at each answer.
  std::optional<UserItem::WorldLeaderboardItem> m_WorldLeaderboardItem;
  PayingNameLook nameLook;
  bool isInit = false;
};

}  // namespace brisvane
