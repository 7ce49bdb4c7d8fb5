#pragma once
// One player's information: the card, the challenge cups and the match statistics, for the
// player (with the missions, the social-network link and the profile editor below) or for another
// player, opened from a leaderboard row. The data comes from the server: until it is there the
// dialog shows its loading mark and only its frame, and it fills as soon as the data arrives.

#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "game/ui/panel_base.h"

namespace brisvane {

class BubbleCell;
class BubbleMgr;
class ChallageCup;
class MatchScore;
class PlayerBaseInfo;
class UILabel;
class UIPanel;
class UISprite;

class UIPlayerInfo : public PanelBase {
 public:
  BRISVANE_MEMBER_ENUM(PlayerInfoMode, Self = 0, Other = 1)
  static void Describe(Class<UIPlayerInfo>& c);

  // Self when the target is the player's own id; worked out afresh at each use.
  static PlayerInfoMode Mode();

  float FadeIn() override;
  float FadeOut(bool dontDestroy) override;
  void UpdateLanguage() override;
  void UpdateNotify() override;

  void OnFacebookBtnClick();
  void OnAchBtnClick();
  void OnProfileBtnClick();

  bool Waiting() const { return needWaitForLadderInfo; }

 protected:
  void Init() override;
  void UpdateAfterStart() override;
  void PanelUpdate() override;

 private:
  void RequestData();
  void LayOutMode();
  // Fills the views when the data of the mode is there; true then.
  bool SetPlayerInfo();
  void DropCell(Node& section, const Ref<BubbleCell>& cell);

  Ref<BubbleMgr> bubbleMgr;
  Ref<Node> tLoading, tInfo2, tInfo3, tProfileBtn, tAchBtn;
  Ref<BubbleCell> cellInfo2, cellInfo3;
  Ref<UIPanel> scrollView;
  Ref<UISprite> sprRedPointAch, sprRedPointProfile;
  Ref<PlayerBaseInfo> playerBaseInfo;
  Ref<ChallageCup> challageCup;
  Ref<MatchScore> matchScore;
  bool needWaitForLadderInfo = true;
  int startCardItemIndex = 1;
};

}  // namespace brisvane
