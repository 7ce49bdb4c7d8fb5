/*
 * Implements the helpers that the table tests share: scratch folders, table files, log capture and
 * a walk over the layout files. ScratchDir and LogCapture work by scope, taking hold in the
 * constructor and undoing it in the destructor. Captures that overlap must therefore end in
 * reverse order, or a sink is restored out of turn.
 */
#include "game/config/config_test_util.h"

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>

namespace brisvane::testing {

ScratchDir::ScratchDir() {
  // A random number in the name keeps test processes that run side by side in separate folders.
  std::random_device seed;
  path_ = std::filesystem::temp_directory_path() / ("brisvane-test-" + std::to_string(seed()));
  std::filesystem::create_directories(path_);
}

ScratchDir::~ScratchDir() {
  std::error_code ignored;
  // The overload with an error code does not throw on a failed removal, which a destructor must
  // not do.
  std::filesystem::remove_all(path_, ignored);
}

std::string ScratchDir::Write(std::string_view name, std::string_view text) const {
  std::filesystem::path file = path_ / name;
  std::filesystem::create_directories(file.parent_path());
  // Binary mode keeps the bytes as given. The stream is a temporary, so the file is closed before
  // the path is returned.
  std::ofstream(file, std::ios::binary) << text;
  return file.string();
}

std::string ScratchDir::WriteTable(std::string_view name, const std::vector<std::string>& lines,
                                   std::string_view terminator) const {
  std::string text;
  for (const std::string& line : lines) text += line + "[sp]" + std::string(terminator);
  return Write(name, text);
}

LogCapture::LogCapture() {
  // The sink holds this object's address, so the capture must stay in place until its destructor
  // puts the old sink back.
  previous_ = Log::SetSink([this](LogChannel channel, std::string_view line) {
    all_.emplace_back(line);
    if (channel == LogChannel::Error) errors_.emplace_back(line);
  });
}

LogCapture::~LogCapture() { Log::SetSink(previous_); }

bool LogCapture::Has(std::string_view line) const {
  return std::find(all_.begin(), all_.end(), line) != all_.end();
}

std::filesystem::path ContentFolder() {
  // Linux links this path to the running program, so the result does not depend on the working
  // directory.
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content";
}

void ForEachLayoutFile(
    const std::filesystem::path& content,
    const std::function<void(const std::string& file, const std::string& xml)>& visit) {
  for (std::string_view folder : {"Scenes", "Templates"}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(content / folder)) {
      if (entry.path().extension() != ".xml") continue;
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      visit(std::filesystem::relative(entry.path(), content).string(), text.str());
    }
  }
}

int LineAt(const std::string& text, size_t position) {
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + position, '\n'));
}

}  // namespace brisvane::testing
