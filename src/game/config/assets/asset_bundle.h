#pragma once
// A bundle of named files in one file, as a resource pack unpacks to. The layout is our own: the
// line "BRISVANE BUNDLE 1", then for each file a line with its name, a line with its size in
// bytes, and the bytes themselves.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brisvane {

class AssetBundle {
 public:
  static constexpr std::string_view kSignature = "BRISVANE BUNDLE 1\n";

  // Nothing, with an error logged, when the file is missing or broken.
  static std::shared_ptr<AssetBundle> Open(const std::string& path);
  static std::shared_ptr<AssetBundle> Parse(std::string_view bytes);
  // Writes a bundle; throws FileError when it cannot.
  static void Write(const std::string& path, const std::map<std::string, std::string>& files);

  std::vector<std::string> Names() const;
  bool Contains(std::string_view name) const { return files_.contains(std::string(name)); }
  // The file's bytes, or nothing.
  std::optional<std::string> Read(std::string_view name) const;

 private:
  std::map<std::string, std::string> files_;
};

}  // namespace brisvane
