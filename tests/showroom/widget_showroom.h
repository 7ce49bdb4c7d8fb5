#pragma once
// The widget kit's showroom: fills its list from a prototype row, and answers its button and
// slider, so that driver scripts can try them by touch.

#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace brisvane::showroom {

class WidgetShowroom : public Component {
 public:
  static void Describe(Class<WidgetShowroom>& c) {
    c.Field("Row", &WidgetShowroom::Row)
        .Field("List", &WidgetShowroom::List)
        .Field("Status", &WidgetShowroom::Status)
        .Field("Rows", &WidgetShowroom::Rows)
        .Action("OnClaim", &WidgetShowroom::OnClaim)
        .Action("OnVolume", &WidgetShowroom::OnVolume);
  }
  void OnClaim();
  void OnVolume();

  Ref<Node> Row, List, Status;
  int Rows = 30;

 protected:
  void OnCreated() override;

 private:
  int claims_ = 0;
};

}  // namespace brisvane::showroom
