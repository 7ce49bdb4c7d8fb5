/*
 * Works on widget trees through one depth-first walk, to which the colour, activity and depth
 * helpers pass a small action per node. The tween helpers hand over to the engine and return the
 * tween for further settings. The rectangle tests reduce to the point tests, applied to four
 * corners in the root's space. Effect ordering reads the queue of the batch that draws a widget,
 * so that batch has to exist at the call.
 */
#include "game/ui/util/ui_util.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/motion/particle_system.h"
#include "engine/motion/tween.h"
#include "engine/motion/tween_widgets.h"
#include "engine/render/assets/material.h"
#include "engine/render/assets/texture.h"
#include "engine/scene/input.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/ui_button.h"
#include "engine/widgets/ui_draw_list.h"
#include "engine/widgets/ui_event_receiver.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_root.h"
#include "engine/widgets/ui_sprite.h"

namespace brisvane {

RunValue<float> UiUtil::HeightSelfRate{-1};

namespace {

glm::vec4 V(Color c) { return {c.r, c.g, c.b, c.a}; }

// The subtree, the node first, depth first; with its level below the node.
template <class F>
void Walk(Node& node, F&& f, int level = 0) {
  // Level 0 is the start node and 1 its children. The action must not add or remove nodes while
  // the walk goes through the child lists.
  f(node, level);
  for (const auto& child : node.Children()) Walk(*child, f, level + 1);
}

void SetFirstLabel(Node* node, std::string_view text) {
  auto label = node != nullptr ? node->GetComponentInChildren<UILabel>(true) : Ref<UILabel>();
  if (!label) {
    Log::Error("No label found under {}", node != nullptr ? node->Path() : "nothing");
    return;
  }
  label->SetText(text);
}

}  // namespace

void UiUtil::SetColor(UIButton* btn, Color color) {
  if (btn == nullptr) return;
  Walk(btn->GetNode(), [&](Node& node, int) {
    if (auto sprite = node.GetComponent<UISprite>()) sprite->SetColor(color);
  });
}

void UiUtil::SetEnable(UIButton* btn, bool enable) {
  if (btn == nullptr) return;
  SetColor(btn, enable ? Color::White() : Color::Black());
  // What takes the node's touches: without an enabled receiver the hit test passes it by.
  for (auto& receiver : btn->GetNode().GetComponents<UIEventReceiver>())
    receiver->Component::SetEnabled(enable);
}

void UiUtil::SetButtonText(UIButton* btn, std::string_view text) {
  SetFirstLabel(btn != nullptr ? &btn->GetNode() : nullptr, text);
}

void UiUtil::SetSpriteText(UISprite* spt, std::string_view text) {
  SetFirstLabel(spt != nullptr ? &spt->GetNode() : nullptr, text);
}

void UiUtil::ScaleSprite(UISprite* sprite, int maxSize) {
  if (sprite == nullptr) return;
  // Starting from the native size keeps repeated calls from shrinking the result of the last one.
  sprite->MakePixelPerfect();
  int width = sprite->Width(), height = sprite->Height();
  if (height == 0) return;
  float aspect = static_cast<float>(width) / static_cast<float>(height);
  // Only the longer side is compared with maxSize, and smaller pictures keep their size. With
  // maxSize 100, 400 x 200 has aspect 2 and becomes 100 x 50; 100 x 400 has aspect 0.25 and
  // becomes 25 x 100.
  if (width > height) {
    if (width > maxSize) sprite->SetDimensions(maxSize, static_cast<int>(maxSize / aspect));
  } else if (height > maxSize) {
    sprite->SetDimensions(static_cast<int>(aspect * maxSize), maxSize);
  }
}

// Sets each node's own flag down the whole subtree, so activating also shows children that were
// hidden one by one.
void UiUtil::SetActive(bool state, const std::vector<Node*>& objs) {
  for (Node* obj : objs)
    if (obj != nullptr) Walk(*obj, [&](Node& node, int) { node.SetActive(state); });
}

Ref<Node> UiUtil::LoadUi(std::string_view path, std::string name, Node* parent, int layer) {
  Ref<Node> ui = Scenes::Instantiate(path);
  if (!ui) {
    Log::Error("{}not found!!", name);
    return {};
  }
  ui->SetLayerRecursively(layer);
  // Every node is switched off, not just the top one, so the caller has to activate the whole
  // subtree, as SetActive(true, ...) does.
  Walk(*ui, [](Node& node, int) { node.SetActive(false); });
  ui->SetName(std::move(name));
  ui->SetParent(parent, false);
  ui->SetLocalScale(glm::vec3(1));
  ui->SetLocalPosition(glm::vec3(0));
  // glm takes w first, so this is the identity rotation.
  ui->SetLocalRotation(glm::quat(1, 0, 0, 0));
  return ui;
}

Ref<Node> UiUtil::LoadGo(std::string_view path, Node* parent) {
  Ref<Node> go = Scenes::Instantiate(path);
  if (go && parent != nullptr) go->SetParent(parent, true);
  return go;
}

std::unique_ptr<std::vector<Ref<Node>>> UiUtil::LoadGos(std::string_view path, int num,
                                                        Node* parent) {
  if (num < 1) return nullptr;
  auto gos = std::make_unique<std::vector<Ref<Node>>>(num);
  for (auto& go : *gos) go = LoadGo(path, parent);
  return gos;
}

void UiUtil::MirrorDepth(Node* t, int baseDepth, bool includeChildren) {
  if (t == nullptr) return;
  Walk(*t, [&](Node& node, int level) {
    if (level > 0 && !includeChildren) return;
    // Reflects the depth about baseDepth: with base 10, depth 12 becomes 8 and 8 becomes 12. The
    // order within the tree is reversed, and a second call with the same base restores it.
    if (auto w = node.GetComponent<UIWidget>()) w->SetDepth(2 * baseDepth - w->Depth());
  });
}

// Depths are assigned anew from the level, not shifted, so siblings end up equal. With baseDepth
// 10 and depthToChange 5, a lone node gets 15; with children included the node gets 16, its
// children 17 and theirs 18.
void UiUtil::ChangeDepth(Node* t, int baseDepth, int depthToChange, bool includeChildren) {
  if (t == nullptr) return;
  if (!includeChildren) {
    if (auto w = t->GetComponent<UIWidget>()) w->SetDepth(baseDepth + depthToChange);
    return;
  }
  Walk(*t, [&](Node& node, int level) {
    if (auto w = node.GetComponent<UIWidget>()) w->SetDepth(baseDepth + depthToChange + level + 1);
  });
}

void UiUtil::AccumulaterDepth(Node* t, int baseDepth, bool includeChildren) {
  if (t == nullptr) return;
  Walk(*t, [&](Node& node, int level) {
    if (level > 0 && !includeChildren) return;
    if (auto w = node.GetComponent<UIWidget>()) w->SetDepth(w->Depth() + baseDepth);
  });
}

Tween& UiUtil::TweenAlpha(UIWidget& wgt, float alpha, float duration, Ease ease) {
  return Tweens::Fade(wgt, alpha, duration).SetEase(ease);
}

Tween& UiUtil::TweenLocalPos(UIWidget& wgt, glm::vec3 pos, float duration, Ease ease) {
  return Tweens::MoveLocal(wgt.GetNode(), pos, duration).SetEase(ease);
}

Tween& UiUtil::TweenWorldPos(UIWidget& wgt, glm::vec3 pos, float duration, Ease ease) {
  return Tweens::Move(wgt.GetNode(), pos, duration).SetEase(ease);
}

Tween& UiUtil::TweenScale(UIWidget& wgt, float scale, float duration, Ease ease) {
  return Tweens::Scale(wgt.GetNode(), glm::vec3(scale), duration).SetEase(ease);
}

Tween& UiUtil::TweenNum(UILabel& label, int64_t beginNum, int64_t endNum, float duration,
                        Ease ease) {
  return Tweens::Number(label, beginNum, endNum, duration).SetEase(ease);
}

Tween& UiUtil::TweenNum(UILabel& label, int32_t beginNum, int32_t endNum, float duration,
                        Ease ease) {
  // The casts select the int64_t overload; without them this would call itself.
  return TweenNum(label, static_cast<int64_t>(beginNum), static_cast<int64_t>(endNum), duration,
                  ease);
}

bool UiUtil::IsScreenIn(glm::vec2 point) {
  float w2 = static_cast<float>(Input::ScreenWidth() / 2);
  float h2 = static_cast<float>(Input::ScreenHeight() / 2);
  return -w2 <= point.x && point.x <= w2 && -h2 <= point.y && point.y <= h2;
}

bool UiUtil::IsScreenOut(glm::vec2 point) {
  // Screen height scaled to a width of 720, over 1280: a 1080 x 2340 screen gives 2340 * 720 /
  // (1080 * 1280) = 1.21875, hence h = 780 below. Points on the edge count as outside.
  if (HeightSelfRate < 0)
    HeightSelfRate = static_cast<float>(static_cast<double>(Input::ScreenHeight()) * 720.0 /
                                        (static_cast<double>(Input::ScreenWidth()) * 1280.0));
  float h = 640 * HeightSelfRate;
  return !(-360 < point.x && point.x < 360 && -h < point.y && point.y < h);
}

// Needs all four corners to pass: one test asks that each corner is on screen, the other that none
// is. Without a root or a node both answer false, so a false from one does not prove the other.
bool UiUtil::TestCorners(Node* tranPoint, int length, int height, bool in) {
  const auto& roots = UIRoot::List();
  if (roots.empty() || tranPoint == nullptr) return false;
  Node& root = roots.front()->GetNode();
  glm::vec3 half = root.TransformPoint({length / 2, height / 2, 0});
  if (!in) half -= root.Position();
  for (glm::vec2 sign : {glm::vec2(1, 1), glm::vec2(1, -1), glm::vec2(-1, 1), glm::vec2(-1, -1)}) {
    glm::vec3 corner = tranPoint->Position() + glm::vec3(glm::vec2(half) * sign, 0);
    glm::vec2 local(root.InverseTransformPoint(corner));
    // For the out test, an unrotated node at root x 420 with length 100 spans 370 to 470 and is
    // out, as 370 is not below 360. At x 400 and mid-height, the corner at 350 is inside and the
    // test fails.
    if (!(in ? IsScreenIn(local) : IsScreenOut(local))) return false;
  }
  return true;
}

bool UiUtil::IsScreenIn(Node* tranPoint, int length, int height) {
  return TestCorners(tranPoint, length, height, true);
}

bool UiUtil::IsScreenOut(Node* tranPoint, int length, int height) {
  return TestCorners(tranPoint, length, height, false);
}

void UiUtil::QueueOne(UIWidget& widget, ParticleSystem& particles, bool isHigher) {
  if (!widget.GetNode().ActiveInHierarchy() || !particles.GetNode().ActiveInHierarchy() ||
      !particles.material)
    return;
  auto root = widget.GetComponentInParent<UIRoot>(true);
  const Material* batch = root ? root->DrawList().BatchMaterial(&widget) : nullptr;
  // Without a root, or while no batch draws the widget, there is no queue to follow and the effect
  // keeps its own.
  if (batch == nullptr) return;
  particles.material->SetRenderQueue(batch->RenderQueue() + (isHigher ? 1 : -1));
}

void UiUtil::SetRenderQueue(UIWidget* widgetBase, ParticleSystem* particleSystem, bool isHigher,
                            bool includeChildren) {
  if (includeChildren) {
    if (widgetBase == nullptr || particleSystem == nullptr) return;
    QueueOne(*widgetBase, *particleSystem, isHigher);
    // Goes down only through children that carry a particle system; a child without one ends its
    // branch.
    for (const auto& child : particleSystem->GetNode().Children())
      if (auto childSystem = child->GetComponent<ParticleSystem>())
        SetRenderQueue(widgetBase, childSystem.Get(), isHigher, true);
    return;
  }
  if (widgetBase == nullptr) {
    Log::Error("widgetBase is null !");
    return;
  }
  if (particleSystem == nullptr) {
    Log::Error("particleSystem is null !");
    return;
  }
  QueueOne(*widgetBase, *particleSystem, isHigher);
}

std::shared_ptr<Texture> UiUtil::ScaleTexture(const std::shared_ptr<Texture>& originalTexture,
                                              int size) {
  if (!originalTexture) return nullptr;
  const Texture& src = *originalTexture;
  int w = src.Width(), h = src.Height();
  if (size == w) return originalTexture;
  float s = static_cast<float>(size) / static_cast<float>(w);
  // Rounded up, so a partial last row is kept: 100 x 33 at size 50 gives s = 0.5 and 50 x 17.
  int cw = static_cast<int>(std::ceil(s * w)), ch = static_cast<int>(std::ceil(s * h));
  auto copy = std::make_shared<Texture>(cw, ch, Color::Clear(), src.Name());
  copy->mipmaps = true;
  for (int i = 0; i < ch; ++i) {
    for (int j = 0; j < cw; ++j) {
      float sx = static_cast<float>(j) / s, sy = static_cast<float>(i) / s;
      int x0 = std::min(w - 1, static_cast<int>(std::floor(sx)));
      int y0 = std::min(h - 1, static_cast<int>(std::floor(sy)));
      // Held at the last column and row, where no next pixel exists to blend with.
      int x1 = std::min(w - 1, x0 + 1), y1 = std::min(h - 1, y0 + 1);
      float fx = sx - static_cast<float>(x0), fy = sy - static_cast<float>(y0);
      // The four weights add up to 1: at sx 2.5, sy 4 they are 0.5 for (2, 4), 0.5 for (3, 4) and
      // 0 for the pair in row 5.
      glm::vec4 p = (1 - fx) * (1 - fy) * V(src.GetPixel(x0, y0)) +
                    fx * (1 - fy) * V(src.GetPixel(x1, y0)) +
                    (1 - fx) * fy * V(src.GetPixel(x0, y1)) + fx * fy * V(src.GetPixel(x1, y1));
      p = glm::clamp(p, 0.0f, 1.0f);
      copy->SetPixel(j, i, Color{p.r, p.g, p.b, p.a});
    }
  }
  return copy;
}

std::shared_ptr<Texture> UiUtil::CutTexture(const Texture& srcTex, int cutRadius) {
  int w = srcTex.Width(), h = srcTex.Height(), r = cutRadius;
  auto copy = std::make_shared<Texture>(w, h, Color::Clear(), srcTex.Name());
  copy->mipmaps = false;
  auto far = [r](int i, int j, int cx, int cy) {
    return std::hypot(static_cast<float>(i - cx), static_cast<float>(j - cy)) >=
           static_cast<float>(r);
  };
  for (int i = 0; i < w; ++i) {
    for (int j = 0; j < h; ++j) {
      // Only pixels inside a corner square can be cut; there the distance to that corner's circle
      // centre decides. With a radius of 20, pixel (3, 3) lies about 24 from (20, 20) and is
      // cleared, while (10, 10) lies about 14 away and is kept.
      bool left = i <= r, right = i >= w - r, bottom = j <= r, top = j >= h - r;
      bool cut = (left && top && far(i, j, r, h - r)) ||
                 (right && top && far(i, j, w - r, h - r)) || (left && bottom && far(i, j, r, r)) ||
                 (right && bottom && far(i, j, w - r, r));
      copy->SetPixel(i, j, cut ? Color::Clear() : srcTex.GetPixel(i, j));
    }
  }
  copy->Apply();
  return copy;
}

}  // namespace brisvane
