#pragma once
// The game as the driver runs it: fake clocks at 1/30 s a frame, no display unless asked to draw,
// one finger in window pixels, and the frame times that `stats` reports.

#include <chrono>
#include <filesystem>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brisvane {
class FakeTimeSource;
class Texture;
class Window;
}  // namespace brisvane

namespace brisvane::drive {

struct DriveOptions {
  std::filesystem::path dataDir;  // empty: a fresh temporary folder
  uint64_t seed = 1;
  glm::ivec2 size{720, 1280};
  bool draw = false;
  std::string script;  // a file, or "-" for standard input
};
// Reads the command line; throws std::invalid_argument with what is wrong.
DriveOptions ParseDriveOptions(std::span<const std::string_view> arguments);
extern const char* const kDriveUsage;

class Driver {
 public:
  static constexpr float kFrameSeconds = 1.0f / 30;
  // Game time that `until` lines wait at most.
  static constexpr float kUntilSeconds = 120;

  // Starts the clocks, the seed and the screen; the caller has prepared the store and content.
  Driver(const DriveOptions& options, std::chrono::steady_clock::time_point launch);
  ~Driver();

  // Runs frames; afterFrame runs after each frame's loop, before the window shows it.
  void RunFrames(int count, const std::function<void()>& afterFrame = {});
  // Runs frames until the test passes, failing the line after kUntilSeconds of game time (or ten
  // times as many frames, when the game is paused).
  void RunUntil(std::string_view what, const std::function<bool()>& test);

  // The one finger, in window pixels from the top left.
  void Press(glm::vec2 position);
  void Move(glm::vec2 position);
  void Release();

  // Draws one frame, making an offscreen context first if there is none, and reads it into
  // `pixels` (row 0 at the bottom, as cameras place screen points).
  void Capture(Texture& pixels);
  // The same frame written as a PNG.
  void Screenshot(const std::filesystem::path& file);

  // Frame times since the last call, as one JSON line.
  std::string TakeStats();

  // The script's folder, against which the files a line names are found.
  const std::filesystem::path& ScriptFolder() const { return scriptFolder_; }

 private:
  void OpenWindow();
  FakeTimeSource* time_ = nullptr;  // owned by Time
  std::unique_ptr<Window> window_;
  std::chrono::steady_clock::time_point launch_;
  std::optional<double> firstFrameMs_;
  std::vector<double> frameMs_;  // whole frames
  double sceneStartMs_ = 0;      // the slowest frame of a scene's start
  uint32_t lastLoads_ = 0;       // scenes built before the last frame began
  std::vector<double> simMs_;
  std::vector<double> drawMs_;
  // The process's CPU time in each frame, every thread's, the GL driver's included: unlike the
  // clock, it counts little of what other processes on the machine do.
  std::vector<double> cpuMs_;
  std::vector<double> drawCalls_, triangles_;  // each drawn frame's
  glm::ivec2 size_;
  bool draw_ = false;
  std::optional<glm::vec2> finger_;
  std::filesystem::path scriptFolder_;
};

}  // namespace brisvane::drive
