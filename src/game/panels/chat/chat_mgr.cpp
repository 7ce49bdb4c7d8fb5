/*
 * Both lookups land on a valid table entry whatever they are given, so callers need no range
 * check.
 */
#include "game/panels/chat/chat_mgr.h"

#include <algorithm>

namespace brisvane {

std::string_view ChatMgr::GetExpressionNameOfId(int id) {
  return ExpressionNames[std::clamp(id, 0, static_cast<int>(ExpressionNames.size()) - 1)];
}

int ChatMgr::GetExpressionIdOfName(std::string_view name) {
  if (name.empty()) return 0;
  auto it = std::find(ExpressionNames.begin(), ExpressionNames.end(), name);
  // 0 is also the first name's index, so a miss looks like a match on it.
  return it != ExpressionNames.end() ? static_cast<int>(it - ExpressionNames.begin()) : 0;
}

}  // namespace brisvane
