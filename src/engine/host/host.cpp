/*
 * Runs the frame loop and feeds it from SDL. Each turn drains the event queue through Events,
 * which converts mouse and touch positions to drawable pixels for Pointers and passes keys and
 * text straight to Input. One game frame, a swap and a sleep until the pacer's due time follow.
 * While Events is paused, no frames run and the loop handles one event at a time.
 */
#include "engine/host/host.h"

#include <SDL.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/audio/audio_device.h"
#include "engine/core/store.h"
#include "engine/host/display.h"
#include "engine/host/frame_pacer.h"
#include "engine/host/pointers.h"
#include "engine/host/text_input.h"
#include "engine/host/window.h"
#include "engine/scene/input.h"
#include "engine/scene/loop.h"

namespace brisvane::Host {
namespace {

using Clock = std::chrono::steady_clock;

struct KeyName {
  SDL_Keycode code;
  Key key;
};
constexpr KeyName kKeys[] = {
    {SDLK_ESCAPE, Key::Back},
    {SDLK_AC_BACK, Key::Back},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_SPACE, Key::Space},
    {SDLK_a, Key::A},
    {SDLK_b, Key::B},
    {SDLK_p, Key::P},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_DELETE, Key::Delete},
    {SDLK_LSHIFT, Key::Shift},
    {SDLK_RSHIFT, Key::Shift},
};
// The editing shortcuts, with Ctrl (or Command) held.
constexpr KeyName kShortcuts[] = {
    {SDLK_a, Key::SelectAll}, {SDLK_c, Key::Copy}, {SDLK_x, Key::Cut}, {SDLK_v, Key::Paste}};

std::string ClipboardFromSystem() {
  char* text = SDL_GetClipboardText();
  // SDL owns the allocation, so the text is copied before SDL_free; null becomes an empty string.
  std::string copy = text != nullptr ? text : "";
  SDL_free(text);
  return copy;
}
void ClipboardToSystem(std::string_view text) { SDL_SetClipboardText(std::string(text).c_str()); }

// Translates SDL events and holds the pause state that Run reads. It keeps a reference to the
// window, which must outlive it.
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
        // SDL can also report a touch as a mouse event under this id; without the check one touch
        // would become two fingers.
        if (event.button.which != SDL_TOUCH_MOUSEID) {
          pointers_.MouseDown(FromPoints(event.button.x, event.button.y));
        }
        break;
      case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID) {
          pointers_.MouseMove(FromPoints(event.motion.x, event.motion.y));
        }
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.which != SDL_TOUCH_MOUSEID) {
          pointers_.MouseUp(FromPoints(event.button.x, event.button.y));
        }
        break;
      case SDL_MOUSEWHEEL: {
        if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
        float steps = event.wheel.preciseY;
        // A flipped wheel reports its steps with the sign reversed, so this brings both kinds to
        // one direction.
        if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
        int x, y;
        SDL_GetMouseState(&x, &y);
        Input::QueueWheel(steps, Display::ToScreen(FromPoints(x, y)));
        break;
      }
      case SDL_FINGERDOWN:
        pointers_.TouchDown(event.tfinger.fingerId, FromUnit(event.tfinger.x, event.tfinger.y));
        break;
      case SDL_FINGERMOTION:
        pointers_.TouchMove(event.tfinger.fingerId, FromUnit(event.tfinger.x, event.tfinger.y));
        break;
      case SDL_FINGERUP:
        pointers_.TouchUp(event.tfinger.fingerId, FromUnit(event.tfinger.x, event.tfinger.y));
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        // Repeats are dropped, so a key held down queues a single press.
        if (event.key.repeat != 0) break;
        bool down = event.type == SDL_KEYDOWN;
        // Ctrl+A pressed queues SelectAll and not A; A pressed alone queues A and not SelectAll.
        bool command = (event.key.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0;
        for (const KeyName& k : kKeys) {
          if (k.code == event.key.keysym.sym && !(command && k.key == Key::A))
            Input::QueueKey(k.key, down);
        }
        for (const KeyName& k : kShortcuts) {
          // A shortcut's key comes up as itself whether or not Ctrl is still held.
          if (k.code == event.key.keysym.sym && (command || !down)) Input::QueueKey(k.key, down);
        }
        break;
      }
      case SDL_TEXTINPUT: Input::QueueText(event.text.text); break;
      case SDL_TEXTEDITING: {
        // The cursor comes in characters of the composition.
        Input::QueueComposition(event.edit.text, event.edit.start);
        break;
      }
      default: break;
    }
  }

 private:
  void OnWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
      case SDL_WINDOWEVENT_FOCUS_GAINED: Loop::SendFocus(true); break;
      case SDL_WINDOWEVENT_FOCUS_LOST:
        // The release may go to another window, so held fingers are ended now rather than left
        // down.
        pointers_.CancelAll();
        Loop::SendFocus(false);
        // Comes after SendFocus so that anything written to the store during that call is in this
        // flush.
        Store::Flush();
        break;
      case SDL_WINDOWEVENT_MINIMIZED: SetPaused(true); break;
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
      case SDL_WINDOWEVENT_SHOWN: SetPaused(false); break;
      case SDL_WINDOWEVENT_SIZE_CHANGED: {
        // Asked of the window because the event carries its size in points, which differ from
        // pixels on a high-density display.
        glm::ivec2 size = window_.DrawableSize();
        Display::SetWindowSize(size.x, size.y);
        break;
      }
      default: break;
    }
  }

  void SetPaused(bool paused) {
    // Being minimised and sent to the background can both be reported. The second report stops
    // here, so audio and the loop hear of changes only.
    if (paused == paused_) return;
    paused_ = paused;
    if (paused) pointers_.CancelAll();
    Audio::Suspend(paused);
    Loop::SendPause(paused);
    if (paused) Store::Flush();
  }

  // Drawable pixels from window points (mouse events) and from fractions of the window (touches).
  glm::vec2 FromPoints(int x, int y) const {
    // At a scale of 2, the point (100, 50) becomes the pixel (200, 100).
    glm::vec2 scale = window_.PixelScale();
    return {static_cast<float>(x) * scale.x, static_cast<float>(y) * scale.y};
  }
  glm::vec2 FromUnit(float x, float y) const {
    // SDL gives touches as 0 to 1 across the window: x 0.5 in a width of 1440 is pixel 720.
    glm::vec2 size = window_.DrawableSize();
    return {x * size.x, y * size.y};
  }

  Window& window_;
  Pointers pointers_;
  bool paused_ = false;
};

// The keyboard and input method are SDL's text input.
class SdlTextInput : public TextInputPlatform {
 public:
  explicit SdlTextInput(Window& window) : window_(window) {}
  void Start() override { SDL_StartTextInput(); }
  void Stop() override { SDL_StopTextInput(); }
  void Place(glm::ivec4 rect) override {
    // The vector's z and w are the width and height.
    SDL_Rect r{rect.x, rect.y, rect.z, rect.w};
    SDL_SetTextInputRect(&r);
  }
  glm::vec2 PixelScale() const override { return window_.PixelScale(); }

 private:
  Window& window_;
};

}  // namespace

void Run(Window& window) {
  Events events(window);
  SdlTextInput sdlTextInput(window);
  // Declared after the platform object it is given, and so destroyed before it.
  TextInput textInput(sdlTextInput);
  Input::SetClipboardHooks({&ClipboardFromSystem, &ClipboardToSystem});
  Audio::Open();
  const Clock::time_point start = Clock::now();
  auto seconds = [start] { return std::chrono::duration<double>(Clock::now() - start).count(); };
  FramePacer pacer(kFrameSeconds, seconds());
  while (!Loop::QuitRequested()) {
    SDL_Event event;
    // The timeout bounds each wait to 250 ms; a quit handled here ends the loop at its next test.
    if (events.Paused()) {
      // Minimised: no frames, and no waking but for events.
      if (SDL_WaitEventTimeout(&event, 250) != 0) events.Handle(event);
      // Without this the first frame after a pause would count the time away, up to the pacer's
      // limit, as game time.
      pacer.Restart(seconds());
      continue;
    }
    while (SDL_PollEvent(&event) != 0) events.Handle(event);
    // Runs once the queue is empty. A pause handled in that queue still gets this one frame before
    // the waiting begins.
    textInput.Follow();

    float delta = static_cast<float>(pacer.BeginFrame(seconds()));
    window.Clear();
    Loop::Frame(delta);
    window.Swap();
    // The pacer counts seconds from start, so its due time is added back to start to get a clock
    // time. A due time already past returns without sleeping.
    std::this_thread::sleep_until(start +
                                  std::chrono::duration_cast<Clock::duration>(
                                      std::chrono::duration<double>(pacer.EndFrame(seconds()))));
  }
  // The scenes go first, while audio and the store are still open to them.
  Loop::Shutdown();
  Audio::Close();
  Store::Close();  // flushes, and reports a failure itself
}

}  // namespace brisvane::Host
