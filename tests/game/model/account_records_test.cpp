// The account record: what a server's account data change, social ids and the saved form.
#include <gmock/gmock.h>

#include "game/frame/records/record_json.h"
#include "game/model/model_fixture.h"
#include "game/model/records/account_records.h"
#include "game/wire/login.wire.h"

namespace brisvane::testing {
namespace {

using UserItem::UserAccountItem;

// Feeds decoded login messages into an account record and checks what it keeps. The links to
// social, mail and phone accounts are handled apart from the id and token, so an update without
// them leaves them alone. The text "nil" marks a missing link in a new record, after a reset and
// in the saved JSON.
class AccountRecordTest : public ModelTest {};

TEST_F(AccountRecordTest, SocialIdsGiveTheProvidersUserId) {
  // The result is the piece between the first and second underscore: fb_12_34 gives 12, and gg_
  // gives an empty piece. Without an underscore the answer is nil.
  const std::pair<const char*, const char*> cases[] = {{"fb_12345", "12345"}, {"fb_12_34", "12"},
                                                       {"gg_", ""},           {"nil", "nil"},
                                                       {"", "nil"},           {"12345", "nil"}};
  for (const auto& [social, real] : cases) {
    UserAccountItem account;
    account.m_SocialId = social;
    EXPECT_EQ(account.GetRealSocialId(), real) << social;
  }
}

TEST_F(AccountRecordTest, AccountDataTakesTheLinksOnlyWhenItCarriesThem) {
  auto third = wire::CCThirdAccount::CreateBuilder().SetSocialId("fb_9").SetMailAddr("a@b.c");
  UserAccountItem account(Decoded(wire::CCUserAccount::CreateBuilder()
                                      .SetId("acc")
                                      .SetToken("secret")
                                      .SetThirdAccount(third)
                                      .Build()));
  EXPECT_EQ(account.m_PhoneMo, "") << "an absent link field reads as empty";
  EXPECT_TRUE(account.IsBindFackbook());
  EXPECT_TRUE(account.IsBindEmail());
  // The phone is empty here, not nil, and must still count as unbound.
  EXPECT_FALSE(account.IsBindPhone());

  // No third-account part this time: id and token change, fb_9 stays.
  account.UpdateData(
      Decoded(wire::CCUserAccount::CreateBuilder().SetId("acc2").SetToken("t2").Build()));
  EXPECT_EQ(account.m_Id, "acc2");
  EXPECT_EQ(account.m_SocialId, "fb_9");
  for (const std::string& line : log_.All())
    EXPECT_THAT(line, ::testing::Not(::testing::HasSubstr("secret")));

  UserAccountItem plain(
      Decoded(wire::CCUserAccount::CreateBuilder().SetId("x").SetToken("y").Build()));
  EXPECT_TRUE(plain.IsNotBindAnyThirdAct());
  account.ResetData();
  EXPECT_TRUE(account.IsNotBindAnyThirdAct());
  EXPECT_EQ(account.m_SocialId, "nil");
}

TEST_F(AccountRecordTest, TheSavedFormHoldsTheFiveMembersInOrder) {
  UserAccountItem account;
  // The exact text pins member names, order and defaults, since stored records are read back by
  // this form.
  EXPECT_EQ(record_json::Write(account),
            R"({"m_Id":"","m_Token":"","m_SocialId":"nil","m_MailAddr":"nil","m_PhoneMo":"nil"})");
  account.m_Token = "t";
  UserAccountItem read;
  record_json::Read(record_json::Write(account), read);
  EXPECT_EQ(read.m_Token, "t");
}

}  // namespace
}  // namespace brisvane::testing
