/*
 * Checks a toggle that takes its current state from the text it shows: OFF becomes ON, ON becomes
 * OFF, and other texts are left alone. Text, colours, alignment and Status change inside DoToggle,
 * while the image slides to the mirrored x position over the next frames.
 */
#include <gtest/gtest.h>

#include "engine/widgets/canvas/canvas_widgets.h"
#include "engine/widgets/widget_fixture.h"
#include "game/ui/toggle_button.h"

namespace brisvane::testing {
namespace {

class ToggleButtonTest : public WidgetTest {};

TEST_F(ToggleButtonTest, OffTurnsYellowOnLeftAndBackWhileTheImageSlidesAcross) {
  Node* image = NewNode("Image", root);
  image->SetLocalPosition({-30, 4, 0});
  image->AddComponent<CanvasImage>();
  auto* text = NewNode("Status", root)->AddComponent<CanvasText>();
  text->SetText("OFF");
  auto* toggle = NewNode("Toggle", root)->AddComponent<ToggleButton>();
  // The toggle is handed its image, text and off colour here, before the first DoToggle uses them.
  toggle->ToggleImage = image;
  toggle->TextTstatus = text->NodeRef();
  toggle->ToggleOffColor = Color{0.4f, 0.4f, 0.4f, 1};
  // The fractions are 235/255 and 4/255, written out because the colours are compared for
  // equality.
  const Color yellow{1, 0.9215686f, 0.0156863f, 1};

  toggle->DoToggle();
  EXPECT_EQ(text->Text(), "ON");
  EXPECT_EQ(text->GetColor(), yellow);
  EXPECT_EQ(image->GetComponent<CanvasImage>()->GetColor(), yellow);
  EXPECT_EQ(text->Alignment(), UITextAlignment::Left);
  EXPECT_TRUE(toggle->Status);
  Frames(4);  // 0.1 s and a frame
  EXPECT_FLOAT_EQ(image->LocalPosition().x, 30);
  // The slide negates x, from -30 to 30, and must keep the height of 4.
  EXPECT_FLOAT_EQ(image->LocalPosition().y, 4);

  toggle->DoToggle();
  EXPECT_EQ(text->Text(), "OFF");
  EXPECT_EQ(text->GetColor(), toggle->ToggleOffColor);
  EXPECT_EQ(text->Alignment(), UITextAlignment::Right);
  EXPECT_FALSE(toggle->Status);
  Frames(4);
  EXPECT_FLOAT_EQ(image->LocalPosition().x, -30);

  // Another text only moves the image.
  text->SetText("AUTO");
  toggle->DoToggle();
  EXPECT_EQ(text->Text(), "AUTO");
  EXPECT_FALSE(toggle->Status);
  Frames(4);
  // The image still crosses over when the text is neither ON nor OFF, but Status keeps its last
  // value.
  EXPECT_FLOAT_EQ(image->LocalPosition().x, 30);
}

}  // namespace
}  // namespace brisvane::testing
