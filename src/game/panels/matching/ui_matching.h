#pragma once
// The matching screen: the player on the left and, on the right, a reel of made-up opponents that
// scrolls while "Searching" blinks and the server looks for a match in the chosen arena. When the
// match is complete the reel slows and stops on the real opponent, both stakes roll into the pot,
// and the arena's battle loads. The player may cancel while it searches.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "engine/scene/routine.h"
#include "game/model/records/account_records.h"
#include "game/ui/panel_base.h"

namespace brisvane {

class ArenaCfgItem;
class AvatarNodeSc;
class BubbleCellBase;
class ButtonBase;
class Material;
class MatchSearchingCtrl;
class UIGrid;
class UILabel;
class UIPanel;
class UISprite;

class UIMatching : public PanelBase {
 public:
  static void Describe(Class<UIMatching>& c);

  static constexpr float refreshInterval = 0.8f;  // seconds a searching text shows
  static constexpr int kReelCells = 21;           // twenty records and the first again

  float FadeIn() override;
  float FadeOut(bool dontDestroy) override;
  void UpdateVal() override;
  void UpdateLanguage() override;
  void OnEscapeKeyPressed() override;

  void StartMatch();
  void OnCancelBtnClick();
  void OnMatchSuccess();
  void OnMatchFail();
  void OnCompleteSearching();
  void ShowEnemyInfo();
  void RefreshAvatar();
  void Disable();

  // The searching text at a time into the search: a dot more every 0.8 s, four texts in turn.
  static int SearchTextIndex(float searchTime);

  bool IsSearching() const { return isSearching; }
  bool IsMatchSuccess() const { return isMatchSuccess; }
  int MatchSuccessCount() const { return matchSuccessCount_; }
  const std::vector<UserItem::SimpleUserData>& ReelRecords() const {
    return searching_SimpleUserData;
  }
  MatchSearchingCtrl* SearchingCtrl() const;
  int ReelCellCount() const { return static_cast<int>(searching_AvatarNodeSc.size()); }

  std::vector<Ref<BubbleCellBase>> bubbleCellBases;  // the pop cells: the sides and the cancel

 protected:
  void Init() override;
  void UpdateAfterStart() override;
  void PanelUpdate() override;
  void OnPanelDisable() override;

 private:
  Routine DelayFadeIn(float delay);
  Routine DelayTweenNumber(float delay);
  void ShowName(UILabel* label, const std::string& name, int64_t billTime,
                const std::shared_ptr<Material>& material, Color colour);

  std::shared_ptr<const ArenaCfgItem> arena_;
  std::vector<UserItem::SimpleUserData> searching_SimpleUserData;
  std::vector<Ref<Node>> searching_AvatarNodeSc;
  Ref<Node> enemyAvatarNodeSc, m_PanelEnemyAvatar, cancelBtn, enemyAvatar;
  Ref<UIGrid> m_UIGrid;
  Ref<MatchSearchingCtrl> matchSearchingCtrl;
  Ref<UILabel> labSearch, labPlayerName, labEnemyName, potGoldNum;
  Ref<Node> searching, cancelInfo, fieldName, reward, rewardInfo, potGold, vsCtrl;
  Ref<UISprite> fieldTitle, fieldPicture;
  Ref<AvatarNodeSc> playerAvatar;
  std::vector<Ref<Node>> stakes, stakeGolds, stripLights;  // the player's first
  std::vector<Ref<UILabel>> stakeGoldNums;
  bool isSearching = true;
  bool isWaitFadeIn = true;
  bool isMatchSuccess = false;
  bool setUp_ = false;  // the arena was found and the screen set up
  bool subscribed_ = false;
  int matchSuccessCount_ = 0;
  float searchTime = 0;
  int currentSearchIndex = -1;
  std::array<std::string, 4> strSearch;
  std::shared_ptr<Material> oriLabPlayerNameMat, oriLabEnemyNameMat;
  Color oriLabPlayerNameColor, oriLabEnemyNameColor;
};

}  // namespace brisvane
