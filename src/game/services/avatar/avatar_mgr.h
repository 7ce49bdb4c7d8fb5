#pragma once
// Player pictures: the seven built-in heads, and the profile pictures of players' linked social
// accounts, fetched one at a time from the picture host with a retry every ten seconds (five tries
// in all), scaled to 128 pixels and kept in memory: the fifteen other players used most recently,
// and the own picture, which is also saved to disk. With no picture host set nothing is fetched.

#include <array>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/ref.h"
#include "game/frame/time/timer_scheduler.h"

namespace brisvane {

class Texture;
class AvatarNodeSc;

namespace Avatar {
enum class AvatarMode { Local = 0, Facebook = 1 };
}  // namespace Avatar

class AvatarMgr : public Object {
 public:
  using DownloadAvatarCallback = std::function<void(const std::string& uid, const std::string& fbId,
                                                    std::shared_ptr<Texture> texture)>;
  // One asker's callback; key tells askers apart (a node passes itself).
  struct Asker {
    const void* key = nullptr;
    DownloadAvatarCallback callback;
  };
  struct AvatarInfo {
    std::string Uid;
    std::string FbId;
    std::vector<Asker> Callback;
    int32_t DownloadCnt = 0;
    std::shared_ptr<Texture> Tex;
    int64_t AccessTime = 0;  // ms on the server's clock
  };

  static constexpr std::array<std::string_view, 7> AvatarNameOfIds = {
      "ICON_head_0", "ICON_head_1", "ICON_head_2", "ICON_head_3",
      "ICON_head_4", "ICON_head_5", "ICON_head_6"};
  static constexpr int32_t SocialAvatarId = 0;
  static constexpr int32_t DefaultAvatarSize = 128;  // pixels
  static constexpr int32_t MaxReDownloadTimes = 5;
  static constexpr float ReDownloadInterval = 10;  // s
  static constexpr int32_t MaxCacheNum = 15;
  // A picture more than this many times as high as it is wide is refused: scaled to 128 pixels
  // wide it would take unbounded memory.
  static constexpr int32_t MaxAspect = 4;

  // The social network's picture host ("name" or "name:port"); empty here, so nothing is fetched.
  static inline std::string pictureHost;

  static AvatarMgr& Instance();

  static int32_t GetAvatarIdOfName(std::string_view avatarName);
  static std::string GetAvatarNameOfId(int32_t avatarId);
  static int32_t RandomAvatarId();
  // Empty when no picture host is set or the id may not be part of an address.
  static std::string GetUrl(std::string_view fbId);
  static bool Comparison(const std::shared_ptr<AvatarInfo>& left,
                         const std::shared_ptr<AvatarInfo>& right);
  static bool IsSelfOrFriend(std::string_view uid);

  // Answers at once from the cache; else queues the player once, adding this asker's callback.
  void DownloadAvatar(const std::string& uid, const std::string& fbId,
                      DownloadAvatarCallback callback, const void* key = nullptr);
  // Forgets the asker's callbacks for the player; the player stays queued.
  void UnloadAvatar(const std::string& uid, const std::string& fbId, const void* key);
  // The picture-node template's node, made anew.
  Ref<AvatarNodeSc> GenAvatarNode();

  // For tests and the driver.
  const std::list<std::shared_ptr<AvatarInfo>>& DownloadList() const { return downloadList; }
  const std::vector<std::shared_ptr<AvatarInfo>>& LRLUList() const { return lrluList; }
  bool IsCached(const std::string& uid) const { return downloadedCache.contains(uid); }

 private:
  void DownloadNext();
  void ReDownload();
  void OnAvatarDownloaded(const std::string& uid, const std::string& fbId,
                          std::shared_ptr<Texture> avatar);
  void Cache(const std::shared_ptr<AvatarInfo>& info);
  void SortCache();

  std::list<std::shared_ptr<AvatarInfo>> downloadList;
  std::unordered_map<std::string, std::shared_ptr<AvatarInfo>> downloadedCache;
  std::vector<std::shared_ptr<AvatarInfo>> lrluList;
  Timer reDownloadTimer;
};

}  // namespace brisvane
