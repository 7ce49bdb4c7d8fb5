#pragma once
// One league of the season in the league panel's list: its badge and level, the range of world
// ranks it covers and the crate it awards. The player's own league is lit; a tap on the crate
// shows what it holds beside the row.

#include <cstdint>
#include <string>

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "game/cards/card_item.h"
#include "game/config/config_file.h"

namespace brisvane {

class BoxCfgItem;
class WorldLdbdRewardCfgItem;

class CardLeagueInfo : public CardItem {
 public:
  static void Describe(Class<CardLeagueInfo>& c);

  static constexpr Color colSelf{159 / 255.0f, 247 / 255.0f, 1, 1};
  static constexpr Color colCom{210 / 255.0f, 210 / 255.0f, 210 / 255.0f, 1};

  // The rank range's text: T1, T2~10 or T101+ with T the text of "Topic_Rank_No".
  static std::string RankRangeText(int64_t minRank, int64_t maxRank);

  void SetLeagueInfo(const WorldLdbdRewardCfgItem* row);
  void OnClickCrate();

  // The crate the row awards; none for a league whose award is not a crate.
  const BoxCfgItem* Crate() const { return m_BoxCfgItem.Get(); }

 private:
  Ref<UISprite> sprBadgeIcon, sprBadgeLv, sprCrateIcon, sprBg;
  Ref<UILabel> labRankRange;
  Ref<Node> tAnchorCrate, btnCrate;
  CfgRow<BoxCfgItem> m_BoxCfgItem;
};

}  // namespace brisvane
