#pragma once
// The weekly world leaderboard: the season's number and the time until it ends, the top rows in a
// recycled list of nine row cells, the player's own row (a tap on it brings the player's place
// into view) and the crate the player's rank would earn now. It waits on its loading mark until
// the leaderboard is fresh, and goes back to waiting, asking again, when the season ends.

#include <cstdint>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "game/config/config_file.h"
#include "game/ui/panel_base.h"

namespace brisvane {

class BoxCfgItem;
class BubbleCell;
class BubbleMgr;
class LadderInfo;
class MyWrapContent;
class UILabel;
class UIPanel;
class UIScrollView;
class UISprite;
class WorldLdbdRewardCfgItem;

// The crate a league awards; none for an award of another kind.
CfgRow<BoxCfgItem> LeagueCrate(const WorldLdbdRewardCfgItem& league);

class UIRank : public PanelBase {
 public:
  static void Describe(Class<UIRank>& c);
  static constexpr int kRows = 9;

  // The leaderboard counts as fresh only while its answer is a success that has not expired.
  static bool IsFresh();
  // The row of the list that the jump to the player's row brings to the top: three above the
  // player's, so that it shows fourth, and never above the first.
  static int JumpRow(int playerIndex);

  float FadeIn() override;
  float FadeOut(bool dontDestroy) override;
  void UpdateLanguage() override;

  void SetRankInfo();
  void OnAwardClick();
  void OnSelfClick();
  void OnLeagueClick();

  bool Waiting() const { return needWaitForLadderInfo; }
  const std::vector<Ref<LadderInfo>>& Rows() const { return ladders; }
  MyWrapContent* List() const;

 protected:
  void Init() override;
  void UpdateAfterStart() override;
  void PanelUpdate() override;

 private:
  void OnRowItem(Node* cell, int place, int row);
  void ScrollToTop();
  void SetSeasonTitle();
  void SetBubbleList(bool fadeIn);

  Ref<Node> tLoading, tRankContainer, tAwardBtn, tAwardNull, ladderCell;
  Ref<UILabel> labSeasonTimes, labTimer;
  Ref<UISprite> sprAwardIcon;
  Ref<LadderInfo> selfLadder;
  Ref<UIScrollView> scrollView;
  Ref<MyWrapContent> wrapContent;
  Ref<BubbleMgr> bubbleMgr;
  std::vector<Ref<LadderInfo>> ladders;
  std::vector<Ref<BubbleCell>> rowCells;
  bool needWaitForLadderInfo = true;
  int64_t lastSeasonTime = -1;
};

}  // namespace brisvane
