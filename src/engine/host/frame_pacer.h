#pragma once
// Paces the host's frames on the real clock. Each frame is due one period after the one before was
// due, so that short and long frames even out; after a stall of more than a period (a debugger, a
// dragged window) counting starts afresh rather than rushing frames to catch up. Times are seconds
// on any steady clock.

namespace brisvane {

class FramePacer {
 public:
  // A frame that took longer than this counts as this long, so the game does not leap.
  static constexpr double kLongestFrame = 1.0 / 3;

  FramePacer(double period, double now) : period_(period), last_(now), due_(now + period) {}

  // A frame begins: how long the game should take it to have lasted.
  double BeginFrame(double now);
  // A frame has ended: when the next one is due, to sleep until.
  double EndFrame(double now);
  // Frames stopped for a while (minimised): start counting from now.
  void Restart(double now);

 private:
  double period_;
  double last_;  // when the last frame began
  double due_;   // when the next frame is due
};

}  // namespace brisvane
