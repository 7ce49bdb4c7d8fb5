#pragma once
// The guard that every conversion of a player record runs under: a failure is logged with the
// conversion's own text and the failure's message, and what was assigned before it stays.

#include <exception>
#include <string_view>

#include "engine/core/log.h"

namespace brisvane::UserItem {

enum class GuardLevel { Plain, Error };

template <class F>
void Guarded(std::string_view text, F&& body, GuardLevel level = GuardLevel::Error) {
  try {
    body();
  } catch (const std::exception& failure) {
    if (level == GuardLevel::Plain) {
      Log::Info("{}{}", text, failure.what());
    } else {
      Log::Error("{}{}", text, failure.what());
    }
  }
}

}  // namespace brisvane::UserItem
