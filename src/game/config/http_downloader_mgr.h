#pragma once
// Runs one background download at a time: resumes into a temporary file, gives up after 10 seconds
// without data, checks the file's MD5 digest and unpacks the pack into a temporary bundle, and only
// then renames both into place, so that a bad download never replaces a good file. Events from the
// request's thread reach the task's callbacks on the main thread, one a frame.

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "game/frame/base/singleton.h"

namespace brisvane {

class WebRequest;

using OnDownloadBegin = std::function<void(int64_t totalLength)>;
using OnDownloadError = std::function<void(const std::string& message)>;
using OnDownloadProgress = std::function<void(int64_t bytes, int64_t totalLength)>;
using OnDownloadFinished =
    std::function<void(const std::string& path, int64_t bytes, int64_t totalLength)>;

class HttpDownloaderMgr : public SingletonDontDestoryQuarn<HttpDownloaderMgr> {
 public:
  static constexpr size_t BUFFER_SIZE = 204800;
  static constexpr double TIME_OUT = 10;  // seconds without data
  static inline const std::string TimeOutError = "Time-Out";
  BRISVANE_MEMBER_ENUM(DownloadEvent, Begin = 0, Error = 1, Progress = 2, Finish = 3,
                       DownloadOrExit = 4)

  HttpDownloaderMgr();
  ~HttpDownloaderMgr() override;

  // Refused, with the reason logged, while a download runs or one is waiting to begin.
  bool AddDownloadTask(const std::string& uri, const std::string& localPath,
                       const std::string& decompressPath, const std::string& tmpFilePath,
                       const std::string& md5, OnDownloadProgress onProgress,
                       OnDownloadError onError, OnDownloadFinished onFinshed,
                       OnDownloadBegin onBegin);
  void WorkForground() { mIsWaitDownloadOrExit = false; }
  void ShowDownloadOrExitPanel() { mIsWaitDownloadOrExit = false; }
  bool IsDownloading() const { return mIsDownloading; }

  // One frame's work: an event, the time-out, or the start of a waiting task.
  void Step();

 protected:
  void OnFrame() override { Step(); }
  void OnDestroyed() override;

 private:
  void StartDownload();
  void ProcessEvent();
  // From any thread; drops what was waiting. generation names the request that failed.
  void ReportError(const std::string& message, uint64_t generation);
  void Post(DownloadEvent event, uint64_t generation, bool fold = false);
  // The files of one task, as the request's thread sees them.
  struct Task {
    std::string tmp, md5, decompress, save;
  };
  // The request's thread at the end of the body: check, unpack and move into place.
  void Complete(uint64_t generation, const Task& task);
  void StopRequest();

  std::mutex mEventLock;
  std::deque<DownloadEvent> mEvent;  // under mEventLock
  std::string mErrorMsg;             // under mEventLock
  std::atomic<uint64_t> generation_ = 0;

  std::string m_Uri, m_SaveFile, m_MD5, m_TmpFilePath, m_DecompressPath;
  std::unique_ptr<WebRequest> mRequest;
  std::atomic<int64_t> mFileLength = 0;
  std::atomic<int64_t> mCurrentDownloadByte = 0;
  int64_t mStartPosition = 0;
  bool mIsDownloading = false;
  int32_t mTaskCount = 0;
  double mLastResponseTime = 0;  // the real clock's seconds at the start or at the last data
  std::atomic<uint64_t> responses_ = 0;  // bumped on the request's thread whenever data comes
  uint64_t responsesSeen_ = 0;
  bool mIsWaitDownloadOrExit = false;
  OnDownloadFinished mOnFinished;
  OnDownloadError mOnError;
  OnDownloadProgress mOnProgress;
  OnDownloadBegin mOnDownloadBegin;
};

}  // namespace brisvane
