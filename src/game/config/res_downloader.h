#pragma once
// The background download queue: tasks keyed by digest, fetched one after another through the
// download manager, the most recently added waiting task first. A failed task is retried every
// 2 seconds, without limit, and keeps its place.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/routine.h"
#include "game/frame/base/singleton.h"

namespace brisvane {

class IDownloadTask {
 public:
  virtual ~IDownloadTask() = default;
  virtual std::string DecompressPath() = 0;
  virtual std::string LocalResPath() = 0;
  virtual std::string TmpFilePath() = 0;
  virtual bool NeedDownload() = 0;
  virtual std::string Url() = 0;
  virtual std::string Md5() = 0;
  // Removes what an earlier attempt left: the temporary file alone, never a good file.
  virtual void DeleteOldResFile() = 0;
  virtual void OnDownloadFinish() = 0;
};

class ResDownloader : public SingletonDontDestoryQuarn<ResDownloader> {
 public:
  bool IsDownloading(const std::string& md5) const;
  bool HasDownloadTask(const IDownloadTask& res) const;
  void AddDownloadTask(std::shared_ptr<IDownloadTask> res);
  bool RemoveDownloadTask(const std::shared_ptr<IDownloadTask>& res);

 private:
  void TryStartNext();
  void Hand(IDownloadTask& task);
  void OnError(const std::string& message);
  void OnFinish(const std::string& path);
  Routine Retry();

  std::map<std::string, std::shared_ptr<IDownloadTask>> mAllDownloadTaskMap;
  std::vector<std::shared_ptr<IDownloadTask>> mWaitDownloadList;
  std::shared_ptr<IDownloadTask> mDownloadingTask;
};

}  // namespace brisvane
