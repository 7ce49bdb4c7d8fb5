#pragma once
// The game's main loop on a real window. It turns the platform's events into Input's touches and
// keys (the mouse as exactly one finger, Escape as the back key) and into the loop's focus, pause
// and quit reports; runs a frame every 1/30 s, sleeping in between; and flushes the store when the
// window loses focus and when the game quits.

namespace brisvane {

class Window;

namespace Host {

inline constexpr double kFrameSeconds = 1.0 / 30;

// Runs frames until a quit is requested, then destroys the scenes and closes the store.
void Run(Window& window);

}  // namespace Host
}  // namespace brisvane
