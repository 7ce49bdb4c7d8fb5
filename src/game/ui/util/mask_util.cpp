/*
 * Raises the depth of a node's widget, and on request of those below it, and later undoes that.
 * With isSign the old depths sit in one map shared by all callers; without it the amount is
 * subtracted, so the reset needs the same baseDepth.
 */
#include "game/ui/util/mask_util.h"

#include "engine/scene/node.h"
#include "engine/widgets/ui_widget.h"

namespace brisvane {

void MaskUtil::SetWidgetDepth(Node* tWidget, int baseDepth, bool isRelateChild, bool isSign) {
  if (tWidget == nullptr) return;
  if (auto widget = tWidget->GetComponent<UIWidget>()) {
    if (!isSign) {
      widget->SetDepth(widget->Depth() + baseDepth);
    } else if (map_WidDepth.emplace(widget.Get(), widget->Depth()).second) {
      widget->SetDepth(widget->Depth() + baseDepth);
    }
  }
  if (isRelateChild)
    for (const auto& child : tWidget->Children())
      SetWidgetDepth(child.get(), baseDepth, true, isSign);
}

void MaskUtil::ResetWidgetDepth(Node* tWidget, int baseDepth, bool isRelateChild, bool isSign) {
  if (tWidget == nullptr) return;
  if (auto widget = tWidget->GetComponent<UIWidget>()) {
    if (!isSign) {
      widget->SetDepth(widget->Depth() - baseDepth);
    } else if (auto kept = map_WidDepth.find(widget.Get()); kept != map_WidDepth.end()) {
      widget->SetDepth(kept->second);
      map_WidDepth.erase(kept);
    }
  }
  // The children go back the way they were lifted.
  if (isRelateChild)
    for (const auto& child : tWidget->Children())
      ResetWidgetDepth(child.get(), baseDepth, true, isSign);
}

void TutorialRaise::Set(Node* node, const Node* mask) {
  if (node == raised_.Get()) return;
  if (raised_) MaskUtil::ResetWidgetDepth(raised_.Get(), by_);
  raised_ = node;
  const UIWidget* cover = mask != nullptr ? mask->GetComponent<UIWidget>().Get() : nullptr;
  // A mask at depth 100 gives 101, which puts even a widget at depth 0 above it.
  by_ = cover != nullptr ? cover->Depth() + 1 : 0;
  if (node != nullptr) MaskUtil::SetWidgetDepth(node, by_);
}

}  // namespace brisvane
