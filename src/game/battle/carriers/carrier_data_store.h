#pragma once
// A development tool for the game server: builds every carrier of the carrier table and writes
// their chains of nodes as the table "CarrierObjectsDataCfg" in the configuration CSV layout.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace brisvane {

class TargetMoveBase;

class CarrierDataStore : public Component {
 public:
  struct CarrierDataItem {
    int _id = 0;
    std::string _name;
    Ref<TargetMoveBase> _oMoveBase;
  };
  static void Describe(Class<CarrierDataStore>&) {}
  static constexpr std::string_view kTableName = "CarrierObjectsDataCfg";
  // The development project's folder of tables for the server, under the working folder.
  static constexpr std::string_view kFolder = "./Assets/ToServerData/";

  // Writes content to kFolder + fileName + ".csv", replacing a file already there; false, logged,
  // when it cannot.
  static bool CreateFile(std::string_view fileName, std::string_view content);
  // One carrier's records joined by "&", each "x#y#z#ex#ey#ez#type#params" with the commas of
  // its parameters turned to "|".
  static std::string DataCell(TargetMoveBase& carrier);
  std::string TableText() const;
  const std::vector<CarrierDataItem>& Carriers() const { return _listCarrier; }

 protected:
  void OnCreated() override { CreateAllCarrier(); }
  void OnStarted() override { SaveCarrierDataToFile(); }

 private:
  void CreateAllCarrier();
  void SaveCarrierDataToFile();
  std::vector<CarrierDataItem> _listCarrier;
};

}  // namespace brisvane
