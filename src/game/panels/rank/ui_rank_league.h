#pragma once
// The leagues of the season on two tabs: the list of leagues (rank ranges, badges and crates) and
// the rules. It always opens on the list; the list's six cells are made once and recycled over
// every league of the table.

#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "game/ui/panel_base.h"

namespace brisvane {

class BubbleCell;
class BubbleMgr;
class ButtonBase;
class CardLeagueInfo;
class MyWrapContent;
class TabDoubleMode;
class UILabel;
class UIScrollView;
class WorldLdbdRewardCfgItem;

class RL_League : public Component {
 public:
  static void Describe(Class<RL_League>& c);
  static constexpr int kCells = 6;

  // Makes the cells the first time; lays the list out over the leagues again each time.
  void InitGenerateLeagueInfo();
  // Binds the shown cells again, as in a new language.
  void Refresh();
  const std::vector<Ref<BubbleCell>>& Cells() const { return popCells; }
  const std::vector<Ref<CardLeagueInfo>>& Leagues() const { return leagueCells; }
  int Generated() const { return generated; }

 private:
  void OnItem(Node* cell, int place, int row);

  Ref<UIScrollView> scrollView;
  Ref<MyWrapContent> wrapContent;
  std::vector<Ref<BubbleCell>> popCells;
  std::vector<Ref<CardLeagueInfo>> leagueCells;
  std::vector<const WorldLdbdRewardCfgItem*> rows;
  int generated = 0;  // how many times the cells were made
};

class RL_Rules : public Component {
 public:
  static void Describe(Class<RL_Rules>& c);
  void UpdateLanguage();

 protected:
  void OnStarted() override { UpdateLanguage(); }

 private:
  Ref<UILabel> labRules;
};

class UIRankLeague : public PanelBase {
 public:
  BRISVANE_MEMBER_ENUM(RankLeagueMode, League = 0, Rules = 1)
  static void Describe(Class<UIRankLeague>& c);
  static inline RankLeagueMode RANK_LEAGUE_MODE = RankLeagueMode::League;

  float FadeIn() override;
  float FadeOut(bool dontDestroy) override;
  void UpdateLanguage() override;

  void SetRankLeagueMode(RankLeagueMode mode, bool force);
  void OnTab1(ButtonBase* button);
  void OnTab2(ButtonBase* button);

  RL_League& League();

 protected:
  void Init() override;
  void UpdateAfterStart() override;

 private:
  void SetBubbleList();

  Ref<TabDoubleMode> tab;
  Ref<RL_League> rlLeague;
  Ref<RL_Rules> rlRules;
  Ref<BubbleMgr> bubbleMgr;
};

}  // namespace brisvane
