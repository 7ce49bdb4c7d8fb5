/*
 * Runs a real UIMgr over test templates while the panels it opens write each step they are asked
 * for into the shared journal through Note. A test requests an operation on mgr, lets frames pass
 * with Settle, and reads the journal to see what ran and in which order.
 */
#pragma once
// A widget scene with a panel manager, the test panels of tests/content/Templates/UIPanel, and a
// panel class that notes its steps as "<panel>.<step>".

#include <filesystem>

#include "engine/core/paths.h"
#include "engine/scene/input.h"
#include "engine/widgets/ui_panel.h"
#include "engine/widgets/widget_fixture.h"
#include "game/game_classes.h"
#include "game/ui/bubble_mgr.h"
#include "game/ui/panel_base.h"
#include "game/ui/ui_mgr.h"

namespace brisvane::testing {

class JournalPanel : public PanelBase {
 public:
  static void Describe(Class<JournalPanel>& c) {
    c.Base<PanelBase>().Field("fadeInSeconds", &JournalPanel::fadeInSeconds);
  }
  float FadeIn() override {
    Mark("FadeIn");
    return fadeInSeconds;
  }
  // Both cases go into the same PopOut; the flag changes only the journal line, so a test can tell
  // a close with a fade from one without.
  float FadeOut(bool dontDestroy) override {
    Mark(m_IsFadeOut() ? "FadeOut" : "FadeOut(skipped)");
    return PopOut(GetComponent<BubbleMgr>().Get(), dontDestroy);
  }
  void UpdateVal() override { Mark("UpdateVal"); }
  void UpdateLanguage() override { Mark("UpdateLanguage"); }
  void UpdateTutorial() override { Mark("UpdateTutorial"); }
  void UpdateNotify() override { Mark("UpdateNotify"); }
  void Remove(float delay) { DestroySelf(delay); }
  using PanelBase::PopIn;
  using PanelBase::PopOut;

  float fadeInSeconds = 0.3f;

 protected:
  void PanelAwake() override { Mark("PanelAwake"); }
  void UpdateAfterStart() override { Mark("UpdateAfterStart"); }
  void OnPanelDisable() override { Mark("OnPanelDisable"); }
  void Init() override { Mark("Init"); }
  void PanelOnEnable() override { Mark("PanelOnEnable"); }

 private:
  void Mark(const char* step) { Note(GetNode().Name() + "." + step); }
};

class UITest : public WidgetTest {
 protected:
  // The content paths and class names are set before the UIMgr node is made, so the manager starts
  // with them in place. Both folders are found from the executable's own path, so the working
  // directory does not matter.
  void SetUp() override {
    WidgetTest::SetUp();
    auto build = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    Paths::SetContentRoot(build / "test-content");
    Paths::AddContentFallback(build / "content");
    Classes::RegisterEngine();
    RegisterGameClasses();
    Classes::Register<JournalPanel>("JournalPanel");
    mgr = NewNode("UI")->AddComponent<UIMgr>();
  }

  // Runs two seconds of frames: every queued transition is over.
  void Settle() { Frames(60); }
  // Press and release get a frame each, so one call costs two frames.
  void PressBack() {
    Input::QueueKey(Key::Back, true);
    Frames(1);
    Input::QueueKey(Key::Back, false);
    Frames(1);
  }
  PanelBase* PanelOf(UIPanelType type) {
    Node* node = mgr->GetPanelObj(type);
    return node != nullptr ? node->GetComponent<PanelBase>().Get() : nullptr;
  }
  // A result of -1 can mean no blocker or a blocker whose depth is -1.
  int BlockerDepth() {
    PanelBase* blocker = mgr->ScreenPanel();
    return blocker != nullptr ? blocker->Depth() : -1;
  }

  UIMgr* mgr = nullptr;
};

}  // namespace brisvane::testing
