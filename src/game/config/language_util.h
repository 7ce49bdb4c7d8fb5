#pragma once
// Looks up visible texts by key or id in the language that the player's settings hold. A key that
// the table lacks comes back as itself, an id as its digits; before the table is loaded every
// lookup gives the empty text.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/config/rows/language_rows.h"

namespace brisvane {

class LanguageUtil {
 public:
  static std::string GetValue(std::string_view key);
  static std::string GetValue(int32_t id);
  // The texts of every row whose key holds "Info_Load_Tip_", in file order.
  static std::vector<std::string> GetTipsValue();
  // The language of the settings, read at each use (a reload replaces the settings record).
  static int32_t Language();

  // TODO(UILabel): SetText(node, key) and SetText(node, id) set the label on the node to
  // GetValue(...), logging "Language tInfo = <node> textKey = <key>" for no node, an empty key or
  // a negative id; SetText(label, key) and SetText(label, id) log "Language labInfo is null  Key =
  // " or "Language labInfo is null  textKeyId = " for no label.
};

}  // namespace brisvane
