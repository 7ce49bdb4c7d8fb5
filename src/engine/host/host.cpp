#include "engine/host/host.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/store.h"
#include "engine/host/display.h"
#include "engine/host/fingers.h"
#include "engine/host/window.h"
#include "engine/scene/input.h"
#include "engine/scene/loop.h"

namespace brisvane::Host {
namespace {

using Clock = std::chrono::steady_clock;

// A frame that took longer than this (a debugger stop, a dragged window) counts as this long.
constexpr double kLongestFrame = 1.0 / 3;

struct KeyName {
  SDL_Keycode code;
  Key key;
};
constexpr KeyName kKeys[] = {
    {SDLK_ESCAPE, Key::Back},    {SDLK_AC_BACK, Key::Back}, {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter}, {SDLK_SPACE, Key::Space},  {SDLK_a, Key::A},
};

class Events {
 public:
  explicit Events(Window& window) : window_(window) {}

  bool Paused() const { return paused_; }

  void Handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT:
      case SDL_APP_TERMINATING: Loop::RequestQuit(); break;
      case SDL_APP_WILLENTERBACKGROUND: SetPaused(true); break;
      case SDL_APP_DIDENTERFOREGROUND: SetPaused(false); break;
      case SDL_WINDOWEVENT: OnWindow(event.window); break;
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.which == SDL_TOUCH_MOUSEID) break;
        if (mouseButtons_++ == 0) {
          Input::QueueTouch(fingers_.Begin(FingerIds::kMouse), TouchPhase::Began,
                            FromPoints(event.button.x, event.button.y));
        }
        break;
      case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID) break;
        if (std::optional<int> id = fingers_.Find(FingerIds::kMouse)) {
          Input::QueueTouch(*id, TouchPhase::Moved, FromPoints(event.motion.x, event.motion.y));
        }
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.which == SDL_TOUCH_MOUSEID || mouseButtons_ == 0) break;
        if (--mouseButtons_ == 0) {
          if (std::optional<int> id = fingers_.End(FingerIds::kMouse)) {
            Input::QueueTouch(*id, TouchPhase::Ended, FromPoints(event.button.x, event.button.y));
          }
        }
        break;
      case SDL_MOUSEWHEEL: {
        if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
        float steps = event.wheel.preciseY;
        if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
        int x, y;
        SDL_GetMouseState(&x, &y);
        Input::QueueWheel(steps, FromPoints(x, y));
        break;
      }
      case SDL_FINGERDOWN:
        Input::QueueTouch(fingers_.Begin(event.tfinger.fingerId), TouchPhase::Began,
                          FromUnit(event.tfinger.x, event.tfinger.y));
        break;
      case SDL_FINGERMOTION:
        if (std::optional<int> id = fingers_.Find(event.tfinger.fingerId)) {
          Input::QueueTouch(*id, TouchPhase::Moved, FromUnit(event.tfinger.x, event.tfinger.y));
        }
        break;
      case SDL_FINGERUP:
        if (std::optional<int> id = fingers_.End(event.tfinger.fingerId)) {
          Input::QueueTouch(*id, TouchPhase::Ended, FromUnit(event.tfinger.x, event.tfinger.y));
        }
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        if (event.key.repeat != 0) break;
        for (const KeyName& k : kKeys) {
          if (k.code == event.key.keysym.sym) Input::QueueKey(k.key, event.type == SDL_KEYDOWN);
        }
        break;
      default: break;
    }
  }

 private:
  void OnWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
      case SDL_WINDOWEVENT_FOCUS_GAINED: Loop::SendFocus(true); break;
      case SDL_WINDOWEVENT_FOCUS_LOST:
        CancelFingers();
        Loop::SendFocus(false);
        Store::Flush();
        break;
      case SDL_WINDOWEVENT_MINIMIZED: SetPaused(true); break;
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
      case SDL_WINDOWEVENT_SHOWN: SetPaused(false); break;
      case SDL_WINDOWEVENT_SIZE_CHANGED: {
        glm::ivec2 size = window_.DrawableSize();
        Display::SetWindowSize(size.x, size.y);
        break;
      }
      default: break;
    }
  }

  void SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    if (paused) CancelFingers();
    Loop::SendPause(paused);
    if (paused) Store::Flush();
  }

  // Fingers that were down when the window lost them end where they were.
  void CancelFingers() {
    mouseButtons_ = 0;
    glm::vec2 last = Input::PointerPosition();
    for (int id : fingers_.EndAll()) Input::QueueTouch(id, TouchPhase::Canceled, last);
  }

  glm::vec2 FromPoints(int x, int y) const {
    glm::vec2 scale = window_.PixelScale();
    return Display::ToScreen({static_cast<float>(x) * scale.x, static_cast<float>(y) * scale.y});
  }
  glm::vec2 FromUnit(float x, float y) const {
    glm::vec2 size = window_.DrawableSize();
    return Display::ToScreen({x * size.x, y * size.y});
  }

  Window& window_;
  FingerIds fingers_;
  int mouseButtons_ = 0;
  bool paused_ = false;
};

}  // namespace

void Run(Window& window) {
  Events events(window);
  const auto frame =
      std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrameSeconds));
  Clock::time_point last = Clock::now();
  Clock::time_point next = last + frame;
  while (!Loop::QuitRequested()) {
    SDL_Event event;
    if (events.Paused()) {
      // Minimised: no frames, and no waking but for events.
      if (SDL_WaitEventTimeout(&event, 250) != 0) events.Handle(event);
      last = Clock::now();
      next = last + frame;
      continue;
    }
    while (SDL_PollEvent(&event) != 0) events.Handle(event);

    Clock::time_point now = Clock::now();
    double delta = std::min(std::chrono::duration<double>(now - last).count(), kLongestFrame);
    last = now;
    window.Clear();
    Loop::Frame(static_cast<float>(delta));
    window.Swap();

    // Sleep to the next frame's moment; after a long stall, start counting afresh.
    now = Clock::now();
    if (next < now - frame) next = now;
    std::this_thread::sleep_until(next);
    next += frame;
  }
  Loop::Shutdown();
  if (!Store::Flush()) Log::Error("The game's progress could not be saved on quitting.");
  Store::Close();
}

}  // namespace brisvane::Host
