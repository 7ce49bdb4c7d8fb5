/*
 * Keeps every pending task in a map by digest, the waiting ones also in a list, and the one being
 * fetched in mDownloadingTask. A filled slot blocks TryStartNext, and OnFinish empties it and
 * starts the next task. An error leaves the slot filled, so the same task is handed over again
 * after a pause. There is no lock: the callbacks come on the main thread, and callers must use
 * that thread too.
 */
#include "game/config/res_downloader.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/log.h"
#include "game/config/http_downloader_mgr.h"

namespace brisvane {

bool ResDownloader::IsDownloading(const std::string& md5) const {
  return mDownloadingTask && mDownloadingTask->Md5() == md5;
}

bool ResDownloader::HasDownloadTask(const IDownloadTask& res) const {
  // The cast is needed because Md5() is not const.
  return mAllDownloadTaskMap.contains(const_cast<IDownloadTask&>(res).Md5());
}

void ResDownloader::AddDownloadTask(std::shared_ptr<IDownloadTask> res) {
  if (!res) return;
  std::error_code error;
  // The folder must exist before the download writes into it. The error code keeps a failure from
  // throwing.
  std::filesystem::create_directories(std::filesystem::path(res->LocalResPath()).parent_path(),
                                      error);
  // The map takes its copy first, since the move on the next line empties res.
  mAllDownloadTaskMap[res->Md5()] = res;
  mWaitDownloadList.push_back(std::move(res));
  TryStartNext();
}

// Takes out waiting tasks only; one that is already being fetched runs on. The result is true even
// when nothing was found.
bool ResDownloader::RemoveDownloadTask(const std::shared_ptr<IDownloadTask>& res) {
  if (res && mAllDownloadTaskMap.erase(res->Md5()) > 0) {
    std::erase_if(mWaitDownloadList, [&](const auto& task) { return task->Md5() == res->Md5(); });
  }
  return true;
}

void ResDownloader::TryStartNext() {
  if (mDownloadingTask || mWaitDownloadList.empty()) return;
  while (!mWaitDownloadList.empty()) {
    std::shared_ptr<IDownloadTask> task = std::move(mWaitDownloadList.back());
    mWaitDownloadList.pop_back();
    // Asked again at this point because the file may have arrived since the task was queued; such
    // a task is dropped and the loop tries the next.
    if (task->NeedDownload()) {
      mDownloadingTask = std::move(task);
      Hand(*mDownloadingTask);
      return;
    }
    mAllDownloadTaskMap.erase(task->Md5());
  }
}

void ResDownloader::Hand(IDownloadTask& task) {
  Ref<ResDownloader> self(this);
  Ref<HttpDownloaderMgr> manager = HttpDownloaderMgr::Instance();
  if (!manager) {
    Log::Error("ResDownloader: no download manager");
    return;
  }
  manager->AddDownloadTask(
      task.Url(), task.LocalResPath(), task.DecompressPath(), task.TmpFilePath(), task.Md5(),
      nullptr,
      [self](const std::string& message) {
        if (self) self->OnError(message);
      },
      [self](const std::string& path, int64_t, int64_t) {
        if (self) self->OnFinish(path);
      },
      nullptr);
  task.DeleteOldResFile();
}

void ResDownloader::OnError(const std::string& message) {
  if (!mDownloadingTask) return TryStartNext();
  Log::Error("ResDownloader: Downloading Error:" + message);
  StartRoutine(Retry());
}

Routine ResDownloader::Retry() {
  co_await Seconds(2);
  // The slot may have been emptied during the wait, and then there is nothing to retry.
  if (mDownloadingTask) Hand(*mDownloadingTask);
}

void ResDownloader::OnFinish(const std::string& path) {
  if (!mDownloadingTask) {
    Log::Error("ResDownloader: Error, Current Res Begin Download Is Null...");
  } else if (path != mDownloadingTask->LocalResPath()) {
    Log::Error("ResDownloader: Error, Not Current Res Begin Download...");
    mDownloadingTask = nullptr;
  } else {
    Log::Info("ResDownloader: Downloading Success:" + path);
    mAllDownloadTaskMap.erase(mDownloadingTask->Md5());
    // The slot is emptied before the task is told, so IsDownloading no longer reports this digest
    // while OnDownloadFinish runs.
    std::exchange(mDownloadingTask, nullptr)->OnDownloadFinish();
  }
  TryStartNext();
}

}  // namespace brisvane
