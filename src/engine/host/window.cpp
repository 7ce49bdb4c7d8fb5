#include "engine/host/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/host/display.h"

namespace brisvane {
namespace {

constexpr float kBackground[3] = {0x0f / 255.0f, 0x17 / 255.0f, 0x20 / 255.0f};

glm::ivec2 FittedSize() {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) {
    return Display::FirstWindowSize(Display::kDesignWidth, Display::kDesignHeight);
  }
  return Display::FirstWindowSize(usable.w, usable.h);
}

// Unless told otherwise, only drivers that show a window: SDL would fall back to an invisible
// offscreen one. Wayland is left out where there is no session, as its client complains aloud.
void ChooseDrivers() {
  if (std::getenv("SDL_VIDEODRIVER") != nullptr) return;
  bool wayland =
      std::getenv("WAYLAND_DISPLAY") != nullptr || std::getenv("XDG_RUNTIME_DIR") != nullptr;
  SDL_SetHint(SDL_HINT_VIDEODRIVER, wayland ? "x11,wayland,KMSDRM" : "x11,KMSDRM");
}

std::vector<std::string> LoadedModules() {
  std::vector<std::string> names;
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* data) {
        if (info->dlpi_name != nullptr && *info->dlpi_name != '\0') {
          static_cast<std::vector<std::string>*>(data)->push_back(info->dlpi_name);
        }
        return 0;
      },
      &names);
  return names;
}

// Keeps the modules that opening the context loaded (the GL driver) until the process ends.
// Unloaded at exit, they would drop memory that they still hold, which leak checkers then report.
void PinModulesLoadedSince(const std::vector<std::string>& before) {
  for (const std::string& name : LoadedModules()) {
    if (std::find(before.begin(), before.end(), name) == before.end()) {
      dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    }
  }
}

void RequestContext() {
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

}  // namespace

Window::Window(const Options& options) {
  // A touch is a touch and never also the mouse; the host makes the mouse its one finger itself.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  ChooseDrivers();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Info("SDL video: {}", SDL_GetError());
    throw WindowError("Brisvane needs a display to run, and none was found.");
  }
  std::vector<std::string> modules = LoadedModules();
  RequestContext();
  glm::ivec2 size = options.size.x > 0 ? options.size : FittedSize();
  uint32_t flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                   (options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             size.x, size.y, flags);
  if (window_ != nullptr) context_ = SDL_GL_CreateContext(window_);
  if (context_ == nullptr) {
    Log::Info("SDL window or GL context: {}", SDL_GetError());
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw WindowError("Brisvane needs OpenGL ES 3.0, which this display does not offer.");
  }
  PinModulesLoadedSince(modules);
  const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  Log::Info("GL: {} on {}", version != nullptr ? version : "?",
            reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  SDL_SetWindowMinimumSize(window_, 180, 320);
  // Vertical sync where the display offers it; the host's pacing sleeps either way.
  SDL_GL_SetSwapInterval(1);
  glm::ivec2 drawable = DrawableSize();
  Display::SetWindowSize(drawable.x, drawable.y);
}

Window::~Window() {
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

glm::ivec2 Window::DrawableSize() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
  return size;
}

glm::vec2 Window::PixelScale() const {
  glm::ivec2 points;
  SDL_GetWindowSize(window_, &points.x, &points.y);
  glm::ivec2 pixels = DrawableSize();
  return {points.x > 0 ? static_cast<float>(pixels.x) / points.x : 1.0f,
          points.y > 0 ? static_cast<float>(pixels.y) / points.y : 1.0f};
}

void Window::Clear() const {
  glm::ivec2 size = DrawableSize();
  glViewport(0, 0, size.x, size.y);
  glClearColor(kBackground[0], kBackground[1], kBackground[2], 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  PixelRect game = Display::Game();
  glViewport(game.x, game.y, game.width, game.height);
}

void Window::Swap() const { SDL_GL_SwapWindow(window_); }

uint32_t Window::Id() const { return SDL_GetWindowID(window_); }

}  // namespace brisvane
