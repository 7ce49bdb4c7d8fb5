#pragma once
// File operations of the resource code: listing and copying folders, reading and writing files, MD5
// digests as 32 lower-case hex characters, and packing single files in the LZMA-alone layout
// (a properties byte, the dictionary size and the unpacked size, then the stream). Packs keep the
// name ".zip" though they are no ZIP archives. Safe to call from worker threads.

#include <cstdint>
#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace brisvane {

class Texture;

class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class FileUtil {
 public:
  // A read that WWWReadFile hands to its callback.
  struct WWWFileInfo;
  using WWWReadFileCallback = std::function<void(WWWFileInfo&)>;
  struct WWWFileInfo {
    WWWFileInfo(std::string path, bool isTex2D, WWWReadFileCallback callback)
        : path(std::move(path)), isTex2D(isTex2D), callback(std::move(callback)) {}
    std::string path;
    std::optional<std::vector<uint8_t>> content;
    bool isTex2D = false;
    std::shared_ptr<Texture> tex2D;  // the content as a texture, when isTex2D
    bool errorOccurred = false;
    WWWReadFileCallback callback;
  };

  // The data folder followed by "/": the first-run copy writes below it.
  static std::string toPath();
  // The packaged content folder as a URL.
  static std::string StreamPath();

  // Every file below path whose name ends in "." + fileType, each folder's files (by name) before
  // its sub-folders; empty when path does not exist.
  static std::vector<std::string> GetFilePaths(const std::string& path, std::string_view fileType);
  static void GetFilePaths(const std::string& path, std::string_view fileType,
                           std::vector<std::string>& files);
  static void CopyDirectory(std::string sourceDirectory, std::string destDirectory);
  static void CopyFile(const std::string& sourceDirectory, const std::string& destDirectory);
  static void WWWReadFile(const std::string& path, WWWReadFileCallback callback);
  static void WWWReadFile(const std::string& path, bool isTex2D, WWWReadFileCallback callback);
  static bool IsFileExist(const std::string& path);

  // Whether the file's digest equals targetMD5, ignoring case; throws when it cannot be read.
  static bool CheckLocalFileMD5(const std::string& path, std::string_view targetMD5);
  // Empty for an empty path; throws FileError "GetFileMD5() failed, error:..." when unreadable.
  static std::string GetFileMD5(const std::string& filePath);
  static std::string GetMD5(std::istream& stream);
  // Empty for an empty text.
  static std::string GetMD5(std::string_view str);
  static std::string GetMD5(std::span<const uint8_t> bytes);

  // Nothing when the path has no folder part; throws FileError when the file cannot be read.
  static std::optional<std::string> ReadLocalFile(const std::string& filePath);
  static void CopyInternalToExternal(std::string_view internalPath,
                                     const std::string& externalPath);
  static void WriteLocalFile(std::string_view text, const std::string& filePath);
  // Logs and writes nothing when the path has no folder part.
  static void WriteLocalFile(std::span<const uint8_t> bytes, const std::string& filePath);

  // Packs with lc 3, lp 0, pb 2, a 4 MiB dictionary, 32 fast bytes and BT4, and the unpacked size
  // in the header in place of an end marker. Throws FileError.
  static void CompressFileLZMA(const std::string& inFile, const std::string& outFile);
  // Unpacks a pack with a known size or an end marker. Throws FileError on short or broken input
  // and on a stated size past kMaxUnpackedSize; outFile is then left as it was.
  static void DecompressFileLZMA(const std::string& inFile, const std::string& outFile);
  static void IEDecompressFileLZMA(const std::string& inFile, const std::string& outFile);
  // The same on bytes in memory, for tests and fuzzing.
  static std::vector<uint8_t> DecompressLZMA(std::span<const uint8_t> packed);
  static constexpr uint64_t kMaxUnpackedSize = uint64_t{1} << 31;

  static std::vector<std::string> GetAllFilesInDir(const std::string& dirPath);
  static std::vector<std::string>& GetAllFilesInDir(const std::string& dirPath,
                                                    std::vector<std::string>& pathList);
  static std::vector<std::string> GetAllFilePathInDirRecursively(const std::string& searchDirPath);
  static std::vector<std::string>& GetAllFilePathInDirRecursively(
      const std::string& searchDirPath, std::vector<std::string>& pathList);
};

}  // namespace brisvane
