/*
 * Resolves content names against a main root and an ordered list of fallbacks, and keeps the data
 * folder apart from both. The state sits in function-local statics, built on first use, so static
 * initializers elsewhere can call in. Changes to the content roots raise a generation number; the
 * data folder does not touch it.
 */
#include "engine/core/paths.h"

#include <algorithm>
#include <system_error>
#include <vector>

namespace brisvane::Paths {
namespace {

std::filesystem::path& ContentFolder() {
  static std::filesystem::path folder = ".";
  return folder;
}
std::vector<std::filesystem::path>& Fallbacks() {
  static std::vector<std::filesystem::path> folders;
  return folders;
}
uint64_t& Generation() {
  static uint64_t generation = 0;
  return generation;
}
std::filesystem::path& DataFolder() {
  static std::filesystem::path folder = ".";
  return folder;
}

}  // namespace

const std::filesystem::path& ContentRoot() { return ContentFolder(); }
void SetContentRoot(std::filesystem::path root) {
  // Setting the same root again leaves the generation alone, so nothing is reread for it.
  if (root == ContentFolder()) return;
  ContentFolder() = std::move(root);
  ++Generation();
}
std::filesystem::path Content(std::string_view relative) {
  std::filesystem::path path = ContentFolder() / relative;
  std::error_code error;
  if (Fallbacks().empty() || std::filesystem::exists(path, error)) return path;
  for (const std::filesystem::path& fallback : Fallbacks()) {
    if (std::filesystem::exists(fallback / relative, error)) return fallback / relative;
  }
  // No root has the file: the caller gets the main root's path and meets the absence on opening
  // it.
  return path;
}
void AddContentFallback(std::filesystem::path root) {
  if (std::find(Fallbacks().begin(), Fallbacks().end(), root) != Fallbacks().end()) return;
  Fallbacks().push_back(std::move(root));
  ++Generation();
}
uint64_t ContentGeneration() { return Generation(); }

void Reset() {
  // The generation goes on rising rather than back to 0, where an old number could match again:
  // from 5, with another root and a fallback set, it ends at 7.
  SetContentRoot(".");
  if (!Fallbacks().empty()) {
    Fallbacks().clear();
    ++Generation();
  }
  DataFolder() = ".";
}

const std::filesystem::path& DataRoot() { return DataFolder(); }
void SetDataRoot(std::filesystem::path root) { DataFolder() = std::move(root); }

}  // namespace brisvane::Paths
