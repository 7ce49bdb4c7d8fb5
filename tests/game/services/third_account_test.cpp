// The account-linking replies: each reply's hint text, second line and dialog, the success events,
// the stored social-login result, and that a failure the tables do not list never shows the hint
// of the time before.
#include <gtest/gtest.h>

#include "engine/core/paths.h"
#include "game/config/config_test_util.h"
#include "game/config/language_util.h"
#include "game/config/load_file_util.h"
#include "game/frame/game_data.h"
#include "game/model/interact_data.h"
#include "game/model/player_data.h"
#include "game/panels/hint/ui_hint.h"
#include "game/services/account/third_account_mgr.h"
#include "game/ui/ui_fixture.h"
#include "game/wire/login.wire.h"
#include "game/wire/player_data.wire.h"

namespace brisvane::testing {
namespace {

using Type = State::EuThirdAccountType;

// Values for the type field of a reply's item. The handlers choose their texts by this type
// together with the result code, so the same code can mean different hints for mail, phone and
// social.
constexpr int32_t kMail = 1, kPhone = 2, kSocial = 0;

// Sets nothing but the type. The replies therefore carry no address or number, and the second line
// a hint shows has to come from what the game already holds.
wire::CCThirdAccountItem::Builder Item(int32_t type) {
  return wire::CCThirdAccountItem::CreateBuilder().SetType(type);
}

// Counts the success events, with one counter for each kind so that an event raised by the wrong
// reply shows up. The counts are never reset within a test, so later checks expect running totals.
struct Waiter : Object {
  int token = 0, link = 0, restore = 0;
  void Token() { ++token; }
  void Link() { ++link; }
  void Restore() { ++restore; }
};

class ThirdAccountTest : public UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    Paths::SetContentRoot(ContentFolder());
    LoadFileUtil::Offline_LoadFiles();
    // The cases compare a shown text with Key(...), which looks up the same language table as the
    // game. Pinning one key to its literal text proves the table was loaded; otherwise two failed
    // lookups could agree with each other.
    ASSERT_EQ(Key("Info_Email_Account_Error"), "No account uses this email address.");
    InteractData& typed = GameData::Instance().InteractData();
    // The typed address and number are what the mail and phone cases expect to find on the hint's
    // second line.
    typed.SetInput_Email("ada@example.org");
    typed.SetInput_Phone("+4412345678");
    accounts_.RegisterOnSuccess_GetThirdTokenResponse(&waiter_, &Waiter::Token);
    accounts_.RegisterOnSuccess_LinkThirdAccountResponse(&waiter_, &Waiter::Link);
    accounts_.RegisterOnSuccess_RestoreAccountResponse(&waiter_, &Waiter::Restore);
  }
  // The account manager is a singleton that outlives the fixture, while waiter_ is a member of it.
  // Each registration is taken back with the same object and method, or a later test's reply could
  // call a destroyed waiter.
  void TearDown() override {
    accounts_.UnRegisterOnSuccess_GetThirdTokenResponse(&waiter_, &Waiter::Token);
    accounts_.UnRegisterOnSuccess_LinkThirdAccountResponse(&waiter_, &Waiter::Link);
    accounts_.UnRegisterOnSuccess_RestoreAccountResponse(&waiter_, &Waiter::Restore);
    UITest::TearDown();
  }
  // The hint as shown: its first line's key, its second line and which dialog opened.
  struct Shown {
    std::string first, second;
    UIPanelType dialog = UIPanelType::Null;
  };
  // Reads the hint after the panels have settled, closes whichever dialog is open and leaves the
  // state ready for the next case. The texts are copied before anything is closed or cleared. The
  // dialog stays Null when neither of the two hint panels is showing.
  Shown Take() {
    Settle();
    Shown shown{UIHint::strHintInfo_1(), UIHint::strHintInfo_2(), UIPanelType::Null};
    for (UIPanelType type : {UIPanelType::UIHintSingle, UIPanelType::UIHintDouble})
      if (mgr->IsShowing(type)) {
        shown.dialog = type;
        mgr->DisablePanel(type, true);
      }
    Settle();
    UIHint::ClearAction();
    // Planted after the reading, so that a next reply which sets no first line of its own shows
    // this text and fails its comparison.
    UIHint::strHintInfo_1("stale text of the time before");
    return shown;
  }
  static std::string Key(std::string_view key) { return LanguageUtil::GetValue(key); }

  ThirdAccountMgr& accounts_ = ThirdAccountMgr::Instance();
  Waiter waiter_;
};

// One reply and the hint it should give: first is a language key to be looked up, while second is
// compared as it stands.
struct Case {
  const char* name;
  int32_t type, result;
  const char* first;
  const char* second;
  UIPanelType dialog;
};

TEST_F(ThirdAccountTest, ATokenReplyShowsItsHintOrMovesOn) {
  // Take plants this text only after a case has run, so the first case needs it put in by hand.
  UIHint::strHintInfo_1("stale text of the time before");
  const Case cases[] = {
      {"mail 4001", kMail, 4001, "Info_Email_Account_Error", "ada@example.org",
       UIPanelType::UIHintSingle},
      {"mail 4003", kMail, 4003, "Info_Email_Unbind_Unload_ToBind_Bind", "ada@example.org",
       UIPanelType::UIHintDouble},
      {"phone 4006", kPhone, 4006, "Info_Phone_Unbind_Unload_ToRecovey_Unbind", "+4412345678",
       UIPanelType::UIHintSingle},
      {"phone 4002", kPhone, 4002, "Info_Phone_Account_Error", "+4412345678",
       UIPanelType::UIHintSingle},
      {"mail unlisted", kMail, 4005, "Kit_Hint_Failed", "ada@example.org",
       UIPanelType::UIHintSingle},
      {"social unlisted", kSocial, 4001, "Kit_Hint_Failed", "", UIPanelType::UIHintSingle},
  };
  // The code alone does not decide the hint: 4001 gives mail its account error but falls to
  // Kit_Hint_Failed for social, where it is not listed. Code 4003 is the one here that opens the
  // two-button style UIHintDouble panel instead of UIHintSingle.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    accounts_.HandleGetThirdTokenResponse(wire::CCGetThirdTokenResponse::CreateBuilder()
                                              .SetResult(c.result)
                                              .SetItem(Item(c.type))
                                              .Build());
    const Shown shown = Take();
    EXPECT_EQ(shown.first, Key(c.first));
    EXPECT_EQ(shown.second, c.second);
    EXPECT_EQ(shown.dialog, c.dialog);
  }
  // None of the six failures above may raise the success event; the reply with result 0 below then
  // raises it once and opens no hint.
  EXPECT_EQ(waiter_.token, 0);
  accounts_.HandleGetThirdTokenResponse(
      wire::CCGetThirdTokenResponse::CreateBuilder().SetResult(0).SetItem(Item(kMail)).Build());
  EXPECT_EQ(Take().dialog, UIPanelType::Null);
  EXPECT_EQ(waiter_.token, 1);
}

TEST_F(ThirdAccountTest, ALinkReplyShowsItsHintAndASocialLinkGoesToTheSuccessPage) {
  const Case cases[] = {
      {"mail 4004", kMail, 4004, "Info_Email_Code_Error", "", UIPanelType::UIHintSingle},
      {"mail ok", kMail, 0, "Info_Email_Unbind_Unload_ToBind_Unbind", "ada@example.org",
       UIPanelType::UIHintSingle},
      {"phone ok", kPhone, 0, "Info_Phone_Unbind_Unload_ToBind_Unbind", "+4412345678",
       UIPanelType::UIHintSingle},
      {"social 4003", kSocial, 4003, "Info_FB_Unbind_Unload_ToBind_Bind", "",
       UIPanelType::UIHintDouble},
      {"social unlisted", kSocial, 4006, "Kit_Hint_Failed", "", UIPanelType::UIHintSingle},
  };
  // Unlike a token reply, a mail or phone link that succeeds still opens a hint, so the cases mix
  // result 0 with failures.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    accounts_.HandleLinkThirdAccountResponse(wire::CCLinkThirdAccountResponse::CreateBuilder()
                                                 .SetResult(c.result)
                                                 .SetItem(Item(c.type))
                                                 .Build());
    const Shown shown = Take();
    EXPECT_EQ(shown.first, Key(c.first));
    EXPECT_EQ(shown.second, c.second);
    EXPECT_EQ(shown.dialog, c.dialog);
  }
  // Two of the five replies had result 0, mail and phone, and only those count. The social success
  // below brings the total to 3.
  EXPECT_EQ(waiter_.link, 2);
  accounts_.HandleLinkThirdAccountResponse(wire::CCLinkThirdAccountResponse::CreateBuilder()
                                               .SetResult(0)
                                               .SetItem(Item(kSocial))
                                               .Build());
  // Take looks at the two hint panels only, so Null here says that neither opened; it does not
  // check which page did.
  EXPECT_EQ(Take().dialog, UIPanelType::Null) << "the success page, not a hint";
  EXPECT_EQ(waiter_.link, 3);
}

TEST_F(ThirdAccountTest, ARestoreReplyChoosesItsTextFromTheRestoredAccount) {
  // Set before the replies because the handler picks its text from the account as it stands then.
  // Mail is the only link this test fills in, so mail with result 0 gets the Bind_Load text, while
  // phone and social with the same result get their Unbind_Unload ones.
  GameData::Instance().PlayerData().Account().m_MailAddr = "ada@example.org";
  const Case cases[] = {
      {"mail ok, linked", kMail, 0, "Info_Email_Bind_Load_ToRecovey_BindOther", "ada@example.org",
       UIPanelType::UIHintSingle},
      {"phone ok, unlinked", kPhone, 0, "Info_Phone_Unbind_Unload_ToRecovey_BindOther",
       "+4412345678", UIPanelType::UIHintSingle},
      {"phone 4006", kPhone, 4006, "Info_Phone_Unbind_Unload_ToRecovey_Unbind", "",
       UIPanelType::UIHintSingle},
      {"social ok, unlinked", kSocial, 0, "Info_FB_Unbind_Unload_ToRecovey_BindOther", "",
       UIPanelType::UIHintSingle},
      {"social 4005", kSocial, 4005, "Info_FB_Bind_Unload_ToRecovey_Bind", "",
       UIPanelType::UIHintSingle},
      {"mail 4006, unlisted", kMail, 4006, "Kit_Hint_Failed", "", UIPanelType::UIHintSingle},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    accounts_.HandleRestoreAccountResponse(wire::CCRestoreAccountResponse::CreateBuilder()
                                               .SetResult(c.result)
                                               .SetItem(Item(c.type))
                                               .Build());
    const Shown shown = Take();
    EXPECT_EQ(shown.first, Key(c.first));
    EXPECT_EQ(shown.second, c.second);
    EXPECT_EQ(shown.dialog, c.dialog);
  }
  // The replies with result 0 are mail, phone and social, one each; the three failures add
  // nothing.
  EXPECT_EQ(waiter_.restore, 3);
}

TEST_F(ThirdAccountTest, ASocialLoginResultWaitsForTheLoginAndOneThatCannotBeReadIsDropped) {
  // A callback only stores its result, together with the mode it came from, and there is room for
  // one. Nothing is acted on until CheckHasFacebookLink is called.
  accounts_.OnCallbackFacebookRestore(R"({"id":"777","name":"Ada","token":"secret-token"})");
  accounts_.OnCallbackFacebookLink(R"({"id":"888","name":"Ada","token":"secret-token"})");
  EXPECT_EQ(accounts_.StoredMode(), ThirdAccountMgr::FACEBOOK_LINK)
      << "the second replaces the first";
  accounts_.OnCallbackFacebookLink("");
  EXPECT_NE(accounts_.StoredResult(), "") << "an empty result keeps the one stored";

  // A restore to the account already played shows its hint and sends nothing.
  GameData::Instance().PlayerData().Account().m_SocialId = "fb_777";
  // This replaces the link result still stored from above. Its id 777 matches the account's
  // fb_777, which carries a prefix the callback's id lacks, so the check below finds the player's
  // own account.
  accounts_.OnCallbackFacebookRestore(R"({"id":"777","name":"Ada","token":"secret-token"})");
  accounts_.CheckHasFacebookLink();
  EXPECT_EQ(accounts_.StoredResult(), "");
  EXPECT_EQ(Take().first, Key("Info_FB_Bind_Load_ToRecovey_Bind"));

  // Not valid JSON, but it carries the same token text as the good results, so that the last line
  // can tell whether an error message repeats the input it failed to read.
  accounts_.OnCallbackFacebookLink("{not json secret-token");
  accounts_.CheckHasFacebookLink();
  EXPECT_EQ(accounts_.StoredResult(), "") << "cleared, so it is not tried at every login";
  // Covers the error lines collected over the whole test, not just those from the unreadable
  // result.
  for (const std::string& line : errors) EXPECT_EQ(line.find("secret-token"), std::string::npos);
}

}  // namespace
}  // namespace brisvane::testing
