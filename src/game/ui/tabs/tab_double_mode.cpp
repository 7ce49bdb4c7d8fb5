/*
 * Drives a two-tab switch through nodes looked up by path on creation, and holds a few small
 * components beside it. A click on a tab is only passed on to the registered listeners; the look
 * changes when SetTabDoubleMode is called. CloneAllUI stands apart and instantiates screen
 * templates when it starts.
 */
#include "game/ui/tabs/tab_double_mode.h"

#include <filesystem>
#include <string>

#include "engine/core/paths.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/ui_label.h"
#include "game/config/assets/scene_holders.h"
#include "game/config/language_util.h"
#include "game/ui/button_base.h"
#include "game/ui/ui_panel_type.h"

namespace brisvane {

void TabDoubleMode::Describe(Class<TabDoubleMode>& c) {
  c.Field("tModeTab1", &TabDoubleMode::tModeTab1).Field("tModeTab2", &TabDoubleMode::tModeTab2);
}

void TabDoubleMode::OnCreated() {
  Node& self = GetNode();
  // The paths are relative to this node, and the lookups overwrite whatever the fields held
  // before.
  tModeTab1 = self.Find("Tab 1");
  tModeTab2 = self.Find("Tab 2");
  tTab1TabIcon1 = self.Find("Tab 1/TabIcon/TabIcon 1");
  tTab1TabIcon2 = self.Find("Tab 1/TabIcon/TabIcon 2");
  tTab2TabIcon1 = self.Find("Tab 2/TabIcon/TabIcon 1");
  tTab2TabIcon2 = self.Find("Tab 2/TabIcon/TabIcon 2");
  ButtonBase::SetClickEvent(tModeTab1.Get(), this, &TabDoubleMode::OnClickTab1);
  ButtonBase::SetClickEvent(tModeTab2.Get(), this, &TabDoubleMode::OnClickTab2);
}

void TabDoubleMode::SetTabDoubleMode(En_TabDoubleMode en_TabDoubleMode) {
  if (en_TabDoubleMode != En_TabDoubleMode::TabMode1 &&
      en_TabDoubleMode != En_TabDoubleMode::TabMode2)
    return;
  // TabIcon 1 is the selected look and TabIcon 2 the normal one, so TabMode1 shows icon 1 on the
  // first tab and icon 2 on the second. A value outside the two modes has already returned and
  // leaves the looks alone.
  bool first = en_TabDoubleMode == En_TabDoubleMode::TabMode1;
  auto show = [](Ref<Node>& node, bool on) {
    if (node) node->SetActive(on);
  };
  show(tTab1TabIcon1, first);
  show(tTab1TabIcon2, !first);
  show(tTab2TabIcon1, !first);
  show(tTab2TabIcon2, first);
}

void TabDoubleMode::UpdateLanguage(std::string_view tabInfo1_key, std::string_view tabInfo2_key) {
  auto caption = [](Ref<Node>& look, std::string_view key) {
    if (!look) return;
    if (Ref<Node> info = look->Find("TabInfo"))
      if (auto label = info->GetComponent<UILabel>()) LanguageUtil::SetText(label.Get(), key);
  };
  // Both looks of a tab get the same key, so the caption stays right whichever look is shown. A
  // missing look, TabInfo child or label is skipped.
  caption(tTab1TabIcon1, tabInfo1_key);
  caption(tTab1TabIcon2, tabInfo1_key);
  caption(tTab2TabIcon1, tabInfo2_key);
  caption(tTab2TabIcon2, tabInfo2_key);
}

void ShowData::Describe(Class<ShowData>& c) {
  c.Field("id_label", &ShowData::id_label)
      .Field("scoreLabel", &ShowData::scoreLabel)
      .Field("rankLabel", &ShowData::rankLabel);
}

void ShowData::OnStarted() { StartRoutine(Wait()); }

Routine ShowData::Wait() { co_await EndOfFrame{}; }

void CloneAllUI::OnStarted() {
  for (UIPanelType type : EnumValues<UIPanelType>()) {
    int value = static_cast<int>(type);
    // Both bounds are inclusive: types 1 to 75 are tried.
    if (value < 1 || value > 75) continue;
    std::string name = "UIPanel/" + EnumName(type);
    // Screens that have no template yet are passed over quietly.
    if (!std::filesystem::exists(Paths::Content("Templates/" + name + ".xml"))) continue;
    if (Ref<Node> screen = Scenes::Instantiate(name)) screen->AddComponent<PrintAtlas>();
  }
}

}  // namespace brisvane
