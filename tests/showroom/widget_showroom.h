#pragma once
// The kit's showroom: a levels screen with a recycled list of ten thousand levels and its scroll
// bar, pages of ranges with dots and arrows, and stacked dialogs (settings, then a confirmation)
// that the back key closes from the top, so that driver scripts can try them by touch.

#include <map>
#include <vector>

#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace brisvane {
class ButtonBase;
}

namespace brisvane::showroom {

class WidgetShowroom : public Component {
 public:
  static void Describe(Class<WidgetShowroom>& c) {
    c.Field("Row", &WidgetShowroom::Row)
        .Field("List", &WidgetShowroom::List)
        .Field("Status", &WidgetShowroom::Status)
        .Field("Rows", &WidgetShowroom::Rows)
        .Field("Cells", &WidgetShowroom::Cells)
        .Field("Cleared", &WidgetShowroom::Cleared)
        .Field("Pages", &WidgetShowroom::Pages)
        .Field("Settings", &WidgetShowroom::Settings)
        .Field("Confirm", &WidgetShowroom::Confirm)
        .Action("OnClaim", &WidgetShowroom::OnClaim)
        .Action("OnVolume", &WidgetShowroom::OnVolume)
        .Action("OnSettings", &WidgetShowroom::OnSettings)
        .Action("OnReset", &WidgetShowroom::OnReset)
        .Action("OnResetConfirmed", &WidgetShowroom::OnResetConfirmed)
        .Action("OnBack", &WidgetShowroom::OnBack);
  }
  void OnClaim();
  void OnVolume();
  void OnSettings();
  void OnReset();
  void OnResetConfirmed();
  // Closes the dialog on top; the back key calls it through the panel manager.
  void OnBack();

  Ref<Node> Row, List, Status, Pages, Settings, Confirm;
  int Rows = 30;    // data rows of the list
  int Cells = 8;    // recycled cells it holds
  int Cleared = 9;  // levels already won

 protected:
  void OnCreated() override;
  void OnStarted() override;

 private:
  void OnItem(Node* cell, int place, int row);
  void OnTile(ButtonBase* tile);
  void OnPage();
  void Say(const std::string& text);
  void Open(Node* dialog);
  void Close(Node* dialog);
  std::vector<Ref<Node>> open_;
  std::map<const Node*, int> levels_;
  int claims_ = 0;
};

}  // namespace brisvane::showroom
