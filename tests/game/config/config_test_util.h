#pragma once
// Helpers for the table tests: a scratch folder, table files written line by line, and the log.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace brisvane::testing {

// A fresh folder under the system's temporary folder, removed afterwards.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  const std::filesystem::path& Path() const { return path_; }
  // Writes text as it stands.
  std::string Write(std::string_view name, std::string_view text) const;
  // Writes a table: each line ends with "[sp]" and the terminator.
  std::string WriteTable(std::string_view name, const std::vector<std::string>& lines,
                         std::string_view terminator = "\n") const;

 private:
  std::filesystem::path path_;
};

// Collects every log line while it lives.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  const std::vector<std::string>& Errors() const { return errors_; }
  const std::vector<std::string>& All() const { return all_; }
  bool Has(std::string_view line) const;

 private:
  std::vector<std::string> errors_;
  std::vector<std::string> all_;
  Log::Sink previous_;
};

// The game's content folder, found beside the test executable.
std::filesystem::path ContentFolder();

// Calls `visit` with each scene and template under the content folder: its path from that folder
// ("Scenes/Loading.xml") and its text.
void ForEachLayoutFile(
    const std::filesystem::path& content,
    const std::function<void(const std::string& file, const std::string& xml)>& visit);
// The line, from 1, at which a position of a text lies.
int LineAt(const std::string& text, size_t position);

}  // namespace brisvane::testing
