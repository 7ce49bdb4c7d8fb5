#include "showroom/widget_showroom.h"

#include <fmt/format.h>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/ui_grid.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_slider.h"

namespace brisvane::showroom {

void WidgetShowroom::OnCreated() {
  if (!Row || !List) return;
  for (int i = 1; i <= Rows; ++i) {
    Ref<Node> row = Scenes::Instantiate(*Row, List.Get());
    row->SetName(fmt::format("Row{}", i));
    row->SetActive(true);
    if (Ref<Node> text = row->Find("Text"))
      text->GetComponent<UILabel>()->SetText(fmt::format("Stage {}", i));
  }
  if (auto grid = List->GetComponent<UIGrid>()) grid->Reposition();
}

void WidgetShowroom::OnClaim() {
  if (Status) Status->GetComponent<UILabel>()->SetText(fmt::format("Claimed {}", ++claims_));
}

void WidgetShowroom::OnVolume() {
  Ref<Node> slider = GetNode().Find("Dialog/Volume");
  if (Status && slider)
    Status->GetComponent<UILabel>()->SetText(fmt::format(
        "Volume {}", static_cast<int>(slider->GetComponent<UISlider>()->Value() * 100 + 0.5f)));
}

}  // namespace brisvane::showroom
