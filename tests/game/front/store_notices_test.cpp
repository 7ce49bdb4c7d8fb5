// The notices about the saved game: each comes up with its own sentence in the player's language,
// one at a time, waits out the title and loading screens and a scene change, and goes with OK.

#include <gtest/gtest.h>

#include <set>

#include "engine/scene/input.h"
#include "engine/widgets/ui_camera.h"
#include "engine/widgets/ui_label.h"
#include "game/config/language_util.h"
#include "game/front/front_fixture.h"
#include "game/front/menu/uui_exit_manager.h"
#include "game/front/notice/store_notices.h"

namespace brisvane::testing {
namespace {

class StoreNoticesTest : public FrontTest {
 protected:
  void SetUp() override {
    FrontTest::SetUp();
    Input::SetScreenSize(720, 1280);
    UICamera::Reset();
    notices = NewNode("StoreNotices")->AddComponent<StoreNotices>();
    OpenMenu();
  }
  void TearDown() override {
    UICamera::Reset();
    FrontTest::TearDown();
  }

  std::string ShownText() {
    Ref<Node> shown = notices->Shown();
    if (!shown) return "";
    Ref<Node> info = shown->Find("Adapte_S/Container/Info");
    return info ? std::string(info->GetComponent<UILabel>()->Text()) : "(no label)";
  }
  // A tap on the OK button once the card has popped in, through the hit test that the player's
  // finger goes through, then the frames for the card to pop out and the next to come.
  void TapOk() {
    Frames(20);
    const glm::vec2 at(360, 640 - 160);  // the button's centre, y up
    ASSERT_EQ(UICamera::HitTest(at)->Name(), "Btn OK");
    Input::QueueTouch(0, TouchPhase::Began, at);
    Frames(1);
    Input::QueueTouch(0, TouchPhase::Ended, at);
    Frames(30);
  }

  StoreNotices* notices = nullptr;
};

constexpr StoreNotice kAll[] = {
    StoreNotice::kCannotSave, StoreNotice::kFolderReadOnly,   StoreNotice::kMovedAside,
    StoreNotice::kUnreadable, StoreNotice::kNewestUnreadable, StoreNotice::kRecordKeptAside,
    StoreNotice::kInUse};

TEST_F(StoreNoticesTest, EachNoticeShowsItsOwnSentenceAndOkTakesItAway) {
  std::set<std::string> texts;
  for (StoreNotice notice : kAll) {
    Store::Notify(notice);
    Frames(2);
    const std::string text = ShownText();
    EXPECT_EQ(text, LanguageUtil::GetValue(StoreNotices::TextKey(notice)));
    EXPECT_GT(text.size(), 40u) << StoreNotices::TextKey(notice);  // a sentence, not the key
    texts.insert(text);
    TapOk();
    EXPECT_FALSE(notices->Shown());
  }
  EXPECT_EQ(texts.size(), std::size(kAll));
  EXPECT_TRUE(Loop::QuitRequested());  // OK on "another game holds the store" closes the game
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(StoreNoticesTest, NoticesComeOneAtATimeInOrderAndARepeatWaitsOnce) {
  Store::Notify(StoreNotice::kMovedAside);
  Store::Notify(StoreNotice::kCannotSave);
  Frames(2);
  Store::Notify(StoreNotice::kCannotSave);  // told again while the first still waits
  Frames(2);
  EXPECT_EQ(ShownText(), LanguageUtil::GetValue("Info_Store_MovedAside"));
  TapOk();
  EXPECT_EQ(ShownText(), LanguageUtil::GetValue("Info_Store_CannotSave"));
  TapOk();
  EXPECT_FALSE(notices->Shown());
  EXPECT_FALSE(Loop::QuitRequested());
}

TEST_F(StoreNoticesTest, TheBackKeyOnTheMenuAnswersTheNoticeAndAsksNothingElse) {
  Store::Notify(StoreNotice::kFolderReadOnly);
  Frames(20);  // popped in: the panel manager takes keys again
  ASSERT_TRUE(notices->Shown());
  Input::QueueKey(Key::Back, true);
  Frames(1);
  Input::QueueKey(Key::Back, false);
  Frames(10);
  EXPECT_FALSE(notices->Shown());
  ASSERT_TRUE(Scenes::FindObjectOfType<UUIExitManager>());
  // The quit question did not come up behind it.
  EXPECT_EQ(Scenes::FindObjectOfType<UIExitPrompt>(true), nullptr);
}

TEST_F(StoreNoticesTest, ATapBesideTheCardAnswersTheNoticeAndTheNextComes) {
  Store::Notify(StoreNotice::kUnreadable);
  Store::Notify(StoreNotice::kCannotSave);
  Frames(20);
  const glm::vec2 beside(360, 1200);  // the panel manager's backdrop, below the card
  ASSERT_EQ(UICamera::HitTest(beside)->Name(), "Bg");
  Input::QueueTouch(0, TouchPhase::Began, beside);
  Frames(1);
  Input::QueueTouch(0, TouchPhase::Ended, beside);
  Frames(30);
  EXPECT_EQ(ShownText(), LanguageUtil::GetValue("Info_Store_CannotSave"));
  TapOk();
  EXPECT_FALSE(notices->Shown());
  EXPECT_FALSE(Loop::QuitRequested());
}

TEST_F(StoreNoticesTest, ANoticeWaitsOutTheLoadingScreenAndComesBackAfterASceneChange) {
  Store::Notify(StoreNotice::kRecordKeptAside);
  Scenes::Load("Loading");
  Frames(2);
  for (int i = 0; i < 30 * 30 && Scenes::CurrentName() != "MainUI"; ++i) {
    ASSERT_FALSE(notices->Shown()) << Scenes::CurrentName();
    Frames(1);
  }
  Frames(2);
  ASSERT_TRUE(notices->Shown()) << Scenes::CurrentName();
  Scenes::Load("SceneStadium");  // the notice goes with its scene, unanswered
  Frames(3);
  EXPECT_EQ(ShownText(), LanguageUtil::GetValue("Info_Store_RecordKeptAside"));
}

}  // namespace
}  // namespace brisvane::testing
