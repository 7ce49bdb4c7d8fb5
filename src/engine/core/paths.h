#pragma once
// Where things live. The host sets both folders at start-up: content beside the build or the
// installation, whatever the working directory; data under $XDG_DATA_HOME/brisvane or --data-dir.

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace brisvane::Paths {

const std::filesystem::path& ContentRoot();
void SetContentRoot(std::filesystem::path root);
// A file under the content root: Content("Scenes/Start.xml"). Where the content root lacks it, the
// first fallback root that has it; the driver adds the tests' showrooms this way.
std::filesystem::path Content(std::string_view relative);
void AddContentFallback(std::filesystem::path root);
// Puts both folders back as they stand at start, with no fallbacks.
void Reset();
// Counts the changes of the content roots, so that what was read by name under other roots is
// read again (ContentCache).
uint64_t ContentGeneration();

const std::filesystem::path& DataRoot();
void SetDataRoot(std::filesystem::path root);

}  // namespace brisvane::Paths
