/*
 * Checks enums declared through macros that also record their names, so values can be listed,
 * named, parsed, formatted and logged. One enum at namespace scope and one inside a struct go
 * through the same functions.
 */
#include "engine/core/enum_names.h"

#include <gtest/gtest.h>

#include "engine/core/convert.h"

namespace brisvane {
namespace {

// Gamma follows Beta as 4 and NULL_ follows Minus as -1. A name without its own number could not
// follow Big, whose successor does not fit int32_t.
BRISVANE_ENUM(Sample, Alpha, Beta = 3, Gamma, Minus = -2, NULL_, Big = 2147483647)

struct Holder {
  BRISVANE_MEMBER_ENUM(Kind, First = 1, Second)
};

TEST(EnumNames, NumbersFollowTheOneBeforeAndNamesDropATrailingUnderscore) {
  // Entries keep the order of declaration, not of value.
  std::vector<std::pair<std::string, int32_t>> expected = {
      {"Alpha", 0}, {"Beta", 3}, {"Gamma", 4}, {"Minus", -2}, {"NULL", -1}, {"Big", 2147483647}};
  EXPECT_EQ(EnumTableOf(Sample{}).Entries(), expected);
  EXPECT_EQ(EnumValues<Sample>(), (std::vector<Sample>{Sample::Alpha, Sample::Beta, Sample::Gamma,
                                                       Sample::Minus, Sample::NULL_, Sample::Big}));
  EXPECT_EQ(EnumName(Sample::NULL_), "NULL");
  EXPECT_EQ(EnumName(Holder::Kind::Second), "Second");
  EXPECT_EQ(static_cast<int>(Holder::Kind::Second), 2);
}

TEST(EnumNames, ParsesByExactNameAndHoldsUnnamedNumbers) {
  EXPECT_EQ(ParseEnum<Sample>("Gamma"), Sample::Gamma);
  EXPECT_EQ(ParseEnum<Sample>(" NULL "), Sample::NULL_);
  EXPECT_EQ(ParseEnum<Holder::Kind>("First"), Holder::Kind::First);
  EXPECT_FALSE(TryParseEnum<Sample>("gamma"));
  // The table holds the name without its underscore, so the C++ spelling is unknown.
  EXPECT_FALSE(TryParseEnum<Sample>("NULL_"));
  EXPECT_THROW(ParseEnum<Sample>("Delta"), ConvertError);

  // A number from the wire that has no name stays that number and is named by its digits.
  auto unnamed = static_cast<Sample>(16);
  EXPECT_EQ(EnumName(unnamed), "16");
  EXPECT_EQ(ParseEnum<Sample>("16"), unnamed);
  EXPECT_NE(unnamed, Sample::Gamma);
}

TEST(EnumNames, FormatsAndTheLogWriteNames) {
  EXPECT_EQ(Format("{0}/{1}", Sample::Gamma, static_cast<Sample>(16)), "Gamma/16");
  // Width applies to the name: First has five letters and gets one space.
  EXPECT_EQ(fmt::format("[{:>6}]", Holder::Kind::First), "[ First]");
}

}  // namespace
}  // namespace brisvane
