/*
 * Cuts compound table cells into pieces and turns those pieces into numbers. SplitItems and
 * SplitGroups build on StrSplit and return owned strings, while SplitParts returns views that hold
 * only as long as the cell text does. The triple readers and AppendInts run on SplitParts, and
 * FillTriple wraps ReadTriple so that a bad cell is logged and the caller can go on.
 */
#include "game/config/config_item.h"

#include <stdexcept>

#include "engine/core/convert.h"
#include "game/frame/dev/debugger_util.h"

namespace brisvane {

std::optional<std::vector<std::string>> ConfigItem::StrSplit(std::string_view text,
                                                             std::string_view separator) {
  if (text.empty() || separator.empty()) return std::nullopt;
  // The text is not empty here, so StrReplace has a value to dereference. Matches are taken from
  // the left: "a___b" cut at "__" becomes "a*_b" and gives "a" and "_b", so groups must be cut
  // before items.
  std::string starred = *StrReplace(text, separator, "*");
  std::vector<std::string> pieces;
  for (std::string_view piece : Split(starred, '*')) pieces.emplace_back(piece);
  return pieces;
}

std::optional<std::string> ConfigItem::StrReplace(std::string_view text, std::string_view from,
                                                  std::string_view to) {
  if (text.empty()) return std::nullopt;
  if (from.empty()) return std::string(text);
  std::string out;
  out.reserve(text.size());
  for (size_t at = 0;;) {
    size_t next = text.find(from, at);
    if (next == text.npos) {
      out.append(text.substr(at));
      return out;
    }
    // The search resumes behind the match in the source text, so inserted text is never scanned
    // again.
    out.append(text.substr(at, next - at)).append(to);
    at = next + from.size();
  }
}

std::optional<std::string> ConfigItem::CommaReplace(std::string_view text) {
  return StrReplace(text, valCommaReplace, valComma);
}

std::optional<std::string> ConfigItem::EnterReplace(std::string_view text) {
  return StrReplace(text, "\\n", "\n");
}

std::vector<std::string_view> ConfigItem::SplitParts(std::string_view text) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (size_t i = 0; i <= text.size(); ++i) {
    // The end of the text counts as a cut, which closes the last part. Neighbouring cuts give
    // empty parts: "1#_3" gives "1", "" and "3", and an empty text gives one empty part.
    if (i == text.size() || valSPs.find(text[i]) != std::string_view::npos) {
      parts.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  return parts;
}

std::vector<std::string> ConfigItem::SplitItems(std::string_view text) {
  return StrSplit(text, valDoubleSP).value_or(std::vector<std::string>{});
}

std::vector<std::string> ConfigItem::SplitGroups(std::string_view text) {
  return StrSplit(text, valThreeSP).value_or(std::vector<std::string>{});
}

ComItem ConfigItem::ParseTriple(std::string_view text) {
  std::vector<std::string_view> parts = SplitParts(text);
  // Parts past the third are ignored.
  if (parts.size() < 3) throw ConvertError("Index was outside the bounds of the array.");
  return ComItem(ParseInt(parts[0]), ParseInt(parts[1]), ParseInt(parts[2]));
}

void ConfigItem::ReadTriple(std::string_view text, ComItem& target) {
  std::vector<std::string_view> parts = SplitParts(text);
  // The bound is checked part by part, so for "5#7" the type and id are already stored when the
  // absent count throws.
  auto part = [&](size_t i) {
    if (i >= parts.size()) throw ConvertError("Index was outside the bounds of the array.");
    return ParseInt(parts[i]);
  };
  target.m_Type = part(0);
  target.m_Id = part(1);
  target.m_Num = part(2);
}

void ConfigItem::FillTriple(std::string_view text, ComItem& target, std::string_view head,
                            int32_t id) {
  try {
    ReadTriple(text, target);
  } catch (const std::exception& e) {
    DebuggerUtil::LogError(std::string(head) + std::to_string(id) + " error" + e.what());
  }
}

void ConfigItem::AppendInts(std::string_view text, std::vector<int32_t>& list) {
  for (std::string_view part : SplitParts(text)) list.push_back(ParseInt(part));
}

}  // namespace brisvane
