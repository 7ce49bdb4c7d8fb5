#include "engine/core/paths.h"

namespace brisvane::Paths {
namespace {

std::filesystem::path& ContentFolder() {
  static std::filesystem::path folder = ".";
  return folder;
}
std::filesystem::path& DataFolder() {
  static std::filesystem::path folder = ".";
  return folder;
}

}  // namespace

const std::filesystem::path& ContentRoot() { return ContentFolder(); }
void SetContentRoot(std::filesystem::path root) { ContentFolder() = std::move(root); }
std::filesystem::path Content(std::string_view relative) { return ContentFolder() / relative; }

const std::filesystem::path& DataRoot() { return DataFolder(); }
void SetDataRoot(std::filesystem::path root) { DataFolder() = std::move(root); }

}  // namespace brisvane::Paths
