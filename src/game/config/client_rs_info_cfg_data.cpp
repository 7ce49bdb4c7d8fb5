/*
 * Parses the published resource list and turns its rows into file descriptors that the download
 * code can work through. LoadRsListFile clears the three shared lists, then passes each row to
 * DistributeRsInfo, which files a descriptor under tables or packs, and keeps the raw row for
 * GetData. The priority and size queries walk those descriptors and ask ResourcesMgr about each
 * candidate, so their answers change as files arrive. They find nothing until a list is loaded.
 */
#include "game/config/client_rs_info_cfg_data.h"

#include <exception>

#include "engine/core/convert.h"
#include "engine/core/paths.h"
#include "game/config/columns.h"
#include "game/config/csv_reader.h"
#include "game/config/resources_mgr.h"
#include "game/frame/dev/debugger_util.h"

namespace brisvane {
namespace {

// Adds the column list that ParseObjects needs to the plain row, with no data of its own.
struct DlListRow : DlListRsInfo {
  static const Columns<DlListRow>& ColumnList() {
    using R = DlListRow;
    // Built once, on first use. The strings have to match the header line of the list, since cells
    // are assigned by column name.
    static const Columns<R> columns = Columns<R>()
                                          .Field("m_Count", &R::m_Count)
                                          .Field("m_Type", &R::m_Type)
                                          .Field("m_Name", &R::m_Name)
                                          .Field("m_Url", &R::m_Url)
                                          .Field("m_Md5", &R::m_Md5)
                                          .Field("m_Size", &R::m_Size)
                                          .Field("m_DlPriority", &R::m_DlPriority);
    return columns;
  }
};

// Gives the pack classes one common function signature, so that their makers fit in one array.
template <class Info>
std::shared_ptr<CompressedFileInfo> MakePack() {
  return std::make_shared<Info>();
}

// Pack descriptors by FileType, from Atlas (1) on.
using PackMaker = std::shared_ptr<CompressedFileInfo> (*)();
// The order has to follow FileType: type 3 takes index 2, ModelFileInfo. A new type needs an entry
// here and a higher upper bound in DistributeRsInfo.
constexpr PackMaker kPackMakers[] = {MakePack<AtlasFileInfo>,   MakePack<TextureFileInfo>,
                                     MakePack<ModelFileInfo>,   MakePack<QuarnFileInfo>,
                                     MakePack<AudioFileInfo>,   MakePack<PrefabFileInfo>,
                                     MakePack<MaterialFileInfo>};

// Copies the row into a descriptor of either kind; pack marks whether the file is a compressed
// one.
void Fill(FileInfo& info, const DlListRsInfo& row, bool pack) {
  info.Name = row.m_Name;
  info.MD5 = row.m_Md5;
  info.URL = row.m_Url;
  info.SIZE = row.m_Size;
  info.TYPE = static_cast<FileType>(row.m_Type);
  info.DlPriority = row.m_DlPriority;
  info.IsCompressedFile = pack;
}

// Picks the descriptors of one priority that ResourcesMgr still wants. The result shares its
// objects with the list, so the reset of DownloadTimes and Updated shows there too; descriptors
// that are passed over keep their old values.
template <class Info>
std::vector<std::shared_ptr<Info>> NeedingDownload(std::vector<std::shared_ptr<Info>>& list,
                                                   State::DlPriority priority) {
  std::vector<std::shared_ptr<Info>> selected;
  for (auto& info : list) {
    if (info->DlPriority != static_cast<int32_t>(priority)) continue;
    if (!ResourcesMgr::IsFileNeedDownload(*info)) continue;
    info->DownloadTimes = 0;
    info->Updated = false;
    selected.push_back(info);
  }
  return selected;
}

// Sums in 64 bits. With needed files of 100, 50 and 30 bytes at priorities 0, 1 and 2, the result
// is 150.
template <class Info>
int64_t NeededSize(std::vector<std::shared_ptr<Info>>& list) {
  int64_t size = 0;
  for (auto& info : list) {
    if (ClientRsInfoCfgData::IsDlPriority_0_And_1(*info) && ResourcesMgr::IsFileNeedDownload(*info))
      size += info->SIZE;
  }
  return size;
}

}  // namespace

void ClientRsInfoCfgData::LoadRsListFile(std::string_view fileName) {
  Clear();
  try {
    auto lines = TxtReadUtil::ReadExternalCSVFileBySplit(std::string(fileName));
    // The lists are already cleared here, so a missing or empty file leaves them empty without a
    // warning.
    if (!lines || lines->empty()) return;
    if (lines->size() < 2) throw std::out_of_range("the resource list has no count line");
    // The count line may carry the commas of its empty cells: "12,,,," becomes "12".
    std::string count = (*lines)[1];
    std::erase(count, ',');
    const int32_t rows = ParseInt(count);
    // Row by row, so that the rows before a bad one stay.
    for (int32_t i = 0; i < rows; ++i) {
      if (lines->size() < 3 + static_cast<size_t>(i) + 1)
        throw std::out_of_range("the resource list ends before its last row");
      // Pairs the column names with a single row, so that ParseObjects sees a table of one row
      // with its header at 0.
      std::vector<std::string> one = {(*lines)[2], (*lines)[3 + i]};
      const auto row = ParseData::ParseObjects<DlListRow>(one, 0, 1).front();
      DistributeRsInfo(*row);
      dlRsInfoList.push_back(*row);
    }
  } catch (const std::exception& e) {
    DebuggerUtil::LogWarning(e.what());
  }
}

// A type that is neither Config nor 1 to 7 gets no descriptor, though LoadRsListFile still keeps
// its row.
void ClientRsInfoCfgData::DistributeRsInfo(const DlListRsInfo& rsInfo) {
  if (rsInfo.m_Type == static_cast<int32_t>(FileType::Config)) {
    auto table = std::make_shared<ConfigFileInfo>();
    Fill(*table, rsInfo, false);
    // Fetched tables belong in the data folder; the packaged folder is read-only.
    table->Folder = (Paths::DataRoot() / "Cfg").string();
    configFileInfoList.push_back(std::move(table));
  } else if (rsInfo.m_Type >= 1 && rsInfo.m_Type <= 7) {
    auto pack = kPackMakers[rsInfo.m_Type - 1]();
    Fill(*pack, rsInfo, true);
    compressedFileInfoList.push_back(std::move(pack));
  }
}

std::vector<std::shared_ptr<ConfigFileInfo>>
ClientRsInfoCfgData::GenDownloadConfigFileListByPriority(State::DlPriority priority) {
  return NeedingDownload(configFileInfoList, priority);
}

std::vector<std::shared_ptr<CompressedFileInfo>>
ClientRsInfoCfgData::GenDownloadCompressedFileListByPriority(State::DlPriority priority) {
  return NeedingDownload(compressedFileInfoList, priority);
}

// Tables and packs are held in separate lists, so both sums are needed.
int64_t ClientRsInfoCfgData::GetTotalNeedDlRsSize_Priority_0_1() {
  return NeededSize(configFileInfoList) + NeededSize(compressedFileInfoList);
}

bool ClientRsInfoCfgData::IsDlPriority_0_And_1(const FileInfo& fileInfo) {
  return fileInfo.DlPriority == 0 || fileInfo.DlPriority == 1;
}

// Matches by name alone and gives the first hit; tables are not searched. Null when no pack has
// the name.
std::shared_ptr<CompressedFileInfo> ClientRsInfoCfgData::GetCompressedFileInfo(
    const DlListRsInfo& rsInfo) {
  for (auto& pack : compressedFileInfoList) {
    if (pack->Name == rsInfo.m_Name) return pack;
  }
  return nullptr;
}

// The pointer leads into dlRsInfoList, so it must not be held across Clear or another load. Null
// when the name is not listed.
const DlListRsInfo* ClientRsInfoCfgData::GetData(std::string_view rsName) {
  for (const DlListRsInfo& row : dlRsInfoList) {
    if (row.m_Name == rsName) return &row;
  }
  return nullptr;
}

// The three lists describe the same file and are emptied together. Descriptors already handed out
// live on through their shared pointers.
void ClientRsInfoCfgData::Clear() {
  dlRsInfoList.clear();
  configFileInfoList.clear();
  compressedFileInfoList.clear();
}

}  // namespace brisvane
