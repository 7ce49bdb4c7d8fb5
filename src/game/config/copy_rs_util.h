#pragma once
// The first-run copy of a client version: copies the files that "FileInfo.txt" lists from the
// packaged folder into the data folder, one at a time, unpacks the packs among them into bundles,
// one a frame, and then records "HasCopiedRs" + the client version in the store. A copy that fails
// on the way records nothing, so the next start copies again.

#include <string>
#include <vector>

#include "engine/scene/routine.h"
#include "game/frame/base/singleton_registry.h"

namespace brisvane {

class CopyRsUtil {
 public:
  static inline const std::string FileListName = "FileInfo.txt";

  // Starts the copy and returns at once.
  static void CopyRsToPersistentPath();
  // The store key whose presence means that this version's copy has finished.
  static std::string HasCopiedRsKey();

  static inline RunValue<std::vector<std::string>> relativePaths;
  static inline RunValue<std::string> curRelativePath;

 private:
  static void CopyNext(size_t index);
  static Routine UnpackSequence(std::vector<std::string> entries);
};

}  // namespace brisvane
