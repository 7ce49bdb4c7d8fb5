/*
 * Answers whether a file needs fetching from a set of known digests first and by hashing the file
 * only after that. It also drives the start-up downloads: each priority fetches its tables, then
 * its packs, and DownLoadOver uses dlStep to choose what follows. dlStep and dlPriority are shared
 * by the whole chain, so they are set before each round starts. The end of the chain reports
 * success to the start-up state machine.
 */
#include "game/config/resources_mgr.h"

#include <algorithm>

#include "game/config/client_rs_info_cfg_data.h"
#include "game/config/download_util.h"
#include "game/config/file_info.h"
#include "game/config/file_util.h"
#include "game/frame/dev/debugger_util.h"
#include "game/frame/records/game_setting.h"
#include "game/net/startup/net_sm.h"

namespace brisvane {
namespace {

// Digests are stored in lower case, so "AB12" and "ab12" are one entry. The unsigned char
// parameter matters, as tolower is undefined for negative values.
std::string Key(std::string_view md5) {
  std::string key(md5);
  std::transform(key.begin(), key.end(), key.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return key;
}

bool Matches(const std::string& path, std::string_view md5) {
  // The cheap tests come first, so an empty path or a missing file is never hashed.
  return !path.empty() && FileUtil::IsFileExist(path) && FileUtil::CheckLocalFileMD5(path, md5);
}

}  // namespace

bool ResourcesMgr::Has(std::string_view md5) { return downloadedFileDict.contains(Key(md5)); }

bool ResourcesMgr::IsFileNeedDownload(FileInfo& fileInfo) {
  if (GameSetting::RESOURCESSTATE() == GameSetting::ResourcesState::Local) return false;
  if (Has(fileInfo.MD5)) return false;
  std::string path = fileInfo.LocalPath();
  // Only a table falls back to the packaged copy, and only when the data folder has none; a
  // fetched copy with the wrong digest means a new fetch. Unlike the overload below, a match here
  // is not registered.
  if (auto* table = dynamic_cast<ConfigFileInfo*>(&fileInfo);
      table != nullptr && !FileUtil::IsFileExist(path)) {
    ConfigFileInfo packaged;  // the read-only copy that shipped
    packaged.Name = table->Name;
    path = packaged.LocalPath();
  }
  return !Matches(path, fileInfo.MD5);
}

bool ResourcesMgr::IsFileNeedDownload(const std::string& localPath, std::string_view md5) {
  if (Has(md5)) return false;
  if (!Matches(localPath, md5)) return true;
  AddDownloadedMd5(md5);
  return false;
}

void ResourcesMgr::AddDownloadedMd5(std::string_view md5) { downloadedFileDict.insert(Key(md5)); }

void ResourcesMgr::OnFileDownloaded(const FileInfo& fileInfo) {
  // Stops a digest from being counted twice: two files of 500 bytes with the same digest add 500,
  // not 1000.
  if (Has(fileInfo.MD5)) return;
  AddDownloadedMd5(fileInfo.MD5);
  if (ClientRsInfoCfgData::IsDlPriority_0_And_1(fileInfo))
    alreadyDlSizePriority0_1 += fileInfo.SIZE;
}

bool ResourcesMgr::IsDownloaded(const FileInfo& fileInfo) { return Has(fileInfo.MD5); }

void ResourcesMgr::DlPriority0Rs() {
  alreadyDlSizePriority0_1 = 0;
  dlStep = DlStep::dl_priority_0_rs;
  dlPriority = State::DlPriority::dl_priority_0;
  DownloadConfigFiles();
}

void ResourcesMgr::DownloadConfigFiles() {
  const auto files = ClientRsInfoCfgData::GenDownloadConfigFileListByPriority(dlPriority);
  DownloadUtil::DownLoadFiles(&files, &ResourcesMgr::DownloadCompressedFiles);
}

void ResourcesMgr::DownloadCompressedFiles() {
  const auto files = ClientRsInfoCfgData::GenDownloadCompressedFileListByPriority(dlPriority);
  DownloadUtil::DownLoadFiles(&files, &ResourcesMgr::DownLoadOver);
}

void ResourcesMgr::DownLoadOver() {
  DebuggerUtil::Log("ResourcesMgr DownLoadOver dlStep = " + std::string(EnumName(dlStep.Get())));
  // Each finished round leads to the next: upgrade, priority 0, priority 1, finished. In any other
  // step the call does nothing.
  switch (dlStep) {
    case DlStep::dl_upgrade_rs: DlPriority0Rs(); break;
    case DlStep::dl_priority_0_rs: DlPriority1Rs(); break;
    case DlStep::dl_priority_1_rs: DlStepFinished(); break;
    default: break;
  }
}

// The byte count is not reset here, so it runs on over both priorities.
void ResourcesMgr::DlPriority1Rs() {
  dlStep = DlStep::dl_priority_1_rs;
  dlPriority = State::DlPriority::dl_priority_1;
  DownloadConfigFiles();
}

void ResourcesMgr::DlStepFinished() {
  dlStep = DlStep::finished;
  DebuggerUtil::LogError("DlStepFinished");
  NetSM::dlFileState().state = MStateMachine::State_::SUCCESS;
}

}  // namespace brisvane
