/*
 * Turns the carriers of the game's table into rows of text in two stages: creation loads each
 * prefab into a list, and start formats that list and writes it out. The list is all that the
 * stages share, so loading has to come first. The whole text is built in memory before the file is
 * touched.
 */
#include "game/battle/carriers/carrier_data_store.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/core/convert.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "game/battle/carriers/target_move_base.h"
#include "game/config/assets/assets_file_data_mgr.h"
#include "game/config/config_file_data_mgr.h"
#include "game/wire/match.wire.h"

namespace brisvane {
namespace {

constexpr std::string_view kRowEnd = "[sp]\r\n";

}  // namespace

// Errors from making the folder or removing the old file are dropped, as a failure that matters
// shows in the stream's state below.
bool CarrierDataStore::CreateFile(std::string_view fileName, std::string_view content) {
  std::filesystem::path path = std::filesystem::path(kFolder) / (std::string(fileName) + ".csv");
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  std::filesystem::remove(path, error);
  std::ofstream file(path, std::ios::binary);
  file.write(content.data(), static_cast<std::streamsize>(content.size()));
  file.close();
  // Tested after the close, which flushes the buffer, so a full disk is caught as well as a failed
  // open.
  if (!file) {
    Log::Error("CarrierDataStore: cannot write " + path.string());
    return false;
  }
  return true;
}

std::string CarrierDataStore::DataCell(TargetMoveBase& carrier) {
  std::string cell;
  for (const wire::CCTargetSubObject& record : carrier.GetTargetLayerObject()) {
    std::string params = record.MoveParams();
    Log::Info(params);
    std::replace(params.begin(), params.end(), ',', '|');
    Log::Error(params);
    // A record always adds its # signs, so the cell is empty only before the first one and "&"
    // falls just between records.
    if (!cell.empty()) cell += "&";
    // Adding zero writes an angle of -0 as 0.
    auto number = [](float value) { return FloatText(value + 0.0f); };
    cell += fmt::format("{}#{}#{}#{}#{}#{}#{}#{}", number(record.LocalPos().X()),
                        number(record.LocalPos().Y()), number(record.LocalPos().Z()),
                        number(record.LocalEuler().X()), number(record.LocalEuler().Y()),
                        number(record.LocalEuler().Z()), record.MoveType(), params);
  }
  return cell;
}

void CarrierDataStore::CreateAllCarrier() {
  ConfigFileInfo carriersFile;
  carriersFile.Name = "TargetsCarrierCfg.csv";
  // A table of its own, so that the registry's stays as the game loaded it.
  std::unique_ptr<CarrierCfg> carriers = ConfigFileDataMgr::LoadFile<CarrierCfg>(carriersFile);
  // Without the table the list stays empty, and the file still gets its three heading rows, with a
  // count of 0.
  if (!carriers) return;
  for (const auto& [id, row] : carriers->Dict()) {
    Ref<Node> object = AssetsFileDataMgr::LoadPfb(row->m_Name);
    Ref<TargetMoveBase> carrier = object ? object->GetComponent<TargetMoveBase>() : nullptr;
    // A prefab that did not load keeps its row, with a null carrier and so an empty m_Data cell.
    _listCarrier.push_back({id, row->m_Name, carrier});
  }
}

std::string CarrierDataStore::TableText() const {
  // The commas pad this row and the next to the five fields of the rows below, the end marker
  // being the fifth.
  std::string text = fmt::format("{},,,,{}", kTableName, kRowEnd);
  text += fmt::format("{},,,,{}", _listCarrier.size(), kRowEnd);
  text += fmt::format("m_Count,m_Id,m_Name,m_Data,{}", kRowEnd);
  for (size_t i = 0; i < _listCarrier.size(); ++i) {
    const CarrierDataItem& item = _listCarrier[i];
    Log::Info(fmt::format("{} {}", item._id, item._name));
    std::string cell = item._oMoveBase ? DataCell(*item._oMoveBase) : "";
    text += fmt::format("{},{},{},{},{}", i + 1, item._id, item._name, cell, kRowEnd);
  }
  return text;
}

void CarrierDataStore::SaveCarrierDataToFile() { CreateFile(kTableName, TableText()); }

}  // namespace brisvane
