#pragma once
// The device's own ways of doing things that the game asks for by name: for now, showing the
// game's page in the platform's application store. The store's details-page prefix belongs to the
// build for a platform; this build has none, so the page is never opened and the log says so.

#include <functional>
#include <string_view>

namespace brisvane {

class NativeUtil {
 public:
  // The store's details page of an application is this prefix followed by its package name.
  static constexpr std::string_view kStoreDetailsPrefix = "";

  // Opens the store's details page for the package; whether a link went to the platform.
  static bool OpenStorePage(std::string_view packageName,
                            std::string_view detailsPrefix = kStoreDetailsPrefix);

  // What hands a link to the platform (the host's own opener unless replaced); returns the
  // previous.
  using Opener = std::function<bool(std::string_view)>;
  static Opener SetOpener(Opener opener);
};

}  // namespace brisvane
