/*
 * Gives the resource code its file operations: sorted folder listings, folder copies, whole-file
 * reads and writes, MD5 digests and LZMA packing. Listings and copies go through Sorted, digests
 * through Md5Of, and all unpacking through Decode, which checks the header before the decoder
 * runs. Failures in the codec and in opening files surface as FileError, while std::filesystem
 * calls may throw their own exceptions. WWWReadFile differs from the rest: it reports through a
 * callback from a coroutine, and flags a failed open in the record instead of throwing.
 */
#include "game/config/file_util.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/digest.h"
#include "engine/core/log.h"
#include "engine/core/lzma_codec.h"
#include "engine/core/paths.h"
#include "engine/render/assets/texture.h"
#include "engine/scene/routine.h"
#include "game/frame/time/mono_helper.h"

namespace brisvane {
namespace fs = std::filesystem;

namespace {

// With these settings (2 * 5 + 0) * 9 + 3 = 93, which is 0x5D. Encode passes the same lc, lp and
// pb to the encoder, so change both together or packs will not decode.
constexpr uint8_t kProperties = 0x5D;  // (pb 2 * 5 + lp 0) * 9 + lc 3
constexpr uint32_t kDictionarySize = uint32_t{1} << 22;
// One properties byte, four bytes of dictionary size and eight bytes of unpacked size.
constexpr size_t kHeaderSize = 13;
constexpr size_t kChunk = 64 * 1024;

// Directory iteration has no defined order, so sorting makes listings and copies repeatable.
// Entries that are neither folders nor regular files are left out of both kinds of listing.
std::vector<fs::path> Sorted(fs::directory_iterator it, bool directories) {
  std::vector<fs::path> paths;
  for (const fs::directory_entry& entry : it) {
    if (directories ? entry.is_directory() : entry.is_regular_file()) paths.push_back(entry.path());
  }
  std::sort(paths.begin(), paths.end());
  return paths;
}

// MD5 of whatever `feed` hands to its argument.
template <class Feed>
std::string Md5Of(Feed feed) {
  Md5 digest;
  feed([&](const void* data, size_t size) { digest.Update(data, size); });
  return digest.Hex();
}

// False for "a.txt", true for "dir/a.txt" and also for "/a.txt", whose parent is the root.
bool HasFolderPart(const std::string& path) { return !fs::path(path).parent_path().empty(); }

void Encode(std::istream& in, uint64_t size, std::ostream& out) {
  std::array<uint8_t, kHeaderSize> header{kProperties};
  // Both numbers are stored lowest byte first: the dictionary size 0x400000 becomes 00 00 40 00,
  // and an unpacked size of 300 starts with 2C 01.
  for (int i = 0; i < 4; ++i) header[1 + i] = static_cast<uint8_t>(kDictionarySize >> (8 * i));
  for (int i = 0; i < 8; ++i) header[5 + i] = static_cast<uint8_t>(size >> (8 * i));
  out.write(reinterpret_cast<const char*>(header.data()), header.size());
  try {
    LzmaEncodeRaw(in, size, out, {kDictionarySize, 3, 0, 2, 32});
  } catch (const LzmaError& e) {
    throw FileError(e.what());
  }
}

// Checks the header of a pack and returns its stated size (UINT64_MAX when the stream carries an
// end marker instead).
uint64_t CheckHeader(std::istream& in) {
  std::array<uint8_t, kHeaderSize> header{};
  in.read(reinterpret_cast<char*>(header.data()), header.size());
  if (in.gcount() != static_cast<std::streamsize>(header.size())) {
    throw FileError("the pack is shorter than its header");
  }
  // The largest valid byte is (4 * 5 + 4) * 9 + 8 = 224, so 225 and above cannot be split into lc,
  // lp and pb.
  if (header[0] >= 9 * 5 * 5) throw FileError("the pack has bad properties");
  uint64_t size = 0;
  for (int i = 0; i < 8; ++i) size |= uint64_t{header[5 + i]} << (8 * i);
  if (size != UINT64_MAX && size > FileUtil::kMaxUnpackedSize) {
    throw FileError("the pack states an absurd size: " + std::to_string(size));
  }
  // The decoder reads the header itself, so the stream goes back to its start. The stream must
  // therefore be seekable and the pack must begin at position 0.
  in.seekg(0);
  return size;
}

void Decode(std::istream& in, std::ostream& out) {
  uint64_t size = CheckHeader(in);
  try {
    // A pack that ends with a marker states no size, so the general ceiling of 2 GiB is passed in
    // its place.
    LzmaDecodeAlone(in, out, size == UINT64_MAX ? FileUtil::kMaxUnpackedSize : size);
  } catch (const LzmaError& e) {
    throw FileError(e.what());
  }
}

std::ifstream OpenForReading(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw FileError("cannot open " + path);
  return in;
}

}  // namespace

std::string FileUtil::toPath() { return Paths::DataRoot().string() + "/"; }

std::string FileUtil::StreamPath() { return "file://" + Paths::ContentRoot().string() + "/"; }

std::vector<std::string> FileUtil::GetFilePaths(const std::string& path,
                                                std::string_view fileType) {
  std::vector<std::string> files;
  GetFilePaths(path, fileType, files);
  return files;
}

void FileUtil::GetFilePaths(const std::string& path, std::string_view fileType,
                            std::vector<std::string>& files) {
  // Constructing a directory_iterator on a missing folder would throw, so this check is what turns
  // a missing path into an empty result. Matches are appended, and what files already holds stays.
  if (!fs::is_directory(path)) return;
  // The dot belongs to the suffix: "png" matches "a.png" but not "apng". The comparison is
  // case-sensitive.
  std::string suffix = "." + std::string(fileType);
  for (const fs::path& file : Sorted(fs::directory_iterator(path), false)) {
    std::string name = file.filename().string();
    if (name.size() >= suffix.size() && name.ends_with(suffix)) files.push_back(file.string());
  }
  for (const fs::path& folder : Sorted(fs::directory_iterator(path), true)) {
    GetFilePaths(folder.string(), fileType, files);
  }
}

void FileUtil::CopyDirectory(std::string sourceDirectory, std::string destDirectory) {
  // Creating the source as well means that a missing one is copied as an empty folder instead of
  // making the iterators below throw.
  fs::create_directories(sourceDirectory);
  fs::create_directories(destDirectory);
  // The cut below counts characters of this string, so the trailing slash goes first. For source
  // "/a/src", the folder "/a/src/ui" leaves "/ui".
  if (sourceDirectory.ends_with('/')) sourceDirectory.pop_back();
  if (destDirectory.ends_with('/')) destDirectory.pop_back();
  Log::Info("copy directory: [{}] to:[{}]", sourceDirectory, destDirectory);
  CopyFile(sourceDirectory, destDirectory);
  for (const fs::path& folder : Sorted(fs::directory_iterator(sourceDirectory), true)) {
    std::string rest = folder.string().substr(sourceDirectory.size());
    CopyDirectory(folder.string(), destDirectory + "/" + rest);
  }
}

// Copies only the files directly inside the source and replaces those of the same name. The
// destination folder must exist already, because copy_file creates none; CopyDirectory makes it
// first.
void FileUtil::CopyFile(const std::string& sourceDirectory, const std::string& destDirectory) {
  for (const fs::path& file : Sorted(fs::directory_iterator(sourceDirectory), false)) {
    std::string rest = file.string().substr(sourceDirectory.size());
    // A source given with a trailing slash leaves "x.txt" instead of "/x.txt", which would run
    // into the destination's name.
    if (!rest.starts_with('/')) rest.insert(0, "/");
    fs::copy_file(file, destDirectory + rest, fs::copy_options::overwrite_existing);
  }
}

void FileUtil::WWWReadFile(const std::string& path, WWWReadFileCallback callback) {
  WWWReadFile(path, false, std::move(callback));
}

namespace {

// Reads the file a frame later, as a web request would complete, and hands the record on.
Routine ReadSequence(FileUtil::WWWFileInfo info) {
  co_await NextFrame();
  // The packaged folder is named as a URL.
  constexpr std::string_view kFileScheme = "file://";
  // This view points into info.path, so the path must not change before the texture has been
  // loaded.
  std::string_view file = info.path;
  if (file.starts_with(kFileScheme)) file.remove_prefix(kFileScheme.size());
  std::ifstream in{std::string(file), std::ios::binary};
  if (!in) {
    Log::Error("Couldn't open file: {}", info.path);
    info.errorOccurred = true;
  }
  // After a failed open this yields an empty vector, not an empty optional, and the callback still
  // runs. Receivers have to look at errorOccurred to tell a failure from an empty file.
  info.content = std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
  if (info.isTex2D && !info.errorOccurred) info.tex2D = Texture::FromPng(file, info.path);
  if (info.callback) info.callback(info);
}

}  // namespace

void FileUtil::WWWReadFile(const std::string& path, bool isTex2D, WWWReadFileCallback callback) {
  MonoHelper::MyStartCoroutine(ReadSequence(WWWFileInfo(path, isTex2D, std::move(callback))));
}

bool FileUtil::IsFileExist(const std::string& path) { return fs::is_regular_file(path); }

bool FileUtil::CheckLocalFileMD5(const std::string& path, std::string_view targetMD5) {
  std::string digest = GetFileMD5(path);
  // An empty path gives an empty digest, which never counts as a match, even against an empty
  // target. The length check also keeps std::equal from reading past a shorter target.
  if (digest.empty() || digest.size() != targetMD5.size()) return false;
  return std::equal(digest.begin(), digest.end(), targetMD5.begin(),
                    [](char a, char b) { return std::tolower(a) == std::tolower(b); });
}

std::string FileUtil::GetFileMD5(const std::string& filePath) {
  if (filePath.empty()) return "";
  try {
    std::ifstream in = OpenForReading(filePath);
    return GetMD5(in);
  } catch (const std::exception& e) {
    // Wraps any failure in one FileError whose text starts with the function's name, followed by
    // the original message.
    throw FileError(std::string("GetFileMD5() failed, error:") + e.what());
  }
}

std::string FileUtil::GetMD5(std::istream& stream) {
  return Md5Of([&](auto update) {
    std::vector<char> buffer(kChunk);
    // The last read usually falls short and fails the stream, yet its bytes still count, hence the
    // gcount test. A file of 150000 bytes is fed as 65536, 65536 and 18928; the next read gets
    // nothing and ends the loop.
    while (stream.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) ||
           stream.gcount() > 0) {
      update(buffer.data(), static_cast<size_t>(stream.gcount()));
    }
    if (stream.bad()) throw FileError("read failed");
  });
}

std::string FileUtil::GetMD5(std::string_view str) {
  if (str.empty()) return "";
  return Md5Of([&](auto update) { update(str.data(), str.size()); });
}

// Unlike the text overload, empty input here gives the digest of zero bytes, not an empty string.
std::string FileUtil::GetMD5(std::span<const uint8_t> bytes) {
  return Md5Of([&](auto update) { update(bytes.data(), bytes.size()); });
}

std::optional<std::string> FileUtil::ReadLocalFile(const std::string& filePath) {
  if (!HasFolderPart(filePath)) return std::nullopt;
  std::ifstream in = OpenForReading(filePath);
  std::ostringstream text;
  // Inserting an empty file sets the fail bit on text, which is not tested, so an empty file comes
  // back as "".
  text << in.rdbuf();
  if (in.bad()) throw FileError("cannot read " + filePath);
  return std::move(text).str();
}

void FileUtil::CopyInternalToExternal(std::string_view internalPath,
                                      const std::string& externalPath) {
  std::optional<std::string> text = ReadLocalFile(Paths::Content(internalPath).string());
  // An internal path without a folder part reads as nothing, and an empty file is then written.
  // The external folder must exist, since the text overload of WriteLocalFile creates none.
  WriteLocalFile(text.value_or(""), externalPath);
}

void FileUtil::WriteLocalFile(std::string_view text, const std::string& filePath) {
  std::ofstream out(filePath, std::ios::binary | std::ios::trunc);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  if (!out) throw FileError("cannot write " + filePath);
}

void FileUtil::WriteLocalFile(std::span<const uint8_t> bytes, const std::string& filePath) {
  // A bare file name is only logged, so the caller gets no sign that nothing was written. The text
  // overload accepts such a name.
  if (!HasFolderPart(filePath)) {
    Log::Error("WritingLocalFile: DirName is null or empty.");
    return;
  }
  fs::create_directories(fs::path(filePath).parent_path());
  std::ofstream out(filePath, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  if (!out) throw FileError("cannot write " + filePath);
}

void FileUtil::CompressFileLZMA(const std::string& inFile, const std::string& outFile) {
  std::ifstream in = OpenForReading(inFile);
  // The input is opened and measured before outFile is truncated, so an unreadable input leaves an
  // existing outFile alone. The size goes into the header, which is how the decoder knows where to
  // stop.
  uint64_t size = fs::file_size(inFile);
  std::ofstream out(outFile, std::ios::binary | std::ios::trunc);
  if (!out) throw FileError("cannot write " + outFile);
  Encode(in, size, out);
  out.flush();
  if (!out) throw FileError("cannot write " + outFile);
}

void FileUtil::DecompressFileLZMA(const std::string& inFile, const std::string& outFile) {
  std::ifstream in = OpenForReading(inFile);
  fs::path target(outFile);
  if (target.has_parent_path()) fs::create_directories(target.parent_path());
  // Unpack beside the target and move it into place only once the whole pack has been read.
  fs::path partial = target;
  // Appends to the whole name, giving "x.bundle.part" for "x.bundle". Staying in the same folder
  // keeps the rename within one file system.
  partial += ".part";
  try {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    if (!out) throw FileError("cannot write " + partial.string());
    Decode(in, out);
    // Closing flushes the last buffered bytes, so a write error shows in the check below, before
    // the rename replaces the target.
    out.close();
    if (!out) throw FileError("cannot write " + partial.string());
    fs::rename(partial, target);
  } catch (...) {
    // The stream has been closed by unwinding at this point. The error code overload keeps a
    // failed removal from throwing over the original exception, which is passed on.
    std::error_code ignored;
    fs::remove(partial, ignored);
    throw;
  }
}

void FileUtil::IEDecompressFileLZMA(const std::string& inFile, const std::string& outFile) {
  DecompressFileLZMA(inFile, outFile);
}

// Holds the packed and unpacked bytes in memory, each copied once more on the way, so large packs
// belong in DecompressFileLZMA.
std::vector<uint8_t> FileUtil::DecompressLZMA(std::span<const uint8_t> packed) {
  std::istringstream in(std::string(packed.begin(), packed.end()));
  std::ostringstream out;
  Decode(in, out);
  std::string bytes = std::move(out).str();
  return {bytes.begin(), bytes.end()};
}

std::vector<std::string> FileUtil::GetAllFilesInDir(const std::string& dirPath) {
  std::vector<std::string> paths;
  return GetAllFilesInDir(dirPath, paths);
}

// Appends the folder's own files and returns the caller's list. A missing folder throws here,
// whereas GetFilePaths returns nothing for it.
std::vector<std::string>& FileUtil::GetAllFilesInDir(const std::string& dirPath,
                                                     std::vector<std::string>& pathList) {
  for (const fs::path& file : Sorted(fs::directory_iterator(dirPath), false)) {
    pathList.push_back(file.string());
  }
  return pathList;
}

std::vector<std::string> FileUtil::GetAllFilePathInDirRecursively(
    const std::string& searchDirPath) {
  std::vector<std::string> paths;
  return GetAllFilePathInDirRecursively(searchDirPath, paths);
}

std::vector<std::string>& FileUtil::GetAllFilePathInDirRecursively(
    const std::string& searchDirPath, std::vector<std::string>& pathList) {
  GetAllFilesInDir(searchDirPath, pathList);
  // Goes depth first after the folder's own files: "z.txt" comes before "b/c.txt".
  for (const fs::path& folder : Sorted(fs::directory_iterator(searchDirPath), true)) {
    GetAllFilePathInDirRecursively(folder.string(), pathList);
  }
  return pathList;
}

}  // namespace brisvane
