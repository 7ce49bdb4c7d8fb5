/*
 * Parses the tool's command line, then steps the game in fixed frames of 1/30 s and measures each
 * one. RunFrames is where the fake time source advances and the loop runs; waits, touches and
 * captures all go through it, so their frames count in the figures too. The figures gather in
 * member vectors until TakeStats empties them into one JSON line. The constructor installs the
 * time source that RunFrames advances, and seeds the random source, so it must come before the
 * first scene loads.
 */
#include "driver.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <stdexcept>

#include "commands.h"
#include "engine/core/clock.h"
#include "engine/core/convert.h"
#include "engine/core/random.h"
#include "engine/host/display.h"
#include "engine/host/window.h"
#include "engine/render/renderer.h"
#include "engine/scene/input.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene_graph.h"
#include "script.h"
#include "support/net/net_seam.h"

namespace brisvane::drive {
namespace {

using Clock = std::chrono::steady_clock;

// The fake wall clock starts at 2025-01-01 12:00 local time, in ticks of 100 ns from year 1.
constexpr int64_t kStartTicks = (int64_t{719162} * 86400 + 1735732800) * 10'000'000;

double Milliseconds(Clock::duration duration) {
  return std::chrono::duration<double, std::milli>(duration).count();
}

// The CPU time of the whole process so far, in milliseconds.
double ProcessCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

// The value at a fraction of the sorted list, by nearest rank.
double Percentile(const std::vector<double>& sorted, double fraction) {
  if (sorted.empty()) return 0;
  // Ranks count from 1: ten values at 0.5 give rank 5, index 4, and at 0.99 give ceil(9.9) = 10,
  // index 9. The lower clamp keeps a rank of 0 from wrapping the unsigned index.
  auto rank = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(sorted.size())));
  return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

// The real time the network seam has spent so far settling the link with the scripted server,
// which stands in for another machine: its work is no part of the game's frame.
double SeamMs() {
  const testing::NetSeam* seam = testing::NetSeam::Current();
  return seam != nullptr ? seam->SettledMs() : 0;
}

// A figure of /proc/self/status in megabytes: VmRSS, resident now, or VmHWM, the most so far.
double StatusMegabytes(std::string_view field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    // The field must include its colon, so that strtod starts at the blanks before the number and
    // stops at the unit. The kernel writes kB: 204800 becomes 200.
    if (line.starts_with(field)) return std::strtod(line.c_str() + field.size(), nullptr) / 1024;
  }
  return 0;
}

glm::ivec2 ParseSize(std::string_view text) {
  std::size_t x = text.find('x');
  std::optional<int32_t> width, height;
  if (x != std::string_view::npos) {
    width = TryParseInt(text.substr(0, x));
    height = TryParseInt(text.substr(x + 1));
  }
  // Text without an "x" leaves both numbers empty and fails here as well. The emptiness tests come
  // first because the others dereference.
  if (!width || !height || *width <= 0 || *height <= 0 || *width > 16384 || *height > 16384) {
    throw std::invalid_argument(fmt::format("--size wants WIDTHxHEIGHT, not \"{}\".", text));
  }
  return {*width, *height};
}

}  // namespace

const char* const kDriveUsage =
    "Usage: brisvane-drive [--data-dir DIR] [--seed N] [--size WxH] [--draw] SCRIPT\n"
    "\n"
    "Runs the game on fake clocks at 1/30 s a frame, with no display, following SCRIPT\n"
    "(- reads standard input). It fails, naming the line, when a line fails, the game\n"
    "throws or content is missing.\n"
    "\n"
    "  --data-dir DIR  the saved data (by default a fresh temporary folder)\n"
    "  --seed N        the seed of the game's random source (1)\n"
    "  --size WxH      the window in pixels (720x1280)\n"
    "  --draw          draw every frame, on an offscreen GL context\n";

DriveOptions ParseDriveOptions(std::span<const std::string_view> arguments) {
  DriveOptions options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    std::string_view argument = arguments[i];
    auto value = [&]() -> std::string_view {
      if (i + 1 == arguments.size()) {
        throw std::invalid_argument(fmt::format("{} needs a value.", argument));
      }
      // Moving i past the value keeps the loop from reading it as an option, so a value may itself
      // begin with a dash.
      return arguments[++i];
    };
    if (argument == "--data-dir") {
      options.dataDir = value();
    } else if (argument == "--seed") {
      std::string_view text = value();
      std::optional<int64_t> seed = TryParseInt64(text);
      if (!seed)
        throw std::invalid_argument(fmt::format("--seed wants a number, not \"{}\".", text));
      // A negative seed wraps modulo 2^64: -1 becomes 18446744073709551615.
      options.seed = static_cast<uint64_t>(*seed);
    } else if (argument == "--size") {
      options.size = ParseSize(value());
    } else if (argument == "--draw") {
      options.draw = true;
    } else if (argument.starts_with("-") && argument != "-") {
      // A lone "-" passes this test and becomes the script, meaning standard input.
      throw std::invalid_argument(fmt::format("Unknown option {}.", argument));
    } else if (!options.script.empty()) {
      throw std::invalid_argument("Give one script.");
    } else {
      options.script = argument;
    }
  }
  if (options.script.empty()) throw std::invalid_argument("Give a script.");
  return options;
}

Driver::Driver(const DriveOptions& options, Clock::time_point launch)
    : launch_(launch),
      size_(options.size),
      draw_(options.draw),
      scriptFolder_(options.script == "-"
                        ? std::filesystem::current_path()
                        : std::filesystem::absolute(options.script).parent_path()) {
  auto source = std::make_unique<FakeTimeSource>(kStartTicks);
  // The raw pointer is taken before ownership moves to Time; it is good only while Time keeps this
  // source.
  time_ = source.get();
  Time::SetSource(std::move(source));
  Random::Game().Seed(options.seed);
  if (options.draw) {
    OpenWindow();
  } else {
    Display::SetWindowSize(options.size.x, options.size.y);
  }
  Loop::SetDrawing(options.draw);
}

// Defined here because the header only forward-declares Window, and unique_ptr needs the complete
// type to delete it.
Driver::~Driver() = default;

void Driver::OpenWindow() {
  if (window_) return;
  // The final 0 leaves a video driver already set in the environment in place.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  window_ = std::make_unique<Window>(Window::Options{.size = size_, .hidden = true});
}

void Driver::RunFrames(int count, const std::function<void()>& afterFrame) {
  for (int i = 0; i < count; ++i) {
    // An open window is not enough: once a capture has made one, later plain frames without --draw
    // still skip the clear and the swap and add no draw figures.
    const bool drawing = window_ && (draw_ || afterFrame);
    // Drawing is the frame's GL work: the window's clear, the loop's drawing step (the scene and
    // the interface), the wait for the GPU to finish, a screenshot's read-back and the swap.
    // Simulation is the rest, less the time the network seam settles the link in the input step.
    Clock::duration gl{};
    auto timed = [&gl](auto&& work) {
      const Clock::time_point start = Clock::now();
      work();
      gl += Clock::now() - start;
    };
    const Clock::time_point start = Clock::now();
    const double cpuStart = ProcessCpuMs();
    const double seamStart = SeamMs();
    const uint32_t loads = SceneGraph::LoadCount();
    if (drawing) timed([&] { window_->Clear(); });
    time_->Advance(kFrameSeconds);
    Loop::Frame(kFrameSeconds);
    if (drawing) timed(Renderer::Finish);
    if (afterFrame) timed(afterFrame);
    if (drawing) timed([&] { window_->Swap(); });
    const Clock::time_point end = Clock::now();
    // The loop's drawing step runs inside Loop::Frame, where `timed` does not reach, so its time
    // is added separately.
    const double drawMs = drawing ? Milliseconds(gl) + Loop::LastDrawStepMs() : 0;
    if (drawing) {
      drawMs_.push_back(drawMs);
      drawCalls_.push_back(Renderer::Stats().drawCalls);
      triangles_.push_back(Renderer::Stats().triangles);
    }
    frameMs_.push_back(Milliseconds(end - start));
    cpuMs_.push_back(ProcessCpuMs() - cpuStart);
    // A scene's start: the frame that builds it and the next, which first draws it.
    if (SceneGraph::LoadCount() != loads || loads != lastLoads_)
      sceneStartMs_ = std::max(sceneStartMs_, frameMs_.back());
    // Keeps the count from before this frame, not after it, so that a load is noticed twice. If
    // the count goes from 3 to 4 in this frame, the next one starts with loads 4 against
    // lastLoads_ 3 and is counted too; the one after sees 4 and 4.
    lastLoads_ = loads;
    // A frame of 10 ms with 4 ms of drawing and 1 ms of settling counts as 5 ms.
    simMs_.push_back(frameMs_.back() - drawMs - (SeamMs() - seamStart));
    // Set once and kept by TakeStats, so every report repeats it; it includes the start-up before
    // the first frame.
    if (!firstFrameMs_) firstFrameMs_ = Milliseconds(end - launch_);
  }
}

void Driver::RunUntil(std::string_view what, const std::function<bool()>& test) {
  // Game time, as the game's own waits count it; frames bound it while the game is paused.
  const double end = Time::GameTime() + kUntilSeconds;
  // 120 s at 1/30 s is 3600 frames, so the limit is 36000. Rounding absorbs the float error in the
  // quotient.
  const int frameLimit = 10 * static_cast<int>(std::lround(kUntilSeconds / kFrameSeconds));
  // The test comes before the frame and the limits, so a condition that already holds runs no
  // frame.
  for (int frame = 0; !test(); ++frame) {
    if (Time::GameTime() >= end || frame == frameLimit) {
      throw LineFailed(fmt::format("still no {} after {} s of game time", what, kUntilSeconds));
    }
    RunFrames(1);
  }
}

void Driver::Press(glm::vec2 position) {
  if (finger_) throw LineFailed("the finger is down already");
  finger_ = position;
  // Press, Move and Release share touch id 0, which makes them one finger to the game. Each queues
  // its event before running the frame that is to take it.
  Input::QueueTouch(0, TouchPhase::Began, Display::ToScreen(position));
  RunFrames(1);
}

void Driver::Move(glm::vec2 position) {
  if (!finger_) throw LineFailed("the finger is not down");
  finger_ = position;
  Input::QueueTouch(0, TouchPhase::Moved, Display::ToScreen(position));
  RunFrames(1);
}

void Driver::Release() {
  if (!finger_) throw LineFailed("the finger is not down");
  // The touch ends where the finger last was, so the position must be read before the reset below.
  Input::QueueTouch(0, TouchPhase::Ended, Display::ToScreen(*finger_));
  finger_.reset();
  RunFrames(1);
}

void Driver::Capture(Texture& pixels) {
  OpenWindow();
  Loop::SetDrawing(true);
  // Passing a callback makes RunFrames treat this as a drawn frame even without --draw, and the
  // pixels are read before the swap. The frame advances game time like any other.
  RunFrames(1, [&] { Renderer::ReadPixels(nullptr, pixels); });
  Loop::SetDrawing(draw_);
  // Drawing is already back to the run's own setting when this throws.
  if (!Renderer::Started()) throw LineFailed("nothing could be drawn: there is no GL ES 3.0");
}

void Driver::Screenshot(const std::filesystem::path& file) {
  Texture shot(1, 1, Color::Clear(), file.filename().string());
  Capture(shot);
  if (!shot.WritePng(file)) throw LineFailed(fmt::format("cannot write {}", file.string()));
}

std::string Driver::TakeStats() {
  // The exchange empties the member, so the next report covers only later frames. Sorting serves
  // Percentile and puts the slowest frame last.
  auto take = [](std::vector<double>& figures) {
    std::vector<double> sorted = std::exchange(figures, {});
    std::sort(sorted.begin(), sorted.end());
    return sorted;
  };
  const std::vector<double> sim = take(simMs_), draws = take(drawMs_), frames = take(frameMs_);
  const std::vector<double> calls = take(drawCalls_), triangles = take(triangles_);
  const std::vector<double> cpu = take(cpuMs_);
  return fmt::format(
      "{{\"frames\":{},\"sim_ms_p50\":{:.3f},\"sim_ms_p99\":{:.3f},\"draw_ms_p50\":{:.3f},"
      "\"draw_ms_p99\":{:.3f},\"slowest_frame_ms\":{:.3f},\"first_frame_ms\":{:.3f},"
      "\"scene_start_ms\":{:.3f},\"rss_mb\":{:.1f},\"peak_rss_mb\":{:.1f},\"draw_calls_p50\":{:.0f}"
      ","
      "\"triangles_p50\":{:.0f},\"cpu_ms_p50\":{:.3f},\"cpu_ms_max\":{:.3f}}}",
      sim.size(), Percentile(sim, 0.5), Percentile(sim, 0.99), Percentile(draws, 0.5),
      Percentile(draws, 0.99), frames.empty() ? 0.0 : frames.back(), firstFrameMs_.value_or(0),
      std::exchange(sceneStartMs_, 0.0), StatusMegabytes("VmRSS:"), StatusMegabytes("VmHWM:"),
      Percentile(calls, 0.5), Percentile(triangles, 0.5), Percentile(cpu, 0.5),
      cpu.empty() ? 0.0 : cpu.back());
}

}  // namespace brisvane::drive
