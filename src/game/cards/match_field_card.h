#pragma once
// One arena of the arena chooser: its tier, title and picture, entry fee, prize and drop crate,
// wind, distance and cup rules, and the player's cups there or the cups still needed to open it.
// A tap on the intro button flips the picture over to the arena's description; the Prize and
// Rules tabs switch the block below. The chooser lays the cards out, scales them by how near the
// middle they are, and wires the two entry buttons.

#include <cstdint>
#include <deque>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "game/cards/card_item.h"

namespace brisvane {

class ArenaCfgItem;
class ButtonBase;
class Texture;
class UISlider;
class UITexture;

class MatchFieldCard : public CardItem {
 public:
  BRISVANE_MEMBER_ENUM(PrizeAndRules, Prize = 1, Rules = 2)
  static void Describe(Class<MatchFieldCard>& c);

  static constexpr std::string_view sprName_TourFieldTitle_Round = "ICON_guanQiaTuBiao_2";
  static constexpr std::string_view sprName_TourFieldTitle_Timing = "ICON_guanQiaTuBiao";

  void Init() override;
  // The captions name their keys; the tier title is written again in the current language.
  void UpdateLanguage() override;

  // Binds the arena of the 1-based position in the chosen mode: 6999 + id in Round, 7999 + id in
  // Timing, the ids the chooser enters, so card and entry always agree.
  void SetMatchFieldCardID(int32_t cardId);
  void SetMatchFieldInfo(int32_t arenaId);
  void SetMatchFieldInfo(const std::shared_ptr<const ArenaCfgItem>& row);
  void SetPrizeAndRulesInfo(PrizeAndRules tab, bool force);
  void SetLockTexture(std::shared_ptr<Texture> texture);
  // c is how near the middle the card is, 0 (far) to 1 (centred).
  void UpdateUpAndDownLabelPos(float c);
  void SetInfoBtnState(bool canResponse) { canInitResponse = canResponse; }
  void ResetPic();

  // The entry buttons, which the chooser tells apart by their index.
  const Ref<ButtonBase>& EntranceFee() const { return btnEntranceFee; }
  const Ref<ButtonBase>& EntranceAdFree() const { return btnEntranceAdFree; }

  void OnIntroBtnClick();
  void OnPrizeClick();
  void OnRulesClick();
  void OnClickWindIntr();
  void OnClickDisIntr();

  // The flip's scale at progress x (0 to 1) of a face that grows or shrinks.
  static glm::vec3 TweenLabelScale(bool growing, float x);

  int32_t CardId() const { return m_CardId; }
  const ArenaCfgItem* Arena() const { return m_arenaInfo.get(); }
  PrizeAndRules CurrentTab() const { return current_PrizeAndRules; }
  bool IsTweening() const { return isTweening || !tweenObjQueue.empty(); }

  // The card template's references.
  Ref<Node> pic, back, upLabelObj, downLabelObj;
  // How far above and below the card's middle the tier and the entry buttons sit on a card far
  // from the middle (x) and on the centred one (y), in layout units on a 720 x 1280 screen.
  glm::vec2 upLabelY{200, 330}, downLabelY{120, 282};

 protected:
  void OnFrame() override;

 private:
  void ShowTitle();
  void SetEntranceAd();
  void SetLuck(bool locked);
  void ShowTip(std::string_view textKey, Node& at);

  PrizeAndRules current_PrizeAndRules = PrizeAndRules::Prize;
  int32_t m_CardId = 1;
  std::shared_ptr<const ArenaCfgItem> m_arenaInfo;
  bool canInitResponse = false;

  std::deque<Ref<Node>> tweenObjQueue;
  Ref<Node> tweenObj;
  bool isTweening = false, startTween = true, reverse = false;
  float x = 0;

  Ref<Node> root;
  Ref<Node> tranPrizeAndRulesContent1, tranPrizeAndRulesContent2, tranPrizeAndRulesTab1,
      tranPrizeAndRulesTab2, tTab1TabIcon1, tTab1TabIcon2, tTab2TabIcon1, tTab2TabIcon2;
  Ref<Node> tranLuck, tranCub, tEntrance, tEntranceFee, tEntranceAdFree;
  Ref<ButtonBase> btnEntranceFee, btnEntranceAdFree;
  Ref<Node> introLabel, feeCaption, adFreeCaption, windSignAnchor, disSignAnchor;
  std::vector<Ref<Node>> prizeCaptions, rulesCaptions, rulesHeads;  // labels set by key
  Ref<UITexture> lockTexture;
  Ref<UILabel> labUnlockCupNum, labCupNum, labTourFieldTitle, labRewardGold, labWind, labTargetDis,
      labWinOrLoseCup, labFeeMount;
  Ref<UISlider> sldCupNum;
  Ref<UISprite> sprTourFieldTitle, sprTourFieldBG, sprTourFieldTitleFloor, sprDropPack;
};

}  // namespace brisvane
