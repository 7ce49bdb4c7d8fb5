#pragma once
// The base of every table row, the item triple that rows carry, and the text helpers that the
// compound columns share. A compound cell separates the parts of one value with "#" or "_", list
// items with "__" and groups with "___".

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brisvane {

// An item as tables name it: kind (Item::ItemType), id within the kind, and count.
struct ComItem {
  int32_t m_Type = 0;
  int32_t m_Id = 0;
  int64_t m_Num = 0;

  ComItem() = default;
  ComItem(int32_t type, int32_t id, int64_t num) : m_Type(type), m_Id(id), m_Num(num) {}
  void UpdateData(int32_t type, int32_t id, int64_t num) { *this = ComItem(type, id, num); }
  bool operator==(const ComItem&) const = default;
};

class ConfigItem {
 public:
  virtual ~ConfigItem() = default;
  int32_t m_Id = 0;

  // Nothing when either argument is empty. Every separator becomes "*" and the text is cut at each
  // "*", so a "*" already in the text separates too.
  static std::optional<std::vector<std::string>> StrSplit(std::string_view text,
                                                          std::string_view separator);
  // Nothing for an empty text.
  static std::optional<std::string> StrReplace(std::string_view text, std::string_view from,
                                               std::string_view to);
  // "%%" becomes ",".
  static std::optional<std::string> CommaReplace(std::string_view text);
  // A backslash followed by "n" becomes a line break.
  static std::optional<std::string> EnterReplace(std::string_view text);

 protected:
  static constexpr std::string_view valSPs = "#_";
  static constexpr std::string_view valDoubleSP = "__";
  static constexpr std::string_view valThreeSP = "___";
  static constexpr std::string_view valCommaReplace = "%%";
  static constexpr std::string_view valComma = ",";
  static constexpr std::string_view valDoubleQuotesReplace = "&&";
  static constexpr std::string_view valDoubleQuotes = "\"";

  // The parts of one value: the text cut at every "#" and "_".
  static std::vector<std::string_view> SplitParts(std::string_view text);
  // A list cut at "__"; an empty cell gives no items.
  static std::vector<std::string> SplitItems(std::string_view text);
  static std::vector<std::string> SplitGroups(std::string_view text);
  // Parts 0 to 2 of a value as a triple; throws ConvertError when one is missing or no number.
  static ComItem ParseTriple(std::string_view text);
  // Reads parts 0 to 2 into target one by one; throws as ParseTriple, keeping the parts read.
  static void ReadTriple(std::string_view text, ComItem& target);
  // ReadTriple that logs "<head><id> error<message>" through the logging gate instead of throwing.
  static void FillTriple(std::string_view text, ComItem& target, std::string_view head, int32_t id);
  // Parses each part at "#" and "_" and appends it, keeping what was read before a failure.
  static void AppendInts(std::string_view text, std::vector<int32_t>& list);
};

}  // namespace brisvane
