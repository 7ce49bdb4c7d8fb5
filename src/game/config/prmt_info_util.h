#pragma once
// Promotion packs: the resource packs that gift packages name (a background texture, a particle
// template). PrmtInfoUtil queues the missing packs of every valid package, at most once an hour,
// on the background download queue, and tells the screens whether a package's packs are present;
// PrmtDownloadTask is the queue's task for one pack.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "game/config/res_downloader.h"
#include "game/frame/base/singleton_registry.h"

namespace brisvane {

class CompressedFileInfo;
class GiftPkgCfgItem;
class Node;
class Texture;

class PrmtInfoUtil {
 public:
  // Layout kinds and entrance kinds of the promotion screens.
  static constexpr int32_t ui_type_gold = 0, ui_type_multi_rewards = 1, ui_type_one_img = 2;
  static constexpr int32_t entrance_type_no_icon = 0, entrance_type_icon = 1;

  // The local clock's milliseconds at the last full check.
  static inline RunValue<int64_t> lastCheckDownAllPrmt{-1};

  static void DownloadAllPrmtRs();
  // Appends the known packs of rsDepslist that are missing; a pack whose name would leave its
  // folder is never fetched.
  static void AddToDownloadQueue(std::vector<std::shared_ptr<CompressedFileInfo>>& dlQueue,
                                 const std::optional<std::vector<std::string>>& rsDepslist);
  // False while the queue fetches this digest.
  static bool IsPrmtRsDownloaded(const std::string& zipLocalPath, const std::string& md5);
  // Whether every known pack of the package is present; true for a package without packs.
  static bool IsPrmtRsReady(const GiftPkgCfgItem* giftPkgCfgItem);
  static void SetHasDownloaded(const std::string& md5);
  static std::shared_ptr<Texture> GetPrmtBgTexture(std::string zipRsName);
  static Ref<Node> GetPrmBgParticle(std::string zipRsName);
  static int PrmtBaseDataSortFunc(const GiftPkgCfgItem& leftData, const GiftPkgCfgItem& rightData);

 private:
  // The descriptor of a known pack that is not present, or none.
  static std::shared_ptr<CompressedFileInfo> MissingPack(const std::string& name);
};

class PrmtDownloadTask : public IDownloadTask {
 public:
  PrmtDownloadTask(std::string name, std::string url, std::string md5, std::string localPath,
                   std::string decompressPath);
  explicit PrmtDownloadTask(CompressedFileInfo& fileInfo);

  std::string DecompressPath() override { return resDecompresPath; }
  std::string LocalResPath() override { return resLocalSavePath; }
  std::string TmpFilePath() override { return resLocalSavePath + ".temp"; }
  bool NeedDownload() override;
  std::string Url() override { return resUrl; }
  std::string Md5() override { return resMd5; }
  // Removes the temporary file of an earlier attempt; the pack and its bundle stay until a good
  // download replaces them.
  void DeleteOldResFile() override;
  void OnDownloadFinish() override;

  std::string resName, resUrl, resMd5, resLocalSavePath, resDecompresPath;
};

}  // namespace brisvane
