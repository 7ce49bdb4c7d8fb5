/*
 * Pops a dialog's card in and out by handing its BubbleMgr to the base class, and refits the card
 * to its content. The first FitCard that finds the card's sprite records the template's sizes;
 * each call then restores them, measures the unused room, closes the gaps and shrinks the card.
 */
#include "game/ui/ui_dialog.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"
#include "engine/widgets/ui_bounds.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_sprite.h"
#include "game/ui/bubble_mgr.h"

namespace brisvane {

BubbleMgr* UIDialog::Bubbles() {
  if (!bubbleMgr) bubbleMgr = GetComponent<BubbleMgr>();
  return bubbleMgr.Get();
}

float UIDialog::FadeIn() { return PopIn(Bubbles()); }

float UIDialog::FadeOut(bool dontDestroy) { return PopOut(Bubbles(), dontDestroy); }

void UIDialog::FitCard(std::initializer_list<UILabel*> messages,
                       std::initializer_list<Node*> blocks) {
  Ref<Node> card = GetNode().Find("Adapte_S/Container");
  Ref<UISprite> cardSprite = card ? card->GetComponent<UISprite>() : Ref<UISprite>();
  if (!cardSprite) return;
  auto y = [](Node& node) { return node.LocalPosition().y; };
  auto moveY = [](Node& node, float dy) {
    glm::vec3 p = node.LocalPosition();
    node.SetLocalPosition({p.x, p.y + dy, p.z});
  };
  // A negative height marks a card not yet measured. Later calls ignore their arguments and work
  // on the messages and blocks recorded here.
  if (cardHeight_ < 0) {
    cardHeight_ = cardSprite->Height();
    for (const auto& child : card->Children())
      childY_.emplace_back(Ref<Node>(child.get()), y(*child));
    for (UILabel* label : messages)
      if (label != nullptr) messageHeight_.emplace_back(Ref<UILabel>(label), label->Height());
    for (Node* block : blocks)
      if (block != nullptr) blocks_.emplace_back(block);
  }
  // Restoring the template's places first keeps repeated calls from adding up their shifts.
  for (auto& [child, originY] : childY_)
    if (child) moveY(*child, originY - y(*child));
  for (auto& [label, height] : messageHeight_)
    if (label) label->SetHeight(height);

  float taken = 0;
  // What lies below a child of the card moves up by the room it gave up.
  auto giveUp = [&](Node& node, float spare) {
    // What counts as below is judged by template places, so earlier moves cannot change it.
    auto origin = std::ranges::find(childY_, &node, [](const auto& c) { return c.first.Get(); });
    const float originY = origin != childY_.end() ? origin->second : y(node);
    for (auto& [child, childOriginY] : childY_)
      if (child && child.Get() != &node && childOriginY < originY) moveY(*child, spare);
    taken += spare;
  };
  for (auto& [label, height] : messageHeight_) {
    if (!label) continue;
    Node& node = label->GetNode();
    const bool shown = node.LocalScale().y != 0;
    const int used = shown ? static_cast<int>(std::ceil(label->PrintedSize().y)) : 0;
    const float spare = static_cast<float>(std::max(0, height - used));
    if (spare == 0) continue;
    // The label is placed by its centre: cut from 60 to 40, it rises 10 and its top stays put.
    if (shown) {
      label->SetHeight(used);
      moveY(node, spare / 2);
    }
    giveUp(node, spare);
  }
  for (const Ref<Node>& block : blocks_) {
    if (!block || (block->ActiveSelf() && block->LocalScale().y != 0)) continue;
    // Measured as if shown: a block scaled to nothing has no space of its own to measure in.
    const glm::vec3 scale = block->LocalScale();
    block->SetLocalScale(glm::vec3(1));
    const UIRectangle band = RelativeWidgetBounds(*block, *block);
    block->SetLocalScale(scale);
    // The clamp keeps a band without height from giving negative room, which would push children
    // down.
    giveUp(*block, std::max(0.0f, band.max.y - band.min.y));
  }
  cardSprite->SetHeight(cardHeight_ - static_cast<int>(taken));
  // With 40 taken, the centred card's top edge drops by 20, so its children drop by 20 too.
  for (auto& [child, originY] : childY_)
    if (child) moveY(*child, -taken / 2);
}

}  // namespace brisvane
