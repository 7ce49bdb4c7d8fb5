/*
 * Copies the listed files through a chain of callbacks, then unpacks the packs in a routine.
 * CopyRsToPersistentPath reads and checks the list, CopyNext handles one file and calls itself
 * from the read's callback, and UnpackSequence takes over after the last one. The list and the
 * current entry sit in static members that the callbacks read, so one copy must end before another
 * begins.
 */
#include "game/config/copy_rs_util.h"

#include "engine/core/log.h"
#include "engine/core/store.h"
#include "game/config/file_info.h"
#include "game/config/file_util.h"
#include "game/frame/time/mono_helper.h"
#include "game/net/startup/net_sm.h"
#include "game/services/platform.h"

namespace brisvane {
namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  // Going on behind the inserted text keeps a replacement that contains the searched text from
  // looping. The searched text must not be empty.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start <= text.size()) {
    const size_t end = std::min(text.find_first_of("\r\n", start), text.size());
    // Empty lines are dropped, which also covers the gap inside a "\r\n" pair: "a\r\nb" gives just
    // "a" and "b".
    if (end > start) lines.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

void Fail(std::string_view what) {
  // The copy step keeps running and nothing is recorded, so the next start copies again.
  Log::Error("CopyRsUtil: the copy stopped, {}", what);
}

}  // namespace

std::string CopyRsUtil::HasCopiedRsKey() { return "HasCopiedRs" + Platform::GetClientVersion(); }

void CopyRsUtil::CopyRsToPersistentPath() {
  FileUtil::WWWReadFile(FileUtil::StreamPath() + FileListName, [](FileUtil::WWWFileInfo& list) {
    if (list.errorOccurred || !list.content) return Fail("the list cannot be read");
    const std::string text(list.content->begin(), list.content->end());
    Log::Info(text);
    relativePaths = SplitLines(text);
    // The whole list is checked before the first copy, so a bad entry stops the run with no file
    // written.
    for (const std::string& entry : relativePaths) {
      // The entries name places in both folders.
      if (!FileInfo::IsSafeName(entry)) return Fail("an entry leaves its folder: " + entry);
    }
    CopyNext(0);
  });
}

void CopyRsUtil::CopyNext(size_t index) {
  // An empty list ends up here at once and still finishes the run.
  if (index == relativePaths.size()) {
    MonoHelper::MyStartCoroutine(UnpackSequence(relativePaths));
    return;
  }
  curRelativePath = relativePaths[index];
  FileUtil::WWWReadFile(
      FileUtil::StreamPath() + curRelativePath, [index](FileUtil::WWWFileInfo& file) {
        if (file.errorOccurred || !file.content) return Fail("cannot read " + curRelativePath);
        try {
          FileUtil::WriteLocalFile(*file.content, FileUtil::toPath() + curRelativePath);
        } catch (const std::exception& e) {
          return Fail(e.what());
        }
        CopyNext(index + 1);
      });
}

// The list is taken by value, so the routine keeps its own copy across frames.
Routine CopyRsUtil::UnpackSequence(std::vector<std::string> entries) {
  for (const std::string& entry : entries) {
    const std::string pack = FileUtil::toPath() + entry;
    if (pack.find(".zip") == std::string::npos) continue;
    std::string bundle = pack;
    // An entry "ui_Zip/a.zip" is unpacked to "ui/a.assetbundle".
    ReplaceAll(bundle, "_Zip", "");
    ReplaceAll(bundle, ".zip", ".assetbundle");
    try {
      FileUtil::IEDecompressFileLZMA(pack, bundle);
    } catch (const std::exception& e) {
      Fail(e.what());
      co_return;
    }
    co_await NextFrame();
  }
  // Reached only after the last pack. The key is flushed before the state turns to SUCCESS, so
  // code that acts on the state finds the key already stored.
  Store::SetInt(HasCopiedRsKey(), 0);
  Store::Flush();
  NetSM::copyRsState().state = MStateMachine::State_::SUCCESS;
}

}  // namespace brisvane
