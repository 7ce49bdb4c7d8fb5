/*
 * Turns texts and config rows into what the overlay's three widgets show. The owner makes one fill
 * call per show, and for a text bubble also PlaceAbove, which fits its depths to the anchor. The
 * widgets keep no link to the row they were filled from. Only TextPoint carries state between
 * shows, because its bubbles are reused: its original depths and the label it used last.
 */
#include "game/panels/notify/notify_widgets.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/core/convert.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_slider.h"
#include "engine/widgets/ui_sprite.h"
#include "game/config/assets/texture_util.h"
#include "game/config/rows/reward_rows.h"
#include "game/config/rows/weapon_rows.h"
#include "game/ui/tweens/tween_roll.h"

namespace brisvane {
namespace {

// Characters, not bytes: a Chinese or Japanese text counts each of its characters once.
int Characters(const std::string& text) {
  // Counts the bytes that are not UTF-8 continuation bytes, whose top two bits are 10. A
  // three-byte Chinese character has one lead byte and two continuation bytes, so it adds 1.
  return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

}  // namespace

void TextPoint::Describe(Class<TextPoint>& c) {
  c.Required("down", &TextPoint::down)
      .Required("up", &TextPoint::up)
      .Required("downInfo", &TextPoint::downInfo)
      .Required("upInfo", &TextPoint::upInfo)
      .Field("Max_Wrap_Num", &TextPoint::Max_Wrap_Num)
      .Field("Max_Wrap_Length", &TextPoint::Max_Wrap_Length);
}

void TextPoint::SetTextInfo(PointDir dir, const std::string& text) {
  down->SetActive(dir == PointDir::Down);
  up->SetActive(dir == PointDir::Up);
  if (dir == PointDir::Down) shown_ = downInfo;
  if (dir == PointDir::Up) shown_ = upInfo;
  // Any other direction value hides both branches and falls back to the label used last, or to the
  // lower one on a first show, so shown_ is set before its use below.
  if (!shown_) shown_ = downInfo;
  // A short text sizes its label; a longer one wraps at the bubble's width.
  if (Characters(text) <= Max_Wrap_Num) {
    shown_->SetOverflow(UILabelOverflow::ResizeFreely);
  } else {
    // With the default limits, 20 characters still fit on a free label and the 21st switches to a
    // fixed width of 250. Both modes are set explicitly because a reused bubble keeps the mode of
    // its last text.
    shown_->SetOverflow(UILabelOverflow::ResizeHeight);
    shown_->SetWidth(Max_Wrap_Length);
  }
  shown_->SetText(text);
}

void TextPoint::PlaceAbove(int anchorDepth) {
  // The template's depths are recorded once, before the first change. A widget at depth 3 goes to
  // 13 over an anchor at 10, and later to 23 over one at 20; adding to the current depth would
  // give 33.
  if (ownDepths_.empty()) {
    for (const Ref<UIWidget>& widget : GetNode().GetComponentsInChildren<UIWidget>(true))
      ownDepths_.emplace_back(widget, widget->Depth());
  }
  for (auto& [widget, depth] : ownDepths_) {
    if (widget) widget->SetDepth(depth + anchorDepth);
  }
}

void BulletAntiwindInfo::Describe(Class<BulletAntiwindInfo>& c) {
  c.Required("AntiWindDes", &BulletAntiwindInfo::AntiWindDes)
      .Required("AntiWindNum", &BulletAntiwindInfo::AntiWindNum);
}

void BulletAntiwindInfo::SetInfo(const BulletCfgItem& bullet) {
  // The config value is in hundredths: 250 shows as 2.5.
  AntiWindNum->SetText(Format("{0:0.0}", static_cast<double>(bullet.m_Antiwind) * 0.01));
}

void MissionNotify::Describe(Class<MissionNotify>& c) {
  c.Required("MissionName", &MissionNotify::MissionName)
      .Required("MissionDescription", &MissionNotify::MissionDescription)
      .Required("ProgressNumber", &MissionNotify::ProgressNumber)
      .Required("MissionICON", &MissionNotify::MissionICON)
      .Required("MissionICONLv", &MissionNotify::MissionICONLv)
      .Required("MissonProgress", &MissionNotify::MissonProgress);
}

void MissionNotify::SetInfo(const AchCfgItem& row, float oldProgress, float newProgress) {
  // std::clamp needs its lower bound not to exceed the upper, so a negative target is raised to 0
  // first.
  const float target = static_cast<float>(std::max(row.m_Target, 0));
  oldProgress = std::clamp(oldProgress, 0.0f, target);
  newProgress = std::clamp(newProgress, 0.0f, target);
  // The row's name and description are keys of the text table.
  MissionName->SetKey(row.m_Name);
  MissionDescription->SetKey(row.m_Des, {std::to_string(row.m_Target)});
  MissionICON->SetSpriteName(TextureUtil::GetTextureName(row.m_AchTypeIcon));
  MissionICONLv->SetSpriteName(TextureUtil::GetTextureName(row.m_DifcltLv));
  // Keeps the division valid when the target is 0; the bar then stays at 0. With a target of 50,
  // progress from 20 to 80 is clamped to 50 and the bar runs from 0.4 to 1.
  const float whole = target > 0 ? target : 1;
  // Both StartScroll calls take the new value before the old one.
  TweenSlider::StartScroll(MissonProgress.Get(), newProgress / whole, oldProgress / whole,
                           TweenSlider::TweenSliderType::UniformTime, 1);
  if (TweenNumberScroll* roll =
          TweenNumber::StartScroll(ProgressNumber.Get(), static_cast<int64_t>(newProgress),
                                   static_cast<int64_t>(oldProgress), 1))
    roll->SetFormat("{0:0}/" + std::to_string(row.m_Target));
}

}  // namespace brisvane
