#pragma once
// The second widget family, the canvas kind that the older screens and the stage's heads-up
// display use: a canvas, images with colour and fill amount, raw images and text labels. They are
// the toolkit's widgets under other names and rules, on the same tree, batcher and hit test, so
// both families mix on one screen. A canvas is a panel (its sorting order is the panel depth) and
// makes its node a widget root when there is none above it.

#include <string>

#include "engine/scene/class_info.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_panel.h"
#include "engine/widgets/ui_sprite.h"
#include "engine/widgets/ui_texture.h"

namespace brisvane {

class Canvas : public UIPanel {
 public:
  static void Describe(Class<Canvas>& c);
  int SortingOrder() const { return Depth(); }
  void SetSortingOrder(int order) { SetDepth(order); }

 protected:
  void OnCreated() override;

 private:
  int sortingOrder = 0;
};

// "sprite" names atlas and sprite as "Atlas/Sprite"; `raycastTarget` makes it stop touches.
class CanvasImage : public UISprite {
 public:
  static void Describe(Class<CanvasImage>& c);
  void SetSprite(std::string_view atlasAndSprite);

 protected:
  void OnCreated() override;

 private:
  std::string sprite;
  bool raycastTarget = true;
};

class CanvasRawImage : public UITexture {
 public:
  static void Describe(Class<CanvasRawImage>& c);

 protected:
  void OnCreated() override;

 private:
  bool raycastTarget = true;
};

// A text label; `supportRichText` switches the colour codes.
class CanvasText : public UILabel {
 public:
  static void Describe(Class<CanvasText>& c);

 protected:
  void OnCreated() override;

 private:
  bool supportRichText = true;
};

}  // namespace brisvane
