/*
 * Reads and writes bundles of named files held wholly in memory. Open reads the file and hands its
 * bytes to Parse, which accepts either the whole bundle or nothing, and both Names and Read then
 * work from the resulting map.
 */
#include "game/config/assets/asset_bundle.h"

#include <fstream>

#include "engine/core/convert.h"
#include "engine/core/log.h"
#include "game/config/file_util.h"

namespace brisvane {
namespace {

// The text up to the next line feed, which is consumed; nothing when there is none.
std::optional<std::string_view> Line(std::string_view& bytes) {
  size_t end = bytes.find('\n');
  if (end == bytes.npos) return std::nullopt;
  std::string_view line = bytes.substr(0, end);
  bytes.remove_prefix(end + 1);
  return line;
}

}  // namespace

std::shared_ptr<AssetBundle> AssetBundle::Open(const std::string& path) {
  std::optional<std::string> bytes;
  try {
    bytes = FileUtil::IsFileExist(path) ? FileUtil::ReadLocalFile(path) : std::nullopt;
  } catch (const FileError& e) {
    // A read error is logged and falls through as no bytes, so it ends in the same null result as
    // a missing file.
    Log::Error("{}", e.what());
  }
  std::shared_ptr<AssetBundle> bundle = bytes ? Parse(*bytes) : nullptr;
  if (!bundle) Log::Error("asset bundle {} is missing or broken", path);
  return bundle;
}

std::shared_ptr<AssetBundle> AssetBundle::Parse(std::string_view bytes) {
  if (!bytes.starts_with(kSignature)) return nullptr;
  bytes.remove_prefix(kSignature.size());
  auto bundle = std::make_shared<AssetBundle>();
  while (!bytes.empty()) {
    // The name must be taken before the size, as each call moves `bytes` past one line.
    std::optional<std::string_view> name = Line(bytes), size = Line(bytes);
    std::optional<int64_t> length = size ? TryParseInt64(*size) : std::nullopt;
    // The negative test has to come before the cast, which would turn -1 into a huge unsigned
    // length.
    if (!name || name->empty() || !length || *length < 0 ||
        static_cast<uint64_t>(*length) > bytes.size()) {
      return nullptr;
    }
    // The content is copied, so the bundle does not depend on the caller's buffer. A repeated name
    // rejects the whole bundle.
    if (!bundle->files_.emplace(*name, bytes.substr(0, *length)).second) return nullptr;
    bytes.remove_prefix(*length);
  }
  return bundle;
}

void AssetBundle::Write(const std::string& path, const std::map<std::string, std::string>& files) {
  std::string bytes(kSignature);
  for (const auto& [name, content] : files) {
    // A line feed in a name would end its line early, and an empty name is one Parse rejects.
    // Content may hold line feeds, since it is read back by its size.
    if (name.empty() || name.find('\n') != name.npos)
      throw FileError("bad name in a bundle: " + name);
    bytes += name + "\n" + std::to_string(content.size()) + "\n" + content;
  }
  FileUtil::WriteLocalFile(bytes, path);
}

std::vector<std::string> AssetBundle::Names() const {
  std::vector<std::string> names;
  names.reserve(files_.size());
  for (const auto& [name, content] : files_) names.push_back(name);
  return names;
}

std::optional<std::string> AssetBundle::Read(std::string_view name) const {
  auto it = files_.find(std::string(name));
  // An empty file gives an empty string, which differs from nothing.
  return it == files_.end() ? std::nullopt : std::optional<std::string>(it->second);
}

}  // namespace brisvane
