#pragma once
// Descriptors of the files that the game loads from its tables folder or may fetch: name, digest,
// address, size, kind and progress, and by kind where the file lives. Packs (LZMA files named
// ".zip") are unpacked into bundles named ".assetbundle". Names come from the server, so a name
// that is absolute or climbs out of its folder gives an empty path, with an error logged.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/enum_names.h"

namespace brisvane {

BRISVANE_ENUM(FileType, Config = 0, Atlas, Texture, Model, Quarn, Audio, Prefab, Material)

class FileInfo {
 public:
  virtual ~FileInfo() = default;
  virtual std::string LocalPath();

  std::string Name;
  std::string MD5;
  std::string URL;
  int64_t SIZE = 0;
  FileType TYPE = FileType::Config;
  int32_t DlPriority = 0;  // State::DlPriority, or -1 for the resource list
  bool Updated = false;
  bool IsCompressedFile = false;
  int32_t DownloadTimes = 0;

  // Whether a name stays inside the folder that it is joined to.
  static bool IsSafeName(std::string_view name);

 protected:
  std::string localPath;
  // folder + "/" + name, or empty (logged) for an unsafe name.
  std::string Join(const std::string& folder, std::string_view name) const;
};

// A table file of the packaged folder "Cfg", or of Folder when one is set. Its path follows Name
// on every read.
class ConfigFileInfo : public FileInfo {
 public:
  std::string LocalPath() override;
  std::string Folder;
};

// The resource list in the data folder's "Cfg".
class RsListFileInfo : public FileInfo {
 public:
  std::string LocalPath() override;
};

// A pack. Paths are computed on first read and kept, so a later change of Name does not move them.
class CompressedFileInfo : public FileInfo {
 public:
  std::string LocalPath() override;
  // Name without ".zip".
  virtual std::string AssetsName();
  virtual std::string ResourcePath();
  virtual std::string DecompressPath();

 protected:
  std::string decompressPath;
  std::string assetsName;
  std::string resourcePath;
  // Fills the kept paths once, from the kind's folders under the data folder.
  std::string& Kept(std::string& field, std::string_view folder, std::string_view name);
  std::string NameAsBundle() const;
  std::string NameLessZip() const;
};

// The pack kinds: each keeps packs in its own folder and bundles in another.
template <const char* Zip, const char* Unzip>
class PackFileInfo : public CompressedFileInfo {
 public:
  std::string LocalPath() override { return Kept(localPath, Zip, Name); }
  std::string DecompressPath() override { return Kept(decompressPath, Unzip, NameAsBundle()); }
  std::string ResourcePath() override {
    if (resourcePath.empty() && IsSafeName(Name))
      resourcePath = std::string(Unzip) + "/" + ResourceName();
    return resourcePath;
  }
  static std::string GetLocalPath(std::string_view name) {
    PackFileInfo info;
    info.Name = name;
    return info.LocalPath();
  }
  static std::string GetDecompressPath(std::string_view name) {
    PackFileInfo info;
    info.Name = name;
    return info.DecompressPath();
  }

 protected:
  virtual std::string ResourceName() { return NameLessZip(); }
};

namespace pack_folders {
inline constexpr char kAtlasZip[] = "Atlas_Zip", kAtlas[] = "Atlas";
inline constexpr char kTexZip[] = "Tex_Zip", kTex[] = "Tex";
inline constexpr char kModelZip[] = "Model_Zip", kModel[] = "Model";
inline constexpr char kQuarnZip[] = "Quarn_Zip", kQuarn[] = "Quarn";
inline constexpr char kAudioZip[] = "Audio_Zip", kAudio[] = "Audio";
inline constexpr char kPfbZip[] = "Pfb_Zip", kPfb[] = "Pfb";
inline constexpr char kMatZip[] = "Mat_Zip", kMat[] = "Mat";
}  // namespace pack_folders

using AtlasFileInfo = PackFileInfo<pack_folders::kAtlasZip, pack_folders::kAtlas>;
using TextureFileInfo = PackFileInfo<pack_folders::kTexZip, pack_folders::kTex>;
using ModelFileInfo = PackFileInfo<pack_folders::kModelZip, pack_folders::kModel>;
using QuarnFileInfo = PackFileInfo<pack_folders::kQuarnZip, pack_folders::kQuarn>;
using AudioFileInfo = PackFileInfo<pack_folders::kAudioZip, pack_folders::kAudio>;
using PrefabFileInfo = PackFileInfo<pack_folders::kPfbZip, pack_folders::kPfb>;
class MaterialFileInfo : public PackFileInfo<pack_folders::kMatZip, pack_folders::kMat> {
 protected:
  std::string ResourceName() override { return AssetsName(); }
};

// One row of the resource list.
struct DlListRsInfo {
  int32_t m_Count = 0;
  int32_t m_Type = 0;  // a FileType
  std::string m_Name;
  std::string m_Url;
  std::string m_Md5;
  int64_t m_Size = 0;
  int32_t m_DlPriority = 0;
};

}  // namespace brisvane
