/*
 * Builds the targets of the target table at creation and, at start, writes one text row per built
 * target with the geometry of its faces. The creation step fills two lists in step, the targets
 * and their table rows, and the text is later assembled by walking both with one index. A row
 * whose prefab or target script is missing is left out of both lists, so the written count is that
 * of the targets built, not of the rows configured.
 */
#include "game/battle/targets/target_round_data_store.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "engine/scene/node.h"
#include "game/battle/carriers/carrier_data_store.h"
#include "game/battle/targets/target_base.h"
#include "game/config/assets/assets_file_data_mgr.h"
#include "game/config/config_file_data_mgr.h"
#include "game/frame/game_data.h"

namespace brisvane {
namespace {

constexpr std::string_view kRowEnd = "[sp]\r\n";

// Up to seven significant digits, as the server's tools read them.
std::string Number(float value) {
  // Exponents come out in capitals: 0.00001 is formatted as 1e-05 and leaves as 1E-05.
  std::string text = fmt::format("{:.7g}", value);
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

// The separator goes before each entry but the first, so {5, 10} gives "5_10" and an empty list
// gives an empty string.
template <class T, class F>
std::string Join(const std::vector<T>& values, F format) {
  std::string text;
  for (size_t i = 0; i < values.size(); ++i) text += (i > 0 ? "_" : "") + format(values[i]);
  return text;
}

}  // namespace

void TargetRoundDataStore::OnCreated() {
  ConfigFileInfo targetsFile;
  targetsFile.Name = "TargetsCfg.csv";
  // A table of its own, so that the registry's stays as the game loaded it.
  std::unique_ptr<TargetCfg> targets = ConfigFileDataMgr::LoadFile<TargetCfg>(targetsFile);
  ConfigFileDataMgr& registry = GameData::Instance().ConfigFileMgr();
  for (std::string_view name : {"RoundCfg.csv", "MaterialCfg.csv"}) {
    ConfigFileInfo file;
    file.Name = name;
    registry.LoadCfgFile(file);
  }
  for (const auto& [id, row] : targets->Dict()) {
    Ref<Node> object = AssetsFileDataMgr::LoadPfb("Target_" + row->m_Name);
    Ref<TargetBase> target = object ? object->GetComponent<TargetBase>() : Ref<TargetBase>();
    if (!target) continue;
    object->SetName(row->m_Name);
    target->SetID(row.get());
    // Keeps the row alive after the local table is gone; the target was handed a raw pointer to
    // it.
    _listTargetCfg.push_back(row);
    _listTarget.push_back(target);
  }
}

void TargetRoundDataStore::OnStarted() { CarrierDataStore::CreateFile(kTableName, TableText()); }

std::string TargetRoundDataStore::DataCell(const TargetBase& target) {
  std::vector<std::string> faces;
  // A target without properties gives an empty cell, and its row is still written.
  if (const TargetProperties* properties = target.Properties()) {
    for (const TargetProperties::TargetInfo& face : properties->TargetInfoList()) {
      auto number = [](auto value) { return fmt::format("{}", value); };
      faces.push_back(Number(face.center.x) + "_" + Number(face.center.y) + "_" +
                      Number(face.center.z) + "#" + Join(face.ringNumber, number) + "#" +
                      Join(face.ringIndex, number) + "#" + Join(face.radius, Number));
    }
  }
  std::string cell;
  for (size_t i = 0; i < faces.size(); ++i) cell += (i > 0 ? "|" : "") + faces[i];
  return cell;
}

std::string TargetRoundDataStore::TableText() const {
  // The empty fields pad the title and count rows to the five columns of the data rows, the row
  // end being the fifth.
  std::string text = fmt::format("{},,,,{}", kTableName, kRowEnd);
  text += fmt::format("{},,,,{}", _listTarget.size(), kRowEnd);
  text += fmt::format("m_Count,m_Id,m_Name,m_Data,{}", kRowEnd);
  for (size_t i = 0; i < _listTarget.size(); ++i) {
    const TargetBase* target = _listTarget[i].Get();
    text += fmt::format("{},{},{},{},{}", i + 1, _listTargetCfg[i]->m_Id, _listTargetCfg[i]->m_Name,
                        target != nullptr ? DataCell(*target) : "", kRowEnd);
  }
  return text;
}

}  // namespace brisvane
