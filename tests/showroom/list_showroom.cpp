/*
 * Fills a list whose rows differ in height. OnStarted hooks up the binding before it hands over
 * the row heights, and OnRow then fills whichever cell it is given for a row.
 */
#include "showroom/list_showroom.h"

#include <fmt/format.h>

#include "engine/scene/node.h"
#include "engine/widgets/ui_event_listener.h"

namespace brisvane::showroom {

namespace {
constexpr const char* kWords[] = {"Wind", "from", "the",    "west", "at",  "range",   "four,",
                                  "hold", "two",  "clicks", "left", "and", "squeeze", "slowly."};
}

void ListShowroom::OnStarted() {
  if (!List) return;
  List->onBind.Add(this, &ListShowroom::OnRow);
  std::vector<float> extents;
  // RowBase covers a row of one line, and each further line adds LineHeight.
  for (int row = 0; row < Rows; ++row)
    extents.push_back(RowBase + LineHeight * static_cast<float>(Lines(row) - 1));
  List->SetRowExtents(std::move(extents));
}

void ListShowroom::OnRow(Node* cell, int row) {
  // A cell can come back for another row, so its click handler is added only the first time. The
  // handler reads the row from shown_ when clicked, not when bound.
  if (!shown_.contains(cell)) {
    if (Ref<Node> open = cell->Find("Open")) {
      UIEventListener::Get(*open)->onClick.Add(this, [this, cell](Node*) {
        if (Status) Status->SetText(fmt::format("Report {} opened", shown_[cell] + 1));
      });
    }
  }
  shown_[cell] = row;
  if (Ref<Node> title = cell->Find("Title"))
    title->GetComponent<UILabel>()->SetText(fmt::format("Report {}", row + 1));
  if (Ref<Node> body = cell->Find("Body")) {
    std::string text;
    int words = 3 + Lines(row) * 5;  // roughly five words a line
    for (int w = 0; w < words; ++w) {
      if (w > 0) text += ' ';
      // Starting at the row number varies the texts, and the remainder wraps around the word list.
      text += kWords[(row + w) % std::size(kWords)];
    }
    auto label = body->GetComponent<UILabel>();
    label->SetHeight(static_cast<int>(LineHeight) * Lines(row));
    label->SetText(text);
    // The body's top stays under the title however tall the row is.
    float top = List->Layout().Extent(row) * 0.5f - 52;
    body->SetLocalPosition({body->LocalPosition().x, top - LineHeight * Lines(row) * 0.5f, 0});
  }
  if (Ref<Node> title = cell->Find("Title"))
    title->SetLocalPosition({title->LocalPosition().x, List->Layout().Extent(row) * 0.5f - 30, 0});
}

}  // namespace brisvane::showroom
