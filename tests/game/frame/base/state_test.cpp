/*
 * Pins the names and numbers of the State enums and the texts of the LanguageVar and EffectVar
 * keys, so that a renamed or renumbered entry shows up as a failure. Spellings are compared
 * exactly as they stand, since the text itself is what is checked.
 */
#include "game/frame/base/state.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "engine/core/convert.h"
#include "game/frame/base/effect_var.h"
#include "game/frame/base/language_var.h"

namespace brisvane {
namespace {

TEST(State, NamesAndNumbersAreThoseOfTheProtocol) {
  using namespace State;
  // The enumerator carries a trailing underscore, but its reported name does not.
  EXPECT_EQ(EnumName(PartType::NULL_), "NULL");
  EXPECT_EQ(static_cast<int32_t>(PartType::NULL_), 5);
  EXPECT_EQ(EnumName(BulletAccessMode::Umlimited), "Umlimited");
  EXPECT_EQ(EnumName(ClientUpgradeState::cv_state_noraml), "cv_state_noraml");
  EXPECT_EQ(static_cast<int32_t>(ResponseResult::LocalTimeOut),
            std::numeric_limits<int32_t>::max());
  EXPECT_EQ(static_cast<int32_t>(ResponseResult::ErrThirdAccountNotLinked), 4006);
  // Adding or removing a result changes this count, so the two must be updated together.
  EXPECT_EQ(EnumValues<ResponseResult>().size(), 28u);
  EXPECT_EQ(ParseEnum<PayReasone>("pay_reason_buy_coin_specialoffer"),
            PayReasone::pay_reason_buy_coin_specialoffer);
  EXPECT_EQ(static_cast<int32_t>(PayReasone::pay_reason_buy_coin_specialoffer), 305);
  EXPECT_EQ(static_cast<int32_t>(BoxTimeState::Box_CanOpen), 100);
  EXPECT_EQ(static_cast<int32_t>(AlterNameState::Repeat), 6);

  // eu_none is the only negative value, and there is no 4.
  auto reasons = EnumValues<EuGameEndReason>();
  EXPECT_EQ(reasons.size(), 8u);
  EXPECT_EQ(static_cast<int32_t>(reasons.front()), -1);
  EXPECT_EQ(ParseEnum<EuGameEndReason>("eu_room_crash"), static_cast<EuGameEndReason>(5));
}

TEST(State, AValueWithoutANameIsHeldAsItsNumber) {
  auto result = static_cast<State::ResponseResult>(16);
  // A number without an enumerator is printed in decimal and is not mapped to a neighbouring name.
  EXPECT_EQ(EnumName(result), "16");
  EXPECT_NE(result, State::ResponseResult::ErrorNotRecvedVeriData);
  EXPECT_EQ(EnumName(static_cast<State::BoxTimeState>(4)), "4");
}

TEST(LanguageVar, KeysAreTheirNamesSaveTheMisspeltOnes) {
  EXPECT_EQ(LanguageVar::Title_Info, "Title_Info");
  // Here the constant's name and its text differ, and the text must stay as it is.
  EXPECT_EQ(LanguageVar::Title_InBox, "Titel_InBox");
  EXPECT_EQ(LanguageVar::Title_WeaponPopover2_Info, "Title_WeaponPopover1_Info");
  EXPECT_EQ(LanguageVar::Info_Store_Diamond_Purchase, "Info_Store_Dismond_Purchase");
  // This key is a prefix that the caller completes with a number.
  EXPECT_EQ(Format("{0}{1}", LanguageVar::Info_Load_Tip_, 3), "Info_Load_Tip_3");
  EXPECT_EQ(EffectVar::effect_PrizeFnagshe, "effect_PrizeFnagshe");
}

}  // namespace
}  // namespace brisvane
