#pragma once
// The registry of digests found intact or fetched and verified in this run, which decides whether a
// file needs fetching, and the count of bytes fetched at the first two priorities that the loading
// screen shows.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>

#include "engine/core/enum_names.h"
#include "game/frame/base/singleton_registry.h"
#include "game/frame/base/state.h"

namespace brisvane {

class FileInfo;

class ResourcesMgr {
 public:
  BRISVANE_MEMBER_ENUM(DlStep, none = 0, dl_upgrade_rs = 1, dl_priority_0_rs = 2,
                       dl_priority_1_rs = 3, finished = 4)

  // Never while resources are local. A table is judged by its copy in the data folder when there
  // is one, else by the packaged copy; a pack by its file.
  static bool IsFileNeedDownload(FileInfo& fileInfo);
  // Ignores the build switch; a matching file adds its digest to the registry.
  static bool IsFileNeedDownload(const std::string& localPath, std::string_view md5);
  static void AddDownloadedMd5(std::string_view md5);
  // Registers the digest; the first time, counts the size of a priority 0 or 1 file.
  static void OnFileDownloaded(const FileInfo& fileInfo);
  static bool IsDownloaded(const FileInfo& fileInfo);

  // The download chain: tables then packs of priority 0, then of priority 1.
  static void DlPriority0Rs();
  static void DownLoadOver();

  static inline RunValue<DlStep> dlStep{DlStep::none};
  static inline RunValue<State::DlPriority> dlPriority{State::DlPriority::dl_priority_0};
  static inline RunValue<int64_t> alreadyDlSizePriority0_1{0};

 private:
  static void DownloadConfigFiles();
  static void DownloadCompressedFiles();
  static void DlPriority1Rs();
  static void DlStepFinished();
  static bool Has(std::string_view md5);
  static inline RunValue<std::unordered_set<std::string>> downloadedFileDict;
};

}  // namespace brisvane
