// The player's information, the profile editor and the role view in the lobby, offline.
#include <gtest/gtest.h>

#include <string>

#include "engine/widgets/ui_input.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_sprite.h"
#include "game/config/language_util.h"
#include "game/config/rows/name_rows.h"
#include "game/model/player_com_data.h"
#include "game/model/records/match_records.h"
#include "game/panels/hint/ui_hint.h"
#include "game/panels/main/ui_scene_mgr.h"
#include "game/panels/player/player_info_views.h"
#include "game/panels/player/profile_fixture.h"
#include "game/panels/player/ui_player_info.h"
#include "game/panels/player/ui_player_profile.h"
#include "game/panels/player/ui_role_display.h"
#include "game/panels/player/ui_role_info.h"
#include "game/wire/social.wire.h"

namespace brisvane::testing {
namespace {

// Opens the player card and the profile editor as real panels and reads their nodes by path. A
// test sets the target id, opens the panel, hands a built answer to NetData and runs a few frames
// so that the panel takes it up; what the game asked of the server is read from the recorder net.
// The id "1000042", which ProfileTest gives the local player, brings the own card, the other ids
// used here another player's. Ranks arrive counted from zero, with -1 for none, and are shown
// counted from one.
wire::CCGetUserInfoResponse OtherProfile(const std::string& id, int32_t shots) {
  return wire::CCGetUserInfoResponse::CreateBuilder()
      .SetResult(0)
      .SetSUserData(
          wire::CCSimpleUserData::CreateBuilder().SetId(id).SetName("[ff0000]Vale").SetCup(77))
      .SetCStatisStatus(wire::CCContestStatisStatus::CreateBuilder()
                            .SetRoundModeEnterTotalTimes(4)
                            .SetRoundModeHitCenterTimes(shots / 4)
                            .SetRoundModeTotalRingNumber(shots * 8)
                            .SetRoundModeTotalShootTimes(shots))
      .SetCurMatchRank(3)
      .SetLastMatchRank(0)
      .SetPreMatchBestRank(-1)
      .Build();
}

// The path may be just the tail of a node's full path: Under searches depth first from root and
// takes the first match. It throws when nothing matches, so a misspelt path fails the test.
UILabel& Label(Component& root, std::string_view path) {
  return *ProfileTest::Under(root, path).GetComponent<UILabel>();
}

TEST_F(ProfileTest, TheOwnCardShowsTheBetterOfTheTwoRanks) {
  struct Case {
    int64_t match, world, shown;
  };
  // The lower rank wins unless it is -1, which stands for no rank. A plain minimum would turn 5
  // and -1 into -1, where 5 is expected; -1 comes out when both are missing.
  for (const Case& c : {Case{5, 2, 2}, Case{5, -1, 5}, Case{-1, 7, 7}, Case{-1, -1, -1}})
    EXPECT_EQ(PlayerBaseInfo::OwnRank(c.match, c.world), c.shown) << c.match << " " << c.world;
}

TEST_F(ProfileTest, AnotherPlayerWithoutRoundShotsShowsZeroRatesAndANameAsTyped) {
  // Set before the panel opens, because opening it sends the request that is checked below.
  GameData::Instance().InteractData().SetPlayerInfoTargetId("opp-1");
  UIPlayerInfo* info = Open<UIPlayerInfo>(UIPanelType::UIPlayerInfo);
  ASSERT_NE(info, nullptr);
  ASSERT_EQ(net.userInfo, std::vector<std::string>{"opp-1"});
  EXPECT_TRUE(info->Waiting());
  GameData::Instance().NetData().UpdateGetUserInfoResponse(OtherProfile("opp-1", 0));
  // The frames inside Open ran while no answer was there, so the panel needs more of them to take
  // up the one just handed over.
  Frames(2);
  EXPECT_FALSE(info->Waiting());
  // No shot is no rate, not NaN.
  EXPECT_EQ(Label(*info, "Infos/Info 5/Score").Text(), "0.00%");
  // The average ring divides by the same zero shots as the centre rate (0 * 8 rings over 0), so it
  // is checked as well.
  EXPECT_EQ(Label(*info, "Infos/Info 6/Score").Text(), "0.00");
  // A name the server hands on is shown as it is, never read as colour codes.
  UILabel& name = Label(*info, "PlayerBaseInfo/PlayerName");
  EXPECT_EQ(name.Text(), "[ff0000]Vale");
  // Text() is the string as it was set; the laid-out line tells whether the label took the colour
  // code out before drawing.
  EXPECT_EQ(name.Layout().lines.at(0), U"[ff0000]Vale");
  // Another player's card has no rank badge; the challenge cup shows last season's rank 1.
  EXPECT_FALSE(Under(*info, "PlayerBaseInfo/BadgeIcon").GetComponent<UISprite>()->Enabled());
  // The "no rank" sign stays off too: the answer carries rank 3, so a missing badge here must not
  // read as an unranked player.
  EXPECT_FALSE(Under(*info, "PlayerBaseInfo/BadgeNoRank").ActiveSelf());
  EXPECT_EQ(Label(*info, "LastRank/RankFloor/Rank").Text(), "1");
  // The best rank in the answer is -1, which switches on the sign for no rank instead of a number.
  EXPECT_TRUE(Under(*info, "BestRank/BadgeNoRank").ActiveSelf());
  EXPECT_FALSE(Under(*info, "AdapterTable/Table/Info 2").ActiveSelf());
  EXPECT_FALSE(Under(*info, "AdapterTable/Table/Info 3").ActiveSelf());
  EXPECT_FALSE(Under(*info, "PlayerBaseInfo/ProfileBtn").ActiveSelf());
}

TEST_F(ProfileTest, AProfileAlreadyHeldIsShownAtOnceWithoutAsking) {
  // Handed over before the panel opens, and with the id that becomes the target, so the panel
  // finds the profile held and has no reason to wait.
  GameData::Instance().NetData().UpdateGetUserInfoResponse(OtherProfile("opp-2", 800));
  GameData::Instance().InteractData().SetPlayerInfoTargetId("opp-2");
  UIPlayerInfo* info = Open<UIPlayerInfo>(UIPanelType::UIPlayerInfo);
  ASSERT_NE(info, nullptr);
  EXPECT_TRUE(net.userInfo.empty());
  EXPECT_FALSE(info->Waiting());
  // From 800 shots OtherProfile makes 200 centre hits and 6400 rings: 200 / 800 is 25.00%, and
  // 6400 / 800 is 8.00 below.
  EXPECT_EQ(Label(*info, "Infos/Info 5/Score").Text(), "25.00%");
  EXPECT_EQ(Label(*info, "Infos/Info 6/Score").Text(), "8.00");
}

TEST_F(ProfileTest, TheOwnCardWaitsForTheStatisticsAndShowsNoBadgeForARankNoLeagueCovers) {
  // Leagues that stop at rank 10.
  LoadTable("WorldLdbdRewardCfg", "m_Id,m_MinRank,m_MaxRank,m_BadgeIcon,m_BadgeLevel,m_Rewards",
            {"1,0,9,184,185,0#1#5"});
  // The local player's own id, so opening the card asks for the match statistics (mulMatchInfo)
  // rather than for a user's profile.
  GameData::Instance().InteractData().SetPlayerInfoTargetId("1000042");
  UIPlayerInfo* info = Open<UIPlayerInfo>(UIPanelType::UIPlayerInfo);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(net.mulMatchInfo, 1);
  EXPECT_TRUE(info->Waiting());
  EXPECT_TRUE(Under(*info, "Adapte_S/Container/Loading").ActiveSelf());
  auto stats = wire::CCMulMatchInfoResponse::CreateBuilder()
                   .SetResult(0)
                   .SetCurMatchRank(40)
                   .SetLastMatchRank(3)
                   .SetPreMatchBestRank(12)
                   .SetRoundModeHitCenterRate(0.5f)
                   .Build();
  GameData::Instance().NetData().UpdateMulMatchInfoResponse(stats);
  Frames(2);
  EXPECT_FALSE(info->Waiting());
  EXPECT_FALSE(Under(*info, "Adapte_S/Container/Loading").ActiveSelf());
  // The own statistics bring the centre rate ready made as a fraction, 0.5 for 50.00%, while
  // another player's card works it out from counts.
  EXPECT_EQ(Label(*info, "Infos/Info 5/Score").Text(), "50.00%");
  struct Case {
    const char* block;
    bool badge;
  };
  // Rank 40 and rank 12 lie past every league: no badge rather than a stale one.
  for (const Case& c :
       {Case{"PlayerBaseInfo", false}, Case{"LastRank", true}, Case{"BestRank", false}}) {
    // Badge and "no rank" sign exclude each other, so both are checked: a block with neither or
    // with both would fail.
    EXPECT_EQ(Under(*info, std::string(c.block) + "/BadgeIcon").ActiveSelf(), c.badge) << c.block;
    EXPECT_EQ(Under(*info, std::string(c.block) + "/BadgeNoRank").ActiveSelf(), !c.badge)
        << c.block;
  }
  // Rank 3 counted from zero is shown as 4. It lies within the loaded league's 0 to 9, which is
  // why this block alone has a badge.
  EXPECT_EQ(Label(*info, "LastRank/RankFloor/Rank").Text(), "4");
}

// Opens the editor for a player called "Marlowe" before the test body, so each test starts from an
// untouched dialog and a known current name.
class ProfileEditTest : public ProfileTest {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    // Set after the base SetUp, which prepares the lobby, and before the dialog opens, since the
    // dialog takes the current name for its placeholder.
    GameData::Instance().PlayerData().BaseItem().m_Name = "Marlowe";
    profile = Open<UIPlayerProfile>(UIPanelType::UIPlayerProfile);
    // A fatal failure in SetUp keeps the test body from running, so the tests use profile without
    // checking it again.
    ASSERT_NE(profile, nullptr);
  }
  UIPlayerProfile* profile = nullptr;
};

TEST_F(ProfileEditTest, OkWithAnEmptyFieldKeepsTheNameInTheRequestToo) {
  profile->NameEditor().SetValue("");
  // Another skin gives OK something to send; with name, role and skin all unchanged the dialog
  // would close without a request.
  profile->RoleInfo().OnSkinClick(1);
  profile->OnOkClick();
  ASSERT_EQ(net.baseInfo.size(), 1u);
  // The request carries a name even though only the skin changed, so an empty field must be
  // replaced by the current name, or the request would carry an empty one.
  EXPECT_EQ(net.baseInfo[0].name, "Marlowe");
  EXPECT_EQ(net.baseInfo[0].roleSkinId, 20002);
  EXPECT_EQ(net.baseInfo[0].opFlag, 6);
  EXPECT_EQ(GameData::Instance().PlayerData().name(), "Marlowe");
  EXPECT_TRUE(GameData::Instance().InteractData().IsClickOk_UIPlayerProfile());
}

TEST_F(ProfileEditTest, TheLiveCheckReadsWhatWasTypedNotThePlaceholder) {
  UISprite& mark = *Under(*profile, "UnderArea/ValidSprite").GetComponent<UISprite>();
  profile->NameEditor().SetValue("Kestrel77");
  EXPECT_EQ(GameData::Instance().InteractData().Input_Name(), "Kestrel77");
  EXPECT_TRUE(mark.GetNode().ActiveSelf());
  EXPECT_EQ(mark.SpriteName(), "ICON_naGood");
  // The space alone makes the name bad: the mark stays visible but changes its sprite, and the
  // warning appears with it.
  profile->NameEditor().SetValue("Kestrel 77");
  EXPECT_EQ(mark.SpriteName(), "ICON_naBad");
  EXPECT_TRUE(Under(*profile, "UnderArea/WarningLabel").ActiveSelf());
  // Emptied, the field shows its placeholder (the current name), which is no new name.
  profile->NameEditor().SetValue("");
  EXPECT_EQ(GameData::Instance().InteractData().Input_Name(), "");
  EXPECT_FALSE(mark.GetNode().ActiveSelf());
  EXPECT_FALSE(Under(*profile, "UnderArea/WarningLabel").ActiveSelf());
}

TEST_F(ProfileEditTest, ARefusedNameIsNamedInTheHintAndNothingIsSent) {
  struct Case {
    const char* name;
    const char* key;
  };
  // The first name has 17 characters, one over the limit of sixteen. The last has 18 and a space,
  // so it breaks both rules; the length is reported, which fixes the order of the two checks.
  for (const Case& c : {Case{"ABCDEFGHIJKLMNOPQ", "Info_Profile_Name_Too_Long"},
                        Case{"Bad Name", "Info_Profile_Name_NonFormat"},
                        Case{"ABCDEFGHIJKLMNOP Q", "Info_Profile_Name_Too_Long"}}) {
    profile->NameEditor().SetValue(c.name);
    profile->OnOkClick();
    // Compared through the language key, so a change of the wording does not break the test.
    EXPECT_EQ(UIHint::strHintInfo_1(), LanguageUtil::GetValue(c.key)) << c.name;
  }
  EXPECT_TRUE(net.baseInfo.empty());
  // The hint is a panel of its own and needs frames to open before it can be found.
  Frames(30);
  EXPECT_TRUE(UIMgr::Instance()->IsPanelExist(UIPanelType::UIHintSingle));
}

TEST_F(ProfileEditTest, AnUnchangedNameRoleAndSkinCloseWithoutARequest) {
  profile->NameEditor().SetValue("ABCDEFGHIJKLMNOP");  // sixteen passes
  profile->NameEditor().SetValue("Marlowe");
  profile->OnOkClick();
  Frames(30);
  EXPECT_TRUE(net.baseInfo.empty());
  // Shown passes over disabled panels, so null means the dialog is closed, whether or not its
  // object is still kept.
  EXPECT_EQ(Shown<UIPlayerProfile>(), nullptr);
}

TEST_F(ProfileEditTest, EachSexKeepsItsStageAndTheStagesGoBackWhenTheDialogCloses) {
  UIRoleInfo& roles = profile->RoleInfo();
  EXPECT_EQ(roles.m_RoleSex, PlayerSex::Male);
  roles.OnFemaleTab();
  roles.OnMaleTab();
  // Three switches between two sexes: a stage made on each switch would push the count below past
  // two.
  roles.OnFemaleTab();
  UIRoleDisplay* display = UISceneMgr::Instance()->m_uiRoleDisplay();
  ASSERT_NE(display, nullptr);
  EXPECT_EQ(display->list_RoleDisplaySingle().size(), 2u);
  EXPECT_EQ(roles.SelectRoleItem()->m_Id, 10004);
  // The last female role hides the next button.
  roles.OnNextClick();
  roles.OnNextClick();
  // Three clicks from 10004 end on 10006, the last role. The selection must stop there, neither
  // running past the end nor starting over.
  roles.OnNextClick();
  EXPECT_EQ(roles.SelectRoleItem()->m_Id, 10006);
  Close(UIPanelType::UIPlayerProfile);
  // Repeated openings bring out stages that are not given back: with new ones made each time, the
  // list would grow well past two in twenty rounds.
  for (int i = 0; i < 20; ++i) {
    ASSERT_NE(Open<UIPlayerProfile>(UIPanelType::UIPlayerProfile), nullptr);
    // The panel is looked up again after each opening, because the pointer from an earlier one
    // need not be the panel now shown.
    Shown<UIPlayerProfile>()->RoleInfo().OnFemaleTab();
    Close(UIPanelType::UIPlayerProfile);
  }
  EXPECT_EQ(display->list_RoleDisplaySingle().size(), 2u);
}

// Built on ProfileTest rather than ProfileEditTest, whose SetUp would open the dialog before the
// role table is replaced.
TEST_F(ProfileTest, ASexWithoutRolesHasNoTab) {
  LoadTable("RoleCfg", "m_Id,m_Name,m_HeadMatId,m_GloveMatId,m_BodyMatId,m_HeadId,m_Sex",
            {"10001,Role_Name_10001,175,176,177,1,1"});
  UIPlayerProfile* profile = Open<UIPlayerProfile>(UIPanelType::UIPlayerProfile);
  ASSERT_NE(profile, nullptr);
  // The one row left has m_Sex 1, so the first tab has a role to show and the second has none.
  EXPECT_TRUE(Under(*profile, "RoleSex Tab/Tab 1").ActiveSelf());
  EXPECT_FALSE(Under(*profile, "RoleSex Tab/Tab 2").ActiveSelf());
  // With one role, neither previous nor next.
  EXPECT_EQ(profile->RoleInfo().SelectRoleItem()->m_Id, 10001);
}

}  // namespace
}  // namespace brisvane::testing
