/*
 * Drives the toolkit's controls with simulated touches, wheel steps, typing and screen sizes, then
 * checks what they report and where they put their nodes. Touch and the Input queues feed the
 * controls, and Frames runs the work that is spread over time or left to the next frame, such as
 * tints, springs, anchors and deferred layout. Places are in layout units, with zero at the centre
 * and y upwards. The scrolling tests share one view of twenty rows, while the others build their
 * own nodes.
 */
#include "engine/widgets/ui_button.h"
#include "engine/widgets/ui_grid.h"
#include "engine/widgets/ui_input.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_scroll_bar.h"
#include "engine/widgets/ui_scroll_view.h"
#include "engine/widgets/ui_slider.h"
#include "engine/widgets/ui_spring_position.h"
#include "engine/widgets/widget_fixture.h"

namespace brisvane::testing {
namespace {

using Controls = WidgetTest;

TEST_F(Controls, ButtonsClickTintAndIgnoreTouchesWhenDisabled) {
  UIPanel* panel = NewPanel("Panel", 0);
  UISprite* sprite = NewRect("Ok", &panel->GetNode(), {0, 0}, 200, 80, 0, false);
  auto* button = sprite->GetNode().AddComponent<UIButton>();
  button->pressedColor = {0.5f, 0.5f, 0.5f, 1};
  Object owner;
  int clicks = 0;
  button->clicked.Add(&owner, [&](UIButton*) { ++clicks; });
  Touch(TouchPhase::Began, {0, 0});
  Frames(6);  // past the tint's 0.1 s
  EXPECT_EQ(sprite->GetColor(), button->pressedColor);
  Touch(TouchPhase::Ended, {0, 0});
  Frames(6);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(sprite->GetColor(), Color::White());
  // Disabling recolours the sprite at once, with no frame in between. The touches below must
  // neither click nor disturb that tint.
  button->SetEnabled(false);
  EXPECT_EQ(sprite->GetColor(), button->disabledColor);
  Touch(TouchPhase::Began, {0, 0});
  Touch(TouchPhase::Ended, {0, 0});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(sprite->GetColor(), button->disabledColor);
}

TEST_F(Controls, SlidersFollowTheFingerAndSnapToSteps) {
  UIPanel* panel = NewPanel("Panel", 0);
  UISprite* back = NewRect("Slider", &panel->GetNode(), {0, 0}, 400, 40, 0, false);
  UISprite* fill = NewRect("Fill", &back->GetNode(), {0, 0}, 400, 40, 1, false);
  fill->SetType(UISpriteType::Filled);
  Node* thumb = NewNode("Thumb", &back->GetNode());
  auto* slider = back->GetNode().AddComponent<UISlider>();
  slider->foregroundWidget = &fill->GetNode();
  slider->thumb = thumb;
  std::vector<float> values;
  Object owner;
  slider->changed.Add(&owner, [&](float v) { values.push_back(v); });
  // The bar spans -200 to 200, so (-100 + 200) / 400 = 0.25 as soon as the finger is down. The
  // thumb is placed the other way round: -200 + 0.25 * 400 = -100.
  Touch(TouchPhase::Began, {-100, 0});  // a quarter of the way
  EXPECT_FLOAT_EQ(slider->Value(), 0.25f);
  EXPECT_FLOAT_EQ(fill->FillAmount(), 0.25f);
  EXPECT_FLOAT_EQ(thumb->LocalPosition().x, -100);
  Touch(TouchPhase::Moved, {100, 0});
  // A y of 30 is outside the bar's half height of 20, yet the slider keeps following the touch
  // that began on it and clamps the value to 1. The release adds no fourth value.
  Touch(TouchPhase::Moved, {300, 30});  // beyond the end
  Touch(TouchPhase::Ended, {300, 30});
  EXPECT_FLOAT_EQ(slider->Value(), 1);
  EXPECT_THAT(values, ::testing::ElementsAre(0.25f, 0.75f, 1.0f));
  // Five steps are five stops with four gaps between them, 0, 0.25, 0.5, 0.75 and 1, so 0.3 snaps
  // to 0.25.
  slider->numberOfSteps = 5;
  slider->SetValue(0.3f);
  EXPECT_FLOAT_EQ(slider->Value(), 0.25f);
  // Set while its dialog is scaled to nothing, the thumb still lands where the value says.
  panel->GetNode().SetLocalScale(glm::vec3(0));
  // A zero scale has no inverse, so a place worked out in world space could not be turned back
  // into a local one. The bar's own size is enough: -200 + 0.5 * 400 = 0.
  slider->SetValue(0.5f);
  EXPECT_FLOAT_EQ(thumb->LocalPosition().x, 0);
  slider->SetValue(0.75f);
  EXPECT_FLOAT_EQ(thumb->LocalPosition().x, 100);
}

// A clipped view of twenty rows: 2000 of content in a region of 400 leaves 1600 to scroll.
// Scrolling moves the panel's own node, so the clip offset has to run the other way.
class Scrolling : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    view = NewPanel("View", 0);
    view->SetClipping(UIClipping::SoftClip);
    view->SetBaseClipRegion({0, 0, 400, 400});
    scroll = view->GetNode().AddComponent<UIScrollView>();
    for (int i = 0; i < 20; ++i) {
      // Rows are placed by their centres: the first reaches from 100 up to the region's top at
      // 200, and the last ends at -1800.
      UISprite* row = NewRect("Row" + std::to_string(i), &view->GetNode(), {0, 150 - i * 100}, 400,
                              100, 0, false);
      row->GetNode().AddComponent<UIDragScrollView>();
    }
    Frames(1);
  }
  float Scrolled() const { return view->GetNode().LocalPosition().y; }
  // Lifts the finger right after the last move, with no still frames, so the view keeps the drag's
  // speed. Fewer steps make bigger moves: -100 to 100 in 4 is 50 at a time.
  void Drag(float from, float to, int steps) {
    Touch(TouchPhase::Began, {0, from});
    for (int i = 1; i <= steps; ++i) Touch(TouchPhase::Moved, {0, from + (to - from) * i / steps});
    Touch(TouchPhase::Ended, {0, to});
  }
  UIPanel* view = nullptr;
  UIScrollView* scroll = nullptr;
};

TEST_F(Scrolling, DragsFlingsAndSpringsBack) {
  // A slow drag moves the content with the finger and stops with it.
  Touch(TouchPhase::Began, {0, -100});
  for (int i = 1; i <= 10; ++i) Touch(TouchPhase::Moved, {0, -100 + 20.0f * i});
  Frames(3);  // held still
  Touch(TouchPhase::Ended, {0, 100});
  float held = Scrolled();
  EXPECT_NEAR(held, 200, 1);
  Frames(30);
  EXPECT_NEAR(Scrolled(), held, 1);              // no fling from a finger that stopped
  EXPECT_EQ(view->ClipOffset().y, -Scrolled());  // the region stays where it was on screen
  // A fling carries on, slows down and stops.
  Drag(-100, 100, 4);
  float released = Scrolled();
  Frames(10);
  float gliding = Scrolled();
  EXPECT_GT(gliding, released + 50);
  Frames(120);
  EXPECT_FALSE(scroll->IsMoving());
  EXPECT_GT(Scrolled(), gliding);
  // Pulled down past the top, the content springs back to it.
  scroll->ResetPosition();
  EXPECT_NEAR(Scrolled(), 0, 0.01);
  Touch(TouchPhase::Began, {0, 0});
  // The first move of 15 starts at the end and counts in full. The other nine start past it and
  // count half, so the content stops at -82.5.
  for (int i = 1; i <= 10; ++i) Touch(TouchPhase::Moved, {0, -15.0f * i});
  EXPECT_NEAR(Scrolled(), -15 - 9 * 7.5f, 0.01);  // half speed once past the end
  Touch(TouchPhase::Ended, {0, -150});
  Frames(60);
  EXPECT_NEAR(Scrolled(), 0, 0.5);
}

TEST_F(Scrolling, TheWheelScrollsWithinTheEnds) {
  Input::QueueWheel(-2, Screen({0, 0}));
  Frames(1);
  EXPECT_NEAR(Scrolled(), 2 * scroll->scrollWheelFactor, 0.01);
  // Together these ask for 200 wheel units downwards; the view has to stop at its end, and the
  // frames let it settle there.
  for (int i = 0; i < 40; ++i) Input::QueueWheel(-5, Screen({0, 0}));
  Frames(90);
  // The last row's bottom sits at the region's bottom: 20 rows of 100 in a region of 400.
  EXPECT_NEAR(Scrolled(), 2000 - 400, 0.5);
}

TEST_F(Controls, PagesCentreAfterADragAndLongDragsTurnThePage) {
  UIPanel* view = NewPanel("Pager", 0);
  view->SetClipping(UIClipping::SoftClip);
  view->SetBaseClipRegion({0, 0, 400, 300});
  auto* scroll = view->GetNode().AddComponent<UIScrollView>();
  scroll->movement = UIScrollMovement::Horizontal;
  Node* pages = NewNode("Pages", &view->GetNode());
  for (int i = 0; i < 5; ++i) {
    // Pages stand 400 apart, as wide as the region, but are only 380 wide. With one centred, the
    // next begins at 210, out of sight past the edge at 200.
    NewRect("Page" + std::to_string(i), pages, {i * 400.0f, 0}, 380, 300, 0, false)
        ->GetNode()
        .AddComponent<UIDragScrollView>();
  }
  auto* centre = pages->AddComponent<UICenterOnChild>();
  centre->nextPageThreshold = 50;
  std::vector<std::string> centred;
  Object owner;
  centre->onCenter.Add(&owner, [&](Node* page) { centred.push_back(page->Name()); });
  auto slowDrag = [&](float dx) {
    Touch(TouchPhase::Began, {0, 0});
    for (int i = 1; i <= 5; ++i) Touch(TouchPhase::Moved, {dx * i / 5, 0});
    Frames(3);  // held still: no fling
    Touch(TouchPhase::Ended, {dx, 0});
    Frames(60);
  };
  slowDrag(-30);  // short: back to the first page
  EXPECT_NEAR(view->GetNode().LocalPosition().x, 0, 0.5);
  // After 100 the first page is still the nearest, being less than half a page away; only the
  // threshold of 50 turns the page.
  slowDrag(-100);  // past the threshold: the next page
  EXPECT_NEAR(view->GetNode().LocalPosition().x, -400, 0.5);
  // From -400 the view reaches -660, which is 140 from the third page's place and 260 from the
  // second's. The nearest page is already a new one, so the threshold must not turn a further
  // page.
  slowDrag(-260);  // more than half a page lands on the one after by itself
  EXPECT_NEAR(view->GetNode().LocalPosition().x, -800, 0.5);
  slowDrag(120);
  EXPECT_NEAR(view->GetNode().LocalPosition().x, -400, 0.5);
  EXPECT_THAT(centred, ::testing::ElementsAre("Page0", "Page1", "Page2", "Page1"));
  EXPECT_NEAR(view->ClipOffset().x, 400, 0.01);
}

TEST_F(Scrolling, TheBarShowsTheShownShareAndScrollsWhenDragged) {
  UISprite* back = NewRect("Bar", root, {300, 0}, 20, 400, 0, false);
  UISprite* thumb = NewRect("Thumb", &back->GetNode(), {0, 0}, 20, 20, 1, false);
  auto* bar = back->GetNode().AddComponent<UIScrollBar>();
  bar->scrollView = scroll;
  bar->foreground = &thumb->GetNode();
  Frames(1);
  EXPECT_FLOAT_EQ(bar->BarSize(), 0.2f);  // 400 of 2000
  // The thumb takes 0.2 of the bar's 400, which leaves it 320 to travel, from 160 down to -160.
  EXPECT_EQ(thumb->Height(), 80);
  EXPECT_FLOAT_EQ(thumb->GetNode().LocalPosition().y, 160);  // at the top
  scroll->MoveRelative({0, 800});
  Frames(1);
  // The value is a share of the 1600 that can be scrolled, not of the 2000 of content.
  EXPECT_FLOAT_EQ(bar->Value(), 0.5f);
  EXPECT_NEAR(thumb->GetNode().LocalPosition().y, 0, 1e-3);
  // Dragging the bar down 80 moves the content up by five times that.
  Touch(TouchPhase::Began, {300, 0});
  Touch(TouchPhase::Moved, {300, -40});
  Touch(TouchPhase::Moved, {300, -80});
  Touch(TouchPhase::Ended, {300, -80});
  // 80 of the thumb's 320 is a quarter of its travel, and a quarter of 1600 is 400.
  EXPECT_NEAR(Scrolled(), 800 + 80 * 5, 0.01);
}

TEST_F(Controls, SpringsBringANodeToItsPlaceAndReport) {
  Node* node = NewNode("Moved", root);
  Object owner;
  int finished = 0;
  SpringPosition* spring = SpringPosition::Begin(*node, {100, 0, 0}, 10);
  spring->finished.Add(&owner, [&](SpringPosition*) { ++finished; });
  Frames(3);
  float early = node->LocalPosition().x;
  EXPECT_GT(early, 50);
  EXPECT_LT(early, 100);
  Frames(60);
  // Compared exactly, so the spring has to end on the target itself and not merely close to it.
  EXPECT_EQ(node->LocalPosition(), glm::vec3(100, 0, 0));
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(spring->Enabled());
  EXPECT_EQ(SpringPosition::Begin(*node, {0, 0, 0}, 10), spring);  // reused
}

TEST_F(Controls, TextFieldsTakeTypingUntilEnterOrATapElsewhere) {
  UIPanel* panel = NewPanel("Panel", 0);
  UISprite* box = NewRect("Name", &panel->GetNode(), {0, 0}, 300, 60, 0, false);
  // Gives the last tap something to land on, well away from the box, which reaches only 30 above
  // the centre.
  NewRect("Elsewhere", &panel->GetNode(), {0, 300});
  UILabel* label = box->GetNode().AddComponent<UILabel>();
  label->SetDimensions(300, 60);
  auto* input = box->GetNode().AddComponent<UIInput>();
  input->defaultText = "Your name";
  input->characterLimit = 6;
  std::vector<std::string> submitted;
  Object owner;
  input->submitted.Add(&owner, [&](const std::string& v) { submitted.push_back(v); });
  Frames(1);
  EXPECT_EQ(label->Text(), "Your name");
  auto type = [&](std::string_view text) {
    Input::QueueText(text);
    Frames(1);
  };
  auto key = [&](Key k) {
    Input::QueueKey(k, true);
    Frames(1);
    Input::QueueKey(k, false);
    Frames(1);
  };
  type("lost");  // not selected: nothing
  EXPECT_EQ(input->Value(), "");
  Touch(TouchPhase::Began, {0, 0});
  Touch(TouchPhase::Ended, {0, 0});
  ASSERT_TRUE(input->IsSelected());
  type("[b]李");
  EXPECT_EQ(input->Value(), "[b]李");
  EXPECT_EQ(label->Text(), "[b]李|");                 // a caret blinks
  EXPECT_EQ(label->Layout().lines.at(0), U"[b]李|");  // typed codes are not read
  // Four characters are in already, so the limit of 6 leaves room for the mark and the 8, and the
  // 9 is dropped. The literal is split because the digits would otherwise be read as part of the
  // hex escape.
  type(
      "\xff"
      "89");  // the limit counts characters; broken bytes become a mark
  EXPECT_EQ(input->Value(), "[b]李\uFFFD8");
  key(Key::Backspace);
  EXPECT_EQ(input->Value(), "[b]李\uFFFD");
  key(Key::Enter);
  EXPECT_FALSE(input->IsSelected());
  EXPECT_THAT(submitted, ::testing::ElementsAre("[b]李\uFFFD"));
  EXPECT_EQ(label->Text(), input->Value());  // no caret once done
  Touch(TouchPhase::Began, {0, 0});
  Touch(TouchPhase::Ended, {0, 0});
  ASSERT_TRUE(input->IsSelected());
  // Selection ends when the finger goes down, before the release.
  Touch(TouchPhase::Began, {0, 300});
  EXPECT_FALSE(input->IsSelected());
  Touch(TouchPhase::Ended, {0, 300});
}

TEST_F(Controls, AnchorsFollowTheScreenAndTheirTarget) {
  UIPanel* panel = NewPanel("Panel", 0);
  UISprite* bar = NewRect("TopBar", &panel->GetNode(), {0, 0}, 10, 10, 0, false);
  bar->anchorToScreen = true;
  // An anchor is a share of the target's extent plus an offset, so this edge is 120 below the top.
  // The other three sides keep their defaults and span the screen.
  bar->bottomAnchor = {1, -120};  // the top 120 of the screen, full width
  UISprite* button = NewRect("Settings", &bar->GetNode(), {0, 0}, 10, 10, 1, false);
  button->anchorTarget = &bar->GetNode();
  button->leftAnchor = {1, -120};
  button->rightAnchor = {1, -40};
  // 40 to either side of the bar's middle makes 80 in a bar of 120, so the button's top is 20
  // below the screen's.
  button->bottomAnchor = {0.5f, -40};
  button->topAnchor = {0.5f, 40};
  struct Case {
    glm::ivec2 screen;
    glm::vec2 layout;
  };
  // The last screen is the first at twice the size: the layout stays 720 by 1280 and a unit covers
  // two pixels.
  for (const Case& c : {Case{{720, 1280}, {720, 1280}}, Case{{720, 1680}, {720, 1680}},
                        Case{{960, 1280}, {960, 1280}}, Case{{1440, 2560}, {720, 1280}}}) {
    Input::SetScreenSize(c.screen.x, c.screen.y);
    Frames(1);
    glm::vec3 corners[4];
    bar->WorldCorners(corners);
    // Corner 0 is the bottom left and corner 2 the top right. Going back through the root takes
    // its scale out, which leaves layout units.
    glm::vec2 lo(root->InverseTransformPoint(corners[0])),
        hi(root->InverseTransformPoint(corners[2]));
    EXPECT_NEAR(hi.x - lo.x, c.layout.x, 0.01) << c.screen.x << "x" << c.screen.y;
    EXPECT_NEAR(hi.y, c.layout.y / 2, 0.01);
    EXPECT_NEAR(lo.y, c.layout.y / 2 - 120, 0.01);
    button->WorldCorners(corners);
    glm::vec2 b(root->InverseTransformPoint(corners[2]));
    EXPECT_NEAR(b.x, c.layout.x / 2 - 40, 0.01);  // 40 from the right edge, whatever the width
    EXPECT_NEAR(b.y, c.layout.y / 2 - 20, 0.01);
    EXPECT_EQ(button->Width(), 80);
  }
}

// A list between a header and a tab bar: its region spans what the bars leave, on any screen and
// however far it has scrolled; a widget under a node scaled to nothing keeps its last place.
TEST_F(Controls, ClipRegionsFollowTheirAnchorsWhereverTheContentHasScrolled) {
  UIPanel* page = NewPanel("Page", 0);
  UIPanel* list = NewPanel("List", 1, &page->GetNode());
  list->GetNode().SetLocalPosition({-240, 352, 0});
  list->SetClipping(UIClipping::SoftClip);
  list->clipAnchorTarget = &page->GetNode();
  list->clipLeftAnchor = {0.5f, -340};
  list->clipRightAnchor = {0.5f, 340};
  // On a layout 1280 tall the page spans -640 to 640, so the region runs from -640 + 140 = -500 up
  // to 640 - 208 = 432. At 1680 it runs from -700 to 632.
  list->clipBottomAnchor = {0, 140};
  list->clipTopAnchor = {1, -208};
  auto* scroll = list->GetNode().AddComponent<UIScrollView>();
  for (int i = 0; i < 12; ++i)
    NewRect("Row" + std::to_string(i), &list->GetNode(), {0, -160.0f * i}, 144, 144, 0, false);
  Node* pop = NewNode("Pop", &page->GetNode());
  UISprite* title = NewRect("Title", pop, {0, 0}, 10, 10, 0, false);
  title->anchorToScreen = true;
  title->leftAnchor = {0.5f, -320};
  title->rightAnchor = {0.5f, -112};
  title->bottomAnchor = {1, -194};
  // The middle of 194 and 130 below the top is 162, which gives 640 - 162 = 478, or 840 - 162 =
  // 678 on the tall screen.
  title->topAnchor = {1, -130};
  struct Case {
    glm::ivec2 screen;
    float top, bottom, titleY;  // layout pixels in the page's space
  };
  for (const Case& c : {Case{{720, 1280}, 432, -500, 478}, Case{{720, 1680}, 632, -700, 678},
                        Case{{960, 1280}, 432, -500, 478}}) {
    const std::string screen = std::to_string(c.screen.x) + "x" + std::to_string(c.screen.y);
    Input::SetScreenSize(c.screen.x, c.screen.y);
    for (float scrolled : {0.0f, 300.0f}) {
      scroll->ResetPosition();
      scroll->MoveRelative({0, scrolled});
      Frames(1);
      const UIRectangle shown = list->ClipRect();
      const glm::vec2 at(list->GetNode().LocalPosition());
      // ClipRect is in the list's own space, which moves with the content. Adding the node's
      // position gives the page's space, where the sum must be the same for both scroll distances.
      EXPECT_NEAR(at.y + shown.max.y, c.top, 0.01) << screen << " scrolled " << scrolled;
      EXPECT_NEAR(at.y + shown.min.y, c.bottom, 0.01) << screen << " scrolled " << scrolled;
      EXPECT_NEAR(at.x + shown.min.x, -340, 0.01) << screen;
      EXPECT_NEAR(at.x + shown.max.x, 340, 0.01) << screen;
    }
    pop->SetLocalScale(glm::vec3(0));
    Frames(1);
    pop->SetLocalScale(glm::vec3(1));
    // No frame has run since the scale came back, so this reads what the frame at zero scale left.
    // The check after the next frame reads the title as laid out at full scale.
    EXPECT_EQ(title->Width(), 208) << screen;
    EXPECT_NEAR(title->GetNode().LocalPosition().y, c.titleY, 0.01) << screen;
    Frames(1);
    EXPECT_NEAR(title->GetNode().LocalPosition().y, c.titleY, 0.01) << screen;
  }
}

// Changes the order through the Sort hook, which the grid calls for when its sorting is Custom.
class ReversedGrid : public UIGrid {
 protected:
  void Sort(std::vector<Node*>& children) override {
    std::reverse(children.begin(), children.end());
  }
};

TEST_F(Controls, GridsAndTablesPlaceTheirChildren) {
  Node* g = NewNode("Grid", root);
  auto* grid = g->AddComponent<UIGrid>();
  grid->cellWidth = 100;
  grid->cellHeight = 50;
  grid->maxPerLine = 2;
  // Sorted and without d, the order is a, b, c, e. Two to a line puts c and e on the second line,
  // one cell height down.
  for (const char* name : {"c", "a", "b", "d", "e"}) NewNode(name, g);
  g->Find("d")->SetActive(false);
  grid->sorting = UIGridSorting::Alphabetic;
  grid->Reposition();
  auto at = [&](const char* name) { return glm::vec2(g->Find(name)->LocalPosition()); };
  EXPECT_EQ(at("a"), glm::vec2(0, 0));
  EXPECT_EQ(at("b"), glm::vec2(100, 0));
  EXPECT_EQ(at("c"), glm::vec2(0, -50));
  EXPECT_EQ(at("e"), glm::vec2(100, -50));  // the inactive one takes no cell
  // Deferred: at the end of the frame.
  grid->arrangement = UIGridArrangement::Vertical;
  grid->repositionNow = true;
  EXPECT_EQ(at("b"), glm::vec2(100, 0));
  Frames(1);
  // Lines now run downwards, so b, second in order, sits below a instead of beside it.
  EXPECT_EQ(at("b"), glm::vec2(0, -50));
  // A subclass orders its own way.
  Node* r = NewNode("Reversed", root);
  auto* reversed = r->AddComponent<ReversedGrid>();
  reversed->sorting = UIGridSorting::Custom;
  reversed->cellWidth = 10;
  for (const char* name : {"x", "y", "z"}) NewNode(name, r);
  reversed->Reposition();
  EXPECT_EQ(r->Find("z")->LocalPosition().x, 0);
  // The order is z, y, x, so x gets the third cell, at 2 * 10.
  EXPECT_EQ(r->Find("x")->LocalPosition().x, 20);

  Node* t = NewNode("Table", root);
  auto* table = t->AddComponent<UITable>();
  table->columns = 2;
  // With a top left pivot, a widget's position is the corner of its cell. A and C share a column
  // 120 wide; A and B share a row 80 tall.
  NewRect("A", t, {0, 0}, 100, 40, 0, false)->SetPivot(UIPivot::TopLeft);
  NewRect("B", t, {0, 0}, 60, 80, 0, false)->SetPivot(UIPivot::TopLeft);
  NewRect("C", t, {0, 0}, 120, 30, 0, false)->SetPivot(UIPivot::TopLeft);
  table->Reposition();
  EXPECT_EQ(glm::vec2(t->Find("B")->LocalPosition()), glm::vec2(120, 0));  // after the widest
  EXPECT_EQ(glm::vec2(t->Find("C")->LocalPosition()), glm::vec2(0, -80));  // below the tallest
}

}  // namespace
}  // namespace brisvane::testing
