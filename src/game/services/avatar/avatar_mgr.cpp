/*
 * Runs a download queue in front of a memory cache. DownloadAvatar answers from the cache or
 * queues the player; DownloadNext requests the head of the queue and starts the retry timer;
 * OnAvatarDownloaded turns the answer into a round picture, calls the askers, caches it and moves
 * on. The head stays in the queue until it succeeds or runs out of tries, and the timer is what
 * carries the queue past a failed request. The cache map and the access-ordered list share the
 * same entries and must be changed together.
 */
#include "game/services/avatar/avatar_mgr.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/convert.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/assets/texture.h"
#include "engine/scene/scene.h"
#include "game/config/download_util.h"
#include "game/frame/base/var.h"
#include "game/frame/game_data.h"
#include "game/frame/time/time_util.h"
#include "game/model/player_data.h"
#include "game/services/avatar/avatar_file_util.h"
#include "game/services/avatar/avatar_node_sc.h"
#include "game/ui/util/ui_util.h"

namespace brisvane {
namespace {

constexpr std::string_view kAvatarNodeTemplate = "WindowItems/AvatarNode";

int64_t Now() { return TimeUtil::CurrentTimeMills_Server(); }

}  // namespace

AvatarMgr& AvatarMgr::Instance() {
  static AvatarMgr* instance = new AvatarMgr();  // never destroyed, as the timers may still call
  return *instance;
}

// An unknown name gives 0, the same as "ICON_head_0", so the result can always be used as an
// index.
int32_t AvatarMgr::GetAvatarIdOfName(std::string_view avatarName) {
  const auto it = std::find(AvatarNameOfIds.begin(), AvatarNameOfIds.end(), avatarName);
  return it == AvatarNameOfIds.end() ? 0 : static_cast<int32_t>(it - AvatarNameOfIds.begin());
}

// Out-of-range ids are pulled to the nearest end: -1 gives "ICON_head_0" and 9 gives
// "ICON_head_6".
std::string AvatarMgr::GetAvatarNameOfId(int32_t avatarId) {
  const int32_t last = static_cast<int32_t>(AvatarNameOfIds.size()) - 1;
  return std::string(AvatarNameOfIds[std::clamp(avatarId, 0, last)]);
}

int32_t AvatarMgr::RandomAvatarId() {
  return Random::Game().Range(0, static_cast<int32_t>(AvatarNameOfIds.size()));
}

std::string AvatarMgr::GetUrl(std::string_view fbId) {
  if (pictureHost.empty() || !AvatarFileUtil::IsSafeId(fbId)) return "";
  return "http://" + pictureHost + "/" +
         Format("{0}/picture?width={1}&height={2}", std::string(fbId), DefaultAvatarSize,
                DefaultAvatarSize);
}

// Puts the least recently used entry first, which is the one Cache drops. Equal times fall back to
// the uid, so the order stays definite.
bool AvatarMgr::Comparison(const std::shared_ptr<AvatarInfo>& left,
                           const std::shared_ptr<AvatarInfo>& right) {
  if (left->AccessTime != right->AccessTime) return left->AccessTime < right->AccessTime;
  return left->Uid < right->Uid;
}

// Only the own id counts; a friend gets false and shares the limited list with other players.
bool AvatarMgr::IsSelfOrFriend(std::string_view uid) {
  return uid == GameData::Instance().PlayerData().BaseItem().m_Id;
}

void AvatarMgr::SortCache() { std::stable_sort(lrluList.begin(), lrluList.end(), Comparison); }

void AvatarMgr::DownloadAvatar(const std::string& uid, const std::string& fbId,
                               DownloadAvatarCallback callback, const void* key) {
  if (auto cached = downloadedCache.find(uid); cached != downloadedCache.end()) {
    AvatarInfo& info = *cached->second;
    if (callback) callback(uid, fbId, info.Tex);
    info.Callback.clear();
    // A hit counts as a use: the new time moves the entry towards the back at the sort, away from
    // eviction. The own picture is not in that list, so the sort does not affect it.
    info.AccessTime = Now();
    SortCache();
    return;
  }
  // Nothing could come for these: no host, or an id that must not reach an address.
  if (GetUrl(fbId).empty()) return;
  // Matched by uid, so several screens asking for one player share a single download.
  const auto queued = std::find_if(downloadList.begin(), downloadList.end(),
                                   [&](const auto& info) { return info->Uid == uid; });
  if (queued != downloadList.end()) {
    std::vector<Asker>& askers = (*queued)->Callback;
    // An asker with a key is added once per player, and its first callback is kept. A null key is
    // never treated as known, so each such call adds a callback.
    const bool known = key != nullptr && std::any_of(askers.begin(), askers.end(),
                                                     [&](const Asker& a) { return a.key == key; });
    if (!known && callback) askers.push_back({key, std::move(callback)});
    return;
  }
  auto info = std::make_shared<AvatarInfo>();
  info->Uid = uid;
  info->FbId = fbId;
  if (callback) info->Callback.push_back({key, std::move(callback)});
  info->AccessTime = Now();
  downloadList.push_back(std::move(info));
  // A size of 1 means the queue was empty and nothing was being fetched. Otherwise the head's
  // answer or the timer will reach this entry in turn.
  if (downloadList.size() == 1) DownloadNext();
}

void AvatarMgr::UnloadAvatar(const std::string& uid, const std::string& /*fbId*/, const void* key) {
  for (const std::shared_ptr<AvatarInfo>& info : downloadList) {
    if (info->Uid != uid) continue;
    std::erase_if(info->Callback, [key](const Asker& a) { return a.key == key; });
  }
}

// Each visit counts as a try of the head. Visits 1 to 5 send it again; the sixth makes the count
// 6, drops the entry without calling its askers, and the next player starts at 1. A player who
// never answers thus holds the queue for about 5 x 10 = 50 seconds.
void AvatarMgr::DownloadNext() {
  // Stopped first because a success also leads here; with an empty queue no timer is left running.
  reDownloadTimer.Stop();
  while (!downloadList.empty()) {
    AvatarInfo& head = *downloadList.front();
    if (++head.DownloadCnt <= MaxReDownloadTimes) break;
    downloadList.pop_front();
  }
  if (downloadList.empty()) return;
  const AvatarInfo& head = *downloadList.front();
  if (head.FbId != Var::INVALID_FACEBOOK_ID) {
    DownloadUtil::DownloadAvatar(
        head.Uid, head.FbId, GetUrl(head.FbId),
        [](const std::string& uid, const std::string& fbId, std::shared_ptr<Texture> avatar) {
          Instance().OnAvatarDownloaded(uid, fbId, std::move(avatar));
        });
  }
  reDownloadTimer = Timer::Start(ReDownloadInterval, [] { Instance().ReDownload(); });
}

void AvatarMgr::ReDownload() {
  DownloadUtil::StopDownloadAvatar();
  DownloadNext();
}

void AvatarMgr::OnAvatarDownloaded(const std::string& uid, const std::string& fbId,
                                   std::shared_ptr<Texture> avatar) {
  // A refused answer leaves the head queued, and the timer tries again. The uid test discards an
  // answer for a player who is no longer the head, and the null test must come before the size
  // tests. Sides of 30 pass and 29 do not; 100 x 400 passes and 100 x 401 does not.
  if (downloadList.empty() || downloadList.front()->Uid != uid || !avatar ||
      avatar->Width() <= 29 || avatar->Height() <= 29 ||
      avatar->Height() > avatar->Width() * MaxAspect)
    return;
  std::shared_ptr<Texture> scaled = UiUtil::ScaleTexture(avatar, DefaultAvatarSize);
  avatar.reset();
  // This shared copy keeps the entry alive after it is popped from the queue below.
  std::shared_ptr<AvatarInfo> info = downloadList.front();
  // Cut round: every screen shows a player inside a ring.
  info->Tex = UiUtil::CutTexture(*scaled, DefaultAvatarSize / 2);
  downloadList.pop_front();
  // The askers are taken out of the entry before any is called, so a callback that asks or unloads
  // cannot change the vector being walked.
  for (Asker& asker : std::exchange(info->Callback, {}))
    if (asker.callback) asker.callback(uid, fbId, info->Tex);
  info->AccessTime = Now();
  SortCache();
  Cache(info);
  DownloadNext();
  Log::Info(uid + " download over");
}

// Other players enter the list at the back with a fresh time, so the sixteenth pushes out the
// front one. The map entry is erased first because its key is read from that front entry. The own
// picture skips the list and so is never evicted.
void AvatarMgr::Cache(const std::shared_ptr<AvatarInfo>& info) {
  if (!downloadedCache.contains(info->Uid)) downloadedCache.emplace(info->Uid, info);
  if (!IsSelfOrFriend(info->Uid)) {
    lrluList.push_back(info);
    if (static_cast<int32_t>(lrluList.size()) > MaxCacheNum) {
      downloadedCache.erase(lrluList.front()->Uid);
      lrluList.erase(lrluList.begin());
    }
    return;
  }
  // What is saved is the scaled, round picture, so a later load needs no further cutting. The file
  // goes by social id, while the cache goes by uid.
  const std::vector<uint8_t> bytes = info->Tex->EncodePng();
  if (!bytes.empty()) AvatarFileUtil::SaveLocalAvatar(info->FbId, bytes);
}

Ref<AvatarNodeSc> AvatarMgr::GenAvatarNode() {
  Ref<Node> node = Scenes::Instantiate(kAvatarNodeTemplate);
  if (!node) throw std::runtime_error("the picture node template cannot be made");
  Ref<AvatarNodeSc> avatar = node->GetComponent<AvatarNodeSc>();
  if (!avatar) throw std::runtime_error("the picture node template has no AvatarNodeSc");
  return avatar;
}

}  // namespace brisvane
