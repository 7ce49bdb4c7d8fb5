/*
 * Joins a prefix and a package name into a store link and hands it to a replaceable opener,
 * refusing when either part is empty.
 */
#include "game/services/native_util.h"

#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/host/links.h"

namespace brisvane {

namespace {
// Built on first use, so SetOpener works even when called during another file's static
// initialisation.
NativeUtil::Opener& CurrentOpener() {
  static NativeUtil::Opener opener = &Host::OpenLink;
  return opener;
}
}  // namespace

bool NativeUtil::OpenStorePage(std::string_view packageName, std::string_view detailsPrefix) {
  if (detailsPrefix.empty()) {
    Log::Info("no store page opened: this build has no store details-page prefix");
    return false;
  }
  if (packageName.empty()) {
    Log::Warning("no store page opened: the prompt names no package");
    return false;
  }
  return CurrentOpener()(std::string(detailsPrefix) + std::string(packageName));
}

NativeUtil::Opener NativeUtil::SetOpener(Opener opener) {
  return std::exchange(CurrentOpener(), std::move(opener));
}

}  // namespace brisvane
