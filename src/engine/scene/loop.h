#pragma once
// The frame loop. One frame, in order:
//   input and touch events; pending OnStarted; fixed steps; OnFrame; tweens and their completions;
//   routines and timed calls; clips; pending OnStarted again; OnAfterFrame; drawing; end-of-frame
//   routines; destruction; a scene change.
// Systems above the scene layer (input dispatch, tweens, clips, drawing) plug into their step.
// A throw from a hook, routine, listener or system is caught, logged with the node's path, and
// the frame goes on.

#include <functional>
#include <string_view>

namespace brisvane {

class Object;
class Node;

enum class FrameStep { Input, Tweens, Clips, Draw };

class Loop {
 public:
  // Runs one frame of `unscaledDelta` seconds.
  static void Frame(float unscaledDelta);
  // Calls `system` in its step of every frame while owner lives.
  static void AddSystem(FrameStep step, Object* owner, std::function<void()> system);
  // Whether drawing runs; off, the Draw step is skipped.
  static void SetDrawing(bool on);
  // Wall milliseconds of the last frame's Draw step, every system in it (0 when it was skipped).
  static double LastDrawStepMs();

  // Runs `call`, catching and logging a throw with the node's path. Returns whether it threw.
  static bool Guard(const Node* node, std::string_view what, const std::function<void()>& call);
  // How many throws the loop has caught since start.
  static int CaughtCount();

  // The host's reports, passed to every live component.
  static void SendFocus(bool focused);
  static void SendPause(bool paused);

  static void RequestQuit();
  static bool QuitRequested();
  // Destroys every scene, running the hooks, before any singleton goes.
  static void Shutdown();
};

}  // namespace brisvane
