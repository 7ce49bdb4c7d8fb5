#pragma once
// The table of expression names that a match's quick chat knows, looked up by id or by name.

#include <array>
#include <string_view>

namespace brisvane {

class ChatMgr {
 public:
  static constexpr std::array<std::string_view, 6> ExpressionNames{"ICON_BQ_wow_", "ICON_BQ_angery",
                                                                   "ICON_BQ_cry",  "ICON_BQ_happy",
                                                                   "ICON_BQ_like", "ICON_BQ_smile"};

  // The name at the id, the id clamped to the table.
  static std::string_view GetExpressionNameOfId(int id);
  // The index of the first equal name; 0 for an empty name or one not in the table.
  static int GetExpressionIdOfName(std::string_view name);
};

}  // namespace brisvane
