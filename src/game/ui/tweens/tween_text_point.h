#pragma once
// Trailing dots behind a waiting text ("Connecting", "Connecting.", ...), a step every
// `refreshInterval` seconds of game time. It writes to a text component of the canvas family or
// to a toolkit label, whichever its node has.

#include <string>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace brisvane {

class CanvasText;
class UILabel;

class TweenTextPoint : public Component {
 public:
  BRISVANE_MEMBER_ENUM(TextPointMode, Point_Null = 0, Point_No_Null = 1)
  static void Describe(Class<TweenTextPoint>& c);

  // Cycles the text with its dots; the same text again restarts nothing unless forced.
  void SetText(const std::string& strTextInfo, bool isForce = false);
  // Shows the text alone and stops the dots.
  void SetTextOnly(const std::string& strTextInfo);
  void IsEnable(bool enable) { SetEnabled(enable); }
  bool IsInfoEnalbe() const;
  void IsInfoEnalbe(bool enable);

  float refreshInterval = 0.8f;  // seconds
  TextPointMode Text_Point_Mode = TextPointMode::Point_Null;
  Ref<CanvasText> labInfo;
  Ref<UILabel> labLabel;  // the toolkit label written when there is no canvas text
  std::vector<std::string> wanted_StrText;
  int TEXT_LENGTH = 3;

 protected:
  void OnCreated() override;
  void OnFrame() override;

 private:
  void Show(int step);
  bool HasLabel() const;
  void Write(const std::string& text);
  std::string lastStrTextInfo;
  float pointTime = 0;
  int lastIndex = 0;
};

}  // namespace brisvane
