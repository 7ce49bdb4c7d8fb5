/*
 * Gives SDL a null-terminated copy of the link and logs SDL's reason when it refuses.
 */
#include "engine/host/links.h"

#include <SDL.h>

#include <string>

#include "engine/core/log.h"

namespace brisvane::Host {

bool OpenLink(std::string_view url) {
  if (SDL_OpenURL(std::string(url).c_str()) == 0) return true;
  Log::Warning("the platform opened no link: {}", SDL_GetError());
  return false;
}

}  // namespace brisvane::Host
