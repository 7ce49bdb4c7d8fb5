/*
 * Wraps the engine's tweens for nodes and widgets, with the null tests in one place. The scale
 * helpers end in the per-axis ScaleTo, and a null result means that no tween runs, so a caller
 * must test it before chaining a completion.
 */
#include "game/front/front_motion.h"

#include "engine/motion/tween.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_scroll_view.h"
#include "engine/widgets/ui_widget.h"
#include "game/config/language_util.h"

namespace brisvane {

Tween* ScaleTo(Node* node, float scale, float seconds, Ease ease) {
  return ScaleTo(node, glm::vec3(scale), seconds, ease);
}

Tween* ScaleTo(Node* node, glm::vec3 scale, float seconds, Ease ease) {
  if (node == nullptr) return nullptr;
  return &Tweens::Scale(*node, scale, seconds).SetEase(ease);
}

Tween* PopIn(Node* node, float seconds, Ease ease, glm::vec3 from, glm::vec3 to) {
  if (node == nullptr) return nullptr;
  // A pop-out still running would hide the node again when it ends.
  Tweens::Kill(node);
  // The start scale goes on before the node is activated, so it can't show at its old size first.
  node->SetLocalScale(from);
  node->SetActive(true);
  return ScaleTo(node, to, seconds, ease);
}

Tween* PopOut(Object* owner, Node* node, float seconds, Ease ease, glm::vec3 to) {
  // A hidden node has nothing to animate: it takes the end scale at once and the caller gets
  // nullptr.
  if (node != nullptr && !node->ActiveSelf()) {
    node->SetLocalScale(to);
    return nullptr;
  }
  Tween* tween = ScaleTo(node, to, seconds, ease);
  if (tween != nullptr) {
    // Tested again when the tween ends, as the node may be gone by then.
    Ref<Node> hidden(node);
    tween->OnComplete(owner, [hidden] {
      if (hidden) hidden->SetActive(false);
    });
  }
  return tween;
}

Tween* TintTo(UIWidget* widget, Color color, float seconds, Ease ease) {
  if (widget == nullptr) return nullptr;
  return &Tweens::Tint(
              widget, [widget] { return widget->GetColor(); },
              [widget](Color c) { widget->SetColor(c); }, color, seconds)
              .SetEase(ease);
}

void SpringContentBy(UIScrollView& scroll, glm::vec2 shift) {
  // The move is first done for real to learn where the bounds stop it, then undone and sprung.
  // With a shift of 300 and only 120 left, the content goes back by 120 and springs those 120.
  const glm::vec3 from = scroll.ScrollPosition();
  scroll.MoveRelative(shift);
  scroll.RestrictWithinBounds(true);
  const glm::vec3 to = scroll.ScrollPosition();
  scroll.MoveRelative({from.x - to.x, from.y - to.y});
  scroll.SpringTo(to);
}

void SetShown(Node* node, bool shown) {
  if (node != nullptr) node->SetActive(shown);
}

Tween& TypeKey(UILabel& label, std::string_view key, std::vector<std::string> args, float seconds) {
  // Keying the label first yields the finished text in the current language.
  label.SetKey(key, args);
  std::string text = label.Text();
  label.SetText("");
  Ref<UILabel> held(&label);
  return Tweens::Typing(&label, text, seconds,
                        [held, key = std::string(key), args, text](const std::string& shown) {
                          if (shown == text)
                            held->SetKey(key, args);
                          else
                            held->SetText(shown);
                        });
}

}  // namespace brisvane
