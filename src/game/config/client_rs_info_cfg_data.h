#pragma once
// The resource list that the resource server publishes: one row per table and pack of the current
// content, with its address, digest, size and download priority. It is read from the data folder's
// "Cfg" and answers which files of a priority still need fetching, and how many bytes that is.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/config/file_info.h"
#include "game/frame/base/singleton_registry.h"
#include "game/frame/base/state.h"

namespace brisvane {

class ClientRsInfoCfgData {
 public:
  // Reads the data folder's "Cfg/" + fileName + ".csv" into fresh lists; an error is logged as a
  // warning and keeps the rows read before it.
  static void LoadRsListFile(std::string_view fileName);
  static void DistributeRsInfo(const DlListRsInfo& rsInfo);

  // The descriptors of one priority that need fetching, in list order, reset for a new attempt.
  static std::vector<std::shared_ptr<ConfigFileInfo>> GenDownloadConfigFileListByPriority(
      State::DlPriority priority);
  static std::vector<std::shared_ptr<CompressedFileInfo>> GenDownloadCompressedFileListByPriority(
      State::DlPriority priority);
  // Bytes still to fetch at priorities 0 and 1.
  static int64_t GetTotalNeedDlRsSize_Priority_0_1();
  static bool IsDlPriority_0_And_1(const FileInfo& fileInfo);

  static std::shared_ptr<CompressedFileInfo> GetCompressedFileInfo(const DlListRsInfo& rsInfo);
  static const DlListRsInfo* GetData(std::string_view rsName);
  static void Clear();

  static inline RunValue<std::vector<DlListRsInfo>> dlRsInfoList;
  static inline RunValue<std::vector<std::shared_ptr<ConfigFileInfo>>> configFileInfoList;
  static inline RunValue<std::vector<std::shared_ptr<CompressedFileInfo>>> compressedFileInfoList;
};

}  // namespace brisvane
