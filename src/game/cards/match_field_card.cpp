/*
 * Shows one arena from its config row and the player's records, and animates the flip between
 * picture and description. SetMatchFieldCardID turns a position into an arena id, the
 * SetMatchFieldInfo overloads find the row and write the card, and the entry, lock and tab helpers
 * switch its parts. A flip is two nodes in tweenObjQueue, put there by OnIntroBtnClick or
 * ResetPic; OnFrame takes them one at a time, shrinking the first and growing the second. The
 * intro button answers only after SetInfoBtnState(true).
 */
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
#include "game/battle_view/flight/second_order_bezzier.h"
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

// Start, control and end points of the flip's curve. The control point is wide and flat, so a face
// loses its height well before its width.
constexpr glm::vec3 kMaxScale{1, 1, 1}, kMidScale{3, 0.2f, 1}, kMinScale{0, 0, 0};
constexpr float kFlipSpeed = 5;  // a face takes 0.2 s

void Write(const Ref<UILabel>& label, const std::string& text) {
  if (label) label->SetText(text);
}

// The labels name their texts by key, so that a change of language relabels them.
void Key(const std::vector<Ref<Node>>& labels, std::string_view key) {
  for (const Ref<Node>& label : labels) LanguageUtil::SetText(label.Get(), key);
}

}  // namespace

// Some paths are bound twice with different types: "InfoCub" gives both the node to show or hide
// and the slider to fill. The lock texture lies under "FieldBG", the node bound as pic, so it
// scales with the picture during a flip.
void MatchFieldCard::Describe(Class<MatchFieldCard>& c) {
  using M = MatchFieldCard;
  c.Base<CardItem>()
      .Bind("pic", &M::pic, "FieldBG")
      .Bind("back", &M::back, "Intro")
      .Bind("upLabelObj", &M::upLabelObj, "InfoTour")
      .Bind("downLabelObj", &M::downLabelObj, "Entrance")
      .Field("upLabelY", &M::upLabelY)
      .Field("downLabelY", &M::downLabelY)
      .Bind("root", &M::root, "Container/MatchField")
      .Bind("introLabel", &M::introLabel, "Intro/IntLabel")
      .Bind("tranPrizeAndRulesContent1", &M::tranPrizeAndRulesContent1, "InfoTab/Content 1")
      .Bind("tranPrizeAndRulesContent2", &M::tranPrizeAndRulesContent2, "InfoTab/Content 2")
      .Bind("tranPrizeAndRulesTab1", &M::tranPrizeAndRulesTab1, "InfoTab/Tab 1")
      .Bind("tranPrizeAndRulesTab2", &M::tranPrizeAndRulesTab2, "InfoTab/Tab 2")
      .Bind("tTab1TabIcon1", &M::tTab1TabIcon1, "Tab 1/TabIcon/TabIcon 1")
      .Bind("tTab1TabIcon2", &M::tTab1TabIcon2, "Tab 1/TabIcon/TabIcon 2")
      .Bind("tTab2TabIcon1", &M::tTab2TabIcon1, "Tab 2/TabIcon/TabIcon 1")
      .Bind("tTab2TabIcon2", &M::tTab2TabIcon2, "Tab 2/TabIcon/TabIcon 2")
      .Bind("prizeCaptions", &M::prizeCaptions,
            "Tab 1/TabIcon/TabIcon 1/TabInfo, Tab 1/TabIcon/TabIcon 2/TabInfo")
      .Bind("rulesCaptions", &M::rulesCaptions,
            "Tab 2/TabIcon/TabIcon 1/TabInfo, Tab 2/TabIcon/TabIcon 2/TabInfo")
      .Bind("feeCaption", &M::feeCaption, "BtnEntranceFee/BtnIcon/EntranceFee")
      .Bind("adFreeCaption", &M::adFreeCaption, "BtnEntranceAdFree/BtnIcon/BtnInfo")
      .Bind("rulesHeads", &M::rulesHeads, "Info 1 Des, Info 2 Des, Info 3 Des")
      .Bind("windSignAnchor", &M::windSignAnchor, "Anchor_Sign1")
      .Bind("disSignAnchor", &M::disSignAnchor, "Anchor_Sign2")
      .Bind("tranLuck", &M::tranLuck, "InfoLuck")
      .Bind("labUnlockCupNum", &M::labUnlockCupNum, "InfoLuck/Info 1")
      .Bind("tranCub", &M::tranCub, "InfoCub")
      .Bind("labCupNum", &M::labCupNum, "InfoCub/cubInfo")
      .Bind("sldCupNum", &M::sldCupNum, "InfoCub")
      .Bind("sprTourFieldTitleFloor", &M::sprTourFieldTitleFloor, "InfoTour")
      .Bind("labTourFieldTitle", &M::labTourFieldTitle, "InfoTour/InfoLabel")
      .Bind("sprTourFieldTitle", &M::sprTourFieldTitle, "FieldTitle")
      .Bind("sprTourFieldBG", &M::sprTourFieldBG, "FieldBG")
      .Bind("labRewardGold", &M::labRewardGold, "Content 1/Info 1")
      .Bind("sprDropPack", &M::sprDropPack, "Content 1/sign 2")
      .Bind("labWind", &M::labWind, "Content 2/Info 1")
      .Bind("labTargetDis", &M::labTargetDis, "Content 2/Info 2")
      .Bind("labWinOrLoseCup", &M::labWinOrLoseCup, "Content 2/Info 3")
      .Bind("lockTexture", &M::lockTexture, "FieldBG/LockTexture")
      .Bind("tEntrance", &M::tEntrance, "Entrance")
      .Bind("tEntranceFee", &M::tEntranceFee, "Entrance/BtnEntranceFee")
      .Bind("tEntranceAdFree", &M::tEntranceAdFree, "Entrance/BtnEntranceAdFree")
      .Bind("btnEntranceFee", &M::btnEntranceFee, "Entrance/BtnEntranceFee")
      .Bind("btnEntranceAdFree", &M::btnEntranceAdFree, "Entrance/BtnEntranceAdFree")
      .Bind("labFeeMount", &M::labFeeMount, "BtnEntranceFee/BtnIcon/FeeMount")
      .Action("OnIntroBtnClick", &M::OnIntroBtnClick)
      .Action("OnPrizeClick", &M::OnPrizeClick)
      .Action("OnRulesClick", &M::OnRulesClick)
      .Action("OnClickWindIntr", &M::OnClickWindIntr)
      .Action("OnClickDisIntr", &M::OnClickDisIntr);
}

void MatchFieldCard::Init() { tweenObjQueue.clear(); }

void MatchFieldCard::UpdateLanguage() {
  Key(prizeCaptions, "BT_Tab_Prize");
  Key(rulesCaptions, "BT_Tab_Rules");
  Key({feeCaption}, "BT_Entry_Fee");
  Key({adFreeCaption}, "BT_Free_Enter");
  // The heads are told apart by position alone, so the order of the paths bound in Describe must
  // stay wind, distance, score. at() throws if fewer than three are bound.
  Key({rulesHeads.at(0)}, "Topic_Wind");
  Key({rulesHeads.at(1)}, "Topic_Dis");
  Key({rulesHeads.at(2)}, "Topic_Score");
  ShowTitle();
}

void MatchFieldCard::ShowTitle() {
  // The title joins a translated word and a number, so it is written as plain text and has to be
  // rebuilt when the language changes. That can happen before an arena is bound, hence the test.
  // Tiers count from 0: tier 0 is shown as 1.
  if (m_arenaInfo)
    Write(labTourFieldTitle,
          LanguageUtil::GetValue("Topic_Tour") + " " + std::to_string(m_arenaInfo->m_Tier + 1));
}

void MatchFieldCard::SetMatchFieldCardID(int32_t cardId) {
  m_CardId = cardId;
  int32_t arenaId = -1;
  switch (Game_InteractData().Match_GameMode()) {
    // Position 1 is arena 7000 in Round and 8000 in Timing.
    case State::GameMode::Round: arenaId = cardId + 6999; break;
    case State::GameMode::Timing: arenaId = cardId + 7999; break;
    default: return;  // no arena of that mode: the card keeps its look
  }
  SetMatchFieldInfo(arenaId);
  // Forced because current_PrizeAndRules starts as Prize: an unforced call would return early and
  // leave the blocks as the template had them.
  SetPrizeAndRulesInfo(PrizeAndRules::Prize, true);
}

void MatchFieldCard::SetMatchFieldInfo(int32_t arenaId) {
  const ArenaCfg* arenas = Game_ConfigFileMgr().ArenaCfg();
  if (arenas == nullptr) return;
  SetMatchFieldInfo((*arenas)[arenaId].Shared());
}

void MatchFieldCard::SetMatchFieldInfo(const std::shared_ptr<const ArenaCfgItem>& row) {
  if (!row) return;
  // Shared ownership keeps the row alive for as long as the card shows it. It is set first because
  // ShowTitle and SetEntranceAd read m_arenaInfo, not the parameter.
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
  // The prize shown is twice the entry fee: a fee of 500 shows 1000.
  Write(labRewardGold, std::to_string(fee * 2));
  if (sprDropPack) TextureUtil::SetSpriteName(sprDropPack.Get(), arena.m_BoxIcon);

  Write(labWind, std::to_string(arena.m_WindMin) + "~" + std::to_string(arena.m_WindMax));
  Write(labWinOrLoseCup,
        "+" + std::to_string(arena.m_WinCup) + "/-" + std::to_string(arena.m_LoseCup));
  // A row without distances has none to show: the label keeps what it had.
  if (!arena.TargetInitDstIdsList.empty())
    Write(labTargetDis, std::to_string(arena.TargetInitDstIdsList.back()) + "m");
  LanguageUtil::SetText(introLabel.Get(), "Info_Mode_Arena_" + std::to_string(arena.m_Id));

  const int64_t needed = arena.m_UnlockCondsItem.m_Num;
  const int64_t cups = round ? PlayerComData::RoundArenaCup() : PlayerComData::TimingArenaCup();
  // Cups still missing, never below 0: with 300 needed, 120 cups leave 180 and 350 cups leave 0.
  // std::clamp requires its lower bound not to exceed the upper one, so the needed count must not
  // be negative.
  if (labUnlockCupNum)
    LanguageUtil::SetText(labUnlockCupNum.Get(), "Info_Arena_Unlock_Win",
                          {std::to_string(std::clamp<int64_t>(needed - cups, 0, needed))});

  UserItem::ArenaStateItem* state = Game_PlayerComData().GetArenaStateItem(arena.m_Id);
  // Without a state record the cup count, the bar, the ad button and the lock parts stay as they
  // were. Everything written above this point does not need the record.
  if (state == nullptr) return;
  // A maximum of 0 has no bar to fill: the count and the bar keep what they had.
  if (arena.m_CupMax > 0) {
    Write(labCupNum, std::to_string(state->m_Cup) + "/" + std::to_string(arena.m_CupMax));
    // The casts make this a floating point division: 30 of 120 cups set the bar to 0.25.
    if (sldCupNum)
      sldCupNum->SetValue(static_cast<float>(state->m_Cup) / static_cast<float>(arena.m_CupMax));
  }
  SetEntranceAd();
  SetLuck(!state->m_Unlock);
}

void MatchFieldCard::SetEntranceAd() {
  // Starts hidden, so the button appears only if every condition holds: a video id above 0, a row
  // for it, an ad ready and a watched count below the limit. With a limit of 5, a count of 4 shows
  // it and 5 hides it. The result is worked out when arena information is set, not each frame.
  bool shown = false;
  const VideoIncentiveCfg* videos = Game_ConfigFileMgr().VideoIncentiveCfg();
  if (m_arenaInfo && m_arenaInfo->m_VideoIncentiveId > 0 && videos != nullptr) {
    if (CfgRow<VideoIncentiveCfgItem> row = (*videos)[m_arenaInfo->m_VideoIncentiveId])
      shown = Platform::IsQuarnAdsReady() &&
              PlayerComData::VideoIncentiveAllWatchedCnt() < row->m_LimitCnt;
  }
  Show(tEntranceAdFree, shown);
}

// The two looks exclude each other: a locked arena shows the lock and the cups still needed, an
// open one the entry buttons and the cup bar. Hiding tEntrance also hides the ad button below it,
// so SetEntranceAd needs no lock test.
void MatchFieldCard::SetLuck(bool locked) {
  if (lockTexture) lockTexture->GetNode().SetActive(locked);
  Show(tranLuck, locked);
  Show(tEntrance, !locked);
  Show(tranCub, !locked);
}

void MatchFieldCard::SetLockTexture(std::shared_ptr<Texture> texture) {
  // A null texture leaves the present one in place.
  if (lockTexture && texture) lockTexture->SetMainTexture(std::move(texture));
}

void MatchFieldCard::SetPrizeAndRulesInfo(PrizeAndRules tab, bool force) {
  if (!force && tab == current_PrizeAndRules) return;
  current_PrizeAndRules = tab;
  if (tab != PrizeAndRules::Prize && tab != PrizeAndRules::Rules) return;
  const bool prize = tab == PrizeAndRules::Prize;
  Show(tranPrizeAndRulesContent1, prize);
  Show(tranPrizeAndRulesContent2, !prize);
  // Each tab has two faces, the first for the open tab and the second for the closed one. That is
  // why the conditions of tab 2 mirror those of tab 1.
  Show(tTab1TabIcon1, prize);
  Show(tTab1TabIcon2, !prize);
  Show(tTab2TabIcon1, !prize);
  Show(tTab2TabIcon2, prize);
}

// Taps are not forced, so a tap on the tab already open changes nothing.
void MatchFieldCard::OnPrizeClick() { SetPrizeAndRulesInfo(PrizeAndRules::Prize, false); }
void MatchFieldCard::OnRulesClick() { SetPrizeAndRulesInfo(PrizeAndRules::Rules, false); }

void MatchFieldCard::ShowTip(std::string_view textKey, Node& at) {
  UINotify* notify = UINotify::Instance();
  if (notify == nullptr) return;
  notify->EnableTextPoint(TextPoint::PointDir::Down, LanguageUtil::GetValue(textKey), &at);
}

void MatchFieldCard::OnClickWindIntr() { ShowTip("Info_Mode_Wind_Intr", *windSignAnchor); }
void MatchFieldCard::OnClickDisIntr() { ShowTip("Info_Mode_Dis_Intr", *disSignAnchor); }

void MatchFieldCard::UpdateUpAndDownLabelPos(float c) {
  // Both ranges are stored as positive distances, so the lower one is negated. With the default
  // ranges, c = 0.5 puts the upper label at 265 and the lower one at -201.
  if (upLabelObj) upLabelObj->SetLocalPosition({0, glm::mix(upLabelY.x, upLabelY.y, c), 0});
  if (downLabelObj)
    downLabelObj->SetLocalPosition({0, -glm::mix(downLabelY.x, downLabelY.y, c), 0});
}

void MatchFieldCard::OnIntroBtnClick() {
  if (isTweening || !canInitResponse || !pic || !back) return;
  // The wider face is the one on show. It is queued first, so that it has shrunk away before the
  // other grows.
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
  // A picture wider than half is already on show, so only a card turned to its description is
  // flipped. canInitResponse is not asked, so the card can be turned back while its intro button
  // is disabled.
  if (pic->LocalScale().x > 0.5f) return;
  tweenObjQueue.push_back(back);
  tweenObjQueue.push_back(pic);
}

glm::vec3 MatchFieldCard::TweenLabelScale(bool growing, float x) {
  // Ease-out: fast at first, slow at the end. Halfway, x = 0.5 gives e = 0.75, so a shrinking face
  // is at t = 0.75 and a growing one at 0.25. On a quadratic curve through the points above, their
  // heights are then about 0.14 and 0.64.
  const float e = 2 * x - x * x;
  const float t = growing ? 1 - e : e;
  glm::vec3 scale = SecondOrderBezzier::BezzierLerp_V3(kMaxScale, kMidScale, kMinScale, t);
  // The control point's width of 3 pushes the curve past 1. The cap holds the face at full width
  // until t = 0.8, after which it narrows to 0.
  scale.x = std::min(scale.x, 1.0f);
  return scale;
}

void MatchFieldCard::OnFrame() {
  if (!isTweening && tweenObjQueue.empty()) return;
  // startTween means that no face is in hand. The next one is taken from the queue, and its
  // present scale decides the direction: below half it grows, otherwise it shrinks.
  if (startTween) {
    if (tweenObjQueue.empty()) return;
    startTween = false;
    isTweening = true;
    x = 0;
    tweenObj = tweenObjQueue.front();
    tweenObjQueue.pop_front();
    reverse = tweenObj && tweenObj->LocalScale().x < 0.5f;  // growing
  }
  // Progress follows elapsed time, not frames: at 60 frames a second a face takes about 12, and a
  // whole flip about twice that.
  x += kFlipSpeed * Time::DeltaTime();
  if (x >= 1) {
    // Capped so that the last step lands exactly on scale 0 or 1. The width tests in
    // OnIntroBtnClick, ResetPic and the pick-up above rely on faces resting at these ends. The
    // next queued face starts on the following frame.
    x = 1;
    isTweening = false;
    startTween = true;
  }
  if (tweenObj) tweenObj->SetLocalScale(TweenLabelScale(reverse, x));
}

}  // namespace brisvane
