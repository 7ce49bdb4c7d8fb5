#pragma once
// The own player's picture on disk: one PNG per social id in the folder "Avatar" of the data
// folder, at most 100 files. A social id names a file only when it is made of letters, digits,
// "-" and "_"; any other id has no file, so a server's id never leads outside the folder.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "game/config/file_util.h"

namespace brisvane {

class AvatarFileUtil {
 public:
  static constexpr int max_save_avatar_num = 100;

  // The data folder + "/Avatar/".
  static std::string AvatarDirPath();
  // Whether a social id may name a file or an address.
  static bool IsSafeId(std::string_view fbId);
  // The folder + the id + ".png"; empty for an id that is not safe.
  static std::string GetFilePath(std::string_view fbId);
  static void SaveLocalAvatar(std::string_view fbId, std::span<const uint8_t> bytes);
  // Reads the picture a frame later, or calls back at once with errorOccurred set when there is
  // no such file.
  static void LoadLocalAvatar(std::string_view fbId, FileUtil::WWWReadFileCallback callBack);
};

}  // namespace brisvane
