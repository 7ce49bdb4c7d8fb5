#include "game/cards/match_field_card.h"

#include <algorithm>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/host/display.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_root.h"
#include "engine/widgets/ui_slider.h"
#include "engine/widgets/ui_sprite.h"
#include "engine/widgets/ui_texture.h"
#include "game/battle_view/second_order_bezzier.h"
#include "game/config/assets/texture_util.h"
#include "game/config/config_file_data_mgr.h"
#include "game/config/language_util.h"
#include "game/config/rows/reward_rows.h"
#include "game/config/rows/stage_rows.h"
#include "game/model/interact_data.h"
#include "game/model/player_com_data.h"
#include "game/model/records/user_items.h"
#include "game/panels/notify/ui_notify.h"
#include "game/services/platform.h"
#include "game/ui/button_base.h"
#include "game/ui/util/node_util.h"
#include "game/ui/util/text_color_util.h"

namespace brisvane {

namespace {

using NodeUtil::ComponentAt;
using NodeUtil::Show;

constexpr glm::vec3 kMaxScale{1, 1, 1}, kMidScale{3, 0.2f, 1}, kMinScale{0, 0, 0};
constexpr float kFlipSpeed = 5;  // a face takes 0.2 s

void Write(const Ref<UILabel>& label, const std::string& text) {
  if (label) label->SetText(text);
}

// The label at path under node names its text by key, so that a change of language relabels it.
void KeyUnder(const Ref<Node>& node, std::string_view path, std::string_view key) {
  if (!node) return;
  if (Ref<Node> at = node->Find(path)) LanguageUtil::SetText(at.Get(), key);
}

}  // namespace

void MatchFieldCard::Describe(Class<MatchFieldCard>& c) {
  c.Base<CardItem>()
      .Field("pic", &MatchFieldCard::pic)
      .Field("back", &MatchFieldCard::back)
      .Field("upLabelObj", &MatchFieldCard::upLabelObj)
      .Field("downLabelObj", &MatchFieldCard::downLabelObj)
      .Field("upLabelY", &MatchFieldCard::upLabelY)
      .Field("downLabelY", &MatchFieldCard::downLabelY);
}

Ref<Node> MatchFieldCard::At(std::string_view path) const {
  return root ? root->Find(path) : Ref<Node>();
}

void MatchFieldCard::Init() {
  Node* first = GetNode().ChildCount() > 0 ? GetNode().Child(0) : nullptr;
  root = first != nullptr && first->ChildCount() > 0 ? Ref<Node>(first->Child(0)) : Ref<Node>();
  if (!root) {
    Log::Error("MatchFieldCard {}: no content under the card", GetNode().Path());
    return;
  }
  ButtonBase::SetClickEvent(At("IntroBtn").Get(), this, &MatchFieldCard::OnIntroBtnClick,
                            ButtonBase::TweenType::TweenColor);
  tranPrizeAndRulesContent1 = At("InfoTab/Content 1");
  tranPrizeAndRulesContent2 = At("InfoTab/Content 2");
  tranPrizeAndRulesTab1 = At("InfoTab/Tab 1");
  tranPrizeAndRulesTab2 = At("InfoTab/Tab 2");
  tTab1TabIcon1 = At("InfoTab/Tab 1/TabIcon/TabIcon 1");
  tTab1TabIcon2 = At("InfoTab/Tab 1/TabIcon/TabIcon 2");
  tTab2TabIcon1 = At("InfoTab/Tab 2/TabIcon/TabIcon 1");
  tTab2TabIcon2 = At("InfoTab/Tab 2/TabIcon/TabIcon 2");
  tranLuck = At("InfoLuck");
  labUnlockCupNum = ComponentAt<UILabel>(At("InfoLuck/Info 1"));
  tranCub = At("InfoCub");
  labCupNum = ComponentAt<UILabel>(At("InfoCub/cubInfo"));
  sldCupNum = ComponentAt<UISlider>(tranCub);
  sprTourFieldTitleFloor = ComponentAt<UISprite>(At("InfoTour"));
  labTourFieldTitle = ComponentAt<UILabel>(At("InfoTour/InfoLabel"));
  sprTourFieldTitle = ComponentAt<UISprite>(At("FieldTitle"));
  sprTourFieldBG = ComponentAt<UISprite>(At("FieldBG"));
  labRewardGold = ComponentAt<UILabel>(At("InfoTab/Content 1/Info 1"));
  sprDropPack = ComponentAt<UISprite>(At("InfoTab/Content 1/sign 2"));
  labWind = ComponentAt<UILabel>(At("InfoTab/Content 2/Info 1"));
  labTargetDis = ComponentAt<UILabel>(At("InfoTab/Content 2/Info 2"));
  labWinOrLoseCup = ComponentAt<UILabel>(At("InfoTab/Content 2/Info 3"));
  lockTexture = ComponentAt<UITexture>(At("FieldBG/LockTexture"));
  tEntrance = At("Entrance");
  tEntranceFee = At("Entrance/BtnEntranceFee");
  tEntranceAdFree = At("Entrance/BtnEntranceAdFree");
  labFeeMount = ComponentAt<UILabel>(At("Entrance/BtnEntranceFee/BtnIcon/FeeMount"));
  ButtonBase::SetClickEvent(tranPrizeAndRulesTab1.Get(), this, &MatchFieldCard::OnPrizeClick,
                            ButtonBase::TweenType::TweenScale);
  ButtonBase::SetClickEvent(tranPrizeAndRulesTab2.Get(), this, &MatchFieldCard::OnRulesClick,
                            ButtonBase::TweenType::TweenScale);
  ButtonBase::SetClickEvent(At("InfoTab/Content 2/sign 1").Get(), this,
                            &MatchFieldCard::OnClickWindIntr, ButtonBase::TweenType::None);
  ButtonBase::SetClickEvent(At("InfoTab/Content 2/sign 2").Get(), this,
                            &MatchFieldCard::OnClickDisIntr, ButtonBase::TweenType::None);
  tweenObjQueue.clear();
}

void MatchFieldCard::UpdateLanguage() {
  for (const Ref<Node>& icon : {tTab1TabIcon1, tTab1TabIcon2})
    KeyUnder(icon, "TabInfo", "BT_Tab_Prize");
  for (const Ref<Node>& icon : {tTab2TabIcon1, tTab2TabIcon2})
    KeyUnder(icon, "TabInfo", "BT_Tab_Rules");
  KeyUnder(tEntranceFee, "BtnIcon/EntranceFee", "BT_Entry_Fee");
  KeyUnder(tEntranceAdFree, "BtnIcon/BtnInfo", "BT_Free_Enter");
  KeyUnder(tranPrizeAndRulesContent2, "Info 1 Des", "Topic_Wind");
  KeyUnder(tranPrizeAndRulesContent2, "Info 2 Des", "Topic_Dis");
  KeyUnder(tranPrizeAndRulesContent2, "Info 3 Des", "Topic_Score");
  ShowTitle();
}

void MatchFieldCard::ShowTitle() {
  if (m_arenaInfo)
    Write(labTourFieldTitle,
          LanguageUtil::GetValue("Topic_Tour") + " " + std::to_string(m_arenaInfo->m_Tier + 1));
}

void MatchFieldCard::SetMatchFieldCardID(int32_t cardId) {
  m_CardId = cardId;
  int32_t arenaId = -1;
  switch (Game_InteractData().Match_GameMode()) {
    case State::GameMode::Round: arenaId = cardId + 6999; break;
    case State::GameMode::Timing: arenaId = cardId + 7999; break;
    default: return;  // no arena of that mode: the card keeps its look
  }
  SetMatchFieldInfo(arenaId);
  SetPrizeAndRulesInfo(PrizeAndRules::Prize, true);
}

void MatchFieldCard::SetMatchFieldInfo(int32_t arenaId) {
  const ArenaCfg* arenas = Game_ConfigFileMgr().ArenaCfg();
  if (arenas == nullptr) return;
  SetMatchFieldInfo((*arenas)[arenaId].Shared());
}

void MatchFieldCard::SetMatchFieldInfo(const std::shared_ptr<const ArenaCfgItem>& row) {
  if (!row) return;
  m_arenaInfo = row;
  const ArenaCfgItem& arena = *row;
  const bool round = arena.m_RoomType == 0;
  ShowTitle();
  if (sprTourFieldTitleFloor)
    sprTourFieldTitleFloor->SetSpriteName(
        std::string(round ? sprName_TourFieldTitle_Round : sprName_TourFieldTitle_Timing));
  TextColorUtil::SetTextColor(labTourFieldTitle.Get(),
                              round ? TextColorUtil::TextColorType::Tour_White_Round
                                    : TextColorUtil::TextColorType::Tour_White_Timing);
  if (sprTourFieldTitle) TextureUtil::SetSpriteName(sprTourFieldTitle.Get(), arena.m_TitlePId);
  if (sprTourFieldBG) TextureUtil::SetSpriteName(sprTourFieldBG.Get(), arena.m_ScenePId);

  const int64_t fee = arena.m_EntryFeesItem.m_Num;
  Write(labFeeMount, std::to_string(fee));
  Write(labRewardGold, std::to_string(fee * 2));
  if (sprDropPack) TextureUtil::SetSpriteName(sprDropPack.Get(), arena.m_BoxIcon);

  Write(labWind, std::to_string(arena.m_WindMin) + "~" + std::to_string(arena.m_WindMax));
  Write(labWinOrLoseCup,
        "+" + std::to_string(arena.m_WinCup) + "/-" + std::to_string(arena.m_LoseCup));
  // A row without distances has none to show: the label keeps what it had.
  if (!arena.TargetInitDstIdsList.empty())
    Write(labTargetDis, std::to_string(arena.TargetInitDstIdsList.back()) + "m");
  if (back)
    LanguageUtil::SetText(back->Find("IntLabel").Get(),
                          "Info_Mode_Arena_" + std::to_string(arena.m_Id));

  const int64_t needed = arena.m_UnlockCondsItem.m_Num;
  const int64_t cups = round ? PlayerComData::RoundArenaCup() : PlayerComData::TimingArenaCup();
  if (labUnlockCupNum)
    LanguageUtil::SetText(labUnlockCupNum.Get(), "Info_Arena_Unlock_Win",
                          {std::to_string(std::clamp<int64_t>(needed - cups, 0, needed))});

  UserItem::ArenaStateItem* state = Game_PlayerComData().GetArenaStateItem(arena.m_Id);
  if (state == nullptr) return;
  // A maximum of 0 has no bar to fill: the count and the bar keep what they had.
  if (arena.m_CupMax > 0) {
    Write(labCupNum, std::to_string(state->m_Cup) + "/" + std::to_string(arena.m_CupMax));
    if (sldCupNum)
      sldCupNum->SetValue(static_cast<float>(state->m_Cup) / static_cast<float>(arena.m_CupMax));
  }
  SetEntranceAd();
  SetLuck(!state->m_Unlock);
}

void MatchFieldCard::SetEntranceAd() {
  bool shown = false;
  const VideoIncentiveCfg* videos = Game_ConfigFileMgr().VideoIncentiveCfg();
  if (m_arenaInfo && m_arenaInfo->m_VideoIncentiveId > 0 && videos != nullptr) {
    if (CfgRow<VideoIncentiveCfgItem> row = (*videos)[m_arenaInfo->m_VideoIncentiveId])
      shown = Platform::IsQuarnAdsReady() &&
              PlayerComData::VideoIncentiveAllWatchedCnt() < row->m_LimitCnt;
  }
  Show(tEntranceAdFree, shown);
}

void MatchFieldCard::SetLuck(bool locked) {
  if (lockTexture) lockTexture->GetNode().SetActive(locked);
  Show(tranLuck, locked);
  Show(tEntrance, !locked);
  Show(tranCub, !locked);
}

void MatchFieldCard::SetLockTexture(std::shared_ptr<Texture> texture) {
  if (lockTexture && texture) lockTexture->SetMainTexture(std::move(texture));
}

void MatchFieldCard::SetPrizeAndRulesInfo(PrizeAndRules tab, bool force) {
  if (!force && tab == current_PrizeAndRules) return;
  current_PrizeAndRules = tab;
  if (tab != PrizeAndRules::Prize && tab != PrizeAndRules::Rules) return;
  const bool prize = tab == PrizeAndRules::Prize;
  Show(tranPrizeAndRulesContent1, prize);
  Show(tranPrizeAndRulesContent2, !prize);
  Show(tTab1TabIcon1, prize);
  Show(tTab1TabIcon2, !prize);
  Show(tTab2TabIcon1, !prize);
  Show(tTab2TabIcon2, prize);
}

void MatchFieldCard::OnPrizeClick(ButtonBase*) {
  SetPrizeAndRulesInfo(PrizeAndRules::Prize, false);
}
void MatchFieldCard::OnRulesClick(ButtonBase*) {
  SetPrizeAndRulesInfo(PrizeAndRules::Rules, false);
}

void MatchFieldCard::ShowTip(std::string_view textKey, std::string_view anchor) {
  UINotify* notify = UINotify::Instance();
  if (notify == nullptr || !tranPrizeAndRulesContent2) return;
  Ref<Node> at = tranPrizeAndRulesContent2->Find(anchor);
  if (!at) return;
  notify->EnableTextPoint(TextPoint::PointDir::Down, LanguageUtil::GetValue(textKey), at.Get());
}

void MatchFieldCard::OnClickWindIntr(ButtonBase*) {
  ShowTip("Info_Mode_Wind_Intr", "Anchor_Sign1");
}
void MatchFieldCard::OnClickDisIntr(ButtonBase*) { ShowTip("Info_Mode_Dis_Intr", "Anchor_Sign2"); }

void MatchFieldCard::UpdateUpAndDownLabelPos(float c) {
  if (upLabelObj) upLabelObj->SetLocalPosition({0, glm::mix(upLabelY.x, upLabelY.y, c), 0});
  if (downLabelObj)
    downLabelObj->SetLocalPosition({0, -glm::mix(downLabelY.x, downLabelY.y, c), 0});
}

void MatchFieldCard::OnIntroBtnClick(ButtonBase*) {
  if (isTweening || !canInitResponse || !pic || !back) return;
  if (pic->LocalScale().x > back->LocalScale().x) {
    tweenObjQueue.push_back(pic);
    tweenObjQueue.push_back(back);
  } else {
    tweenObjQueue.push_back(back);
    tweenObjQueue.push_back(pic);
  }
}

void MatchFieldCard::ResetPic() {
  if (isTweening || !tweenObjQueue.empty() || !pic || !back) return;
  if (pic->LocalScale().x > 0.5f) return;
  tweenObjQueue.push_back(back);
  tweenObjQueue.push_back(pic);
}

glm::vec3 MatchFieldCard::TweenLabelScale(bool growing, float x) {
  const float e = 2 * x - x * x;
  const float t = growing ? 1 - e : e;
  glm::vec3 scale = SecondOrderBezzier::BezzierLerp_V3(kMaxScale, kMidScale, kMinScale, t);
  scale.x = std::min(scale.x, 1.0f);
  return scale;
}

void MatchFieldCard::OnFrame() {
  if (!isTweening && tweenObjQueue.empty()) return;
  if (startTween) {
    if (tweenObjQueue.empty()) return;
    startTween = false;
    isTweening = true;
    x = 0;
    tweenObj = tweenObjQueue.front();
    tweenObjQueue.pop_front();
    reverse = tweenObj && tweenObj->LocalScale().x < 0.5f;  // growing
  }
  x += kFlipSpeed * Time::DeltaTime();
  if (x >= 1) {
    x = 1;
    isTweening = false;
    startTween = true;
  }
  if (tweenObj) tweenObj->SetLocalScale(TweenLabelScale(reverse, x));
}

}  // namespace brisvane
