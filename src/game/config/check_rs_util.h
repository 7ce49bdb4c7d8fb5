#pragma once
// The resource part of the server's answer to the resource-and-version check: fetches the resource
// list when the local copy is not current, loads it, and moves the start-up on.

#include <memory>

#include "game/frame/base/singleton_registry.h"

namespace brisvane {

namespace wire {
class CCCheckRsAndVersionResponse;
}
class RsListFileInfo;

class CheckRsUtil {
 public:
  static void HandleCheckRsResponse(const wire::CCCheckRsAndVersionResponse& response);

  // The resource list named by the last answer.
  static inline RunValue<std::shared_ptr<RsListFileInfo>> serverRsListFile;

 private:
  static void Finish(bool loadList);
};

}  // namespace brisvane
