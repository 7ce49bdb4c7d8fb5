/*
 * Drives the mission, mail, daily bonus and video reward cards with made-up server data and reads
 * back what their nodes show. Mission, bonus and video data are built as wire messages, encoded
 * and parsed again, then stored in the GameData singleton; a mail is handed to its card directly.
 * The data has to be in GameData before the card is given its id or index, because the card looks
 * the rest up there. The pure rules, such as the progress share and the state of a day, are also
 * called as static functions without a card.
 */
#include <gtest/gtest.h>

#include "game/cards/card_fixture.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/scene/node.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_slider.h"
#include "engine/widgets/ui_sprite.h"
#include "game/cards/mission/card_daily_bonus.h"
#include "game/cards/mission/card_mail.h"
#include "game/cards/mission/card_mission.h"
#include "game/cards/mission/card_video_reward.h"
#include "game/config/language_util.h"
#include "game/config/rows/reward_rows.h"
#include "game/frame/game_data.h"
#include "game/model/player_com_data.h"
#include "game/net/net_data.h"
#include "game/ui/button_base.h"
#include "game/wire/rewards.wire.h"
#include "game/wire/social.wire.h"

namespace brisvane::testing {
namespace {

// Sends a message through its own bytes, so the cards work on a parsed message as they would after
// a server reply, and a field lost in encoding shows up as a failed check.
template <class T>
T Decoded(const T& message) {
  return T::ParseFrom(wire::ByteView(message.ToByteArray()));
}

// Missions 9000 (win once, then 9001) and 9003 (the end of its chain) of the mission table.
class MissionCardTest : public CardFixture {
 protected:
  // Stores the states first and sorts after: AchStateSort takes no arguments and can work only on
  // what GameData already holds. Count reads the resulting id list.
  static void Missions(std::initializer_list<wire::CCAchState> states) {
    auto message = wire::CCGetAchStatusResponse::CreateBuilder();
    for (const wire::CCAchState& state : states) message.AddAchStates(state);
    GameData::Instance().NetData().UpdateGetAchStatusResponse(Decoded(message.Build()));
    GameData::Instance().PlayerComData().AchStateSort();
  }
  // The state field is the same 3 for each mission, so cases differ only in id, progress and the
  // two flags.
  static wire::CCAchState Mission(int32_t id, int64_t progress, bool completed, bool rewarded) {
    return wire::CCAchState::CreateBuilder()
        .SetId(id)
        .SetProgress(progress)
        .SetCompleted(completed)
        .SetRewarded(rewarded)
        .SetState(3)
        .Build();
  }
  // Counts occurrences instead of testing for presence, because a claimed mission's successor may
  // stand in the list twice.
  static int Count(int32_t id) {
    const std::vector<int32_t>& ids = *GameData::Instance().PlayerComData().AchIdStates();
    return static_cast<int>(std::count(ids.begin(), ids.end(), id));
  }
};

// Progress above the target is capped on the card: 12 wins of 10 still read "10/10" with a full
// slider. At 0 wins the bar sprite is switched off altogether, while 3 wins give 3/10 = 0.3 and a
// visible bar.
TEST_F(MissionCardTest, EachStateShowsItsProgressAndClaim) {
  struct Case {
    int64_t progress;
    bool completed, rewarded;
    CardMission::AchState state;
    std::string label;
    float slider;
    bool claimable, barShown;
  };
  // Mission 9001 asks for 10 wins.
  const Case cases[] = {
      {3, false, false, CardMission::AchState::Completing, "3/10", 0.3f, false, true},
      {0, false, false, CardMission::AchState::Completing, "0/10", 0.0f, false, false},
      {10, true, false, CardMission::AchState::Completed, "10/10", 1.0f, true, true},
      {12, true, true, CardMission::AchState::Rewarded, "10/10", 1.0f, false, true},
  };
  // A new card for each case, so nothing shown for the previous case can satisfy the next one.
  for (const Case& c : cases) {
    CardMission& card = Card<CardMission>("CardMission");
    Node& node = card.GetNode();
    // Must come before SetMissionInfo, which gets only the id and a flag and so finds progress and
    // completion in GameData.
    Missions({Mission(9001, c.progress, c.completed, c.rewarded)});
    card.SetMissionInfo(9001, false);
    EXPECT_EQ(card.State(), c.state) << c.label;
    EXPECT_EQ(Text(node, "Container/MissionSplit/MissonProgress/ProgressNumber"), c.label);
    EXPECT_FLOAT_EQ(card.sldProgress->Value(), c.slider) << c.label;
    EXPECT_EQ(card.sprProgress->Enabled(), c.barShown) << c.label;
    const bool rewarded = c.state == CardMission::AchState::Rewarded;
    EXPECT_EQ(Shown(node, "Container/ClaimBtn"), !rewarded);
    EXPECT_EQ(Shown(node, "Container/Rewarded"), rewarded);
    // A rewarded mission hides the claim button, so whether it takes clicks is checked only while
    // it is shown.
    if (!rewarded) {
      EXPECT_EQ(ButtonBase::Get(*card.tClaimBtn)->isActive(), c.claimable) << c.label;
    }
    EXPECT_EQ(Sprite(node, "Container/AwardContainer/AwardType"), "UI_Mainmenu_cash");
    EXPECT_EQ(Text(node, "Container/AwardContainer/Mount"), "20");
  }
}

// In floating point 0/0 is not a number and 4/0 is infinite, and either would reach the slider. A
// target of 0 therefore counts as reached and gives 1, whatever the progress.
TEST_F(MissionCardTest, ATargetOfNothingIsReachedWithoutADivision) {
  for (int64_t progress : {0, 4}) {
    const float share = CardMission::Fraction(progress, 0);
    EXPECT_TRUE(std::isfinite(share));
    EXPECT_FLOAT_EQ(share, 1.0f);
  }
  EXPECT_FLOAT_EQ(CardMission::Fraction(3, 10), 0.3f);
}

// 9000 is done and unclaimed, 9001 follows it, and 9011 is a bystander. The claim only notes the
// successor in AchNectId; the card itself moves on at the next UpdateVal.
TEST_F(MissionCardTest, AClaimStandsUntilItsSuccessorIsShown) {
  CardMission& card = Card<CardMission>("CardMission");
  Missions({Mission(9000, 1, true, false), Mission(9001, 0, false, false),
            Mission(9011, 2, false, false)});
  card.SetMissionInfo(9000, false);
  card.OnClickClaim();
  EXPECT_EQ(card.AchNectId(), 9001);
  // Offline nothing answers the claim: more taps must not move the mission again.
  card.OnClickClaim();
  // If a repeated tap put the successor in once more, 9001 would be counted more than twice below.
  card.OnClickClaim();
  EXPECT_EQ(Count(9001), 2);  // its own entry and the claimed one's place
  EXPECT_EQ(Count(9000), 1);
  // Here the card takes over the successor: AchId becomes 9001, the pending id goes back to
  // kNoneNext so the next claim starts afresh, and the label reads 0/10 from 9001's own state.
  card.UpdateVal();
  EXPECT_EQ(card.AchId(), 9001);
  EXPECT_EQ(card.AchNectId(), CardMission::kNoneNext);
  EXPECT_EQ(Text(card.GetNode(), "Container/MissionSplit/MissonProgress/ProgressNumber"), "0/10");
}

TEST_F(MissionCardTest, TheLastOfAChainEndsItWhateverTheTableWrites) {
  CardMission& card = Card<CardMission>("CardMission");
  Missions({Mission(9003, 200, true, false)});  // its next id is 0 in the table
  card.SetMissionInfo(9003, false);
  // The 0 from the table must become kChainEnded and must not be entered in the id list as if it
  // were a mission, which Count(0) verifies.
  card.OnClickClaim();
  EXPECT_EQ(card.AchNectId(), CardMission::kChainEnded);
  EXPECT_EQ(Count(0), 0);
}

class MailCardTest : public CardFixture {
 protected:
  // The id doubles as the sending time in milliseconds, which is why the tests pass a time for it.
  // State 0 is unread, 1 read, and 2 has its attachment collected.
  static std::shared_ptr<UserItem::ExMailItem> Mail(int64_t id, int32_t state, bool attached,
                                                    const std::string& subject) {
    auto mail = std::make_shared<UserItem::ExMailItem>();
    mail->m_MailItem.m_MailId = id;
    mail->m_MailItem.m_State = state;
    mail->m_MailItem.hasAttachment = attached;
    mail->m_MailItem.m_Subject = subject;
    return mail;
  }
};

// The time sent is 25 * 3600 + 61 = 90061 seconds, which is 01:01:01 on the second day; the date
// is written month first. An id of 0 has to give midnight exactly, so no time zone may shift it.
TEST_F(MailCardTest, ASubjectShowsAsSentAndTheTimeCountsFrom1970) {
  CardMail& card = Card<CardMail>("CardMail");
  // One day, one hour, one minute and one second after the start of 1970.
  const int64_t sent = ((24 + 1) * 3600 + 60 + 1) * 1000LL;
  card.SetMailInfo(Mail(sent, 0, true, "[ff0000]Free[-] gems"));
  Node& node = card.GetNode();
  EXPECT_EQ(Text(node, "Container/SendTime"), "01:01:01 01/02/1970");
  // The server's text keeps its brackets on the screen: a subject is never read for colours.
  UILabel& subject = *card.labSubject;
  // An assertion that stops the test, since lines[0] below must not be read from an empty layout.
  ASSERT_FALSE(subject.Layout().lines.empty());
  EXPECT_EQ(subject.Layout().lines[0], U"[ff0000]Free[-] gems");
  EXPECT_TRUE(Shown(node, "Container/IconMailUnread"));
  EXPECT_FALSE(Shown(node, "Container/IconMailRead"));
  EXPECT_TRUE(Shown(node, "Container/IconUnreward"));
  EXPECT_FALSE(Shown(node, "Container/IconRewarded"));

  card.SetMailInfo(Mail(0, 2, true, "Old"));
  EXPECT_EQ(Text(node, "Container/SendTime"), "00:00:00 01/01/1970");
  EXPECT_TRUE(Shown(node, "Container/IconRewarded"));
  // Without an attachment neither reward icon may stay on, although the mail before this one lit
  // IconRewarded on the same card.
  card.SetMailInfo(Mail(0, 1, false, "Note"));
  EXPECT_FALSE(Shown(node, "Container/IconRewarded"));
  EXPECT_FALSE(Shown(node, "Container/IconUnreward"));
  EXPECT_TRUE(Shown(node, "Container/IconMailRead"));
}

class BonusCardTest : public CardFixture {
 protected:
  // nthDay counts from 0 while cards count days from 1, so nthDay 2 means that day 3 is today. The
  // tiers stand for the days in order, one entry per day.
  static void Status(int32_t week, int32_t nthDay, bool rewarded, std::vector<int32_t> tiers) {
    auto status = wire::CCDailyLoginRewardStatus::CreateBuilder()
                      .SetWeekCnt(week)
                      .SetNthDay(nthDay)
                      .SetRewarded(rewarded);
    for (int32_t tier : tiers) status.AddTiers(tier);
    const auto built = Decoded(status.Build());
    GameData::Instance().NetData().UpdateDailyLoginRewardStatus(&built);
  }
  // Only sets the day; the caller has to run UpdateVal to fill the card from the status.
  CardDailyBonus& Day(int32_t n) {
    CardDailyBonus& card = Card<CardDailyBonus>("CardDailyBonus");
    card.SetDailyBonusIndex(n);
    return card;
  }
};

// With nthDay 2, days 1 and 2 lie behind, day 3 can be collected and days 4 to 7 wait. Once
// today's reward is taken, day 3 joins the collected ones. A full week adds 7 to the calendar day,
// so day 3 of week 1 is day 10.
TEST_F(BonusCardTest, DaysBehindAreTakenTodayIsFramedAndTheRestWait) {
  using S = CardDailyBonus::DailyBonusState;
  const S notYet[] = {S::Rewarded,  S::Rewarded,  S::CanReward, S::NotReward,
                      S::NotReward, S::NotReward, S::NotReward};
  for (int32_t n = 1; n <= 7; ++n) {
    EXPECT_EQ(CardDailyBonus::StateOf(n, 2, false), notYet[n - 1]) << n;
  }
  EXPECT_EQ(CardDailyBonus::StateOf(3, 2, true), S::Rewarded);
  EXPECT_EQ(CardDailyBonus::CalendarDay(3, 0), 3);
  EXPECT_EQ(CardDailyBonus::CalendarDay(3, 1), 10);

  Status(0, 2, false, {0, 0, 0, 0, 0, 0, 0});
  CardDailyBonus& third = Day(3);
  third.UpdateVal();
  Node& node = third.GetNode();
  for (auto [language, caption] :
       {std::pair{LanguageType::Chinese, "第3天"}, std::pair{LanguageType::Japanese, "3日目"},
        std::pair{LanguageType::English, "Day 3"}}) {
    // The caption has to follow the language by itself, as UpdateVal is not called again. English
    // comes last and is therefore the language left set after the loop.
    LanguageUtil::ChangeLanguage(language);
    EXPECT_EQ(Text(node, "Container/DayFloor/Day"), caption);
  }
  EXPECT_EQ(Text(node, "Container/GoodsNum"), "x5");
  EXPECT_TRUE(Shown(node, "Container/Selected"));
  EXPECT_EQ(third.Reward()->m_Type, 0);
  EXPECT_FALSE(ButtonBase::Get(node)->isActive()) << "a currency day takes no clicks";
}

// Three tiers cover days 1 to 3 only, so day 5 has no reward to look up. The card must leave its
// empty caption alone and still report the day as waiting.
TEST_F(BonusCardTest, ADayPastTheStatussTiersKeepsItsTemplate) {
  Status(0, 0, false, {0, 0, 0});
  CardDailyBonus& fifth = Day(5);
  fifth.UpdateVal();
  EXPECT_EQ(Text(fifth.GetNode(), "Container/DayFloor/Day"), "");
  EXPECT_FALSE(fifth.Reward());
  EXPECT_EQ(fifth.State(), CardDailyBonus::DailyBonusState::NotReward);
}

TEST_F(BonusCardTest, ACrateGiftShowsItsWatchesAndARequirementOfNoneIsMet) {
  CardVideoReward& card = Card<CardVideoReward>("CardVideoReward");
  auto videos =
      wire::CCVideoRewardStatus::CreateBuilder()
          .SetWatchedCnt(2)
          .AddItemsState(wire::CCVideoRewardItem::CreateBuilder().SetType(2).SetWatchedCnt(2))
          .Build();
  const auto built = Decoded(videos);
  GameData::Instance().NetData().UpdateVideoRewardStatus(&built);
  VideoRewardCfgItem crate;
  // Matches the type of the item state above, which holds the 2 watched videos. Against 5 required
  // they give 2/5 = 0.4, and against a limit of 5 they leave some to watch.
  crate.m_Type = 2;
  crate.m_RewardsItem = ComItem(100, 1001, 1);
  crate.m_RequireCnt = 5;
  crate.m_LimitCnt = 5;
  card.SetVideoRewardInfo(&crate);
  EXPECT_FLOAT_EQ(card.sldProgress->Value(), 0.4f);
  EXPECT_EQ(card.labProgress->Text(), "2/5");
  EXPECT_TRUE(card.CanWatch());
  EXPECT_TRUE(Shown(card.GetNode(), "Container/Infos/InfoCrate"));
  EXPECT_FALSE(Shown(card.GetNode(), "Container/Infos/InfosMoney"));

  // With nothing required, 2/0 must not reach the slider: the bar is simply full.
  crate.m_RequireCnt = 0;
  card.SetVideoRewardInfo(&crate);
  EXPECT_FLOAT_EQ(card.sldProgress->Value(), 1.0f);
  EXPECT_TRUE(std::isfinite(CardVideoReward::Progress(0, 0)));

  crate.m_LimitCnt = 2;  // the day's videos are used up
  card.SetVideoRewardInfo(&crate);
  // 2 watched against a limit of 2 is already too many to go on, so the limit is the number
  // allowed and not the last one that still passes.
  EXPECT_FALSE(card.CanWatch());
  EXPECT_EQ(card.sprWatchVideoIcon->GetColor(), Color::Black());
}

}  // namespace
}  // namespace brisvane::testing
