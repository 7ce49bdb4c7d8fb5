/*
 * Gathers the gift packages of two tables, sorts them by download priority and turns the missing
 * packs of the valid ones into tasks for ResDownloader. Fetching and the screens' readiness test
 * both go through MissingPack, so they agree on what is present. When a task ends well it
 * registers its digest with ResourcesMgr, and later checks then need not read the file.
 */
#include "game/config/prmt_info_util.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/render/assets/texture.h"
#include "engine/scene/node.h"
#include "game/config/assets/assets_file_data_mgr.h"
#include "game/config/client_rs_info_cfg_data.h"
#include "game/config/config_file_data_mgr.h"
#include "game/config/file_info.h"
#include "game/config/resources_mgr.h"
#include "game/frame/game_data.h"
#include "game/frame/time/time_util.h"

namespace brisvane {
namespace {

// One millisecond over an hour: at a gap of exactly 3600000 the test in DownloadAllPrmtRs still
// returns early, and at 3600001 it lets the check run.
constexpr int64_t kCheckInterval = 3600001;  // ms

// Searching resumes after the inserted text, so a replacement that contains the pattern is not
// replaced again. The pattern must not be empty, or the loop would not end.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

// True only for the task being fetched now, not for one that waits in the queue. Without a queue
// nothing is being fetched.
bool QueueFetches(const std::string& md5) {
  Ref<ResDownloader> queue = ResDownloader::Instance();
  return queue && queue->IsDownloading(md5);
}

}  // namespace

// None means there is nothing to fetch: the name is unknown, it has no descriptor, or the pack is
// present. A pack that is being fetched still counts as missing.
std::shared_ptr<CompressedFileInfo> PrmtInfoUtil::MissingPack(const std::string& name) {
  const DlListRsInfo* row = ClientRsInfoCfgData::GetData(name);
  if (row == nullptr) return nullptr;
  std::shared_ptr<CompressedFileInfo> pack = ClientRsInfoCfgData::GetCompressedFileInfo(*row);
  if (!pack || IsPrmtRsDownloaded(pack->LocalPath(), pack->MD5)) return nullptr;
  return pack;
}

void PrmtInfoUtil::DownloadAllPrmtRs() {
  Log::Info("Downloading....");
  const int64_t now = TimeUtil::CurrentTimeMills();
  // A negative time means that no check has run yet, so the first call goes through.
  if (lastCheckDownAllPrmt >= 0 && now - lastCheckDownAllPrmt < kCheckInterval) return;
  lastCheckDownAllPrmt = now;

  const ConfigFileDataMgr& tables = GameData::Instance().ConfigFileMgr();
  // These point into rows that the tables own, so they must not outlive this call or a reload of
  // the tables.
  std::vector<const GiftPkgCfgItem*> packages;
  auto collect = [&](const auto* table) {
    if (table == nullptr) return;
    for (const auto& [id, row] : table->Dict()) packages.push_back(row.get());
  };
  collect(tables.ComPmtGiftPkgCfg());
  collect(tables.TriggerGiftPkgCfg());
  // Lower priority numbers come first. The sort is stable, so packages of equal priority keep the
  // order in which they were collected, those of the first table ahead of the second.
  std::stable_sort(packages.begin(), packages.end(),
                   [](auto* left, auto* right) { return PrmtBaseDataSortFunc(*left, *right) < 0; });

  std::vector<std::shared_ptr<CompressedFileInfo>> packs;
  for (const GiftPkgCfgItem* package : packages) {
    if (package->m_Valid == 1) AddToDownloadQueue(packs, package->m_RsDepsList);
  }
  Ref<ResDownloader> queue = ResDownloader::Instance();
  for (const auto& pack : packs) {
    // The queue compares digests, so this test also drops packs that an earlier check queued and
    // that still wait or are being fetched.
    auto task = std::make_shared<PrmtDownloadTask>(*pack);
    // A pack that two packages need is queued once.
    if (queue && !queue->HasDownloadTask(*task)) queue->AddDownloadTask(task);
  }
}

void PrmtInfoUtil::AddToDownloadQueue(std::vector<std::shared_ptr<CompressedFileInfo>>& dlQueue,
                                      const std::optional<std::vector<std::string>>& rsDepslist) {
  if (!rsDepslist) return;
  for (const std::string& name : *rsDepslist) {
    std::shared_ptr<CompressedFileInfo> pack = MissingPack(name);
    if (!pack) continue;
    if (pack->LocalPath().empty() || pack->DecompressPath().empty()) continue;  // logged
    dlQueue.push_back(std::move(pack));
  }
}

bool PrmtInfoUtil::IsPrmtRsDownloaded(const std::string& zipLocalPath, const std::string& md5) {
  // The queue is asked first because the file may already be in place while the finish event has
  // yet to reach the main thread; until then the pack counts as absent.
  if (QueueFetches(md5)) return false;
  return !ResourcesMgr::IsFileNeedDownload(zipLocalPath, md5);
}

bool PrmtInfoUtil::IsPrmtRsReady(const GiftPkgCfgItem* giftPkgCfgItem) {
  if (giftPkgCfgItem == nullptr) return false;
  if (!giftPkgCfgItem->m_RsDepsList) return true;
  return std::none_of(giftPkgCfgItem->m_RsDepsList->begin(), giftPkgCfgItem->m_RsDepsList->end(),
                      [](const std::string& name) { return MissingPack(name) != nullptr; });
}

void PrmtInfoUtil::SetHasDownloaded(const std::string& md5) { ResourcesMgr::AddDownloadedMd5(md5); }

std::shared_ptr<Texture> PrmtInfoUtil::GetPrmtBgTexture(std::string zipRsName) {
  // "gift__tex.zip" becomes "gift__tex"; a name without that ending is loaded as it stands.
  ReplaceAll(zipRsName, "__tex.zip", "__tex");
  return AssetsFileDataMgr::LoadTex(zipRsName);
}

Ref<Node> PrmtInfoUtil::GetPrmBgParticle(std::string zipRsName) {
  ReplaceAll(zipRsName, "__pfb.zip", "__pfb");
  return AssetsFileDataMgr::LoadPfb(zipRsName);
}

int PrmtInfoUtil::PrmtBaseDataSortFunc(const GiftPkgCfgItem& leftData,
                                       const GiftPkgCfgItem& rightData) {
  if (leftData.m_DlPriority < rightData.m_DlPriority) return -1;
  return leftData.m_DlPriority > rightData.m_DlPriority ? 1 : 0;
}

PrmtDownloadTask::PrmtDownloadTask(std::string name, std::string url, std::string md5,
                                   std::string localPath, std::string decompressPath)
    : resName(std::move(name)),
      resUrl(std::move(url)),
      resMd5(std::move(md5)),
      resLocalSavePath(std::move(localPath)),
      resDecompresPath(std::move(decompressPath)) {}

PrmtDownloadTask::PrmtDownloadTask(CompressedFileInfo& fileInfo)
    : PrmtDownloadTask(fileInfo.Name, fileInfo.URL, fileInfo.MD5, fileInfo.LocalPath(),
                       fileInfo.DecompressPath()) {}

bool PrmtDownloadTask::NeedDownload() {
  // IsPrmtRsDownloaded is false for a digest being fetched, which would read here as a need to
  // fetch it again; this test answers no for that case.
  if (QueueFetches(resMd5)) return false;
  return !PrmtInfoUtil::IsPrmtRsDownloaded(resLocalSavePath, resMd5);
}

void PrmtDownloadTask::DeleteOldResFile() {
  Log::Info("DeleteOldResFile " + resName);
  std::error_code error;
  // A temporary file that does not exist is no error here; the error code is set only when a
  // removal fails.
  std::filesystem::remove(TmpFilePath(), error);
  if (error) Log::Error("DeleteOldResFile Fail " + error.message());
}

void PrmtDownloadTask::OnDownloadFinish() { PrmtInfoUtil::SetHasDownloaded(resMd5); }

}  // namespace brisvane
