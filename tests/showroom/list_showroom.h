#pragma once
// The recycled list's showroom: three hundred messages of one to four lines, each row as tall as
// its text, on a handful of cells; a row's button opens it and says so in the status line. Driver
// scripts drag the list from a cell and from its buttons, and tap them.

#include <map>

#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_recycled_list.h"

namespace brisvane::showroom {

class ListShowroom : public Component {
 public:
  static void Describe(Class<ListShowroom>& c) {
    c.Field("List", &ListShowroom::List)
        .Field("Status", &ListShowroom::Status)
        .Field("Rows", &ListShowroom::Rows)
        .Field("LineHeight", &ListShowroom::LineHeight)
        .Field("RowBase", &ListShowroom::RowBase);
  }

  Ref<UIRecycledList> List;
  Ref<UILabel> Status;
  int Rows = 300;
  float LineHeight = 34;  // layout pixels a line of the body adds
  float RowBase = 118;    // a row with one line

 protected:
  void OnStarted() override;

 private:
  static int Lines(int row) { return 1 + (row * 7 + row / 3) % 4; }
  void OnRow(Node* cell, int row);
  std::map<const Node*, int> shown_;
};

}  // namespace brisvane::showroom
