#pragma once
// Looks up visible texts by key or id in the language that the player's settings hold. A key that
// the table lacks comes back as itself, an id as its digits; before the table is loaded every
// lookup gives the empty text. Labels set by key follow a change of language by themselves.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/config/rows/language_rows.h"
#include "game/frame/records/setting_data.h"

namespace brisvane {

class Node;
class UILabel;

class LanguageUtil {
 public:
  static std::string GetValue(std::string_view key);
  static std::string GetValue(int32_t id);
  // GetValue for a screen that may show before the tables load (the first scene, the loading
  // steps): the text table is read for it on first need. Labels that name a key use this.
  static std::string Caption(std::string_view key);
  // The texts of every row whose key holds "Info_Load_Tip_", in file order.
  static std::vector<std::string> GetTipsValue();
  // The language of the settings, read at each use (a reload replaces the settings record).
  static int32_t Language();

  // Sets the text of the label on the node; a node without a label is left alone. No node, an
  // empty key or a negative id is logged.
  static void SetText(Node* tInfo, std::string_view key);
  static void SetText(Node* tInfo, int32_t id);
  // Sets the label's text; no label is logged.
  static void SetText(UILabel* labInfo, std::string_view key);
  static void SetText(UILabel* labInfo, int32_t id);
  // Sets the label to the key's text with "{0}", "{1}", ... filled in; no label is logged.
  static void SetText(UILabel* labInfo, std::string_view key, std::vector<std::string> args);

  // Saves the player's language and relabels every screen that is open: labels that name a key,
  // then the panels' own texts (`UIMgr::UpdateUILanguage`).
  static void ChangeLanguage(LanguageType language);
};

}  // namespace brisvane
