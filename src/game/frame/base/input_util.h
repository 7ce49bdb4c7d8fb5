#pragma once
// Checks of what players type: codes, e-mail addresses, phone numbers and new names.

#include <string>
#include <string_view>

#include "game/frame/base/state.h"

namespace brisvane {

class InputUtil {
 public:
  // Six decimal digits.
  static bool IsCode(std::string_view input);
  static bool IsEmail(std::string_view input);
  // Five to twelve decimal digits.
  static bool IsMobilePhone(std::string_view input);
  // Why a new name is refused, testing in this order: empty, longer than 16, unchanged, not ASCII
  // letters and digits, or holding a refused word (the first in table order goes to swearWord).
  static State::AlterNameState IsPermitName(std::string_view input, std::string_view originName,
                                            std::string& swearWord);
};

}  // namespace brisvane
