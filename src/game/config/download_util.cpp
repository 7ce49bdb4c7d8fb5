/*
 * Runs the downloads as routines whose replies either install a file or schedule another attempt.
 * The list, the tables and the packs each have a static Batch; for tables and packs, Start stores
 * the files and PickNext launches one, and Finish ends a file and lets the waiting batches pick
 * again. Single packs take a parallel path on a DownloadUtil instance. The paths share two sets:
 * dlRsMd5Set remembers the digests handed out, and InFlight holds those being fetched now, so each
 * digest put in must be taken out by Land.
 */
#include "game/config/download_util.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/host/web_request.h"
#include "engine/render/assets/texture.h"
#include "engine/scene/routine.h"
#include "game/config/file_util.h"
#include "game/config/resources_mgr.h"
#include "game/frame/time/mono_helper.h"

namespace brisvane {
namespace fs = std::filesystem;

// The stored list of one kind and its success callback. running: one of its files is in flight.
struct DownloadUtil::Batch {
  // Shared with the caller's list, so a change to Updated shows there too.
  std::vector<std::shared_ptr<FileInfo>> files;
  // Set while the list still has work or an uncalled callback; PickNext leaves a batch without it
  // alone.
  bool stored = false;
  bool running = false;
  Callback callBack;
};

namespace {

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Digests with a download running; a list waits for these rather than fetching one twice at once.
std::multiset<std::string>& InFlight() {
  // A multiset, because the resource list is entered without a look at what is already running, so
  // one digest can be in twice. Land therefore erases a single entry through its iterator, not all
  // equal ones.
  static std::multiset<std::string> digests;
  return digests;
}
// Both letter cases of a digest count as the same one.
bool IsInFlight(const std::string& md5) { return InFlight().contains(Lower(md5)); }
void Land(const std::string& md5) {
  if (auto it = InFlight().find(Lower(md5)); it != InFlight().end()) InFlight().erase(it);
}

// Checks a body against the file's digest, then writes it (and unpacks a pack) beside the old
// files and renames the results into place. False, logged, when the digest differs; throws when a
// file cannot be written or the pack is broken, leaving the old files as they were.
bool Install(FileInfo& info, std::span<const uint8_t> body) {
  const std::string path = info.LocalPath();
  // Only the expected digest is lowered, so this relies on GetMD5 answering in lower case.
  if (const std::string digest = FileUtil::GetMD5(body); digest != Lower(info.MD5)) {
    Log::Info(digest + "  " + info.MD5);
    Log::Error("Need ReDownload file:" + path);
    return false;
  }
  // Null for a plain file, which skips all the unpacking steps below.
  auto* pack = info.IsCompressedFile ? dynamic_cast<CompressedFileInfo*>(&info) : nullptr;
  const std::string bundle = pack != nullptr ? pack->DecompressPath() : "";
  // The temporary names lie in the folders of their targets, so the renames need not cross file
  // systems.
  const std::string tmp = path + ".temp", bundleTmp = bundle + ".temp";
  try {
    FileUtil::WriteLocalFile(body, tmp);
    if (pack != nullptr) {
      fs::create_directories(fs::path(bundle).parent_path());
      FileUtil::DecompressFileLZMA(tmp, bundleTmp);
    }
    // Nothing is renamed until the body is written and the pack unpacked, so a broken pack fails
    // before it touches an old file.
    fs::rename(tmp, path);
    if (pack != nullptr) fs::rename(bundleTmp, bundle);
  } catch (...) {
    // The error code keeps a failed removal from throwing in place of the exception that is passed
    // on.
    std::error_code ignored;
    fs::remove(tmp, ignored);
    if (pack != nullptr) fs::remove(bundleTmp, ignored);
    throw;
  }
  return true;
}

// A name that would leave its folder gives no path: such a file is never fetched.
bool HasSafePaths(FileInfo& info) {
  if (info.LocalPath().empty()) return false;
  auto* pack = info.IsCompressedFile ? dynamic_cast<CompressedFileInfo*>(&info) : nullptr;
  return pack == nullptr || !pack->DecompressPath().empty();
}

// One owner for all picture fetches, so that a single Cancel reaches them all.
Object& AvatarOwner() {
  static Object owner;
  return owner;
}

}  // namespace

// The per-file sequence of the list, the tables and the packs.
struct DownloadSequence {
  // The batch is a function-local static and outlives the routine, so a plain pointer is enough;
  // the file is held by its shared pointer.
  static Routine Attempt(DownloadUtil::Batch* batch, std::shared_ptr<FileInfo> info, bool delay) {
    if (delay) co_await Seconds(1);
    const std::string url = DownloadUtil::DownloadUrl(*info);
    ++info->DownloadTimes;
    Log::Info("Download from " + url);
    WebFetch::Get(MonoHelper::Instance().Get(), url,
                  [batch, info](WebReply& reply) { Arrived(batch, info, reply); });
  }

  // A failed request, a wrong digest and a failed write all end in the same retry.
  static void Arrived(DownloadUtil::Batch* batch, const std::shared_ptr<FileInfo>& info,
                      WebReply& reply) {
    bool installed = false;
    if (reply.result.Ok()) {
      try {
        installed = Install(*info, reply.body);
      } catch (const std::exception& e) {
        Log::Error("Download of {} failed: {}", info->Name, e.what());
      }
    } else {
      Log::Error("Download of {} failed: {} (status {})", reply.url, reply.result.error,
                 reply.result.status);
    }
    // The batch stays marked as running through the wait, so it does not move on to its next file
    // until this one is installed.
    if (!installed) {
      MonoHelper::MyStartCoroutine(Attempt(batch, info, true));
      return;
    }
    Finish(batch, *info);
  }

  static void Finish(DownloadUtil::Batch* batch, FileInfo& info) {
    Log::Info("Download Finish " + info.Name +
              " fileInfo.Updated = " + (info.Updated ? "True" : "False"));
    // The flag makes sure that a file is reported to ResourcesMgr once.
    if (!info.Updated) {
      info.Updated = true;
      ResourcesMgr::OnFileDownloaded(info);
    }
    Land(info.MD5);
    // Must be cleared before PickAll, or PickNext would pass this batch over and its list would
    // stop here.
    batch->running = false;
    // The resource list is a single file that PickNext never handles, so its batch is closed here.
    if (batch == &DownloadUtil::ListBatch()) {
      batch->stored = false;
      // The callback is taken out before it runs, so it can start another list download and store
      // a new callback that is not wiped afterwards.
      if (batch->callBack) std::exchange(batch->callBack, nullptr)();
    }
    // Both batches are asked, since the digest that has just landed may be what the other one
    // waits for.
    DownloadUtil::PickAll();
  }
};

DownloadUtil::Batch& DownloadUtil::ListBatch() {
  static Batch batch;
  return batch;
}
DownloadUtil::Batch& DownloadUtil::ConfigBatch() {
  static Batch batch;
  return batch;
}
DownloadUtil::Batch& DownloadUtil::CompressedBatch() {
  static Batch batch;
  return batch;
}

std::string DownloadUtil::DownloadUrl(const FileInfo& fileInfo) {
  // The upper bound is exclusive, so the largest value is 100000.
  return fileInfo.URL + "?p=" + std::to_string(Random::Game().Range(10000, 100001));
}

void DownloadUtil::DownLoadFiles(std::shared_ptr<RsListFileInfo> rsListFileInfo,
                                 Callback callBack) {
  Batch& batch = ListBatch();
  if (!rsListFileInfo || !HasSafePaths(*rsListFileInfo)) {
    Log::Info("Download RsListFileInfo is null !!!");
    batch.callBack = nullptr;
    if (callBack) callBack();
    return;
  }
  batch.callBack = std::move(callBack);
  batch.files = {rsListFileInfo};
  batch.stored = true;
  batch.running = true;
  // Cleared so that Finish records the file even if this descriptor was used before.
  rsListFileInfo->Updated = false;
  dlRsMd5Set.insert(rsListFileInfo->MD5);
  InFlight().insert(Lower(rsListFileInfo->MD5));
  MonoHelper::MyStartCoroutine(DownloadSequence::Attempt(&batch, rsListFileInfo, false));
}

void DownloadUtil::DownLoadFiles(const std::vector<std::shared_ptr<ConfigFileInfo>>* fileInfoList,
                                 Callback callBack) {
  if (fileInfoList == nullptr) return Absent(ConfigBatch(), std::move(callBack));
  // Copies the shared pointers, so the caller's vector is needed only during the call.
  Start(ConfigBatch(), {fileInfoList->begin(), fileInfoList->end()}, std::move(callBack));
}

void DownloadUtil::DownLoadFiles(
    const std::vector<std::shared_ptr<CompressedFileInfo>>* fileInfoList, Callback callBack) {
  if (fileInfoList == nullptr) return Absent(CompressedBatch(), std::move(callBack));
  Start(CompressedBatch(), {fileInfoList->begin(), fileInfoList->end()}, std::move(callBack));
}

// The callback of an earlier list is dropped without being called.
void DownloadUtil::Absent(Batch& batch, Callback callBack) {
  Log::Info("Download FileInfoList is null !!!");
  batch.callBack = nullptr;
  if (callBack) callBack();
}

void DownloadUtil::Start(Batch& batch, std::vector<std::shared_ptr<FileInfo>> files,
                         Callback callBack) {
  Log::Info("Download FileInfoList Count = {}", files.size());
  // An empty list counts as done and calls back before this returns.
  if (files.empty()) {
    batch.callBack = nullptr;
    if (callBack) callBack();
    return;
  }
  batch.callBack = std::move(callBack);
  batch.files = std::move(files);
  batch.stored = true;
  batch.running = false;
  PickNext(batch);
}

// Launches the first file that is neither done nor being fetched. With A done, B in flight
// elsewhere and C pending, it takes C; B is looked at again when a later finish calls PickAll. If
// all files are done already, the callback runs from within this call.
void DownloadUtil::PickNext(Batch& batch) {
  if (!batch.stored || batch.running) return;
  for (const std::shared_ptr<FileInfo>& file : batch.files) {
    if (file->Updated || IsInFlight(file->MD5)) continue;
    if (!HasSafePaths(*file)) {
      Log::Error("Download refused for {}: its name leaves its folder", file->Name);
      file->Updated = true;  // passed over, not recorded as fetched
      continue;
    }
    dlRsMd5Set.insert(file->MD5);
    InFlight().insert(Lower(file->MD5));
    // Set before the routine starts, so a further PickNext cannot launch a second file of this
    // batch.
    batch.running = true;
    MonoHelper::MyStartCoroutine(DownloadSequence::Attempt(&batch, file, false));
    return;
  }
  // A pending file whose digest is being fetched elsewhere waits for that download to end.
  if (std::any_of(batch.files.begin(), batch.files.end(), [](auto& f) { return !f->Updated; }))
    return;
  // Cleared ahead of the callback, which may call Start on this same batch.
  batch.stored = false;
  if (batch.callBack) std::exchange(batch.callBack, nullptr)();
}

// The list batch is left out because it never waits for a digest.
void DownloadUtil::PickAll() {
  PickNext(ConfigBatch());
  PickNext(CompressedBatch());
}

// The single-pack sequence, on an instance that owns its replies.
struct OneByOneSequence {
  static Routine Attempt(Ref<DownloadUtil> self, bool delay) {
    if (delay) co_await Seconds(1);
    // The instance can be destroyed during the one-second wait; the attempt then ends without a
    // fetch.
    if (!self) co_return;
    CompressedFileInfo& info = *self->oneByOneFileInfo;
    // Asked on each attempt, since the pack may have been recorded as downloaded in the meantime;
    // it then finishes without a request.
    if (ResourcesMgr::IsDownloaded(info)) {
      self->OneByOneFinish();
      co_return;
    }
    const std::string url = DownloadUtil::DownloadUrl(info);
    ++info.DownloadTimes;
    WebFetch::Get(self.Get(), url, [self](WebReply& reply) {
      self->OneByOneArrived(reply.result.Ok(), reply.body);
    });
  }
};

DownloadUtil::~DownloadUtil() {
  // A list that waits for this digest may fetch it itself now.
  if (oneByOneInFlight_) {
    // Without this the digest would stay in flight for good, and a list holding the same file
    // would never complete.
    Land(oneByOneFileInfo->MD5);
    PickAll();
  }
}

void DownloadUtil::DownloadFileOneByOne(std::shared_ptr<CompressedFileInfo> compressedFileInfo,
                                        std::function<void(CompressedFileInfo&)> callback) {
  dlOneByOneCallBack = std::move(callback);
  oneByOneFileInfo = std::move(compressedFileInfo);
  // Digests are not taken out of dlRsMd5Set when a fetch ends, so this also turns away a pack that
  // was fetched earlier. The callback is not called in that case.
  if (!oneByOneFileInfo || dlRsMd5Set.contains(oneByOneFileInfo->MD5)) return;
  if (!HasSafePaths(*oneByOneFileInfo)) {
    Log::Error("Download refused for {}: its name leaves its folder", oneByOneFileInfo->Name);
    return;
  }
  Log::Error("downloading = " + oneByOneFileInfo->URL);
  dlRsMd5Set.insert(oneByOneFileInfo->MD5);
  InFlight().insert(Lower(oneByOneFileInfo->MD5));
  // Tells the destructor that a digest still has to be landed.
  oneByOneInFlight_ = true;
  oneByOneFileInfo->Updated = false;
  oneByOneFileInfo->DownloadTimes = 0;
  MonoHelper::MyStartCoroutine(OneByOneSequence::Attempt(Ref<DownloadUtil>(this), false));
}

// Mirrors the batch path: whatever went wrong, the next attempt comes a second later and keeps
// this instance's callback.
void DownloadUtil::OneByOneArrived(bool ok, std::vector<uint8_t>& body) {
  bool installed = false;
  if (ok) {
    try {
      installed = Install(*oneByOneFileInfo, body);
    } catch (const std::exception& e) {
      Log::Error("Download of {} failed: {}", oneByOneFileInfo->Name, e.what());
    }
  }
  if (!installed) {
    if (ok) Log::Error("Need ReDownload file:" + oneByOneFileInfo->URL);
    MonoHelper::MyStartCoroutine(OneByOneSequence::Attempt(Ref<DownloadUtil>(this), true));
    return;
  }
  Log::Error(oneByOneFileInfo->Name + " download successfully.");
  OneByOneFinish();
}

// Reached after an install or when the pack turns out to be downloaded already; the Updated check
// lets the steps below run once.
void DownloadUtil::OneByOneFinish() {
  CompressedFileInfo& info = *oneByOneFileInfo;
  if (info.Updated) return;
  info.Updated = true;
  ResourcesMgr::OnFileDownloaded(info);
  // Resetting the flag here keeps the destructor from landing the digest a second time.
  if (std::exchange(oneByOneInFlight_, false)) Land(info.MD5);
  if (dlOneByOneCallBack) std::exchange(dlOneByOneCallBack, nullptr)(info);
  // A list that waited for this digest can now go on.
  PickAll();
}

void DownloadUtil::DownloadAvatar(std::string uid, std::string fbId, std::string url,
                                  DownloadAvatarCallback callback) {
  DownloadAvartarInfo info{std::move(uid), std::move(fbId), std::move(url), std::move(callback)};
  // Copied before the move into the callback below, which leaves the moved-from URL unusable for
  // the request.
  const std::string address = info.Url;
  WebFetch::Get(
      &AvatarOwner(), address,
      [info = std::move(info)](WebReply& reply) {
        if (!reply.result.Ok()) return;
        std::shared_ptr<Texture> texture =
            Texture::FromPngBytes(reply.body, info.Uid, kMaxAvatarPixels);
        // A body that gives no texture ends quietly, just like a failed request.
        if (texture && info.Callback) info.Callback(info.Uid, info.FbId, texture);
      },
      kMaxAvatarBytes);
}

void DownloadUtil::StopDownloadAvatar() { WebFetch::Cancel(&AvatarOwner()); }

}  // namespace brisvane
