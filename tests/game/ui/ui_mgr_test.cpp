/*
 * Exercises the panel manager from outside: queued openings and closings, dialogs that are
 * remembered or destroyed, the back key, buttons, broadcasts and touch hooks. Nearly every test
 * requests an operation on mgr, runs frames until the queue has moved on, then compares the
 * journal, the panel objects and the lock. Frame counts rest on 30 frames a second, so a fade of
 * 0.3 s lasts about 9 frames. Take empties the journal, which is why tests call it before the step
 * they want to observe.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/convert.h"
#include "engine/widgets/ui_camera.h"
#include "game/ui/ui_fixture.h"

namespace brisvane::testing {
namespace {

using Lines = std::vector<std::string>;

class UIMgrTest : public UITest {
 protected:
  // The first frame whose journal holds `line`, counting from now; -1 within `limit` frames.
  int FramesUntil(const std::string& line, int limit = 90) {
    // Each turn drains the journal, so lines noted before the match are lost to the caller. A
    // second call starts counting after the frame in which the first one matched.
    for (int frame = 1; frame <= limit; ++frame) {
      Frames(1);
      Lines lines = Take();
      if (std::find(lines.begin(), lines.end(), line) != lines.end()) return frame;
    }
    return -1;
  }
  std::string HitAtCentre() { return HitName({0, 0}); }
  // Both phases land on the same point, so the touch has no movement that could make it a drag.
  void Tap(glm::vec2 at) {
    Touch(TouchPhase::Began, at);
    Touch(TouchPhase::Ended, at);
  }
};

TEST_F(UIMgrTest, ClosesBeforeOpeningAndWaitsForEachFadeWithTouchesBlocked) {
  mgr->EnablePanel(UIPanelType::UIHomePage, UIPanelMode::Panel);
  Settle();
  EXPECT_EQ(BlockerDepth(), -1);
  EXPECT_EQ(HitAtCentre(), "Button");
  Take();

  // The opening is requested first and the closing second, yet the journal of the next frame holds
  // only the FadeOut: the manager runs closings ahead of openings.
  mgr->EnablePanel(UIPanelType::UISet, UIPanelMode::Panel);
  mgr->DisablePanel(UIPanelType::UIHomePage, false);
  Frames(1);
  EXPECT_EQ(Take(), Lines{"UIHomePage.FadeOut"});
  EXPECT_TRUE(mgr->Locked());
  EXPECT_EQ(BlockerDepth(), 100);
  EXPECT_EQ(HitAtCentre(), "UIScreenPanel");

  // The close takes FadeOutTime (0.2 s, 6 frames); the open waits for it, touches blocked.
  int framesToOpen = 0;
  // The increment runs after the body, so the frame that opens UISet is counted too; the frame
  // that started the close was run before the loop and is not.
  for (bool opened = false; !opened && framesToOpen < 30; ++framesToOpen) {
    Frames(1);
    Lines lines = Take();
    opened = std::find(lines.begin(), lines.end(), "UISet.FadeIn") != lines.end();
    if (!opened) {
      EXPECT_EQ(BlockerDepth(), 100);
      EXPECT_EQ(HitAtCentre(), "UIScreenPanel");
    }
  }
  // 0.2 s at 30 frames a second is 6 frames; the upper bound leaves two more for the queue to pass
  // from one operation to the next.
  EXPECT_GE(framesToOpen, 6);
  EXPECT_LE(framesToOpen, 8);
  EXPECT_EQ(mgr->GetPanelObj(UIPanelType::UIHomePage), nullptr);

  // The open holds the queue for its FadeIn, 0.3 s.
  int framesToFree = 0;
  // The limit of 30 ends the loop if the lock never clears, and the upper bound below then fails
  // the test instead of letting it hang.
  while (mgr->Locked() && framesToFree < 30) {
    Frames(1);
    ++framesToFree;
  }
  EXPECT_GE(framesToFree, 9);
  EXPECT_LE(framesToFree, 11);
  // The blocker is read one frame after the lock clears, not in the same frame.
  Frames(1);
  EXPECT_EQ(BlockerDepth(), -1);
  EXPECT_EQ(HitAtCentre(), "Button");
}

TEST_F(UIMgrTest, ConsecutiveInstantOperationsRunAtLeastTwoFramesApart) {
  mgr->DoEnablePanel(UIPanelType::UIHomePage, false);
  Settle();
  auto* home = static_cast<JournalPanel*>(PanelOf(UIPanelType::UIHomePage));
  // The panel is closed with true, which keeps its object, so the instance that reopens is this
  // one and its zero fade still applies.
  home->fadeInSeconds = 0;
  mgr->DisablePanel(UIPanelType::UIHomePage, true);
  mgr->EnablePanel(UIPanelType::UIHomePage, UIPanelMode::Panel);
  Take();
  // This call uses up the first frame, so the next count starts after it. A panel that never
  // reopened would give -1 and fail the lower bound as well.
  EXPECT_EQ(FramesUntil("UIHomePage.FadeOut"), 1);
  // FadeOut hides it after 0.2 s, and the reopening comes after the unlock.
  EXPECT_GE(FramesUntil("UIHomePage.FadeIn"), 2);
}

TEST_F(UIMgrTest, InstantCloseAndOpenOfTwoPanelsRunInOneFrameWithoutBlocking) {
  mgr->EnablePanel(UIPanelType::UIHomePage, UIPanelMode::Panel);
  Settle();
  // With the flag off, the close has no fade to wait for, so the opening behind it can run in the
  // same frame and the blocker is not raised.
  PanelOf(UIPanelType::UIHomePage)->m_IsFadeOut(false);
  Take();
  // As a bar button does: every screen away, then the next one.
  mgr->DisablePanel(UIPanelType::UIHomePage, false);
  mgr->EnablePanel(UIPanelType::UIMission, UIPanelMode::Panel);
  Frames(1);
  Lines lines = Take();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "UIHomePage.FadeOut(skipped)"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "UIMission.FadeIn"), lines.end());
  EXPECT_TRUE(mgr->IsShowing(UIPanelType::UIMission));
  EXPECT_FALSE(mgr->Locked());
  EXPECT_EQ(BlockerDepth(), -1);

  // An operation with a fade still holds the ones after it: the dialog waits for UISet's 0.3 s.
  mgr->EnablePanel(UIPanelType::UISet, UIPanelMode::SubPanel_Cache);
  mgr->EnablePanel(UIPanelType::UIHintSingle, UIPanelMode::SubPanel_Cache);
  Take();
  // One frame is enough to start UISet's fade and raise the blocker, but the dialog queued behind
  // it has not even been built.
  Frames(1);
  EXPECT_TRUE(mgr->Locked());
  EXPECT_EQ(BlockerDepth(), 100);
  EXPECT_EQ(mgr->GetPanelObj(UIPanelType::UIHintSingle), nullptr);
  // One of the fade's 9 frames has already run above, which leaves at least 8 before the dialog
  // may open.
  EXPECT_GE(FramesUntil("UIHintSingle.FadeIn"), 8);
}

TEST_F(UIMgrTest, RememberedDialogComesBackWhenTheDialogOverItCloses) {
  mgr->EnablePanel(UIPanelType::UIHomePage, UIPanelMode::Panel);
  mgr->EnablePanel(UIPanelType::UIHintSingle, UIPanelMode::SubPanel_Cache);
  Settle();
  // Opening a second dialog in cache mode hides the first without destroying it and puts its type
  // on the stack of remembered ones.
  mgr->EnablePanel(UIPanelType::UIHintDouble, UIPanelMode::SubPanel_Cache);
  Take();
  Settle();
  Lines lines = Take();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "UIHintSingle.FadeOut(skipped)"), lines.end());
  PanelBase* single = PanelOf(UIPanelType::UIHintSingle);
  // The pointer is used again after the dialog returns. That works because the remembered dialog
  // keeps its object, and the last checks show that the same node is switched back on.
  ASSERT_NE(single, nullptr);
  EXPECT_FALSE(single->GetNode().ActiveSelf());
  EXPECT_EQ(mgr->CachePanelStack(), std::vector{UIPanelType::UIHintSingle});
  EXPECT_EQ(mgr->TopSubPanelType(), UIPanelType::UIHintDouble);

  // Closing with false destroys the top dialog, and the remembered one is then shown again and
  // taken off the stack.
  mgr->DisablePanel(UIPanelType::UIHintDouble, false);
  Settle();
  lines = Take();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "UIHintDouble.FadeOut(skipped)"), lines.end());
  EXPECT_EQ(mgr->GetPanelObj(UIPanelType::UIHintDouble), nullptr);
  EXPECT_TRUE(mgr->IsShowing(UIPanelType::UIHintSingle));
  EXPECT_TRUE(single->GetNode().ActiveSelf());
  EXPECT_TRUE(mgr->CachePanelStack().empty());
}

TEST_F(UIMgrTest, NoCacheDialogDestroysTheTopOneAndForgetsTheRemembered) {
  mgr->EnablePanel(UIPanelType::UIHintSingle, UIPanelMode::SubPanel_Cache);
  Settle();
  mgr->EnablePanel(UIPanelType::UIHintDouble, UIPanelMode::SubPanel_Cache);
  Settle();
  // A Ref turns false once its node is destroyed, so it can be tested afterwards where a raw
  // pointer could not.
  Ref<Node> double_ = mgr->GetPanelObj(UIPanelType::UIHintDouble);
  // In no-cache mode the dialog on top is destroyed rather than remembered, and the stack is
  // emptied, so closing UISet later has nothing to bring back.
  mgr->EnablePanel(UIPanelType::UISet, UIPanelMode::SubPanel_NoCache);
  Settle();
  EXPECT_FALSE(double_);
  EXPECT_TRUE(mgr->CachePanelStack().empty());
  EXPECT_EQ(mgr->TopSubPanelType(), UIPanelType::UISet);
  // The remembered one stays hidden and listed; the backdrop lies under the new top dialog.
  EXPECT_FALSE(mgr->IsShowing(UIPanelType::UIHintSingle));
  ASSERT_NE(mgr->DisablePanelObj(), nullptr);
  EXPECT_TRUE(mgr->DisablePanelObj()->GetNode().ActiveSelf());
  // The backdrop lies one below the top dialog: 10 - 1 = 9.
  EXPECT_EQ(mgr->DisablePanelObj()->Depth(), 9);
}

TEST_F(UIMgrTest, DialogDepthsFollowTheirOrderWithTheBackdropUnderTheTop) {
  for (UIPanelType type :
       {UIPanelType::UIHintSingle, UIPanelType::UIHintDouble, UIPanelType::UISet})
    mgr->DoEnablePanel(type, true);
  Settle();
  // The first dialog gets depth 10 and each later one here lies 4 higher: 10, 14, 18. The backdrop
  // follows the top one, at 18 - 1 = 17.
  EXPECT_EQ(PanelOf(UIPanelType::UIHintSingle)->Depth(), 10);
  EXPECT_EQ(PanelOf(UIPanelType::UIHintDouble)->Depth(), 14);
  EXPECT_EQ(PanelOf(UIPanelType::UISet)->Depth(), 18);
  EXPECT_EQ(mgr->DisablePanelObj()->Depth(), 17);

  // With none shown, a remembered dialog keeps the backdrop up.
  for (UIPanelType type :
       {UIPanelType::UIHintSingle, UIPanelType::UIHintDouble, UIPanelType::UISet})
    mgr->DisablePanel(type, false);
  // The type is put on the stack by hand, so there is a remembered dialog while none is shown;
  // TopSubPanelType is Null and the backdrop still stays up.
  mgr->EnableCachePanel(UIPanelType::UIHintSingle);
  Settle();
  EXPECT_EQ(mgr->TopSubPanelType(), UIPanelType::Null);
  EXPECT_TRUE(mgr->DisablePanelObj()->GetNode().ActiveSelf());
  // Once the stack is cleared, one more dialog is opened and closed. With none shown and none
  // remembered, the backdrop goes down.
  mgr->ClearCachePanel();
  mgr->DoEnablePanel(UIPanelType::UIHintSingle, true);
  mgr->DisablePanel(UIPanelType::UIHintSingle, false);
  Settle();
  EXPECT_FALSE(mgr->DisablePanelObj()->GetNode().ActiveSelf());
}

TEST_F(UIMgrTest, BackKeyGoesToTheTopHandlerAndWaitsForTheQueue) {
  mgr->EnablePanel(UIPanelType::UIHomePage, UIPanelMode::Panel);
  mgr->EnablePanel(UIPanelType::UIHintSingle, UIPanelMode::SubPanel_Cache);
  Settle();
  mgr->EnablePanel(UIPanelType::UIHintDouble, UIPanelMode::SubPanel_Cache);
  // While the queue is busy (the new dialog's fade-in) the key does nothing.
  Frames(3);
  // These two conditions give the key press its meaning: the new dialog is already on top, and its
  // fade still holds the queue. Three frames have run and the press takes two, so it ends at the
  // fifth, well inside a fade of about 9.
  ASSERT_TRUE(mgr->Locked());
  ASSERT_EQ(mgr->TopSubPanelType(), UIPanelType::UIHintDouble);
  PressBack();
  Settle();
  EXPECT_EQ(mgr->TopSubPanelType(), UIPanelType::UIHintDouble);

  PressBack();  // closes the top dialog; the remembered one comes back
  Settle();
  EXPECT_EQ(mgr->GetPanelObj(UIPanelType::UIHintDouble), nullptr);
  EXPECT_EQ(mgr->TopSubPanelType(), UIPanelType::UIHintSingle);
  // The dialog that came back handles the key again, so being hidden and shown has not cost it its
  // place among the handlers.
  PressBack();
  Settle();
  EXPECT_EQ(mgr->TopSubPanelType(), UIPanelType::Null);
  // The main panel's handler is on top now, and it ignores the key.
  PressBack();
  Settle();
  EXPECT_TRUE(mgr->IsShowing(UIPanelType::UIHomePage));
}

// Each method notes a different line, so the journal tells which method ran. It does not tell
// which object ran it: two listeners registered with First look the same.
class Listener : public Object {
 public:
  void First() { Note("first"); }
  void Second() { Note("second"); }
  void Every() { Note("every"); }
};

TEST_F(UIMgrTest, EscapeHandlersFormAStackThatLosesEntriesFromTheMiddle) {
  Listener a, b, c;
  // Removing from an empty stack is allowed and answers false.
  EXPECT_FALSE(mgr->UnRegisterOnEscapeKeyListener(&a, &Listener::First, UIPanelType::Null));
  mgr->RegisterOnEscapeKeyListener(&a, &Listener::First, UIPanelType::Null);
  mgr->RegisterOnEscapeKeyListener(&b, &Listener::Second, UIPanelType::Null);
  mgr->RegisterOnEscapeKeyListener(&c, &Listener::First, UIPanelType::Null);
  // b lies between a and c, so its removal must leave the entries on both sides in place.
  EXPECT_TRUE(mgr->UnRegisterOnEscapeKeyListener(&b, &Listener::Second, UIPanelType::Null));
  // False again: b's only entry is gone, and it was never registered with First.
  EXPECT_FALSE(mgr->UnRegisterOnEscapeKeyListener(&b, &Listener::First, UIPanelType::Null));
  Frames(1);
  Take();
  PressBack();
  // a and c are both registered with First, so a single line proves that only the top entry ran.
  EXPECT_EQ(Take(), Lines{"first"});
  mgr->UnRegisterOnEscapeKeyListener(&c, &Listener::First, UIPanelType::Null);
  // This handler is kept apart from the stack: it runs on each press, before the top entry. With c
  // removed, the top entry is a, hence "every" and then "first".
  mgr->SetOnEscapeKey(&b, &Listener::Every);
  PressBack();
  EXPECT_EQ(Take(), (Lines{"every", "first"}));
  // Only the stack is emptied; the handler set with SetOnEscapeKey stays and still answers the
  // next press.
  mgr->ClearOnEscapeKeys();
  PressBack();
  EXPECT_EQ(Take(), Lines{"every"});
}

TEST_F(UIMgrTest, ButtonsOpenAndClosePanelsByTypeThroughTheBoundActions) {
  // The manager's own action, as a button in a scene binds it.
  const ActionInfo* open = ClassInfo::Of<UIMgr>().FindAction("OpenPanel");
  ASSERT_NE(open, nullptr);
  // The check refuses a name that is no panel type by throwing, so a bad binding can be found
  // without calling the action.
  EXPECT_THROW(open->check("UINoSuchPanel"), ConvertError);
  open->call(mgr, "UIMission");
  Settle();
  ASSERT_TRUE(mgr->IsShowing(UIPanelType::UIMission));
  // The action opens a main panel, not a dialog, so no dialog type is on top.
  EXPECT_EQ(mgr->TopSubPanelType(), UIPanelType::Null);

  // A button inside a panel reaches the manager through the panel's own actions.
  Tap({0, 300});
  Settle();
  EXPECT_EQ(mgr->TopSubPanelType(), UIPanelType::UISet);
  EXPECT_TRUE(mgr->IsShowing(UIPanelType::UIMission));
  // The backdrop under the dialog takes the tap and closes it.
  EXPECT_EQ(HitName({0, -300}), "Bg");
  // This point is tapped twice with different results. While the dialog is open the backdrop
  // covers the panel and takes the tap; once it is gone, the same tap reaches the panel's own
  // button.
  Tap({0, -300});
  Settle();
  EXPECT_EQ(mgr->TopSubPanelType(), UIPanelType::Null);
  // With no dialog left, the panel's own button closes it.
  Tap({0, -300});
  Settle();
  EXPECT_FALSE(mgr->IsShowing(UIPanelType::UIMission));
  EXPECT_EQ(mgr->GetPanelObj(UIPanelType::UIMission), nullptr);
  EXPECT_FALSE(mgr->Locked());
}

TEST_F(UIMgrTest, TemplateWithoutAPanelIsBuiltAndReportedOnce) {
  // Each try settles before the next, so the manager meets the same template three times from an
  // idle queue.
  for (int i = 0; i < 3; ++i) {
    mgr->EnablePanel(UIPanelType::UIRank, UIPanelMode::Panel);
    Settle();
  }
  EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                          [](const std::string& e) { return e.find("UIRank") != e.npos; }),
            1);
  // The object built from the template must not be left in the scene, otherwise each try would add
  // another.
  for (int i = 0; i < root->ChildCount(); ++i) EXPECT_NE(root->Child(i)->Name(), "UIRank");
  EXPECT_FALSE(mgr->Locked());
}

TEST_F(UIMgrTest, MissingTemplateIsLoggedAndTheQueueGoesOn) {
  // The failing operation comes first on purpose: UISet can only open if the failure releases the
  // queue.
  mgr->EnablePanel(UIPanelType::UIEnergyPurchase, UIPanelMode::Panel);
  mgr->EnablePanel(UIPanelType::UISet, UIPanelMode::Panel);
  Settle();
  EXPECT_FALSE(errors.empty());
  EXPECT_EQ(mgr->GetPanelObj(UIPanelType::UIEnergyPurchase), nullptr);
  EXPECT_TRUE(mgr->IsShowing(UIPanelType::UISet));
  EXPECT_FALSE(mgr->Locked());
}

TEST_F(UIMgrTest, HiddenPanelClosedForGoodIsDestroyed) {
  mgr->EnablePanel(UIPanelType::UISet, UIPanelMode::Panel);
  Settle();
  mgr->DisablePanel(UIPanelType::UISet, true);
  Settle();
  Ref<Node> set = mgr->GetPanelObj(UIPanelType::UISet);
  ASSERT_TRUE(set);
  EXPECT_FALSE(set->ActiveSelf());
  // The panel is already hidden here, so this request has nothing to fade out but must still
  // destroy the kept object and release the lock.
  mgr->DisablePanel(UIPanelType::UISet, false);
  Settle();
  EXPECT_FALSE(set);
  EXPECT_EQ(mgr->GetPanelObj(UIPanelType::UISet), nullptr);
  EXPECT_FALSE(mgr->Locked());
}

TEST_F(UIMgrTest, StaticMainPanelIsNeverClosed) {
  mgr->EnablePanel(UIPanelType::UIMatching, UIPanelMode::Panel);
  Settle();
  // The request leaves this panel showing. The lock must still clear, because a lock left behind
  // would hold up later operations.
  mgr->DisablePanel(UIPanelType::UIMatching, false);
  Settle();
  EXPECT_TRUE(mgr->IsShowing(UIPanelType::UIMatching));
  EXPECT_FALSE(mgr->Locked());
}

TEST_F(UIMgrTest, DirectOpeningClearsTheLockWhenItsFadeEnds) {
  mgr->EnablePanel(UIPanelType::UIHomePage, UIPanelMode::Panel);
  Frames(1);
  ASSERT_TRUE(mgr->Locked());                          // the queued opening holds it for 0.3 s
  mgr->DoEnablePanel(UIPanelType::UIHomePage, false);  // already shown: the lock goes at once
  EXPECT_FALSE(mgr->Locked());
}

TEST_F(UIMgrTest, BroadcastsReachActivePanelsOnly) {
  mgr->EnablePanel(UIPanelType::UIHomePage, UIPanelMode::Panel);
  mgr->EnablePanel(UIPanelType::UISet, UIPanelMode::Panel);
  Settle();
  // Closing with true keeps the object, so UISet still exists while the broadcasts run; its
  // silence comes from being inactive, not from being absent.
  mgr->DisablePanel(UIPanelType::UISet, true);
  Settle();
  Take();
  mgr->UpdateUI();
  // The order is part of the check: values are updated before notifications.
  EXPECT_EQ(Take(), (Lines{"UIHomePage.UpdateVal", "UIHomePage.UpdateNotify"}));
  mgr->UpdateUITutorial();
  mgr->UpdateUILanguage();
  EXPECT_EQ(Take(), (Lines{"UIHomePage.UpdateTutorial", "UIHomePage.UpdateLanguage"}));
}

// A null node is noted as "none", so a hook called without a target shows up in the journal
// instead of crashing the test.
class Touches : public Object {
 public:
  void OnClick(Node* node) { Note("click " + (node != nullptr ? node->Name() : "none")); }
  void OnPress(Node* node, bool pressed) {
    Note((pressed ? "press " : "release ") + (node != nullptr ? node->Name() : "none"));
  }
};

TEST_F(UIMgrTest, GlobalHooksSeeEveryTouch) {
  mgr->EnablePanel(UIPanelType::UIHomePage, UIPanelMode::Panel);
  Settle();
  Touches touches;
  // The type is spelled out because nullptr gives the template nothing to deduce it from. A null
  // listener is refused with false.
  EXPECT_FALSE(mgr->Do_OnAllClick<Touches>(nullptr, &Touches::OnClick, true));
  mgr->Do_OnAllClick(&touches, &Touches::OnClick, true);
  mgr->Do_OnAllPress(&touches, &Touches::OnPress, true);
  Take();
  Touch(TouchPhase::Began, {0, 0});
  Touch(TouchPhase::Ended, {0, 0});
  EXPECT_EQ(Take(), (Lines{"press Button", "release Button", "click Button"}));
  // The last argument adds a hook when true and removes it when false. Only the click hook goes,
  // so press and release are still noted.
  mgr->Do_OnAllClick(&touches, &Touches::OnClick, false);
  Touch(TouchPhase::Began, {0, 0});
  Touch(TouchPhase::Ended, {0, 0});
  EXPECT_EQ(Take(), (Lines{"press Button", "release Button"}));
}

}  // namespace
}  // namespace brisvane::testing

namespace brisvane::testing {
namespace {

TEST_F(UIMgrTest, GameBlockerAndBackdropBuildAndTakeTouches) {
  // SetUp pointed the root at the test templates; from here the same manager loads from the
  // content folder, which was only the fallback.
  Paths::SetContentRoot(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content");
  mgr->DoEnablePanel(UIPanelType::UIScreenPanel, false);
  mgr->DoEnablePanel(UIPanelType::UIDisable, false);
  ASSERT_NE(mgr->ScreenPanel(), nullptr);
  ASSERT_NE(mgr->DisablePanelObj(), nullptr);
  // The streamed message is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(errors.empty()) << errors.front();
  // The blocker is raised to 100, the depth it has while the queue is busy, so that it wins the
  // hit test over the backdrop.
  mgr->ScreenPanel()->Depth(100);
  EXPECT_EQ(HitName({300, 600}), "UIScreenPanel");
}

}  // namespace
}  // namespace brisvane::testing
