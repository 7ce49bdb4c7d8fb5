/*
 * Calls the notice overlay's methods, runs some frames and checks what shows: the exit prompt,
 * toasts, flying currency and text bubbles. The fixture points the content root at a folder beside
 * the test binary, fetches the overlay and counts active nodes by name. Time is measured in
 * frames, 30 to the second, with waits placed just before or after a notice should end. Pooled
 * notices stay out of the count while they are inactive.
 */
#include "game/panels/notify/ui_notify.h"

#include <gtest/gtest.h>

#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_sprite.h"
#include "game/ui/ui_fixture.h"

namespace brisvane::testing {
namespace {

class UINotifyTest : public UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    // The link resolves to the running binary, so the content folder is found whatever the working
    // directory. The base SetUp runs first, so this root is the last one set.
    Paths::SetContentRoot(std::filesystem::read_symlink("/proc/self/exe").parent_path() /
                          "content");
  }
  UINotify& Notify() {
    UINotify* notify = UINotify::Instance();
    // Throwing fails the test through gtest, where an ASSERT could not be used: it returns without
    // a value, and this helper must return a reference.
    if (notify == nullptr) throw std::runtime_error("no overlay");
    return *notify;
  }
  // A press and release on the screen's floor, away from every notice.
  void PressAnywhere() {
    if (floor_ == nullptr) floor_ = NewRect("Floor", root, {0, 0}, 720, 1280, -5);
    Touch(TouchPhase::Began, {300, -600});
    Touch(TouchPhase::Ended, {300, -600});
  }
  UISprite* floor_ = nullptr;
  // The shown nodes of that name under the overlay.
  int Shown(std::string_view name) {
    int count = 0;
    Node& overlay = *mgr->GetPanelObj(UIPanelType::UINotify);
    std::function<void(Node&)> walk = [&](Node& node) {
      if (node.Name() == name && node.ActiveInHierarchy()) ++count;
      for (int i = 0; i < node.ChildCount(); ++i) walk(*node.Child(i));
    };
    walk(overlay);
    for (int i = 0; i < root->ChildCount(); ++i) {
      // Notices may hang elsewhere under the root, on an anchor for instance, so its other
      // children are walked too. The overlay is skipped here because it has already been counted.
      if (root->Child(i) != &overlay) walk(*root->Child(i));
    }
    return count;
  }
};

TEST_F(UINotifyTest, TheOverlayOpensOnceAmongTheScenesPanelsAndNotWithoutAManager) {
  UINotify* first = UINotify::Instance();
  ASSERT_NE(first, nullptr);
  for (const std::string& error : errors) EXPECT_EQ(error.find(".xml"), error.npos) << error;
  EXPECT_EQ(UINotify::Instance(), first);
  EXPECT_EQ(mgr->GetPanelObj(UIPanelType::UINotify), &first->GetNode());
  // It takes no back key: a dialog's handler stays on top of the stack.
  mgr->OpenDialog(UIPanelType::UIHintSingle);
  Settle();
  PressBack();
  Settle();
  EXPECT_FALSE(mgr->IsShowing(UIPanelType::UIHintSingle));

  // The overlay goes before its manager. With the manager gone, Instance must give null instead of
  // opening a new overlay.
  DestroyNow(&first->GetNode());
  DestroyNow(&mgr->GetNode());
  Frames(1);
  EXPECT_EQ(UIMgr::Instance(), nullptr);
  EXPECT_EQ(UINotify::Instance(), nullptr);
}

TEST_F(UINotifyTest, TheExitPromptShowsOnceForItsStayAndAPressHidesIt) {
  UINotify& notify = Notify();
  notify.EnableExitGame();
  Frames(30);
  notify.EnableExitGame();  // a second second later changes nothing
  EXPECT_TRUE(notify.IsShowingExitGame());
  // 30 + 31 = 61 frames, just over 2 s. Had the second call restarted the stay, only 31 frames of
  // it would have passed and the prompt would still show.
  Frames(31);  // 2 s after the first call
  EXPECT_FALSE(notify.IsShowingExitGame());
  Frames(15);
  EXPECT_EQ(Shown("ExitGame"), 0);
  notify.EnableExitGame();
  Frames(5);
  PressAnywhere();
  EXPECT_FALSE(notify.IsShowingExitGame());
}

TEST_F(UINotifyTest, ShortagesAndFreeTextsToastForTheirTimeAndOthersDoNot) {
  UINotify& notify = Notify();
  for (State::ConsumeResult quiet : {State::ConsumeResult::OK, State::ConsumeResult::Error})
    notify.EnableConsumeResult(quiet);
  notify.EnableFloatingText("");
  Frames(2);
  EXPECT_EQ(Shown("ConsumeResult"), 0);
  notify.EnableConsumeResult(State::ConsumeResult::ShortageGold);
  notify.EnableFloatingText("Saved");
  notify.EnableFloatingText("Saved again");
  Frames(2);
  EXPECT_EQ(Shown("ConsumeResult"), 3);
  Frames(32);  // past the shortage's second
  EXPECT_EQ(Shown("ConsumeResult"), 2);
  // The first check falls 34 frames after the calls, past 30 for the shortage but short of 45 for
  // the texts; this one falls at 50.
  Frames(16);  // past the free texts' second and a half
  EXPECT_EQ(Shown("ConsumeResult"), 0);
}

TEST_F(UINotifyTest, CoinsAndGemsFlyWithOneToFiveEmittersByAmount) {
  struct Case {
    int32_t currency;
    int64_t amount;
    int emitters;
  };
  Node* from = NewNode("From", root);
  Node* to = NewNode("To", root);
  to->SetLocalPosition({200, 500, 0});
  // The upper bounds are inclusive: 400 coins give one emitter and 401 give two, 10000 gems give
  // four and 10001 give five. Currency 2 flies nothing.
  for (const Case c : {Case{0, 400, 1}, Case{0, 401, 2}, Case{0, 10000, 4}, Case{0, 50000, 5},
                       Case{1, 10000, 4}, Case{1, 10001, 5}, Case{2, 999, 0}}) {
    Notify().EnableCurrenryParticle(c.currency, c.amount, from, to);
    Frames(1);
    const char* emitter = c.currency == 1 ? "effect_diamond" : "effect_gold";
    EXPECT_EQ(Shown(emitter), c.emitters) << c.currency << " " << c.amount;
    Frames(120);  // each is back in its pool 3 s after it started
    EXPECT_EQ(Shown(emitter), 0);
  }
}

// A pooled bubble shows at its template's depths plus its anchor's at every show, however often
// it has been used.
TEST_F(UINotifyTest, TextBubblesToggleOnTheirAnchorAndKeepTheirDepths) {
  UINotify& notify = Notify();
  UISprite* anchor = NewRect("Anchor", root, {0, 0}, 100, 60, 5);
  for (int show = 0; show < 3; ++show) {
    notify.EnableTextPoint(TextPoint::PointDir::Up, "Go", &anchor->GetNode());
    Frames(8);
    ASSERT_EQ(anchor->GetNode().ChildCount(), 1) << show;
    Node& bubble = *anchor->GetNode().Child(0);
    // The template's 20 plus the anchor's 5. If a reused bubble added the anchor's depth to its
    // last depth, the second show would give 30.
    EXPECT_EQ(bubble.Find("Container/Up/Floor")->GetComponent<UISprite>()->Depth(), 25) << show;
    EXPECT_FALSE(bubble.Find("Container/Down")->ActiveSelf());
    EXPECT_TRUE(bubble.Find("Container/Up/Floor")->ActiveInHierarchy()) << show;
    EXPECT_EQ(bubble.LocalScale(), glm::vec3(1)) << show;
    // The same call on an anchor that already has its bubble takes the bubble away.
    notify.EnableTextPoint(TextPoint::PointDir::Up, "Go", &anchor->GetNode());
    Frames(8);
    EXPECT_EQ(anchor->GetNode().ChildCount(), 0) << show;
  }
  // Twenty characters keep one line; twenty-one wrap at the bubble's width.
  notify.EnableTextPoint(TextPoint::PointDir::Down, std::string(20, 'x'), &anchor->GetNode());
  Frames(8);
  UILabel& info = *anchor->GetNode().Child(0)->Find("Container/Down/Info")->GetComponent<UILabel>();
  EXPECT_EQ(info.Overflow(), UILabelOverflow::ResizeFreely);
  PressAnywhere();
  Frames(8);
  EXPECT_EQ(anchor->GetNode().ChildCount(), 0);
  notify.EnableTextPoint(TextPoint::PointDir::Down, std::string(21, 'x'), &anchor->GetNode());
  Frames(8);
  UILabel& wrapped =
      *anchor->GetNode().Child(0)->Find("Container/Down/Info")->GetComponent<UILabel>();
  EXPECT_EQ(wrapped.Overflow(), UILabelOverflow::ResizeHeight);
  EXPECT_EQ(wrapped.Width(), 250);
}

}  // namespace
}  // namespace brisvane::testing
