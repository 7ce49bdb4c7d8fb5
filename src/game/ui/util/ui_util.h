#pragma once
// Helpers of the screens built on the widget toolkit: colours, captions and activity of widgets,
// templates loaded from content, depth arithmetic over widget trees, shortcut tweens, on-screen
// tests against the 720 x 1280 design area, particle effects ordered against widgets, and the
// resizing and corner rounding of avatar pictures.

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/motion/tween_ease.h"
#include "game/frame/base/singleton_registry.h"

namespace brisvane {

class Node;
class ParticleSystem;
class Texture;
class Tween;
class UIButton;
class UILabel;
class UISprite;
class UIWidget;

class UiUtil {
 public:
  static constexpr int STANDARD_SCREEN_WIDTH = 720;
  static constexpr int STANDARD_SCREEN_HEIGHT = 1280;
  // The visible design height over 1280, taken once on the first IsScreenOut(point).
  static RunValue<float> HeightSelfRate;

  class Circle {
   public:
    int R() const { return r_; }
    void R(int r) { r_ = r; }
    glm::vec2 Coord() const { return coord_; }
    void Coord(glm::vec2 coord) { coord_ = coord; }
    float Dist2Center(float x, float y) const { return glm::length(glm::vec2(x, y) - coord_); }

   private:
    int r_ = 0;
    glm::vec2 coord_{0};
  };

  static void SetColor(UIButton* btn, Color color);
  // Black and untouchable, or white and touchable.
  static void SetEnable(UIButton* btn, bool enable);
  static void SetButtonText(UIButton* btn, std::string_view text);
  static void SetSpriteText(UISprite* spt, std::string_view text);
  // Native size, then fitted into a square of maxSize keeping the aspect.
  static void ScaleSprite(UISprite* sprite, int maxSize);
  static void SetActive(bool state, const std::vector<Node*>& objs);

  static Ref<Node> LoadGo(std::string_view path, Node* parent = nullptr);
  // Null for num below 1; a slot whose copy failed stays empty.
  static std::unique_ptr<std::vector<Ref<Node>>> LoadGos(std::string_view path, int num,
                                                         Node* parent = nullptr);

  static void MirrorDepth(Node* t, int baseDepth, bool includeChildren = true);
  static void ChangeDepth(Node* t, int baseDepth, int depthToChange, bool includeChildren = true);
  static void AccumulaterDepth(Node* t, int baseDepth, bool includeChildren = true);

  static Tween& TweenAlpha(UIWidget& wgt, float alpha, float duration, Ease ease = Ease::Unset);
  static Tween& TweenLocalPos(UIWidget& wgt, glm::vec3 pos, float duration,
                              Ease ease = Ease::Unset);
  static Tween& TweenWorldPos(UIWidget& wgt, glm::vec3 pos, float duration,
                              Ease ease = Ease::Unset);
  static Tween& TweenScale(UIWidget& wgt, float scale, float duration, Ease ease = Ease::Unset);
  static Tween& TweenNum(UILabel& label, int64_t beginNum, int64_t endNum, float duration,
                         Ease ease = Ease::Unset);
  static Tween& TweenNum(UILabel& label, int32_t beginNum, int32_t endNum, float duration,
                         Ease ease = Ease::Unset);

  // In screen pixels about the screen's centre.
  static bool IsScreenIn(glm::vec2 point);
  static bool IsScreenIn(Node* tranPoint, int length = 0, int height = 0);
  // In design units about the root's origin.
  static bool IsScreenOut(glm::vec2 point);
  static bool IsScreenOut(Node* tranPoint, int length = 0, int height = 0);
  static bool IsScreenEdge() { return true; }

  // Puts the effect's material one queue above (or below) the batch that draws the widget.
  static void SetRenderQueue(UIWidget* widgetBase, ParticleSystem* particleSystem,
                             bool isHigher = true, bool includeChildren = false);

  // A bilinear copy `size` pixels wide, or the source itself when it already is.
  static std::shared_ptr<Texture> ScaleTexture(const std::shared_ptr<Texture>& originalTexture,
                                               int size);
  // A copy with its corners cut round to transparency.
  static std::shared_ptr<Texture> CutTexture(const Texture& srcTex, int cutRadius);

 private:
  static Ref<Node> LoadUi(std::string_view path, std::string name, Node* parent, int layer);
  static bool TestCorners(Node* tranPoint, int length, int height, bool in);
  static void QueueOne(UIWidget& widget, ParticleSystem& particles, bool isHigher);
};

}  // namespace brisvane
