#pragma once
// Fetches resource files over HTTP one at a time on the routine runner: the resource list, a list
// of tables, a list of packs, a single pack, and player pictures. A file must match its MD5 digest;
// it is written, and a pack unpacked, into temporary files that only then replace the old ones, so
// a bad download never spoils a good file. A failed attempt is repeated a second later, without
// limit.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "game/config/file_info.h"
#include "game/frame/base/singleton_registry.h"

namespace brisvane {

class Texture;

class DownloadUtil : public Object {
 public:
  using Callback = std::function<void()>;
  using DownloadAvatarCallback = std::function<void(const std::string& uid, const std::string& fbId,
                                                    std::shared_ptr<Texture> texture)>;
  struct DownloadAvartarInfo {
    std::string Uid;
    std::string FbId;
    std::string Url;
    DownloadAvatarCallback Callback;
  };

  DownloadUtil() = default;
  ~DownloadUtil() override;

  // A null descriptor or list calls back at once.
  static void DownLoadFiles(std::shared_ptr<RsListFileInfo> rsListFileInfo, Callback callBack);
  static void DownLoadFiles(const std::vector<std::shared_ptr<ConfigFileInfo>>* fileInfoList,
                            Callback callBack);
  static void DownLoadFiles(const std::vector<std::shared_ptr<CompressedFileInfo>>* fileInfoList,
                            Callback callBack);
  // Nothing happens when the pack's digest was already handed to a download.
  void DownloadFileOneByOne(std::shared_ptr<CompressedFileInfo> compressedFileInfo,
                            std::function<void(CompressedFileInfo&)> callback);
  // A player's picture is refused, unread, past these: a server's answer must not take the
  // game's memory, and a picture is shown at 128 pixels.
  static constexpr size_t kMaxAvatarBytes = size_t{2} << 20;
  static constexpr int64_t kMaxAvatarPixels = int64_t{2048} * 2048;
  // No retry: a failed picture calls nothing back.
  static void DownloadAvatar(std::string uid, std::string fbId, std::string url,
                             DownloadAvatarCallback callback);
  // Cancels the picture fetches that are running; their callbacks never come.
  static void StopDownloadAvatar();

  // The address of one attempt: the file's URL and a fresh "?p=" value from 10000 to 100000.
  static std::string DownloadUrl(const FileInfo& fileInfo);

  // Digests handed to a download in this process.
  static inline RunValue<std::set<std::string>> dlRsMd5Set;

 private:
  struct Batch;
  static Batch& ListBatch();
  static Batch& ConfigBatch();
  static Batch& CompressedBatch();
  static void Absent(Batch& batch, Callback callBack);
  static void Start(Batch& batch, std::vector<std::shared_ptr<FileInfo>> files, Callback callBack);
  static void PickNext(Batch& batch);
  static void PickAll();
  friend struct DownloadSequence;

  void OneByOneArrived(bool ok, std::vector<uint8_t>& body);
  void OneByOneFinish();
  std::function<void(CompressedFileInfo&)> dlOneByOneCallBack;
  std::shared_ptr<CompressedFileInfo> oneByOneFileInfo;
  bool oneByOneInFlight_ = false;
  friend struct OneByOneSequence;
};

}  // namespace brisvane
