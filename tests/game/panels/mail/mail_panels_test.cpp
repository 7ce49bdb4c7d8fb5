/*
 * Drives the lobby's mail, calendar, reward and mission dialogs with no server: a test builds wire
 * messages, hands them to the NetData update calls, then checks the panels and the player's
 * records. Panels, records and flags are reached through shared instances, so order matters within
 * a test. The lobby opens first, anything a panel reads on opening is set before it is enabled,
 * and frames run between a push or click and a check on what is displayed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/node.h"
#include "engine/widgets/ui_label.h"
#include "game/cards/card_common.h"
#include "game/cards/mission/card_mail.h"
#include "game/cards/mission/card_mission.h"
#include "game/config/rows/reward_rows.h"
#include "game/frame/game_data.h"
#include "game/front/front_fixture.h"
#include "game/model/interact_data.h"
#include "game/model/managers/store_mgr.h"
#include "game/model/player_com_data.h"
#include "game/net/net_data.h"
#include "game/panels/bonus/ui_free_bonus.h"
#include "game/panels/bonus/ui_get_reward.h"
#include "game/panels/mail/ui_mail_window.h"
#include "game/panels/mail/ui_social_contact.h"
#include "game/panels/menu/front_chooser.h"
#include "game/panels/mission/ui_mission.h"
#include "game/ui/ui_mgr.h"
#include "game/ui/wrap_content_removal.h"
#include "game/wire/player_data.wire.h"
#include "game/wire/rewards.wire.h"
#include "game/wire/social.wire.h"

namespace brisvane::testing {
namespace {

// Serializes the message and parses it back, so the game receives one that has been through the
// wire encoding and not the builder's own object. The temporary byte array lives until the end of
// the return expression, which keeps the view valid throughout the parse.
template <class T>
T Decoded(const T& message) {
  return T::ParseFrom(wire::ByteView(message.ToByteArray()));
}

// In the coin-flight test, type 0 with id 0 stands for coins, type 1 for a rifle and type 100 for
// a crate.
wire::CCItem Item(int32_t type, int32_t id, int64_t num) {
  return wire::CCItem::CreateBuilder().SetType(type).SetId(id).SetNum(num).Build();
}

// The lobby, and the home page's dialogs on the records the server would send.
class HomeDialogTest : public FrontTest {
 protected:
  void OpenLobby() {
    FrontChooser::Choose(FrontEnd::Lobby);
    OpenMenu();
  }
  // Returns null if the panel has no node or is still inactive after 45 frames, which is 1.5 s at
  // the 30 frames a second used here. The pointer is borrowed from the node, so callers assert it
  // before use and must not keep it past the panel's life.
  template <class T>
  T* Open(UIPanelType type) {
    UIMgr::Instance()->EnablePanel(type, UIPanelMode::SubPanel_Cache);
    Frames(45);
    Node* node = UIMgr::Instance()->GetPanelObj(type);
    return node != nullptr && node->ActiveInHierarchy() ? node->GetComponent<T>().Get() : nullptr;
  }
  // A closed panel may be kept as a hidden node, so finding the node is not enough; it must also
  // be active in the hierarchy.
  static bool IsOpen(UIPanelType type) {
    Node* node = UIMgr::Instance()->GetPanelObj(type);
    return node != nullptr && node->ActiveInHierarchy();
  }
  static void Mails(std::initializer_list<wire::CCMailItem> mails) {
    auto message = wire::CCGetMailsResponse::CreateBuilder();
    for (const wire::CCMailItem& mail : mails)
      message.AddExitems(wire::CCExMailItem::CreateBuilder().SetItem(mail));
    GameData::Instance().NetData().UpdateGetMailsResponse(Decoded(message.Build()));
  }
  // The update takes a vector and not one message, so each reward makes the wire round trip by
  // itself.
  static void Rewards(std::initializer_list<wire::CCItem> items) {
    std::vector<wire::CCRewardItem> rewards;
    for (const wire::CCItem& item : items)
      rewards.push_back(Decoded(wire::CCRewardItem::CreateBuilder().SetItem(item).Build()));
    GameData::Instance().NetData().UpdateRewardItem(rewards);
  }
  // Both arguments count from 0: week 1 with nthDay 2 is calendar day 1 * 7 + 2 + 1 = 10, and week
  // 0 with nthDay 2 is day 3. The update gets a pointer to a local, valid only during the call.
  static void DailyLogin(int32_t week, int32_t nthDay) {
    auto status = wire::CCDailyLoginRewardStatus::CreateBuilder()
                      .SetWeekCnt(week)
                      .SetNthDay(nthDay)
                      .SetRewarded(false);
    for (int i = 0; i < 7; ++i) status.AddTiers(0);
    const auto built = Decoded(status.Build());
    GameData::Instance().NetData().UpdateDailyLoginRewardStatus(&built);
  }
};

TEST_F(HomeDialogTest, AMailShowsItsTextAsSentAndAtMostFourAttachments) {
  OpenLobby();
  auto mail = wire::CCMailItem::CreateBuilder()
                  .SetMailId(1767268800000)
                  .SetState(0)
                  .SetSubject("[ff0000]Gift[-]")
                  .SetContent("Take [b]these[/b]");
  // One attachment more than the window shows, so the count of 4 below tests the cap.
  for (int i = 0; i < 5; ++i) mail.AddAttachment(Item(0, 0, 100 + i));
  Mails({mail.Build()});
  // Names the mail the window is to show; it must match the id pushed above and be set before the
  // window opens.
  GameData::Instance().InteractData().SetOpen_ExmailItemId(1767268800000);
  UIMailWindow* window = Open<UIMailWindow>(UIPanelType::UIMailWindow);
  ASSERT_NE(window, nullptr);
  // Compares the laid-out line, not the stored text: had the label read the codes as markup, they
  // would be missing here.
  EXPECT_EQ(window->labMailSubject->Layout().lines.at(0), U"[ff0000]Gift[-]");
  EXPECT_EQ(window->labMailContent->Layout().lines.at(0), U"Take [b]these[/b]");
  EXPECT_TRUE(window->tBtnCollect->ActiveSelf());
  EXPECT_FALSE(window->tBtnDelete->ActiveSelf());
  int shown = 0;
  // A slot may hold no card or a hidden one; neither counts as shown.
  for (const Ref<CardCommon>& card : window->Attachments())
    if (card && card->GetNode().ActiveInHierarchy()) ++shown;
  EXPECT_EQ(shown, 4);

  // Calls the handler directly, although its button is hidden for this mail. The mail must leave
  // the player's records without any reply being pushed.
  window->OnClickDelete();
  Frames(30);
  EXPECT_FALSE(IsOpen(UIPanelType::UIMailWindow));
  EXPECT_TRUE(GameData::Instance().PlayerComData().ExMailItems().empty());
}

TEST_F(HomeDialogTest, TheInboxListsTheMailsOnceTheyCome) {
  OpenLobby();
  UISocialContact* social = Open<UISocialContact>(UIPanelType::UISocialContact);
  ASSERT_NE(social, nullptr);
  EXPECT_TRUE(social->panel_MailBox->IsWaiting());
  // The read mail (state 1) is sent first, so plain arrival order would put B on top.
  Mails({wire::CCMailItem::CreateBuilder().SetMailId(2000).SetState(1).SetSubject("B").Build(),
         wire::CCMailItem::CreateBuilder().SetMailId(1000).SetState(0).SetSubject("A").Build()});
  Frames(30);
  UIMailBox& inbox = *social->panel_MailBox;
  EXPECT_FALSE(inbox.IsWaiting());
  ASSERT_TRUE(inbox.Cards().at(0)->Mail());
  EXPECT_EQ(inbox.Cards()[0]->Mail()->m_MailItem.m_Subject, "A") << "unread first";
  inbox.Cards()[0]->OnClickMail();
  Frames(30);
  EXPECT_TRUE(IsOpen(UIPanelType::UIMailWindow));
  // Opening the mail from its card has changed its stored state from 0 to 1.
  EXPECT_EQ(GameData::Instance().PlayerComData().GetExMailItem(1000)->m_MailItem.m_State, 1);
}

TEST_F(HomeDialogTest, TheDoubledClaimIsTodaysRowOfTheCalendar) {
  OpenLobby();
  DailyLogin(1, 2);  // the second week: the cells read days 8 to 14
  CfgRow<DailyLoginRewardCfgItem> today = UIDailyBonus::TodayRow();
  ASSERT_TRUE(today);
  EXPECT_EQ(today->m_NthDay, 10);
  // A second status in the same test shows that TodayRow follows the latest push and does not keep
  // its first answer.
  DailyLogin(0, 2);
  EXPECT_EQ(UIDailyBonus::TodayRow()->m_NthDay, 3);
}

TEST_F(HomeDialogTest, TheCalendarsButtonsWaitForTheServersStatus) {
  OpenLobby();
  // Static, so it is set before Open for the panel to come up on the calendar.
  UIFreeBonus::FREE_BONUS_MODE = UIFreeBonus::FreeBonusMode::DailyBonus;
  UIFreeBonus* bonus = Open<UIFreeBonus>(UIPanelType::UIFreeBonus);
  ASSERT_NE(bonus, nullptr);
  Mgr::StoreMgr& store = Mgr::StoreMgr::Instance();
  // The store is shared, so the flag is cleared first; otherwise a value left set would fail the
  // check below.
  store.SetIsDailyLoginRewarding(false);
  bonus->dailyBonus->OnClickClaim();
  bonus->dailyBonus->OnClickDouble();
  EXPECT_FALSE(store.IsDailyLoginRewarding()) << "nothing is claimed before a status";
  DailyLogin(0, 2);
  bonus->dailyBonus->OnClickClaim();
  EXPECT_TRUE(store.IsDailyLoginRewarding());
}

// Only looks the window up and never enables it, because the pushed rewards must open it by
// themselves.
UIGetReward* RewardWindow() {
  Node* node = UIMgr::Instance()->GetPanelObj(UIPanelType::UIGetReward);
  return node != nullptr && node->ActiveInHierarchy() ? node->GetComponent<UIGetReward>().Get()
                                                      : nullptr;
}

TEST_F(HomeDialogTest, AKeptRewardWindowShowsTheNewRewardsAndClosesAgain) {
  OpenLobby();
  Rewards({Item(1, 1001, 1), Item(0, 0, 300)});
  Frames(45);
  UIGetReward* window = RewardWindow();
  ASSERT_NE(window, nullptr) << "the pop-up chain opens it";
  ASSERT_EQ(window->Cells().size(), 2u);
  EXPECT_EQ(window->Cells()[0]->ShownComItem()->m_Id, 1001);
  window->OnClickConfirm();
  // The second click lands while the window is already closing and must neither reopen it nor stop
  // the close.
  window->OnClickConfirm();
  EXPECT_TRUE(window->IsClosing());
  Frames(45);
  EXPECT_EQ(RewardWindow(), nullptr);

  // Kept hidden under another dialog, it comes back for the next rewards with those.
  Rewards({Item(1, 1000, 1)});
  Frames(45);
  Open<UIMission>(UIPanelType::UIMission);
  EXPECT_EQ(RewardWindow(), nullptr);
  // Four rewards for three cells. The first cell must then read 5020, not the 1000 of the previous
  // push, which shows that the kept window was refilled.
  Rewards({Item(6, 5020, 20), Item(1, 1002, 1), Item(1, 1003, 1), Item(1, 1000, 1)});
  Frames(45);
  window = RewardWindow();
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->Cells().size(), 3u) << "three cells at most";
  EXPECT_EQ(window->Cells()[0]->ShownComItem()->m_Id, 5020);
  window->OnClickConfirm();
  Frames(45);
  EXPECT_EQ(RewardWindow(), nullptr);
}

TEST_F(HomeDialogTest, ConfirmedCoinsFlyToTheBarUnlessACrateCameWithThem) {
  OpenLobby();
  Rewards({Item(0, 0, 300), Item(1, 1001, 1)});
  Frames(45);
  UIGetReward* window = RewardWindow();
  ASSERT_NE(window, nullptr);
  window->OnClickConfirm();
  EXPECT_EQ(window->FliesStarted(), 1) << "the coins fly, the rifle does not";
  Frames(9);  // 0.3 s: the panel waits for the flight
  EXPECT_NE(RewardWindow(), nullptr);
  Frames(45);
  EXPECT_EQ(RewardWindow(), nullptr);

  // The same coins with a crate in place of the rifle: no flight starts, so the window is gone
  // within 15 frames (0.5 s).
  Rewards({Item(0, 0, 300), Item(100, 1001, 1)});
  Frames(45);
  window = RewardWindow();
  ASSERT_NE(window, nullptr);
  window->OnClickConfirm();
  EXPECT_EQ(window->FliesStarted(), 0);
  Frames(15);
  EXPECT_EQ(RewardWindow(), nullptr);
}

TEST_F(HomeDialogTest, ClaimedMissionsWithoutASuccessorLeaveOneAtATime) {
  OpenLobby();
  UIMission* missions = Open<UIMission>(UIPanelType::UIMission);
  ASSERT_NE(missions, nullptr);
  EXPECT_TRUE(missions->IsWaiting());
  auto state = [](int32_t id) {
    return wire::CCAchState::CreateBuilder()
        .SetId(id)
        .SetProgress(1000)
        .SetCompleted(true)
        .SetState(3)
        .Build();
  };
  GameData::Instance().NetData().UpdateGetAchStatusResponse(
      Decoded(wire::CCGetAchStatusResponse::CreateBuilder()
                  .AddAchStates(state(9003))
                  .AddAchStates(state(9013))
                  .AddAchStates(state(9023))
                  .Build()));
  Frames(30);
  ASSERT_FALSE(missions->IsWaiting());
  const auto& cards = missions->Cards();
  cards[0]->OnClickClaim();
  cards[1]->OnClickClaim();
  missions->UpdateVal();
  // A single frame lets the first removal leave the queue and start, so one of the two claims is
  // still queued.
  Frames(1);
  EXPECT_EQ(missions->QueuedRemovals(), 1u) << "the first has started, the second waits";
  EXPECT_TRUE(missions->missionWarpConent->Removeing);
  Frames(30);
  // An empty queue means the second removal has been taken up too; it does not say that its
  // movement has ended.
  EXPECT_EQ(missions->QueuedRemovals(), 0u);
}

}  // namespace
}  // namespace brisvane::testing
