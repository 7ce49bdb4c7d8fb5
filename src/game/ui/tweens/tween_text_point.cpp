/*
 * Cycles one, two and three dots after a text, on a canvas text or else on a toolkit label.
 * OnCreated finds the label and prepares dots alone; SetText builds the steps anew from its text
 * and restarts the cycle, while SetTextOnly writes a fixed text and stops it. OnFrame turns the
 * elapsed time into a step and writes only when the step changes.
 */
#include "game/ui/tweens/tween_text_point.h"

#include <cmath>

#include "engine/core/clock.h"
#include "engine/scene/node.h"
#include "engine/widgets/canvas/canvas_widgets.h"
#include "engine/widgets/ui_label.h"

namespace brisvane {
namespace {

// For "Load" this gives "Load.", "Load.." and "Load...", preceded by the bare "Load" when withBare
// is set.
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
      .Field("labInfo", &TweenTextPoint::labInfo)
      .Field("labLabel", &TweenTextPoint::labLabel);
}

void TweenTextPoint::OnCreated() {
  if (!labInfo) labInfo = GetComponent<CanvasText>();
  // The toolkit label is looked for only when no canvas text was found and none was assigned.
  if (!labInfo && !labLabel) labLabel = GetComponent<UILabel>();
  if (!HasLabel()) {
    SetEnabled(false);
    return;
  }
  wanted_StrText = Dotted("", Text_Point_Mode == TextPointMode::Point_Null);
  TEXT_LENGTH = static_cast<int>(wanted_StrText.size());
}

bool TweenTextPoint::HasLabel() const { return labInfo || labLabel; }

void TweenTextPoint::Write(const std::string& text) {
  if (labInfo)
    labInfo->SetText(text);
  else if (labLabel)
    labLabel->SetText(text);
}

void TweenTextPoint::Show(int step) {
  lastIndex = step;
  if (step < static_cast<int>(wanted_StrText.size())) Write(wanted_StrText[step]);
}

void TweenTextPoint::OnFrame() {
  // Guards the division and the remainder below against zero.
  if (TEXT_LENGTH <= 0 || refreshInterval <= 0) return;
  pointTime += Time::DeltaTime();
  // With an interval of 0.5 and four steps, 2.3 seconds give 4.6, cut to 4, and 4 % 4 is step 0
  // again.
  int step = static_cast<int>(std::trunc(pointTime / refreshInterval)) % TEXT_LENGTH;
  if (step != lastIndex) Show(step);
}

void TweenTextPoint::SetText(const std::string& strTextInfo, bool isForce) {
  // Repeating the same text leaves the cycle running undisturbed. SetTextOnly does not touch
  // lastStrTextInfo, so resuming the dots with the same text afterwards takes isForce.
  if (strTextInfo.empty() || !HasLabel() || (strTextInfo == lastStrTextInfo && !isForce)) return;
  lastStrTextInfo = strTextInfo;
  wanted_StrText = Dotted(strTextInfo, Text_Point_Mode == TextPointMode::Point_Null);
  TEXT_LENGTH = static_cast<int>(wanted_StrText.size());
  pointTime = 0;
  Show(0);
  SetEnabled(true);
}

void TweenTextPoint::SetTextOnly(const std::string& strTextInfo) {
  if (strTextInfo.empty() || !HasLabel()) return;
  SetEnabled(false);
  Write(strTextInfo);
}

bool TweenTextPoint::IsInfoEnalbe() const {
  // When both labels are set, the canvas text alone answers, as it is also the one Write uses; the
  // setter below switches both.
  if (labInfo) return labInfo->Enabled();
  return labLabel && labLabel->Enabled();
}

void TweenTextPoint::IsInfoEnalbe(bool enable) {
  if (labInfo) labInfo->SetEnabled(enable);
  if (labLabel) labLabel->SetEnabled(enable);
}

}  // namespace brisvane
