#pragma once
// A development tool for the game server: builds every configured target and writes the ring
// geometry of their faces as the table "TargetsDataCfg" in the configuration CSV layout.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace brisvane {

class TargetBase;
class TargetCfgItem;

class TargetRoundDataStore : public Component {
 public:
  static void Describe(Class<TargetRoundDataStore>&) {}
  static constexpr std::string_view kTableName = "TargetsDataCfg";

  // The table's text: a title row, the count, the column names and a row per target, each row
  // ending "[sp]" and a carriage return and line feed.
  std::string TableText() const;
  // One target's faces joined by "|": "x_y_z#numbers#indexes#radii", lists joined by "_".
  static std::string DataCell(const TargetBase& target);

 protected:
  void OnCreated() override;
  void OnStarted() override;

 private:
  std::vector<Ref<TargetBase>> _listTarget;
  std::vector<std::shared_ptr<const TargetCfgItem>> _listTargetCfg;
};

}  // namespace brisvane
