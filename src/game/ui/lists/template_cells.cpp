/*
 * Keeps a pool of copies of one template cell and shows as many as are asked for. Fill grows the
 * pool, hides the surplus for later use and records the shown cells in order. PopCellOf and
 * AddPopCells work from that record, so they find nothing until Fill has run.
 */
#include "game/ui/lists/template_cells.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/ui_grid.h"
#include "game/ui/bubble_mgr.h"

namespace brisvane {

void TemplateCells::Describe(Class<TemplateCells>& c) {
  c.Field("cellTemplate", &TemplateCells::cellTemplate)
      .Field("nameFormat", &TemplateCells::nameFormat)
      .Field("firstNumber", &TemplateCells::firstNumber)
      .Field("popCell", &TemplateCells::popCell)
      .Field("delaysByPlace", &TemplateCells::delaysByPlace)
      .Field("popDelay", &TemplateCells::popDelay)
      .Field("popDelayStep", &TemplateCells::popDelayStep);
}

TemplateCells& TemplateCells::Of(Node& node) {
  TemplateCells* cells = node.GetComponent<TemplateCells>().Get();
  if (cells == nullptr) throw std::logic_error("no TemplateCells on " + node.Name());
  return *cells;
}

Ref<Node> TemplateCells::Copy(const Node& cellTemplate, Node* parent) {
  Ref<Node> copy = Scenes::Instantiate(cellTemplate, parent);
  copy->SetLocalEulerAngles(glm::vec3(0));
  copy->SetLocalScale(glm::vec3(1));
  return copy;
}

Node& TemplateCells::CellTemplate() {
  // The first child is looked up once and then kept, so reordering the children later does not
  // change the template.
  if (!cellTemplate) {
    if (GetNode().ChildCount() == 0)
      throw std::logic_error("TemplateCells: no template cell under " + GetNode().Name());
    cellTemplate = GetNode().Child(0);
  }
  return *cellTemplate;
}

const std::vector<Node*>& TemplateCells::Fill(int count) {
  Node& model = CellTemplate();
  if (made_.empty()) made_.emplace_back(&model);
  // Cells destroyed elsewhere leave null references, which must go before the pool is counted
  // against the wanted number.
  std::erase_if(made_, [](const Ref<Node>& cell) { return !cell; });
  // A negative count acts as zero and hides every cell, the template included.
  count = std::max(count, 0);
  while (static_cast<int>(made_.size()) < count) made_.push_back(Copy(model, &GetNode()));
  shown_.clear();
  for (int k = 0; k < static_cast<int>(made_.size()); ++k) {
    Node& cell = *made_[k];
    if (k >= count) {
      cell.SetActive(false);
      continue;
    }
    cell.SetName(fmt::format(fmt::runtime(nameFormat), firstNumber + k));
    // A copy hidden by an earlier, smaller count comes back here.
    if (&cell != &model) cell.SetActive(model.ActiveSelf());
    shown_.push_back(&cell);
  }
  // Names and active states are settled by now, and a layout may sort or filter by them.
  if (Ref<UILayoutBase> layout = GetNode().GetComponent<UILayoutBase>()) layout->Reposition();
  return shown_;
}

BubbleCell* TemplateCells::PopCellOf(int place) const {
  if (place < 0 || place >= static_cast<int>(shown_.size())) return nullptr;
  Node* at = popCell.empty() ? shown_[place] : shown_[place]->Find(popCell).Get();
  return at != nullptr ? at->GetComponent<BubbleCell>().Get() : nullptr;
}

void TemplateCells::AddPopCells(BubbleMgr& mgr) {
  for (int k = 0; k < static_cast<int>(shown_.size()); ++k) {
    Node* at = popCell.empty() ? shown_[k] : shown_[k]->Find(popCell).Get();
    // Cells are handled in order, so those before the failing one are already in the manager's
    // list.
    if (at == nullptr) throw std::logic_error("TemplateCells: no pop cell at " + popCell);
    Ref<BubbleCell> pop = at->GetComponent<BubbleCell>();
    if (!pop) pop = at->AddComponent<BubbleCell>();
    // With popDelay 0.1 and popDelayStep 0.02, the cell at place 3 waits 0.16 seconds.
    if (delaysByPlace) pop->delayTime = popDelay + popDelayStep * static_cast<float>(k);
    mgr.bubbleList.push_back(pop);
  }
}

}  // namespace brisvane
