/*
 * Drives panels through opening, hiding, removal and the back key, and checks the exact order of
 * the steps they log. Take returns the lines logged so far and empties the log, so a test drops
 * the opening lines before it checks later ones. Delays are checked by counting frames, 30 to the
 * second. The last test does without the fixture and checks that panels read the current game
 * records after a reload.
 */
#include <gtest/gtest.h>

#include "game/ui/ui_fixture.h"

namespace brisvane::testing {
namespace {

using Lines = std::vector<std::string>;

class PanelBaseTest : public UITest {};

TEST_F(PanelBaseTest, NewPanelRunsItsStepsInOrderWithinItsFirstFrame) {
  mgr->EnablePanel(UIPanelType::UIHintSingle, UIPanelMode::Panel);
  Frames(1);
  EXPECT_EQ(Take(),
            (Lines{"UIHintSingle.PanelAwake", "UIHintSingle.PanelOnEnable", "UIHintSingle.FadeIn",
                   "UIHintSingle.Init", "UIHintSingle.UpdateLanguage",
                   "UIHintSingle.UpdateAfterStart", "UIHintSingle.UpdateTutorial",
                   "UIHintSingle.UpdateVal", "UIHintSingle.UpdateNotify"}));
  PanelBase* panel = PanelOf(UIPanelType::UIHintSingle);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->type, UIPanelType::UIHintSingle);
  EXPECT_FALSE(panel->isDisabled);
  EXPECT_EQ(panel->GetNode().Parent(), root);
}

// A panel disabled this way keeps its object, so opening it again logs no PanelAwake, Init or
// UpdateLanguage. The refresh steps now come before PanelOnEnable, not after it as on the first
// opening.
TEST_F(PanelBaseTest, ReenablingRefreshesBeforeItsEnableStepAndSkipsInit) {
  mgr->EnablePanel(UIPanelType::UIHintSingle, UIPanelMode::Panel);
  Settle();
  mgr->DisablePanel(UIPanelType::UIHintSingle, true);
  Settle();
  PanelBase* panel = PanelOf(UIPanelType::UIHintSingle);
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->GetNode().ActiveSelf());
  Take();
  mgr->EnablePanel(UIPanelType::UIHintSingle, UIPanelMode::Panel);
  Settle();
  EXPECT_EQ(Take(), (Lines{"UIHintSingle.UpdateTutorial", "UIHintSingle.UpdateVal",
                           "UIHintSingle.UpdateNotify", "UIHintSingle.PanelOnEnable",
                           "UIHintSingle.FadeIn"}));
  EXPECT_TRUE(panel->GetNode().ActiveSelf());
}

class Closings : public Object {
 public:
  void OnClose(UIPanelType type) { Note("closed " + EnumName(type)); }
};

// The delay also picks the outcome: 0 and -0.0005 destroy the node, while -0.002 only hides it, so
// the cut-off lies between those two negative values. Either way the close notice comes before
// OnPanelDisable.
TEST_F(PanelBaseTest, RemovalDestroysAboveTheThresholdAndHidesBelowIt) {
  struct Case {
    float delay;
    bool destroyed;
  };
  for (Case c : {Case{0, true}, Case{-0.002f, false}, Case{-0.0005f, true}}) {
    SCOPED_TRACE(c.delay);
    Node* node = NewNode("UIHintSingle", root);
    node->AddComponent<UIPanel>();
    auto* panel = node->AddComponent<JournalPanel>();
    panel->type = UIPanelType::UIHintSingle;
    // The reference tests false once the node is destroyed, where the raw pointer would be left
    // dangling.
    Ref<Node> ref = node;
    Closings closings;
    PanelBase::Do_OnWindowClose(&closings, &Closings::OnClose, true);
    Frames(1);
    Take();

    panel->Remove(c.delay);
    // Even with no delay, Remove logs nothing at once; the closing steps run in the next frame.
    EXPECT_TRUE(Take().empty());
    Frames(1);
    EXPECT_EQ(Take(), (Lines{"closed UIHintSingle", "UIHintSingle.OnPanelDisable"}));
    EXPECT_EQ(!ref, c.destroyed);
    if (ref) {
      EXPECT_FALSE(ref->ActiveSelf());
      // Hidden, it ignores further removals.
      panel->Remove(0);
      Frames(2);
      EXPECT_TRUE(ref);
      EXPECT_TRUE(Take().empty());
      // A hidden node would outlive its case, so it is destroyed before the next case builds its
      // own.
      Destroy(ref.Get());
      Frames(1);
    }
    // The listener is local to this pass of the loop, so it must be unregistered before it goes
    // out of scope.
    PanelBase::Do_OnWindowClose(&closings, &Closings::OnClose, false);
  }
}

TEST_F(PanelBaseTest, RemovalWaitsItsDelayOnGameTime) {
  mgr->EnablePanel(UIPanelType::UIHintSingle, UIPanelMode::Panel);
  Settle();
  Ref<Node> node = mgr->GetPanelObj(UIPanelType::UIHintSingle);
  static_cast<JournalPanel*>(PanelOf(UIPanelType::UIHintSingle))->Remove(0.5f);
  Frames(14);  // 0.467 s
  EXPECT_TRUE(node);
  // Sixteen frames make 0.533 s, just past the 0.5 s delay.
  Frames(2);
  EXPECT_FALSE(node);
}

TEST_F(PanelBaseTest, UsualPopInAndOutFollowTheCells) {
  Node* node = NewNode("UIHintSingle", root);
  node->AddComponent<UIPanel>();
  auto* panel = node->AddComponent<JournalPanel>();
  auto* bubbles = node->AddComponent<BubbleMgr>();
  for (float delay : {0.11f, 0.0f}) {
    auto* cell = NewNode("Cell", node)->AddComponent<BubbleCell>();
    cell->delayTime = delay;
    bubbles->bubbleList.push_back(cell);
  }
  Frames(1);
  EXPECT_FLOAT_EQ(panel->PopIn(bubbles), 0.51f);
  EXPECT_FLOAT_EQ(panel->PopIn(nullptr), 0);
  Frames(20);
  Ref<Node> ref = node;
  EXPECT_FLOAT_EQ(panel->PopOut(bubbles, false), 0.31f);
  // The 0.31 s exit ends between frame nine (0.3 s) and frame ten (0.333 s), so the node must
  // outlast the first and be gone after the second.
  Frames(9);  // 0.3 s
  EXPECT_TRUE(ref);
  Frames(1);
  EXPECT_FALSE(ref);

  // Told to skip its exit, a retained panel hides at once.
  Node* other = NewNode("UISet", root);
  auto* quick = other->AddComponent<JournalPanel>();
  Frames(1);
  quick->m_IsFadeOut(false);
  EXPECT_EQ(quick->PopOut(nullptr, true), 0);
  Frames(1);
  EXPECT_FALSE(other->ActiveSelf());
}

TEST_F(PanelBaseTest, BackKeyClosesOnlyTheTopDialog) {
  mgr->EnablePanel(UIPanelType::UIHomePage, UIPanelMode::Panel);
  mgr->DoEnablePanel(UIPanelType::UIHintSingle, true);
  mgr->DoEnablePanel(UIPanelType::UIHintDouble, true);
  Settle();
  PanelOf(UIPanelType::UIHintSingle)->OnEscapeKeyPressed();
  PanelOf(UIPanelType::UIHomePage)->OnEscapeKeyPressed();
  Settle();
  EXPECT_TRUE(mgr->IsShowing(UIPanelType::UIHintSingle));
  EXPECT_TRUE(mgr->IsShowing(UIPanelType::UIHomePage));
  PanelOf(UIPanelType::UIHintDouble)->OnEscapeKeyPressed();
  Settle();
  EXPECT_EQ(mgr->GetPanelObj(UIPanelType::UIHintDouble), nullptr);
  EXPECT_EQ(mgr->TopSubPanelType(), UIPanelType::UIHintSingle);
}

}  // namespace
}  // namespace brisvane::testing

#include "engine/core/store.h"
#include "game/frame/game_data.h"
#include "game/frame/records/setting_data.h"
#include "game/model/player_data.h"

namespace brisvane::testing {
namespace {

class RecordReader : public PanelBase {
 public:
  using PanelBase::Game_PlayerData;
  using PanelBase::Game_SettingData;
};

TEST(PanelRecords, AReloadIsSeenByTheNextRead) {
  Store::DeleteAll();
  GameData& root = GameData::Instance();
  PlayerData* before = &RecordReader::Game_PlayerData();
  EXPECT_EQ(before, &root.PlayerData());
  root.LoadAfterSave();
  // The addresses must differ, or a pointer kept from before the reload would also pass the checks
  // below.
  ASSERT_NE(&root.PlayerData(), before);  // the reload made new records
  EXPECT_EQ(&RecordReader::Game_PlayerData(), &root.PlayerData());
  EXPECT_EQ(&RecordReader::Game_SettingData(), &root.SettingData());
}

}  // namespace
}  // namespace brisvane::testing
