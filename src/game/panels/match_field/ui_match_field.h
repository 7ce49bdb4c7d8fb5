#pragma once
// The arena chooser: nine arena cards of the chosen match mode in a sideways strip, the centred
// card full size and the others smaller, with the Classic and Timing tabs above. The centred
// card's fee button starts matchmaking when the player can pay or holds a free-entry ticket, else
// offers coins; its free-entry button spends a ticket or asks for a video that grants one. A tap
// on a button of a card away from the middle only centres that card.

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "engine/scene/routine.h"
#include "game/frame/base/state.h"
#include "game/ui/panel_base.h"

namespace brisvane {

class ArenaCfgItem;
class BubbleCell;
class BubbleMgr;
class ButtonBase;
class MatchFieldCard;
class Texture;
class UICenterOnChild;
class UIModelView;
class UIScrollView;
class UISprite;
class UIMatchFieldDisplay;

class UIMatchField : public PanelBase {
 public:
  static void Describe(Class<UIMatchField>& c);

  static constexpr float kCardPitch = 450;  // units between card centres

  float FadeIn() override;
  float FadeOut(bool dontDestroy) override;
  void UpdateVal() override;
  // The cards' tier titles in the new language.
  void UpdateLanguage() override;
  void OnEscapeKeyPressed() override;

  void OnClickTabClassicMode();
  void OnClickTabTimingMode();
  void OnMatchFieldBtnClick(ButtonBase* button);
  void OnMatchFieldAdBtnClick(ButtonBase* button);
  // A tap on a card away from the middle centres it.
  void OnCardClick(ButtonBase* button);

  void SetGameModeTab(State::GameMode mode, bool force);
  void SetMatchFieldInfo();
  void UpdateScale();
  void SetBubbleList();
  void PopAddCoinPmt();

  // How near card index i (from 0) is to the middle at list position x: 1 centred, 0 half a
  // pitch or more away.
  static float Closeness(float x, int i);
  // The card to centre: the stored tier of the chosen mode, within the nine cards.
  int CenterIndex();

  const std::vector<Ref<MatchFieldCard>>& Cards() const { return matchFiledCardMgrList; }
  UIScrollView* ScrollView() const;
  bool IsStarted() const { return isStarted; }

 protected:
  void PanelAwake() override;
  void Init() override;
  void PanelUpdate() override;

 private:
  Routine SetScrollView();
  Routine SetStarted(float delay);
  // Chooses the arena of the button's card; none, with the list centring it, when the card is
  // away from the middle, and none, logged, when the arena has no row.
  const ArenaCfgItem* ChooseArena(ButtonBase* button);
  // Centres card n (from 1) unless it is within 30 units of the middle; true when it centres.
  bool CentreUnlessCentred(int n);
  UIMatchFieldDisplay* Display();
  void OpenMatching();
  void PassLockTexture();

  Ref<BubbleMgr> bubbleMgr;
  Ref<UIScrollView> scrollView;
  Ref<UICenterOnChild> onChild;
  std::vector<Ref<Node>> fieldBtnList;
  std::vector<Ref<MatchFieldCard>> matchFiledCardMgrList;
  std::vector<Ref<BubbleCell>> cardCells;
  Ref<Node> tModeTabRound, tModeTabTiming;
  Ref<UISprite> tTab1TabIcon, tTab2TabIcon, tTabUnderline;
  Ref<UIModelView> cameraTargetTexture;
  Texture* passedTexture_ = nullptr;
  bool isStarted = false;
  bool modeShown_ = false;
};

}  // namespace brisvane
