#include "game/ui/tweens/tween_text_point.h"

#include <cmath>

#include "engine/core/clock.h"
#include "engine/scene/node.h"
#include "engine/widgets/canvas/canvas_widgets.h"

namespace brisvane {
namespace {

std::vector<std::string> Dotted(const std::string& text, bool withBare) {
  std::vector<std::string> steps;
  if (withBare) steps.push_back(text);
  for (const char* dots : {".", "..", "..."}) steps.push_back(text + dots);
  return steps;
}

}  // namespace

void TweenTextPoint::Describe(Class<TweenTextPoint>& c) {
  c.Field("refreshInterval", &TweenTextPoint::refreshInterval)
      .Field("Text_Point_Mode", &TweenTextPoint::Text_Point_Mode)
      .Field("labInfo", &TweenTextPoint::labInfo);
}

void TweenTextPoint::OnCreated() {
  if (!labInfo) labInfo = GetComponent<CanvasText>();
  if (!labInfo) {
    SetEnabled(false);
    return;
  }
  wanted_StrText = Dotted("", Text_Point_Mode == TextPointMode::Point_Null);
  TEXT_LENGTH = static_cast<int>(wanted_StrText.size());
}

void TweenTextPoint::Show(int step) {
  lastIndex = step;
  if (labInfo && step < static_cast<int>(wanted_StrText.size()))
    labInfo->SetText(wanted_StrText[step]);
}

void TweenTextPoint::OnFrame() {
  if (TEXT_LENGTH <= 0 || refreshInterval <= 0) return;
  pointTime += Time::DeltaTime();
  int step = static_cast<int>(std::trunc(pointTime / refreshInterval)) % TEXT_LENGTH;
  if (step != lastIndex) Show(step);
}

void TweenTextPoint::SetText(const std::string& strTextInfo, bool isForce) {
  if (strTextInfo.empty() || !labInfo || (strTextInfo == lastStrTextInfo && !isForce)) return;
  lastStrTextInfo = strTextInfo;
  wanted_StrText = Dotted(strTextInfo, Text_Point_Mode == TextPointMode::Point_Null);
  TEXT_LENGTH = static_cast<int>(wanted_StrText.size());
  pointTime = 0;
  Show(0);
  SetEnabled(true);
}

void TweenTextPoint::SetTextOnly(const std::string& strTextInfo) {
  if (strTextInfo.empty() || !labInfo) return;
  SetEnabled(false);
  labInfo->SetText(strTextInfo);
}

bool TweenTextPoint::IsInfoEnalbe() const { return labInfo && labInfo->Enabled(); }

void TweenTextPoint::IsInfoEnalbe(bool enable) {
  if (labInfo) labInfo->SetEnabled(enable);
}

}  // namespace brisvane
