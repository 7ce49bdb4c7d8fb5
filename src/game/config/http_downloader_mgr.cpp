/*
 * Downloads one file at a time, resuming from a temporary file, then checks its MD5, unpacks it if
 * asked and moves the results into place. AddDownloadTask stores the parameters, and a later Step
 * starts the request. The request's handlers write the file on its own thread and only queue
 * events under mEventLock; Step takes them off one per call and runs the owner's callbacks. Each
 * start takes a new generation_ number, and events carrying an older one are dropped, so a
 * cancelled request cannot disturb the next task.
 */
#include "game/config/http_downloader_mgr.h"

#include <filesystem>
#include <fstream>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/host/web_request.h"
#include "game/config/file_util.h"

namespace brisvane {
namespace fs = std::filesystem;

HttpDownloaderMgr::HttpDownloaderMgr() = default;
// The handlers hold a plain pointer to this object, so the request's thread must be joined before
// the members go.
HttpDownloaderMgr::~HttpDownloaderMgr() { StopRequest(); }

// Returns false and changes nothing when the task is refused. The begin and progress callbacks may
// be null, the other two may not. An empty md5 is accepted here but matches no file, so such a
// download ends in "md5 error".
bool HttpDownloaderMgr::AddDownloadTask(const std::string& uri, const std::string& localPath,
                                        const std::string& decompressPath,
                                        const std::string& tmpFilePath, const std::string& md5,
                                        OnDownloadProgress onProgress, OnDownloadError onError,
                                        OnDownloadFinished onFinshed, OnDownloadBegin onBegin) {
  const char* refusal = nullptr;
  // A task that has not begun would lose its parameters to the new one.
  if (mIsDownloading || mTaskCount > 0)
    refusal = "HttpDownloaderMgr is busy!";
  else if (uri.empty())
    refusal = "uri is empty";
  else if (localPath.empty())
    refusal = "LocalPath is empty";
  else if (!onError || !onFinshed)
    refusal = "onError & onFinshed should not be null!";
  if (refusal != nullptr) {
    Log::Error(refusal);
    return false;
  }
  m_Uri = uri, m_SaveFile = localPath, m_DecompressPath = decompressPath;
  m_TmpFilePath = tmpFilePath, m_MD5 = md5;
  mOnProgress = std::move(onProgress), mOnError = std::move(onError);
  mOnFinished = std::move(onFinshed), mOnDownloadBegin = std::move(onBegin);
  ++mTaskCount;
  Log::Error("[HttpDownload]about to download new data:" + uri);
  return true;
}

void HttpDownloaderMgr::Step() {
  ProcessEvent();
  if (mIsDownloading) {
    // The request's thread only counts responses, and the clock is read here. The limit therefore
    // applies to the silence since the last response, not to the whole download.
    if (const uint64_t seen = responses_; seen != responsesSeen_) {
      responsesSeen_ = seen;
      mLastResponseTime = Time::RealTime();
    }
    if (Time::RealTime() - mLastResponseTime > TIME_OUT) ReportError(TimeOutError, generation_);
    return;
  }
  if (mTaskCount == 0) return;
  --mTaskCount;
  mIsDownloading = true;
  mFileLength = 0, mCurrentDownloadByte = 0, mStartPosition = 0;
  mIsWaitDownloadOrExit = false;
  {
    std::lock_guard lock(mEventLock);
    mEvent.clear();
    mErrorMsg.clear();
  }
  StartDownload();
}

void HttpDownloaderMgr::StartDownload() {
  // Joins the previous request first, so that two threads never write the same temporary file.
  StopRequest();
  const uint64_t generation = ++generation_;
  std::error_code error;
  const std::string tmp = m_TmpFilePath;
  if (!fs::exists(tmp, error)) {
    fs::create_directories(fs::path(tmp).parent_path(), error);
    if (!std::ofstream(tmp, std::ios::binary)) mStartPosition = -1;
    Log::Error("NOT exist tmp file:" + tmp);
  } else {
    const auto size = fs::file_size(tmp, error);
    // Asks for the last stored byte again: 1000 bytes on disk resume at 999. A temporary file that
    // is already complete then still makes a valid range, where starting at its size would point
    // past the end. An empty file starts at 0, and -1 marks a failure.
    mStartPosition = error ? -1 : (size > 0 ? static_cast<int64_t>(size) - 1 : 0);
    Log::Error("exist tmp file:{}, m_StartPosition:{}", tmp, mStartPosition);
  }
  if (mStartPosition < 0) {
    Log::Error("CheckLocalFile error:" + error.message());
    // The failure is queued like any other, so the owner hears of it from a later Step and the
    // manager counts as downloading until then.
    ReportError("CheckLocalFile fail", generation);
    return;
  }
  // Starts the silence limit now, so time spent idle before this task does not count but
  // connecting does.
  mLastResponseTime = Time::RealTime();
  responsesSeen_ = responses_;

  // The file belongs to the request's thread from here on.
  auto file = std::make_shared<std::fstream>();
  WebRequest::Handlers handlers;
  handlers.OnResponse = [this, generation, file, tmp, from = mStartPosition](long status,
                                                                             int64_t length) {
    Log::Error("[HttpDownload]connect responed.");
    if (status > 299) {
      const std::string text = "HTTP status " + std::to_string(status);
      Log::Error("StatusCode={}, desc={}", status, text);
      ReportError(text, generation);
      return false;
    }
    // A server that ignores the range sends the whole file again.
    const int64_t start = status == 206 ? from : 0;
    // Starting at 0 drops the old bytes. Otherwise the file is opened for reading and writing,
    // which keeps its content, and writing goes on over the last byte.
    file->open(tmp, std::ios::binary | std::ios::in | std::ios::out |
                        (start == 0 ? std::ios::trunc : std::ios::openmode{}));
    file->seekp(start);
    if (!*file) {
      ReportError("cannot write " + tmp, generation);
      return false;
    }
    // The stated length covers only the part being sent: resuming at 999 with 4001 bytes to come
    // gives a total of 5000.
    mFileLength = length < 0 ? -1 : start + length;  // -1 until a body of unknown length ends
    mCurrentDownloadByte = start;
    ++responses_;
    Post(DownloadEvent::Begin, generation);
    return true;
  };
  handlers.OnData = [this, generation, file](std::span<const uint8_t> bytes) {
    file->write(reinterpret_cast<const char*>(bytes.data()),
                static_cast<std::streamsize>(bytes.size()));
    if (!*file) {
      ReportError("cannot write the temporary file", generation);
      return false;
    }
    mCurrentDownloadByte += static_cast<int64_t>(bytes.size());
    ++responses_;
    // Folding removes a waiting Progress before adding the new one, so fast data cannot fill a
    // queue that is emptied one event per Step. Nothing is lost, as the callback reads the current
    // counters.
    Post(DownloadEvent::Progress, generation, true);
    return true;
  };
  handlers.OnDone =
      [this, generation, file,
       task = Task{m_TmpFilePath, m_MD5, m_DecompressPath, m_SaveFile}](const WebResult& result) {
        // Closing writes out the buffered bytes, which the length and digest checks rely on.
        file->close();
        if (result.cancelled || result.status > 299) return;  // already reported
        if (!result.error.empty()) return ReportError(result.error, generation);
        if (mFileLength < 0) mFileLength = mCurrentDownloadByte.load();
        // The temporary file stays on disk after a short body, so a later task with the same
        // temporary path can resume it.
        if (mCurrentDownloadByte != mFileLength)
          return ReportError("the body ended early", generation);
        Complete(generation, task);
      };
  mRequest = std::make_unique<WebRequest>();
  std::string refused;
  if (!mRequest->Start(m_Uri, mStartPosition, std::move(handlers), refused))
    ReportError(refused, generation);
}

// Runs on the request's thread, so hashing and unpacking do not hold up Step. The digest is that
// of the pack as downloaded, so it is checked before unpacking.
void HttpDownloaderMgr::Complete(uint64_t generation, const Task& task) {
  Log::Info("Finished!! fileLength:{},Download byte:{}", mFileLength.load(),
            mCurrentDownloadByte.load());
  try {
    if (!FileUtil::CheckLocalFileMD5(task.tmp, task.md5)) {
      ReportError("md5 error", generation);
      return;
    }
    std::string bundle;
    if (!task.decompress.empty()) {
      // Unpacks under a temporary name first. A broken pack throws here, before either final path
      // has been touched.
      bundle = task.decompress + ".temp";
      FileUtil::DecompressFileLZMA(task.tmp, bundle);
    }
    fs::create_directories(fs::path(task.save).parent_path());
    fs::rename(task.tmp, task.save);
    if (!bundle.empty()) fs::rename(bundle, task.decompress);
  } catch (const std::exception& e) {
    ReportError(e.what(), generation);
    return;
  }
  std::lock_guard lock(mEventLock);
  if (generation != generation_) return;
  // Finish replaces whatever is still waiting, so a short download may end without its Begin or
  // last Progress being delivered.
  mEvent.clear();
  mEvent.push_back(DownloadEvent::Finish);
}

void HttpDownloaderMgr::Post(DownloadEvent event, uint64_t generation, bool fold) {
  std::lock_guard lock(mEventLock);
  if (generation != generation_) return;
  if (fold) std::erase(mEvent, event);
  mEvent.push_back(event);
}

void HttpDownloaderMgr::ReportError(const std::string& message, uint64_t generation) {
  std::lock_guard lock(mEventLock);
  // Compared under the lock, so that a report from an older request cannot clear the queue of the
  // current one.
  if (generation != generation_) return;
  mEvent.clear();
  mEvent.push_back(DownloadEvent::Error);
  mErrorMsg = message;
}

void HttpDownloaderMgr::ProcessEvent() {
  DownloadEvent event;
  std::string message;
  {
    std::lock_guard lock(mEventLock);
    if (mEvent.empty()) return;
    event = mEvent.front();
    mEvent.pop_front();
    message = mErrorMsg + "," + m_Uri;
  }
  switch (event) {
    case DownloadEvent::Begin:
      // The callback is emptied before it runs, so it fires at most once per task.
      if (mOnDownloadBegin) std::exchange(mOnDownloadBegin, nullptr)(mFileLength);
      break;
    case DownloadEvent::Error:
      Log::Error(message);
      mIsDownloading = false;
      if (mRequest) mRequest->Cancel();  // joined before the next start
      ++generation_;                     // whatever the old request still says is dropped
      if (mOnError) mOnError(message);
      break;
    case DownloadEvent::Progress:
      if (mOnProgress) mOnProgress(mCurrentDownloadByte, mFileLength);
      break;
    case DownloadEvent::Finish:
      mIsDownloading = false;
      if (mOnFinished) mOnFinished(m_SaveFile, mCurrentDownloadByte, mFileLength);
      break;
    case DownloadEvent::DownloadOrExit: mIsWaitDownloadOrExit = true; break;
  }
}

void HttpDownloaderMgr::StopRequest() {
  if (!mRequest) return;
  // Cancelling first keeps the join from waiting for the whole transfer. Do not call this while
  // holding mEventLock: the thread being joined may be waiting for it in Post or ReportError.
  mRequest->Cancel();
  mRequest.reset();  // joins its thread
}

void HttpDownloaderMgr::OnDestroyed() {
  // Asked before the base class runs, since that call may change the registered instance. An
  // object that is not the registered one skips the rest.
  const bool registered = Instance().Get() == this;
  SingletonDontDestoryQuarn::OnDestroyed();
  if (!registered) return;
  mIsDownloading = false;
  // Raised before the join, so that whatever the ending thread still posts is dropped.
  ++generation_;
  StopRequest();
  // Owners may be gone by now: the error is logged, not handed to a callback.
  Log::Error("App Quit," + m_Uri);
}

}  // namespace brisvane
