// The settings, the network-error dialog, the mode card, contact us and the account pages, each
// opened from the game's own templates: what they store, what they send and what they say.
#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/ui_input.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_slider.h"
#include "engine/widgets/ui_sprite.h"
#include "game/config/config_file_data_mgr.h"
#include "game/config/config_test_util.h"
#include "game/config/language_util.h"
#include "game/config/load_file_util.h"
#include "game/frame/game_data.h"
#include "game/frame/game_state_mgr.h"
#include "game/frame/records/setting_data.h"
#include "game/front/loading/ui_loading_logic.h"
#include "game/model/interact_data.h"
#include "game/model/managers/rate_mgr.h"
#include "game/model/player_data.h"
#include "game/panels/account/secured_check.h"
#include "game/panels/account/secured_input.h"
#include "game/panels/account/ui_secured_account.h"
#include "game/panels/account/ui_secured_entry.h"
#include "game/panels/hint/ui_hint.h"
#include "game/panels/settings/ui_contact_us.h"
#include "game/panels/settings/ui_mode_info.h"
#include "game/panels/settings/ui_net_work_error.h"
#include "game/panels/settings/ui_rate.h"
#include "game/panels/settings/ui_set.h"
#include "game/services/account/third_account_mgr.h"
#include "game/ui/ui_fixture.h"
#include "game/wire/login.wire.h"

namespace brisvane::testing {
namespace {

// Opens panels through the panel manager, acts on them by setting inputs and calling click
// handlers, and reads the outcome from shared game state. That state sits in singletons and
// statics: the setting data, InteractData, the player's account, the texts of UIHint and the
// reopen stack. A test therefore prepares what a panel reads before opening it. Server replies are
// handed straight to ThirdAccountMgr as built wire messages. Settle or Frames has to run before a
// check that depends on a panel opening or closing.
class SettingsPagesTest : public UITest {
 protected:
  // The content root is set before Offline_LoadFiles, which has to find its files under it. The
  // hint's action and first line are static and outlive the panel, so they are emptied here; a
  // hint from an earlier test in the same process could otherwise satisfy a later comparison.
  void SetUp() override {
    UITest::SetUp();
    Paths::SetContentRoot(ContentFolder());
    LoadFileUtil::Offline_LoadFiles();
    UIHint::ClearAction();
    UIHint::strHintInfo_1("");
  }
  template <class T>
  T* Open(UIPanelType type, UIPanelMode mode = UIPanelMode::SubPanel_Cache) {
    mgr->EnablePanel(type, mode);
    Settle();
    Node* node = mgr->GetPanelObj(type);
    return node != nullptr ? node->GetComponent<T>().Get() : nullptr;
  }
  // A path that is not in the template gives null, and most callers dereference the result at
  // once. Renaming a node in a template therefore means changing the path strings in these tests
  // too.
  template <class T>
  static T* In(Node& node, std::string_view path) {
    Ref<Node> at = node.Find(path);
    return at ? at->GetComponent<T>().Get() : nullptr;
  }
  static std::string Text(Node& node, std::string_view path) {
    return In<UILabel>(node, path)->Text();
  }
  static std::string Key(std::string_view key) { return LanguageUtil::GetValue(key); }
  SettingData& Settings() { return GameData::Instance().SettingData(); }
  InteractData& Typed() { return GameData::Instance().InteractData(); }
};

// The settings are written before the page opens because it fills its controls from them. Filling
// a slider can fire its change handler and write the volume back, which the 37 read after opening
// guards against.
TEST_F(SettingsPagesTest, OpeningStoresTheSwitchesButNotTheVolumesAndASliderCutsItsHundredths) {
  Settings().MusicVolume = 37;
  Settings().SoundVolume = 64;
  Settings().Notification = false;
  UISet* set = Open<UISet>(UIPanelType::UISet);
  ASSERT_NE(set, nullptr);
  Node& page = set->GetNode();
  const std::string music = "Adapte_S/Container/SetArea/MusicCell/";
  EXPECT_EQ(Settings().MusicVolume, 37);
  EXPECT_EQ(Text(page, music + "MusicVal"), "37%");
  EXPECT_EQ(Text(page, "Adapte_S/Container/SetArea/NotificationCell/NoticeBtn/TextStatus"),
            Key("BT_OFF"));
  // Offline only the volumes and the switches show, on the short area.
  EXPECT_FALSE(page.Find("Adapte_S/Container/LinkArea")->ActiveInHierarchy());
  EXPECT_FALSE(page.Find("Adapte_S/Container/SetArea/ContactUsCell")->ActiveInHierarchy());
  EXPECT_EQ(In<UISprite>(page, "Adapte_S/Container/ExtendArea")->Height(),
            set->ExtendArea_Height_NoContactUs_And_NoLink);

  // 0.29 in single precision is a little under 29 hundredths.
  In<UISlider>(page, music + "MusicSlider")->SetValue(0.29f);
  // The cut needs a product wider than single precision. 0.29f is about 0.28999999, and times 100
  // in double it gives 28.9999992, which cuts to 28. The same product rounded to float becomes
  // exactly 29 and would fail here.
  EXPECT_EQ(Settings().MusicVolume, 28);
  EXPECT_EQ(Text(page, music + "MusicVal"), "28%");
}

// Yeah then the cross leaves the rating undone; OK marks it done although the device's rating
// does nothing here; the back key on the first prompt records nothing.
TEST_F(SettingsPagesTest, TheRatePromptsRecordWhatThePlayerChose) {
  const Mgr::RateData& rate = Mgr::RateMgr::Instance().Data();
  ASSERT_NE(Open<UIRate>(UIPanelType::UIRate), nullptr);
  PressBack();
  Settle();
  EXPECT_FALSE(mgr->IsShowing(UIPanelType::UIRate));
  EXPECT_FALSE(rate.m_SingleDayNotReallyState);
  EXPECT_FALSE(Typed().IsClickOk_UIRate());

  Open<UIRate>(UIPanelType::UIRate)->OnClickYeah();
  Settle();
  EXPECT_TRUE(Typed().IsClickOk_UIRate());
  // The five-star prompt is fetched and not opened, because OnClickYeah is expected to have opened
  // it; calling Open here would hide a missing hand-over. PanelOf is asked first so that a missing
  // panel ends in the assert below.
  UIRateFiveStars* stars =
      PanelOf(UIPanelType::UIRateFiveStars)
          ? mgr->GetPanelObj(UIPanelType::UIRateFiveStars)->GetComponent<UIRateFiveStars>().Get()
          : nullptr;
  ASSERT_NE(stars, nullptr);
  stars->OnClickCross();
  Settle();
  EXPECT_FALSE(rate.m_CompleteRateState);

  Open<UIRate>(UIPanelType::UIRate)->OnClickNotReally();
  Settle();
  EXPECT_TRUE(rate.m_SingleDayNotReallyState);
  Open<UIRateFiveStars>(UIPanelType::UIRateFiveStars)->OnClickOk();
  Settle();
  EXPECT_TRUE(rate.m_CompleteRateState);
  EXPECT_FALSE(mgr->IsShowing(UIPanelType::UIRateFiveStars));
}

TEST_F(SettingsPagesTest, RetryWithNoStartUpMachinePlaysOffline) {
  UINetWorkError* error = Open<UINetWorkError>(UIPanelType::UINetWorkError, UIPanelMode::Panel);
  ASSERT_NE(error, nullptr);
  LogCapture log;
  error->OnClickRetry();
  // Two frames have to stay under the 0.1 s delay and six have to pass it. That holds for a frame
  // step between 1/60 s and 1/20 s; another step needs other counts.
  Frames(2);
  EXPECT_FALSE(log.Has("LoadToMainScene"));  // not before its 0.1 s
  Frames(4);
  EXPECT_TRUE(log.Has("LoadToMainScene"));
  EXPECT_EQ(UILoadingLogic::NET_STARTUP_LOAD_TYPE(), UILoadingLogic::LoadType::LoadMainScene);
}

// Mode, arena and scene name are set first because the card is instantiated on its own, without
// the panel manager, and takes them from the game state as it starts. Arena 8003 then gives the
// sprite Arena_Title_3.
TEST_F(SettingsPagesTest, TheModeCardTakesTheArenasTitleByItsPicture) {
  UILoadingLogic::Load_SceneName = "SceneBattle";
  GameData::Instance().GameStateManager().SetGameMode(State::GameMode::Timing);
  GameData::Instance().GameStateManager().SetArenaId(8003);
  Ref<Node> card = Scenes::Instantiate("UIPanel/UIModeInfo");
  ASSERT_TRUE(card);
  Frames(1);
  EXPECT_TRUE(card->ActiveSelf());
  EXPECT_EQ(In<UISprite>(*card, "Card/CurTourImage")->SpriteName(), "Arena_Title_3");
  EXPECT_EQ(Text(*card, "Card/TextMode"), Key("Title_Mode_Timing"));

  // A single-player stage shows no card.
  GameData::Instance().GameStateManager().SetGameMode(State::GameMode::Single);
  Ref<Node> single = Scenes::Instantiate("UIPanel/UIModeInfo");
  Frames(1);
  EXPECT_FALSE(single->ActiveSelf());
}

// With an empty question and a bad address the hint speaks of the question, so the content is
// checked before the address. Once the question is filled, ada@range is refused for having no dot
// after the @. The third try passes both checks.
TEST_F(SettingsPagesTest, ContactUsConfirmsOnlyAMessageThatCanLeave) {
  UIContactUs* contact = Open<UIContactUs>(UIPanelType::UIContactUs);
  ASSERT_NE(contact, nullptr);
  Node& page = contact->GetNode();
  UIInput* question = In<UIInput>(page, "Adapte_S/Container/Questions/Input_Questions");
  UIInput* email = In<UIInput>(page, "Adapte_S/Container/EmailAddress/Input_EmialAddress");
  email->SetValue("ada@range");
  contact->OnClickSend();
  Settle();
  EXPECT_EQ(UIHint::strHintInfo_1(), Key("Info_ContactUs_Content_Null_Error"));
  // The hint is closed by the test before the next try. Its text stays in the static, but the next
  // step expects another key, so the old text does not pass for a new one.
  mgr->DisablePanel(UIPanelType::UIHintSingle, false);
  Settle();
  question->SetValue("The wind arrow points the wrong way on stage 12.");
  contact->OnClickSend();
  Settle();
  EXPECT_EQ(UIHint::strHintInfo_1(), Key("Info_Email_Input_Format_Account_Error"));
  mgr->DisablePanel(UIPanelType::UIHintSingle, false);
  Settle();
  // This build's front object sends nothing: the player is told so, and the page stays.
  email->SetValue("ada@range.org");
  contact->OnClickSend();
  Settle();
  EXPECT_EQ(UIHint::strHintInfo_1(), Key("Info_ContactUs_Send_Failed"));
  const std::vector<UIPanelType>& stack = mgr->CachePanelStack();
  EXPECT_EQ(std::count(stack.begin(), stack.end(), UIPanelType::UIContactUs), 1);
}

TEST_F(SettingsPagesTest, ABadAddressIsShownButNeverLogged) {
  Typed().SetSecuredMode(State::SecuredMode::Add);
  UISecuredEntry* page = Open<UISecuredEntry>(UIPanelType::UISecuredEmail);
  ASSERT_NE(page, nullptr);
  Node& node = page->GetNode();
  In<UIInput>(node, "Adapte_S/Container/Input/EmailAddress/Input_EmialAddress")
      ->SetValue("ada@rangeorg");
  LogCapture log;
  In<EmailInput>(node, "Adapte_S/Container/Input")->OnClickSendEmail();
  Settle();
  EXPECT_EQ(UIHint::strHintInfo_1(), Key("Info_Email_Input_Format_Account_Error"));
  EXPECT_EQ(UIHint::strHintInfo_2(), "ada@rangeorg");
  // Searching for just the start of the address also finds it in a line that cuts or masks the
  // rest.
  for (const std::string& line : log.All()) EXPECT_EQ(line.find("ada@"), line.npos) << line;
}

TEST_F(SettingsPagesTest, RestoringByTheAddressAlreadyLinkedSaysSo) {
  GameData::Instance().PlayerData().Account().m_MailAddr = "ada@range.org";
  Typed().SetSecuredMode(State::SecuredMode::Recovery);
  UISecuredEntry* page = Open<UISecuredEntry>(UIPanelType::UISecuredEmail);
  ASSERT_NE(page, nullptr);
  Node& node = page->GetNode();
  In<UIInput>(node, "Adapte_S/Container/Input/EmailAddress/Input_EmialAddress")
      ->SetValue("ada@range.org");
  // No server reply is fed in, so the hint has to come from comparing the typed address with the
  // one in the local account data.
  In<EmailInput>(node, "Adapte_S/Container/Input")->OnClickSendEmail();
  Settle();
  EXPECT_EQ(UIHint::strHintInfo_1(), Key("Info_Email_Bind_Load_ToRecovey_Bind"));
  EXPECT_TRUE(mgr->IsShowing(UIPanelType::UIHintSingle));
}

// However often the player asks for a code, a view leaves no listener behind once it is hidden.
TEST_F(SettingsPagesTest, AnInputViewKeepsOneListenerHoweverOftenItAsks) {
  Typed().SetSecuredMode(State::SecuredMode::Add);
  UISecuredEntry* page = Open<UISecuredEntry>(UIPanelType::UISecuredEmail);
  ASSERT_NE(page, nullptr);
  Node& node = page->GetNode();
  In<UIInput>(node, "Adapte_S/Container/Input/EmailAddress/Input_EmialAddress")
      ->SetValue("ada@range.org");
  EmailInput* input = In<EmailInput>(node, "Adapte_S/Container/Input");
  // Two requests and one hide are the point. A listener added per tap would be there twice, the
  // hide would take off one, and the other would still answer the reply below by showing the code
  // view. The Check node staying inactive shows that none is left.
  input->OnClickSendEmail();
  input->OnClickSendEmail();
  input->GetNode().SetActive(false);
  ThirdAccountMgr::Instance().HandleGetThirdTokenResponse(
      wire::CCGetThirdTokenResponse::CreateBuilder()
          .SetResult(0)
          .SetItem(wire::CCThirdAccountItem::CreateBuilder().SetType(1))
          .Build());
  EXPECT_FALSE(node.Find("Adapte_S/Container/Check")->ActiveSelf());
}

// A restore by e-mail takes its page off the reopen stack, as the phone's does.
TEST_F(SettingsPagesTest, ARestoredEmailPageDoesNotComeBackOverTheHint) {
  // Mode, address and view flag are in place before Open, as the page picks its input or code view
  // when it opens. IsInputStatus is static and belongs to no single page object.
  Typed().SetSecuredMode(State::SecuredMode::Recovery);
  Typed().SetInput_Email("ada@range.org");
  UISecuredEmail::IsInputStatus = false;  // opens on its code view
  UISecuredEntry* page = Open<UISecuredEntry>(UIPanelType::UISecuredEmail);
  ASSERT_NE(page, nullptr);
  Node& node = page->GetNode();
  ASSERT_TRUE(node.Find("Adapte_S/Container/Check")->ActiveSelf());
  In<UIInput>(node, "Adapte_S/Container/Check/VertCode/Input_VertCode")->SetValue("042917");
  In<SecuredCheck>(node, "Adapte_S/Container/Check")->OnClickSecureYourAccount();
  EXPECT_EQ(Typed().Input_VertCode().value_or(""), "");  // gone with its request
  mgr->EnableCachePanel(UIPanelType::UISecuredEmail);
  ThirdAccountMgr::Instance().HandleRestoreAccountResponse(
      wire::CCRestoreAccountResponse::CreateBuilder()
          .SetResult(0)
          .SetItem(wire::CCThirdAccountItem::CreateBuilder().SetType(1))
          .Build());
  Frames(2);
  const std::vector<UIPanelType>& stack = mgr->CachePanelStack();
  EXPECT_EQ(std::count(stack.begin(), stack.end(), UIPanelType::UISecuredEmail), 0);
}

// A social network linked brings the link-success page; Yes on "linked to another account" the
// recovery page, which returns to the settings when it closes.
TEST_F(SettingsPagesTest, TheAccountRepliesOpenTheirPages) {
  ThirdAccountMgr& accounts = ThirdAccountMgr::Instance();
  accounts.HandleLinkThirdAccountResponse(
      wire::CCLinkThirdAccountResponse::CreateBuilder()
          .SetResult(0)
          .SetItem(wire::CCThirdAccountItem::CreateBuilder().SetType(0))
          .Build());
  Settle();
  EXPECT_TRUE(mgr->IsShowing(UIPanelType::UISecuredSuccess));
  PressBack();  // ignored: Continue is the only way out
  Settle();
  EXPECT_TRUE(mgr->IsShowing(UIPanelType::UISecuredSuccess));
  mgr->DisablePanel(UIPanelType::UISecuredSuccess, false);
  Settle();

  accounts.On_To_RecoverAccount_YesAfter();
  Settle();
  EXPECT_TRUE(mgr->IsShowing(UIPanelType::UIRecoveryMethod));
  const std::vector<UIPanelType>& stack = mgr->CachePanelStack();
  // UISet is not opened by this test itself, so its entry has to come from the steps under test.
  // Exactly one is expected: a duplicate would fail as well.
  EXPECT_EQ(std::count(stack.begin(), stack.end(), UIPanelType::UISet), 1);
}

TEST_F(SettingsPagesTest, ACountryWithoutADiallingCodeStartsOnTheTablesFirst) {
  // StartRow is static and needs no page, just the loaded table. JP has a row and gives +81; ZZ
  // has none, and its expected value is read from the table's own first entry, so the test does
  // not depend on which country that is.
  const IDDCfg& codes = *GameData::Instance().ConfigFileMgr().IDDCfg();
  EXPECT_EQ(PhoneInput::StartRow(codes, "JP")->m_IDD, "+81");
  EXPECT_EQ(PhoneInput::StartRow(codes, "ZZ")->m_IDD, codes.Dict().begin()->second->m_IDD);
}

TEST_F(SettingsPagesTest, AGuestAccountIsOnlyMadeOfALinkedOne) {
  UIRecoveryMethod* page = Open<UIRecoveryMethod>(UIPanelType::UIRecoveryMethod);
  ASSERT_NE(page, nullptr);
  // One capture serves both halves, so the check that nothing was loaded has to stay before the
  // second click, after which such lines may appear.
  LogCapture log;
  page->OnClickRecoverGuestAccount();
  Settle();
  EXPECT_EQ(UIHint::strHintInfo_1(), Key("Info_Guest_Already"));
  EXPECT_FALSE(log.Has("LoadToMainScene") || log.Has("ReloadGame"));

  UserItem::UserAccountItem& account = GameData::Instance().PlayerData().Account();
  account.m_Id = "1000042";
  account.m_MailAddr = "ada@range.org";
  mgr->DisablePanel(UIPanelType::UIHintSingle, false);
  Settle();
  page = Open<UIRecoveryMethod>(UIPanelType::UIRecoveryMethod);
  ASSERT_NE(page, nullptr);
  page->OnClickRecoverGuestAccount();
  // No Settle comes before these checks, so the account has to be reset within the click itself.
  EXPECT_TRUE(account.IsNotBindAnyThirdAct());
  EXPECT_EQ(account.m_Id, "");
  EXPECT_TRUE(log.Has("Recover Guest Account"));
}

}  // namespace
}  // namespace brisvane::testing
