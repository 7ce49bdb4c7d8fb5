/*
 * Calls the page-turning components' next and previous methods directly and checks the index, the
 * reported direction, where the pages come to rest and which dot is lit. Index and direction are
 * read straight after a call, while positions and colours are read once 60 frames have run.
 */
#include <gtest/gtest.h>

#include "engine/widgets/ui_sprite.h"
#include "engine/widgets/widget_fixture.h"
#include "game/panels/levels/level_page_turns.h"

namespace brisvane::testing {
namespace {

using PageTurnTest = WidgetTest;

TEST_F(PageTurnTest, PagesTurnWithinTheirRangeAndTheShownPagesDotLights) {
  Node* root = NewNode("Levels");
  auto* turn = root->AddComponent<OfflineLevels_MyCode>();
  Node* left = NewNode("Left", root);
  left->SetLocalPosition(glm::vec3(-720, 0, 0));
  Node* right = NewNode("Right", root);
  right->SetLocalPosition(glm::vec3(720, 0, 0));
  turn->LeftPosition = Ref<Node>(left);
  turn->RightPosition = Ref<Node>(right);
  for (int i = 0; i < 6; ++i) {
    Node* page = NewNode("Page" + std::to_string(i), root);
    // Page 0 starts in view at x = 0 and the other five wait at 720, where the Right marker
    // stands.
    page->SetLocalPosition(glm::vec3(720 * (i == 0 ? 0 : 1), 0, 0));
    turn->Panel20Levels.push_back(Ref<Node>(page));
    Node* dot = NewNode("Dot" + std::to_string(i), root);
    dot->AddComponent<UISprite>();
    turn->ObjPagination.push_back(Ref<Node>(dot));
  }
  Frames(1);
  turn->OnPreviousLevelGroup();
  EXPECT_EQ(turn->CurIndex, 0);
  EXPECT_EQ(turn->SetablePosition, "NONE");

  turn->OnNextLevelGroup();
  EXPECT_EQ(turn->SetablePosition, "NEXT");
  Frames(60);
  EXPECT_NEAR(turn->Panel20Levels[0]->LocalPosition().x, -720, 0.5f);
  EXPECT_NEAR(turn->Panel20Levels[1]->LocalPosition().x, 0, 0.5f);
  auto dot = [&](int i) {
    return turn->ObjPagination[static_cast<size_t>(i)]->GetComponent<UISprite>()->GetColor();
  };
  EXPECT_EQ(dot(1), turn->CurrentColorPagination);
  EXPECT_EQ(dot(0), turn->DefaultColorPagination);

  // The index is 1 here, so ten more calls would reach 11; it must stop at 5, the last of six
  // pages.
  for (int i = 0; i < 10; ++i) turn->OnNextLevelGroup();
  EXPECT_EQ(turn->CurIndex, 5);
  turn->OnPreviousLevelGroup();
  EXPECT_EQ(turn->SetablePosition, "PREVIOUS");
  EXPECT_EQ(turn->CurIndex, 4);

  auto* fields = NewNode("Fields")->AddComponent<MatchField_MyCode>();
  // Twelve calls on a fresh component stop at 8, though it was given no pages or dots.
  for (int i = 0; i < 12; ++i) fields->OnNextMatchField();
  EXPECT_EQ(fields->CurIndex, 8);
}

}  // namespace
}  // namespace brisvane::testing
