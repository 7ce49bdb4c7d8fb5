/*
 * Judges typed text by its form alone, giving yes or no for codes, addresses and phone numbers,
 * and a reason for names. The character tests look at single bytes, so non-ASCII text fails them.
 * Nothing is kept between calls but the e-mail pattern, built once.
 */
#include "game/frame/base/input_util.h"

#include <algorithm>
#include <regex>

#include "game/config/config_file_data_mgr.h"
#include "game/frame/game_data.h"

namespace brisvane {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetterOrDigit(char c) {
  return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
// True for empty input, so callers check the length as well.
bool AllDigits(std::string_view input) { return std::all_of(input.begin(), input.end(), IsDigit); }

// Length as the name's text counts it: characters outside the basic plane count twice.
size_t TextLength(std::string_view input) {
  size_t length = 0;
  for (unsigned char c : input) {
    // Skips UTF-8 continuation bytes, then counts a four-byte character's lead byte again: "é"
    // gives 1, a four-byte emoji 2.
    if ((c & 0xC0) != 0x80) ++length;
    if (c >= 0xF0) ++length;
  }
  return length;
}

}  // namespace

bool InputUtil::IsCode(std::string_view input) { return input.size() == 6 && AllDigits(input); }

bool InputUtil::IsEmail(std::string_view input) {
  static const std::regex pattern(
      R"(^([\w\-\.]+)@((\[[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\.)|(([\w-]+\.)+))([a-zA-Z]{2,4}|[0-9]{1,3})(\]?)$)");
  return std::regex_match(input.begin(), input.end(), pattern);
}

bool InputUtil::IsMobilePhone(std::string_view input) {
  return input.size() >= 5 && input.size() <= 12 && AllDigits(input);
}

State::AlterNameState InputUtil::IsPermitName(std::string_view input, std::string_view originName,
                                              std::string& swearWord) {
  using S = State::AlterNameState;
  if (input.empty()) return S::Null;
  if (TextLength(input) > 16) return S::TooLong;
  if (input == originName) return S::NoChange;
  if (!std::all_of(input.begin(), input.end(), IsLetterOrDigit)) return S::NonFormat;
  // When the table pointer is null, the word check is skipped. Matching is case-sensitive and
  // finds a word anywhere inside the name.
  if (const SwearWordCfg* words = GameData::Instance().ConfigFileMgr().SwearWordCfg()) {
    for (const auto& [id, word] : words->Dict()) {
      // An empty word would refuse every name.
      if (!word->m_Des.empty() && input.find(word->m_Des) != std::string_view::npos) {
        swearWord = word->m_Des;
        return S::ContainSwearWord;
      }
    }
  }
  return S::Ok;
}

}  // namespace brisvane
