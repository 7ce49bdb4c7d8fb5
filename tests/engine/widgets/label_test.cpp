/*
 * Checks how labels size, colour, align, rasterise and translate their text. The tests change a
 * property, usually run a frame, and then read back the size, the glyph vertices or the text. Two
 * counters tell work from idleness: the draw list's rebuild count must stand still for unchanged
 * labels, and a label's geometry version must rise when its glyphs are made anew. The text source
 * is shared by all labels, so the test that installs one also removes it.
 */
#include "engine/scene/scene.h"
#include "engine/widgets/ui_draw_list.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/widget_fixture.h"

namespace brisvane::testing {
namespace {

class Labels : public WidgetTest {
 protected:
  UILabel* NewLabel(std::string text, int w = 300, int h = 60) {
    UILabel* label = NewNode("Label", root)->AddComponent<UILabel>();
    label->SetText(text);
    label->SetDimensions(w, h);
    return label;
  }
  // The left and right ends of the drawn glyphs.
  static glm::vec2 Extent(UILabel& label) {
    // Starts inverted so that the first vertex sets both ends; a label without glyphs keeps the
    // infinities, which no alignment check would accept.
    glm::vec2 e(INFINITY, -INFINITY);
    for (const UIVertex& v : label.Geometry().vertices)
      e = {std::min(e.x, v.position.x), std::max(e.y, v.position.x)};
    return e;
  }
  UIDrawList& List() { return root->GetComponent<UIRoot>()->DrawList(); }
};

TEST_F(Labels, ResizingOverflowsFollowTheTextAndStillLabelsRebuildNothing) {
  // Both labels start too small for their text, so the sizes checked below can only come from the
  // overflow modes.
  UILabel* free = NewLabel("Stage 12", 10, 10);
  free->SetOverflow(UILabelOverflow::ResizeFreely);
  UILabel* tall = NewLabel("one two three four five six seven", 120, 10);
  tall->SetOverflow(UILabelOverflow::ResizeHeight);
  Frames(2);
  EXPECT_EQ(free->Width(), static_cast<int>(std::ceil(free->PrintedSize().x)));
  EXPECT_GT(free->Width(), 40);
  EXPECT_EQ(tall->Width(), 120);
  EXPECT_GT(tall->Height(), 3 * 22);  // several lines
  // Taken once the sizes have settled; a label that kept resizing itself would raise the count
  // over the next three frames.
  uint64_t built = List().Rebuilds();
  Frames(3);
  EXPECT_EQ(List().Rebuilds(), built);
}

// A label keeps its text when tinted; the glyphs take the new colour all the same.
TEST_F(Labels, ANewColourRecoloursTheGlyphsOfTheSameText) {
  UILabel* label = NewLabel("LEVELS");
  Frames(1);
  const Color amber = Color::FromHex("#ffb62e");
  label->SetColor(amber);
  Frames(1);
  // Without glyphs the loop below would pass without checking anything.
  ASSERT_FALSE(label->Geometry().vertices.empty());
  for (const UIVertex& v : label->Geometry().vertices)
    EXPECT_EQ(v.color, glm::vec4(amber.r, amber.g, amber.b, amber.a));
}

TEST_F(Labels, LinesAlignInTheirRectangle) {
  UILabel* label = NewLabel("Ok");
  struct Case {
    UITextAlignment alignment;
    UIPivot pivot;
    const char* side;
  };
  // Automatic takes its side from the pivot, while an explicit alignment wins over it: the last
  // case stays centred despite its left pivot.
  const Case cases[] = {
      {UITextAlignment::Left, UIPivot::Center, "left"},
      {UITextAlignment::Right, UIPivot::Center, "right"},
      {UITextAlignment::Automatic, UIPivot::Left, "left"},
      {UITextAlignment::Automatic, UIPivot::Right, "right"},
      {UITextAlignment::Center, UIPivot::Left, "middle"},
  };
  for (const Case& c : cases) {
    label->SetAlignment(c.alignment);
    label->SetPivot(c.pivot);
    // Read after SetPivot, since the pivot decides where the rectangle lies around the node.
    UIRectangle r = label->LocalRect();
    glm::vec2 e = Extent(*label);
    std::string side = c.side;
    // The tolerance of 3 units leaves room for the blank margin a glyph may have beside its ink.
    if (side == "left") EXPECT_NEAR(e.x, r.min.x, 3) << side;
    if (side == "right") EXPECT_NEAR(e.y, r.max.x, 3) << side;
    if (side == "middle") EXPECT_NEAR((e.x + e.y) / 2, r.Center().x, 3) << side;
  }
}

TEST_F(Labels, AScreenOfAnotherSizeRasterisesAnew) {
  UILabel* label = NewLabel("Sharp");
  Frames(1);
  EXPECT_EQ(label->Layout().pixelSize, 22);
  uint64_t version = label->GeometryVersion();
  Input::SetScreenSize(1440, 2560);
  Frames(1);
  EXPECT_EQ(label->Layout().pixelSize, 44);  // twice the pixels for the same layout size
  EXPECT_GT(label->GeometryVersion(), version);
  label->GetNode().SetLocalScale(glm::vec3(1.5f));
  Frames(1);
  // The node's own scale counts as well as the screen's: 22 * 2 * 1.5 = 66.
  EXPECT_EQ(label->Layout().pixelSize, 66);
}

// A stand-in text table whose language the test switches.
int gLanguage = 1;
// Unknown keys come back unchanged, which is why a caption with a missing entry shows its key. The
// {0} is left in place here; the label fills it with its argument, so "12" gives "Opens at level
// 12".
std::string Lookup(std::string_view key) {
  if (key == "BT_Retry") return gLanguage == 1 ? "RETRY" : "重试";
  if (key == "Info_OpensAt") return gLanguage == 1 ? "Opens at level {0}" : "第{0}关开放";
  return std::string(key);
}

TEST_F(Labels, AKeyedCaptionFollowsTheLanguageAndAPlainTextDropsTheKey) {
  // The language is a global that this test leaves changed as it goes, so it is set here rather
  // than assumed.
  gLanguage = 1;
  UILabel::SetTextSource(&Lookup);
  UILabel* retry = NewLabel("");
  retry->SetKey("BT_Retry");
  UILabel* opens = NewLabel("");
  opens->SetKey("Info_OpensAt", {"12"});
  UILabel* unknown = NewLabel("");
  unknown->SetKey("Title_Nowhere");
  Frames(1);
  EXPECT_EQ(retry->Text(), "RETRY");
  EXPECT_EQ(opens->Text(), "Opens at level 12");
  EXPECT_EQ(unknown->Text(), "Title_Nowhere");
  uint64_t drawn = retry->GeometryVersion();

  // A clone keeps the key and its arguments.
  Ref<Node> copy = Scenes::Instantiate(opens->GetNode(), root);
  // Switching the table alone changes no label; Relabel makes keyed ones look their text up again,
  // the clone included.
  gLanguage = 2;
  EXPECT_EQ(retry->Text(), "RETRY");  // until the change is announced
  UILabel::Relabel();
  Frames(1);
  EXPECT_EQ(retry->Text(), "重试");
  EXPECT_GT(retry->GeometryVersion(), drawn);
  EXPECT_EQ(opens->Text(), "第12关开放");
  EXPECT_EQ(copy->GetComponent<UILabel>()->Text(), "第12关开放");

  // Code that writes a plain text owns the label from then on.
  retry->SetText("7");
  // Going back to the first language would turn "7" into "RETRY" if the key had survived SetText;
  // opens, still keyed, does change.
  gLanguage = 1;
  UILabel::Relabel();
  Frames(1);
  EXPECT_EQ(retry->Text(), "7");
  EXPECT_TRUE(retry->Key().empty());
  EXPECT_EQ(opens->Text(), "Opens at level 12");
  // Removes the shared source so that labels in later tests do not look keys up in this table.
  UILabel::SetTextSource(nullptr);
}

}  // namespace
}  // namespace brisvane::testing
