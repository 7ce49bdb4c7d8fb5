// pictures, until pictures: a picture host on 127.0.0.1 for the players' pictures, and waiting
// until every picture asked for has come.

#include <chrono>
#include <memory>
#include <thread>

#include "commands.h"
#include "driver.h"
#include "engine/host/web_request.h"
#include "engine/render/assets/texture.h"
#include "game/services/avatar/avatar_mgr.h"
#include "picture_host.h"
#include "script.h"

namespace brisvane::drive {
namespace {

// A landscape photograph of sorts, 256 pixels square: sky, sun, two ridges and a meadow, so
// that a fetched picture reads apart from the drawn heads.
std::string Photo() {
  constexpr int kSize = 256;
  Texture photo(kSize, kSize);
  for (int y = 0; y < kSize; ++y) {
    const float up = static_cast<float>(y) / kSize;  // 0 at the bottom
    for (int x = 0; x < kSize; ++x) {
      const float across = static_cast<float>(x) / kSize;
      const float ridgeFar = 0.55f + 0.08f * std::sin(across * 7.0f + 1.0f);
      const float ridgeNear = 0.38f + 0.06f * std::sin(across * 11.0f + 4.0f);
      const float sun = std::hypot(across - 0.7f, up - 0.78f);
      Color c{0.36f + 0.3f * up, 0.6f + 0.25f * up, 0.92f, 1};
      if (sun < 0.09f) c = Color{1.0f, 0.82f, 0.42f, 1};
      if (up < ridgeFar) c = Color{0.35f, 0.45f, 0.58f, 1};
      if (up < ridgeNear) c = Color{0.22f, 0.46f, 0.3f, 1};
      if (up < 0.2f) c = Color{0.45f, 0.66f, 0.3f, 1};
      photo.SetPixel(x, y, c);
    }
  }
  const std::vector<uint8_t> png = photo.EncodePng();
  return {png.begin(), png.end()};
}

std::unique_ptr<PictureHost>& Host() {
  static std::unique_ptr<PictureHost> host;
  return host;
}

void Pictures(Driver&, Arguments) {
  if (Host()) throw LineFailed("the picture host runs already");
  Host() = std::make_unique<PictureHost>(Photo());
  AvatarMgr::pictureHost = "127.0.0.1:" + std::to_string(Host()->Port());
}

// The fetches run on their own threads in real time: each frame lets a moment pass.
void UntilPictures(Driver& driver, Arguments) {
  driver.RunUntil("pictures fetched", [] {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return AvatarMgr::Instance().DownloadList().empty() && WebFetch::Pending() == 0;
  });
}

constexpr Command kCommands[] = {
    {"pictures", "", 0, 0, Pictures},
    {"until pictures", "", 0, 0, UntilPictures},
};

}  // namespace

std::span<const Command> PictureCommands() { return kCommands; }

}  // namespace brisvane::drive
