/*
 * Maps a social id to one PNG path and saves or loads that file. Both directions go through
 * GetFilePath, whose empty result means the id is refused, so neither touches the disk for such an
 * id. Saving makes room before it writes; loading reports a missing file through the same callback
 * that delivers a picture.
 */
#include "game/services/avatar/avatar_file_util.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/paths.h"

namespace brisvane {
namespace fs = std::filesystem;

std::string AvatarFileUtil::AvatarDirPath() { return Paths::DataRoot().string() + "/Avatar/"; }

// Explicit ranges keep the test independent of the locale and refuse bytes outside ASCII.
// "user_12-a" passes; "../x" fails at its first dot.
bool AvatarFileUtil::IsSafeId(std::string_view fbId) {
  return !fbId.empty() && std::all_of(fbId.begin(), fbId.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_';
  });
}

std::string AvatarFileUtil::GetFilePath(std::string_view fbId) {
  if (!IsSafeId(fbId)) return "";
  return AvatarDirPath() + std::string(fbId) + ".png";
}

void AvatarFileUtil::SaveLocalAvatar(std::string_view fbId, std::span<const uint8_t> bytes) {
  const std::string path = GetFilePath(fbId);
  if (path.empty()) return;
  const std::string folder = AvatarDirPath();
  std::error_code error;
  if (!fs::is_directory(folder)) {
    fs::create_directories(folder, error);
    if (error) {
      Log::Error("Create " + folder + " fail " + error.message());
      return;
    }
  }
  // If the listing throws, this stays empty, so nothing is removed and the save still goes ahead.
  std::vector<std::string> files;
  try {
    files = FileUtil::GetAllFilePathInDirRecursively(folder);
  } catch (const std::exception& e) {
    Log::Error("Del " + folder + " errr = " + e.what());
  }
  // Counted before the write: with 100 files one goes first, so a new file brings the folder back
  // to 100. The one removed is whichever the listing puts first; no age is compared here.
  if (static_cast<int>(files.size()) >= max_save_avatar_num) {
    fs::remove(files.front(), error);
    if (error) Log::Error("Del " + files.front() + " errr = " + error.message());
  }
  Log::Error("Save Avatar " + path);
  FileUtil::WriteLocalFile(bytes, path);
}

void AvatarFileUtil::LoadLocalAvatar(std::string_view fbId,
                                     FileUtil::WWWReadFileCallback callBack) {
  const std::string path = GetFilePath(fbId);
  if (!path.empty() && FileUtil::IsFileExist(path)) {
    Log::Error(path + " exit");
    FileUtil::WWWReadFile("file://" + path, true, std::move(callBack));
    return;
  }
  // The callback runs inside this call, so a caller must have its own state ready before calling.
  // It is not moved here because it is still called below.
  FileUtil::WWWFileInfo failed(path, true, callBack);
  failed.errorOccurred = true;
  if (callBack) callBack(failed);
}

}  // namespace brisvane
