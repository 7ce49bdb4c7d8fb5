/*
 * Builds a list of table names from a folder and passes it to LoadAll, which resets the registry
 * once and then loads the tables one by one. The full loads differ in the folder they list, in
 * whether a fetched copy may win, and in who catches a failure. LoadLanguageFile goes round
 * LoadAll and resets nothing.
 */
#include "game/config/load_file_util.h"

#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "game/config/config_file_data_mgr.h"
#include "game/config/file_util.h"
#include "game/frame/game_data.h"
#include "game/net/startup/net_sm.h"

namespace brisvane {
namespace {

// fetchedFirst: a table fetched into the data folder's "Cfg" stands in for the packaged one.
void LoadAll(const std::vector<std::string>& names, const std::string& folder,
             bool fetchedFirst = false) {
  ConfigFileDataMgr& registry = GameData::Instance().ConfigFileMgr();
  registry.ResetCfgFile();
  const std::string fetched = (Paths::DataRoot() / "Cfg").string();
  for (const std::string& name : names) {
    ConfigFileInfo info;
    info.Name = name;
    info.Folder = folder;
    if (fetchedFirst) {
      // A separate descriptor probes the fetched copy, so info keeps the packaged folder unless
      // that file really exists.
      ConfigFileInfo copy;
      copy.Name = name;
      copy.Folder = fetched;
      if (const std::string path = copy.LocalPath(); !path.empty() && FileUtil::IsFileExist(path))
        info.Folder = fetched;
    }
    registry.LoadCfgFile(info);
  }
}

std::vector<std::string> PackagedNames() {
  // The closing slash counts in root.size(), so the cut below leaves "Cfg/GunCfg.csv" without a
  // leading slash.
  std::string root = Paths::ContentRoot().string() + "/";
  std::vector<std::string> names;
  for (const std::string& path : FileUtil::GetFilePaths(root + "Cfg", "csv")) {
    // "Cfg/GunCfg.csv" names GunCfg.csv; "Cfg/Old/GunCfg.csv" names Old/GunCfg.csv.
    names.push_back(*ConfigItem::StrReplace(path.substr(root.size()), "Cfg/", ""));
  }
  return names;
}

}  // namespace

void LoadFileUtil::LoadFiles() {
  // An exception ends the loop in LoadAll, so the tables after the failing one are not read.
  try {
    LoadAll(PackagedNames(), "", true);
  } catch (const std::exception& e) {
    Log::Error(e.what());
    NetSM::loadFileState().state = MStateMachine::State_::FAILED;
  }
}

void LoadFileUtil::Offline_LoadFiles() {
  try {
    LoadConfigFile();
  } catch (const std::exception& e) {
    Log::Error("LoadOfflineFileUtil LoadFiles is error ---------- {}", e.what());
  }
}

void LoadFileUtil::LoadConfigFile() { LoadAll(PackagedNames(), ""); }

void LoadFileUtil::Offline_LoadConfigFile() {
  std::string folder = (Paths::DataRoot() / "Cfg").string();
  std::vector<std::string> names;
  for (const std::string& path : FileUtil::GetAllFilesInDir(folder)) {
    // The extra 1 skips the separator: with folder "/data/Cfg" (9 characters),
    // "/data/Cfg/GunCfg.csv" is cut at 10 and gives "GunCfg.csv".
    names.push_back(path.substr(folder.size() + 1));
  }
  LoadAll(names, folder);
}

void LoadFileUtil::LoadLanguageFile() {
  ConfigFileInfo info;
  info.Name = "LanguageCfg.csv";
  GameData::Instance().ConfigFileMgr().LoadLanguageFile(info);
}

}  // namespace brisvane
