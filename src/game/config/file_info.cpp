/*
 * Works out where each kind of file descriptor keeps its file on disk. The kinds differ in base
 * folder and in whether the path is rebuilt on each read or kept, but every folder and name are
 * put together by Join, which returns an empty path for a name that IsSafeName refuses.
 */
#include "game/config/file_info.h"

#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "game/config/config_item.h"

namespace brisvane {

bool FileInfo::IsSafeName(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.front() == '\\') return false;
  // A colon is refused anywhere, which covers drive prefixes such as "C:x" on every platform.
  if (name.find('\0') != name.npos || name.find(':') != name.npos) return false;
  std::filesystem::path path{std::string(name)};
  if (path.is_absolute() || path.has_root_name()) return false;
  // Compares whole path parts, so "a/../b" is refused while "a..b" passes.
  for (const auto& part : path) {
    if (part == "..") return false;
  }
  // A backslash could separate folders elsewhere.
  return name.find("..\\") == name.npos && name.find("\\..") == name.npos;
}

std::string FileInfo::Join(const std::string& folder, std::string_view name) const {
  if (!IsSafeName(name)) {
    Log::Error("refused file name \"{}\": it leaves its folder", name);
    return "";
  }
  return folder + "/" + std::string(name);
}

std::string FileInfo::LocalPath() { return localPath; }

std::string ConfigFileInfo::LocalPath() {
  return Join(Folder.empty() ? Paths::ContentRoot().string() + "/Cfg" : Folder, Name);
}

std::string RsListFileInfo::LocalPath() {
  // A refused name leaves localPath empty, so the next read tries again and logs again.
  if (localPath.empty()) localPath = Join(Paths::DataRoot().string() + "/Cfg", Name);
  return localPath;
}

std::string CompressedFileInfo::LocalPath() { return Kept(localPath, "Resources/Zip", Name); }

std::string CompressedFileInfo::AssetsName() {
  if (assetsName.empty()) assetsName = NameLessZip();
  return assetsName;
}

std::string CompressedFileInfo::ResourcePath() { return resourcePath; }

std::string CompressedFileInfo::DecompressPath() {
  return Kept(decompressPath, "Resources/UnZip", NameAsBundle());
}

std::string& CompressedFileInfo::Kept(std::string& field, std::string_view folder,
                                      std::string_view name) {
  // Tests Name itself, not the derived name, so the kept field is filled only from a Name that
  // passed. Join then checks the derived name too.
  if (field.empty() && IsSafeName(Name)) {
    field = Join(Paths::DataRoot().string() + "/" + std::string(folder), name);
  } else if (field.empty()) {
    Join("", Name);  // logs the refusal
  }
  return field;
}

std::string CompressedFileInfo::NameAsBundle() const {
  return ConfigItem::StrReplace(Name, ".zip", ".assetbundle").value_or("");
}

std::string CompressedFileInfo::NameLessZip() const {
  return ConfigItem::StrReplace(Name, ".zip", "").value_or("");
}

}  // namespace brisvane
