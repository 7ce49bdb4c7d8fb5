#include "engine/core/paths.h"

#include <vector>

namespace brisvane::Paths {
namespace {

struct Folders {
  std::filesystem::path content = ".";
  std::vector<std::filesystem::path> fallbacks;
  std::filesystem::path data = ".";
};

Folders& Now() {
  static Folders folders;
  return folders;
}

}  // namespace

const std::filesystem::path& ContentRoot() { return Now().content; }
void SetContentRoot(std::filesystem::path root) { Now().content = std::move(root); }

std::filesystem::path Content(std::string_view relative) {
  std::filesystem::path path = Now().content / relative;
  if (Now().fallbacks.empty()) return path;
  std::error_code error;
  if (std::filesystem::exists(path, error)) return path;
  for (const std::filesystem::path& folder : Now().fallbacks) {
    std::filesystem::path other = folder / relative;
    if (std::filesystem::exists(other, error)) return other;
  }
  return path;
}

void AddContentFallback(std::filesystem::path root) { Now().fallbacks.push_back(std::move(root)); }

const std::filesystem::path& DataRoot() { return Now().data; }
void SetDataRoot(std::filesystem::path root) { Now().data = std::move(root); }

}  // namespace brisvane::Paths
