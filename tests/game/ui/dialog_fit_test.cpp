#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "engine/widgets/ui_sprite.h"
#include "engine/widgets/widget_fixture.h"
#include "game/ui/ui_dialog.h"

namespace brisvane::testing {
namespace {

class FittedDialog : public UIDialog {
 public:
  using UIDialog::FitCard;
};

// A 400-high card: a 100-high reward block at the top (its own widget smaller than the picture
// under it), a 60-high band of two badges in the middle, and a button at the bottom.
class DialogFitTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    Node* dialog = NewNode("Dialog", root);
    dialog->AddComponent<UIPanel>();
    Node* adapte = NewNode("Adapte_S", dialog);
    card = NewRect("Container", adapte, {0, 0}, 600, 400, 1, false);
    Node& c = card->GetNode();
    reward = &NewRect("Reward", &c, {0, 100}, 100, 20, 2, false)->GetNode();
    NewRect("Picture", reward, {0, 0}, 200, 100, 3, false);
    badges = NewNode("Badges", &c);
    NewRect("Left", badges, {-100, 0}, 60, 60, 2, false);
    NewRect("Right", badges, {100, 10}, 60, 40, 2, false);
    button = &NewRect("Button", &c, {0, -140}, 240, 80, 2, false)->GetNode();
    fitted = dialog->AddComponent<FittedDialog>();
  }
  float Y(const Node* node) const { return node->LocalPosition().y; }

  UISprite* card = nullptr;
  Node* reward = nullptr;
  Node* badges = nullptr;
  Node* button = nullptr;
  FittedDialog* fitted = nullptr;
};

TEST_F(DialogFitTest, AHiddenBlockGivesUpItsBandAndWhatLiesBelowMovesUp) {
  struct Case {
    bool rewardShown, badgesShown;
    int height;
    float rewardY, badgesY, buttonY;
  };
  // A hidden block takes its widgets' whole band, however it was hidden; the card stays centred.
  for (const Case& c :
       {Case{true, true, 400, 100, 0, -140}, Case{false, true, 300, 50, 50, -90},
        Case{true, false, 340, 70, -30, -110}, Case{false, false, 240, 20, 20, -60}}) {
    reward->SetActive(c.rewardShown);
    badges->SetLocalScale(c.badgesShown ? glm::vec3(1) : glm::vec3(1, 0, 1));
    fitted->FitCard({}, {reward, badges});
    EXPECT_EQ(card->Height(), c.height) << c.rewardShown << c.badgesShown;
    EXPECT_FLOAT_EQ(Y(reward), c.rewardY);
    EXPECT_FLOAT_EQ(Y(badges), c.badgesY);
    EXPECT_FLOAT_EQ(Y(button), c.buttonY);
  }
}

}  // namespace
}  // namespace brisvane::testing
