#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/render/assets/texture.h"
#include "engine/scene/input.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_graph.h"
#include "engine/widgets/ui_atlas.h"
#include "engine/widgets/ui_atlas_warmer.h"
#include "engine/widgets/widget_fixture.h"

namespace brisvane::testing {
namespace {

using Sprites = WidgetTest;

// The quads' rectangles, each as min and max.
std::vector<UIRectangle> Quads(UIWidget& widget) {
  std::vector<UIRectangle> quads;
  const auto& v = widget.Geometry().vertices;
  for (std::size_t i = 0; i + 3 < v.size(); i += 4)
    quads.push_back({v[i].position, v[i + 2].position});
  return quads;
}

TEST_F(Sprites, BuiltAtlasesKeepNativeSizesAndSliceBorders) {
  UISprite* coin = NewRect("Coin", root, {0, 0}, 10, 10, 0, false);
  coin->SetAtlas("Common");
  coin->SetSpriteName("Coin");
  coin->MakePixelPerfect();
  EXPECT_EQ(coin->Width(), 48);  // the SVG's size, in layout pixels
  EXPECT_EQ(coin->Height(), 48);

  UISprite* frame = NewRect("Frame", root, {0, 0}, 300, 100, 0, false);
  frame->SetAtlas("Common");
  frame->SetSpriteName("Rounded");
  frame->SetType(UISpriteType::Sliced);
  std::vector<UIRectangle> quads = Quads(*frame);
  ASSERT_EQ(quads.size(), 9u);
  EXPECT_EQ(quads[0].min, glm::vec2(-150, -50));
  EXPECT_EQ(quads[0].Size(), glm::vec2(22, 22));  // a corner keeps its size
  EXPECT_EQ(quads[4].Size(), glm::vec2(300 - 44, 100 - 44));
  // Filled, a sprite with borders keeps its ends and grows from the left.
  frame->SetType(UISpriteType::Filled);
  frame->SetFillAmount(0.5f);
  quads = Quads(*frame);
  ASSERT_EQ(quads.size(), 9u);
  EXPECT_EQ(quads[0].Size(), glm::vec2(22, 22));
  EXPECT_EQ(quads[8].max, glm::vec2(0, 50));
  frame->SetType(UISpriteType::Sliced);
  // Smaller than its borders, the corners shrink together.
  frame->SetDimensions(22, 100);
  quads = Quads(*frame);
  EXPECT_EQ(quads[0].Size(), glm::vec2(11, 22));
}

TEST_F(Sprites, FillCutsTheSpriteAndItsPicture) {
  UISprite* bar = NewRect("Bar", root, {0, 0}, 200, 20, 0, false);
  bar->SetType(UISpriteType::Filled);
  bar->SetFillAmount(0.25f);
  auto v = bar->Geometry().vertices;
  ASSERT_EQ(v.size(), 4u);
  EXPECT_FLOAT_EQ(v[2].position.x - v[0].position.x, 50);
  EXPECT_FLOAT_EQ(v[2].uv.x, 0.25f);
  bar->SetInvert(true);
  bar->SetFillDirection(UIFillDirection::Vertical);
  v = bar->Geometry().vertices;
  EXPECT_FLOAT_EQ(v[0].position.y, 5);  // the top quarter of -10 to 10
  bar->SetFillAmount(0);
  EXPECT_TRUE(bar->Geometry().Empty());
}

TEST(Atlas, DescriptionsAreCheckedLineByLine) {
  auto sheet = std::make_shared<Texture>(64, 64);
  auto atlas = UIAtlas::Parse("A", "scale 2\n# comment\nDot 1 2 3 4\nBox 0 0 8 8 1 2 3 4\n", sheet);
  ASSERT_NE(atlas->Find("Box"), nullptr);
  EXPECT_EQ(atlas->Scale(), 2);
  EXPECT_EQ(atlas->Find("Box")->borderTop, 4);
  EXPECT_FALSE(atlas->Find("Dot")->HasBorder());
  EXPECT_EQ(atlas->Find("None"), nullptr);
  EXPECT_THROW(UIAtlas::Parse("B", "Dot 1 2 3\n", sheet), ConvertError);
  EXPECT_THROW(UIAtlas::Parse("B", "Dot 1 2 x 4\n", sheet), ConvertError);
}

// A sheet that only the cache holds lasts into the scene after the one that last asked for it, so
// that what a loading screen reads ahead reaches the scene it was read for; then it goes. A sheet
// that something holds stays, and asking again gives the same one.
TEST_F(Sprites, ASheetNothingHoldsGoesTwoScenesAfterItsLastUse) {
  std::weak_ptr<UIAtlas> unheld = UIAtlas::Load("Match");
  std::shared_ptr<UIAtlas> held = UIAtlas::Load("Front");
  ASSERT_FALSE(unheld.expired());
  Paths::SetContentRoot(std::filesystem::read_symlink("/proc/self/exe").parent_path() /
                        "test-content");
  Classes::Register<Probe>("JournalProbe");  // what the scene is made of
  auto nextScene = [&] {
    const uint32_t loads = SceneGraph::LoadCount();
    Scenes::Load("LoadFirst");
    Frames(1);
    ASSERT_EQ(SceneGraph::LoadCount(), loads + 1);
    UIAtlas::ReleaseUnused();
  };
  nextScene();
  EXPECT_FALSE(unheld.expired()) << "gone in the scene after the one that read it";
  nextScene();
  EXPECT_TRUE(unheld.expired());
  EXPECT_EQ(UIAtlas::Load("Front"), held);
  std::shared_ptr<UIAtlas> again = UIAtlas::Load("Match");
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again->Find("Flag"), nullptr);
}

// A sheet keeps on the GPU the halvings that leave at least one of its pixels for each pixel of the
// screen; a screen that grows, or shrinks, sends the sheets it holds again at their new size.
TEST_F(Sprites, ASheetOnTheGpuHoldsNoMorePixelsThanTheScreenShows) {
  struct Case {
    float scale, pixelsPerUnit;
    int halvings;
  };
  for (const Case c : {Case{2, 1, 1}, Case{2, 1.5f, 0}, Case{2, 2, 0}, Case{2, 0.5f, 2},
                       Case{2, 0.4f, 2}, Case{1, 1, 0}, Case{1, 0.25f, 2}, Case{2, 0.01f, 4}}) {
    EXPECT_EQ(UIAtlas::HalvingsFor(c.scale, c.pixelsPerUnit), c.halvings)
        << c.scale << " sheet pixels a layout pixel, " << c.pixelsPerUnit << " on the screen";
  }
  std::shared_ptr<UIAtlas> common = UIAtlas::Load("Common");
  ASSERT_NE(common, nullptr);
  ASSERT_EQ(common->Scale(), 2);
  const Texture& sheet = *common->Sheet();
  Input::SetScreenSize(720, 1280);
  UIAtlas::FitSheets();
  EXPECT_EQ(sheet.halvings, 1);
  const uint64_t sent = sheet.Version();
  Input::SetScreenSize(1080, 1920);
  UIAtlas::FitSheets();
  EXPECT_EQ(sheet.halvings, 0);
  EXPECT_GT(sheet.Version(), sent) << "sent again, whole";
  Input::SetScreenSize(720, 1280);
  UIAtlas::FitSheets();
}

// A warmer reads its sheets once its delay has passed, in order, one a frame.
TEST_F(Sprites, TheWarmerReadsItsSheetsInOrderOneAFrameAfterItsDelay) {
  std::vector<std::string> missing;
  Log::Sink previous = Log::SetSink([&](LogChannel, std::string_view line) {
    if (line.find("missing atlas") != std::string_view::npos) missing.emplace_back(line);
  });
  auto* warmer = NewNode("Warmer", root)->AddComponent<UIAtlasWarmer>();
  warmer->atlases = {"NoSheetA", "Common", "NoSheetB"};
  warmer->delay = 1;
  Frames(25);
  EXPECT_TRUE(missing.empty()) << "read before its delay";
  int frames = 0;
  while (missing.empty() && frames++ < 30) Frames(1);
  ASSERT_EQ(missing.size(), 1u);
  EXPECT_NE(missing[0].find("NoSheetA"), std::string::npos);
  Frames(1);  // the common sheet, which reads
  EXPECT_EQ(missing.size(), 1u);
  Frames(1);
  ASSERT_EQ(missing.size(), 2u);
  EXPECT_NE(missing[1].find("NoSheetB"), std::string::npos);
  Log::SetSink(previous);
}

}  // namespace
}  // namespace brisvane::testing
