// The arena chooser, its cards and the matching screen in the lobby, offline: no server answers,
// so a found match is handed to the game as the dispatch would hand it.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include <fmt/format.h>

#include "engine/scene/input.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/ui_draw_list.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_scroll_view.h"
#include "engine/widgets/ui_slider.h"
#include "game/battle/play/play_scene_data.h"
#include "game/cards/match_field_card.h"
#include "game/config/config_file_data_mgr.h"
#include "game/config/config_test_util.h"
#include "game/config/rows/stage_rows.h"
#include "game/frame/game_data.h"
#include "game/frame/game_state_mgr.h"
#include "game/front/front_fixture.h"
#include "game/model/interact_data.h"
#include "game/model/player_data.h"
#include "game/model/records/progress_records.h"
#include "game/net/net_data.h"
#include "game/panels/main/ui_scene_mgr.h"
#include "game/panels/match_field/ui_match_field.h"
#include "game/panels/match_field/ui_match_field_display.h"
#include "game/panels/matching/match_avatar_mgr.h"
#include "game/panels/matching/match_searching_ctrl.h"
#include "game/panels/matching/ui_matching.h"
#include "game/panels/menu/front_chooser.h"
#include "game/panels/menu/ui_main_menu.h"
#include "game/panels/store/ui_currency_not_enough.h"
#include "game/ui/button_base.h"
#include "game/ui/layout_rect.h"
#include "game/ui/ui_mgr.h"
#include "game/wire/match.wire.h"
#include "game/wire/player_data.wire.h"
#include "game/wire/social.wire.h"

namespace brisvane::testing {
namespace {

// The lobby opened on the arena chooser, with arena records as the server would send them.
class MatchFieldTest : public FrontTest {
 protected:
  void OpenChooser() {
    FrontChooser::Choose(FrontEnd::Lobby);
    GameData::Instance().InteractData().SetMainUIMode(State::MainUIMode::MatchField);
    OpenMenu();
    chooser = Shown<UIMatchField>();
    ASSERT_NE(chooser, nullptr);
    ASSERT_EQ(chooser->Cards().size(), 9u);
  }
  template <class T>
  T* Shown() {
    for (const Ref<T>& panel : Scenes::FindObjectsOfType<T>())
      if (!panel->isDisabled) return panel.Get();
    return nullptr;
  }
  // Classic arenas 7000 and 7001 open with 200 and 140 cups, Time Attack 8000 with 45.
  static void SeedArenas() {
    auto status = wire::CCArenaStatus::CreateBuilder().SetTier(1);
    for (int32_t first : {7000, 8000})
      for (int32_t i = 0; i < 9; ++i) {
        const int32_t cups = first == 7000 ? (i == 0 ? 200 : i == 1 ? 140 : 0) : (i == 0 ? 45 : 0);
        status.AddStates(wire::CCArenaState::CreateBuilder().SetId(first + i).SetCup(cups).SetUlck(
            first == 7000 ? i <= 1 : i == 0));
      }
    const wire::CCArenaStatus built = status.Build();
    GameData::Instance().NetData().UpdateArenaStatus(&built);
  }
  static void MatchFound() {
    auto room = wire::CCRoomStatus::CreateBuilder()
                    .SetP2Data(wire::CCRoomUserData::CreateBuilder().SetBaseData(
                        wire::CCBaseData::CreateBuilder().SetId("48213").SetName("Mira Voss")))
                    .Build();
    auto data = std::make_shared<PlaySceneData>();
    GameData::Instance().playSceneData = data;
    data->OnGetRoomState(room);
    GameData::Instance().GameStateManager().SetG_euMatchState(State::MatchState::MatchComplete);
  }
  static std::string Label(MatchFieldCard& card, std::string_view path) {
    Ref<Node> node = card.GetNode().Find(std::string("Container/MatchField/") + std::string(path));
    EXPECT_TRUE(node) << path;
    return node ? node->GetComponent<UILabel>()->Text() : std::string();
  }
  static bool Active(MatchFieldCard& card, std::string_view path) {
    Ref<Node> node = card.GetNode().Find(std::string("Container/MatchField/") + std::string(path));
    return node && node->ActiveSelf();
  }
  // Taps a card's fee or free-entry button as the touch would.
  static void TapEntry(MatchFieldCard& card, std::string_view button) {
    Ref<Node> node =
        card.GetNode().Find(std::string("Container/MatchField/Entrance/") + std::string(button));
    ASSERT_TRUE(node);
    ButtonBase::Get(*node)->OnClickBtn(node.Get());
  }
  void Centre(int index) {
    UIScrollView* list = chooser->ScrollView();
    list->StopMoving();
    list->MoveRelative({-UIMatchField::kCardPitch * index - list->ScrollPosition().x, 0});
    Frames(1);
  }
  static bool MatchingOpen() {
    UIMgr* mgr = UIMgr::Instance();
    return mgr != nullptr && mgr->IsPanelExist(UIPanelType::UIMatching);
  }

  UIMatchField* chooser = nullptr;
};

TEST_F(MatchFieldTest, TheChooserBindsItsCardsByArenaIdInEachModeAndRemembersTheMode) {
  SeedArenas();
  OpenChooser();
  EXPECT_EQ(GameData::Instance().InteractData().MainUIMode(), State::MainUIMode::MatchField);
  for (State::GameMode mode : {State::GameMode::Round, State::GameMode::Timing}) {
    if (mode == State::GameMode::Round)
      chooser->OnClickTabClassicMode();
    else
      chooser->OnClickTabTimingMode();
    Frames(2);
    EXPECT_EQ(GameData::Instance().InteractData().Match_GameMode(), mode);
    for (int n = 1; n <= 9; ++n) {
      const ArenaCfgItem* arena = chooser->Cards()[n - 1]->Arena();
      ASSERT_NE(arena, nullptr) << n;
      EXPECT_EQ(arena->m_Id, (mode == State::GameMode::Round ? 6999 : 7999) + n);
    }
  }
  // An arena the table lacks is logged and the card keeps the arena it showed.
  MatchFieldCard& last = *chooser->Cards()[8];
  errors.clear();
  last.SetMatchFieldCardID(10);
  EXPECT_EQ(last.Arena()->m_Id, 8008);
  EXPECT_EQ(errors.size(), 1u);
  errors.clear();
}

TEST_F(MatchFieldTest, ACardShowsItsArenasFeePrizeRulesCupsAndLock) {
  SeedArenas();
  OpenChooser();
  chooser->OnClickTabClassicMode();
  struct Case {
    int card;
    const char *fee, *prize, *wind, *cups, *distance;
    bool locked;
    const char* progress;  // the cup count of an open arena, the unlock text of a locked one
  };
  const Case cases[] = {
      {1, "0", "0", "0~2", "+30/-15", "40m", false, "200/200"},
      {2, "100", "200", "0~3", "+32/-16", "48m", false, "140/400"},
      {3, "200", "400", "0~4", "+34/-17", "56m", true,
       "Win 110 more cups to unlock"},  // 450 needed, 340 won
      {6, "500", "1000", "0~7", "+40/-20", "80m", true, "Win 1910 more cups to unlock"},
  };
  for (const Case& c : cases) {
    MatchFieldCard& card = *chooser->Cards()[c.card - 1];
    EXPECT_EQ(Label(card, "Entrance/BtnEntranceFee/BtnIcon/FeeMount"), c.fee) << c.card;
    EXPECT_EQ(Label(card, "InfoTab/Content 1/Info 1"), c.prize) << c.card;
    EXPECT_EQ(Label(card, "InfoTab/Content 2/Info 1"), c.wind) << c.card;
    EXPECT_EQ(Label(card, "InfoTab/Content 2/Info 3"), c.cups) << c.card;
    EXPECT_EQ(Label(card, "InfoTab/Content 2/Info 2"), c.distance) << c.card;
    EXPECT_EQ(Active(card, "FieldBG/LockTexture"), c.locked) << c.card;
    EXPECT_EQ(Active(card, "InfoLuck"), c.locked) << c.card;
    EXPECT_EQ(Active(card, "Entrance"), !c.locked) << c.card;
    EXPECT_EQ(Active(card, "InfoCub"), !c.locked) << c.card;
    EXPECT_EQ(Label(card, c.locked ? "InfoLuck/Info 1" : "InfoCub/cubInfo"), c.progress) << c.card;
    EXPECT_EQ(Label(card, "InfoTour/InfoLabel"), "Tier " + std::to_string(c.card)) << c.card;
  }
  Ref<Node> bar = chooser->Cards()[1]->GetNode().Find("Container/MatchField/InfoCub");
  EXPECT_FLOAT_EQ(bar->GetComponent<UISlider>()->Value(), 0.35f);

  // Tabs: Prize after every binding, Rules on its tab, and asking again for the shown tab is
  // nothing.
  MatchFieldCard& card = *chooser->Cards()[0];
  card.OnRulesClick();
  EXPECT_EQ(card.CurrentTab(), MatchFieldCard::PrizeAndRules::Rules);
  EXPECT_FALSE(Active(card, "InfoTab/Content 1"));
  EXPECT_TRUE(Active(card, "InfoTab/Content 2"));
  EXPECT_TRUE(Active(card, "InfoTab/Tab 2/TabIcon/TabIcon 1"));
  chooser->UpdateVal();
  EXPECT_EQ(card.CurrentTab(), MatchFieldCard::PrizeAndRules::Prize);
  EXPECT_TRUE(Active(card, "InfoTab/Content 1"));
}

// A maximum of 0 cups and a row without distances leave those labels as they were.
TEST_F(MatchFieldTest, AnArenaWithoutCupsOrDistancesLeavesThoseLabelsAlone) {
  SeedArenas();
  OpenChooser();
  MatchFieldCard& card = *chooser->Cards()[1];
  auto row = std::make_shared<ArenaCfgItem>(
      *GameData::Instance().ConfigFileMgr().ArenaCfg()->Dict().Find(7001));
  row->m_CupMax = 0;
  row->TargetInitDstIdsList.clear();
  card.SetMatchFieldInfo(row);
  EXPECT_EQ(Label(card, "InfoCub/cubInfo"), "140/400");
  EXPECT_EQ(Label(card, "InfoTab/Content 2/Info 2"), "48m");
  EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
}

TEST_F(MatchFieldTest, ACardScalesByItsNearnessToTheMiddleAndFlipsOnlyThere) {
  struct Near {
    float x;
    int index;
    float c;
  };
  // Between two centres (c = 0.5) a card is drawn at 0.9; half a pitch off it is at its smallest.
  for (const Near& n : {Near{0, 0, 1}, Near{-112.5f, 0, 0.5f}, Near{-337.5f, 1, 0.5f},
                        Near{-450, 1, 1}, Near{-225, 0, 0}, Near{225, 1, 0}, Near{-900, 0, 0}})
    EXPECT_FLOAT_EQ(UIMatchField::Closeness(n.x, n.index), n.c) << n.x << " " << n.index;

  // The flip curve: a shrinking face keeps its width until late, then both reach 0.
  EXPECT_EQ(MatchFieldCard::TweenLabelScale(false, 0), glm::vec3(1));
  EXPECT_EQ(MatchFieldCard::TweenLabelScale(false, 1), glm::vec3(0));
  EXPECT_EQ(MatchFieldCard::TweenLabelScale(true, 1), glm::vec3(1));
  const glm::vec3 late = MatchFieldCard::TweenLabelScale(false, 0.553f);  // t = 0.8
  EXPECT_NEAR(late.x, 1, 0.001f);
  EXPECT_NEAR(late.y, 0.1f, 0.02f);

  OpenChooser();
  Frames(30);
  MatchFieldCard& centred = *chooser->Cards()[0];
  MatchFieldCard& far = *chooser->Cards()[1];
  Centre(0);
  EXPECT_FLOAT_EQ(centred.GetNode().Find("Container/MatchField")->LocalScale().x, 1);
  EXPECT_FLOAT_EQ(far.GetNode().Find("Container/MatchField")->LocalScale().x, 0.8f);
  EXPECT_FLOAT_EQ(far.upLabelObj->LocalPosition().y, 200);
  EXPECT_FLOAT_EQ(centred.downLabelObj->LocalPosition().y, -282);
  // A 9:21 screen is 400 taller: the entry buttons and the tiers stay where they are on the cards.
  const int width = Input::ScreenWidth(), height = Input::ScreenHeight();
  Input::SetScreenSize(720, 1680);
  Frames(1);
  EXPECT_FLOAT_EQ(centred.downLabelObj->LocalPosition().y, -282);
  EXPECT_FLOAT_EQ(centred.upLabelObj->LocalPosition().y, 330);
  EXPECT_FLOAT_EQ(far.downLabelObj->LocalPosition().y, -120);
  EXPECT_FLOAT_EQ(far.upLabelObj->LocalPosition().y, 200);
  Input::SetScreenSize(width, height);
  Frames(1);

  far.OnIntroBtnClick();  // away from the middle: ignored
  Frames(15);
  EXPECT_FLOAT_EQ(far.pic->LocalScale().x, 1);
  centred.OnIntroBtnClick();
  Frames(3);
  centred.OnIntroBtnClick();  // while it flips: ignored
  Frames(15);
  EXPECT_FLOAT_EQ(centred.pic->LocalScale().x, 0);
  EXPECT_EQ(centred.back->LocalScale(), glm::vec3(1));
  // Scrolled away with its description showing, the card turns its picture back.
  Centre(1);
  Frames(15);
  EXPECT_EQ(centred.pic->LocalScale(), glm::vec3(1));
  EXPECT_FLOAT_EQ(centred.back->LocalScale().x, 0);
}

TEST_F(MatchFieldTest,
       TheFeeButtonStartsMatchmakingWhenTheCoinsReachTheFeeAndOnlyOnTheCentredCard) {
  SeedArenas();
  OpenChooser();
  chooser->OnClickTabClassicMode();
  Frames(30);
  Centre(1);
  PlayerData& player = GameData::Instance().PlayerData();
  auto setCoins = [&](int64_t coins) {
    player.Offline_SetCash(static_cast<int32_t>(coins - player.coin()));
  };
  // Card 3 lies away from the middle: the tap centres it and chooses nothing.
  GameData::Instance().GameStateManager().SetArenaId(0);
  setCoins(5000);
  TapEntry(*chooser->Cards()[2], "BtnEntranceFee");
  Frames(30);
  EXPECT_EQ(GameData::Instance().GameStateManager().ArenaId(), 0);
  EXPECT_FALSE(MatchingOpen());
  EXPECT_NEAR(chooser->ScrollView()->ScrollPosition().x, -2 * UIMatchField::kCardPitch, 1);
  Centre(1);

  // A tap on the face of a card beside the middle centres it too.
  ButtonBase::Get(chooser->Cards()[0]->GetNode())->OnClickBtn(&chooser->Cards()[0]->GetNode());
  Frames(30);
  EXPECT_NEAR(chooser->ScrollView()->ScrollPosition().x, 0, 1);
  Centre(1);

  struct Case {
    int64_t coins;
    bool opens;
  };
  for (const Case& c : {Case{99, false}, Case{100, true}}) {  // card 2's fee is 100
    setCoins(c.coins);
    LogCapture log;
    TapEntry(*chooser->Cards()[1], "BtnEntranceFee");
    Frames(20);
    EXPECT_EQ(GameData::Instance().GameStateManager().ArenaId(), 7001);
    EXPECT_EQ(GameData::Instance().GameStateManager().RoomType(), 0);
    EXPECT_EQ(MatchingOpen(), c.opens) << c.coins;
    EXPECT_EQ(log.Has("ShortageGold"), !c.opens) << c.coins;
    // A coin short, the shortage dialog offers coins for the fee.
    UIMgr& mgr = *UIMgr::Instance();
    EXPECT_EQ(mgr.IsPanelExist(UIPanelType::UICurrencyNotEnough), !c.opens) << c.coins;
    if (!c.opens) {
      EXPECT_EQ(UICurrencyNotEnough::CONSUME_RESULT, State::ConsumeResult::ShortageGold);
      EXPECT_EQ(UICurrencyNotEnough::PurchaseDiamond_PayReasone,
                State::PayReasone::pay_reason_buy_coin_match);
      mgr.DisablePanel(UIPanelType::UICurrencyNotEnough, false);
      Frames(20);
    }
  }
}

// A free-entry ticket of the arena lets either button in without the fee; without one the
// free-entry button waits for a video, which never plays here.
TEST_F(MatchFieldTest, AFreeEntryTicketEntersWithoutTheFee) {
  SeedArenas();
  OpenChooser();
  chooser->OnClickTabClassicMode();
  Frames(30);
  Centre(1);
  PlayerData& player = GameData::Instance().PlayerData();
  player.Offline_SetCash(static_cast<int32_t>(-player.coin()));
  struct Case {
    const char* button;
    bool ticket, opens;
  };
  for (const Case& c :
       {Case{"BtnEntranceAdFree", false, false}, Case{"BtnEntranceAdFree", true, true},
        Case{"BtnEntranceFee", true, true}}) {
    auto assets = wire::CCAssetData::CreateBuilder();
    if (c.ticket)
      assets.AddFreeEnterTickets(wire::CCItem::CreateBuilder().SetType(8).SetId(7001).SetNum(1));
    const wire::CCAssetData built = assets.Build();
    GameData::Instance().NetData().UpdateAssertData(&built);
    LogCapture log;
    TapEntry(*chooser->Cards()[1], c.button);
    Frames(20);
    EXPECT_EQ(MatchingOpen(), c.opens) << c.button << " " << c.ticket;
    EXPECT_FALSE(log.Has("ShortageGold"));
    if (MatchingOpen()) {
      UIMgr::Instance()->DisablePanel(UIPanelType::UIMatching, false);
      Frames(20);
    }
  }
}

TEST_F(MatchFieldTest, TheStoredTierIsClampedToTheNineCards) {
  UserItem::ArenaStateItem::roundArenalTier = 12;
  OpenChooser();
  EXPECT_EQ(chooser->CenterIndex(), 8);
  Frames(30);
  EXPECT_FLOAT_EQ(chooser->ScrollView()->ScrollPosition().x, -8 * UIMatchField::kCardPitch);
  UserItem::ArenaStateItem::roundArenalTier = 0;
}

// The result's new-match button leaves the flag; the chooser opens matchmaking once it has popped
// in, and only once.
TEST_F(MatchFieldTest, TheNewMatchFlagOpensMatchmakingOnceTheChooserHasOpened) {
  GameData::Instance().InteractData().SetIsNewMatch(true);
  GameData::Instance().GameStateManager().SetArenaId(7000);
  OpenChooser();
  EXPECT_TRUE(chooser->IsStarted());
  EXPECT_TRUE(MatchingOpen());
  EXPECT_FALSE(GameData::Instance().InteractData().IsNewMatch());
}

// A push of the strip spins the lock, at most 12 radians a second either way.
// On screens from 3:4 to taller than 9:21 the strip shows from just under the tabs to the foot of
// the screen, between the sides of a 3:4 one, wherever it has scrolled: the centred card's entry
// buttons are shown and touched whole and hang under the card as at 720 x 1280, and a taller
// screen adds as much room above the card's tier as below its buttons.
TEST_F(MatchFieldTest, TheStripShowsFromTheTabsToTheFootOfAnyScreen) {
  SeedArenas();
  OpenChooser();
  Frames(30);
  UIRoot& ui = *chooser->GetNode().GetComponentInParent<UIRoot>(true);
  Node& strip = chooser->ScrollView()->GetNode();
  std::map<std::string, float> gaps;  // from each button up to its card, at 720 x 1280
  std::optional<float> imbalanceAt1280;
  for (auto [width, height] :
       {std::pair{720, 1280}, std::pair{960, 1280}, std::pair{720, 1680}, std::pair{720, 1800}}) {
    SCOPED_TRACE(fmt::format("{}x{}", width, height));
    Input::SetScreenSize(width, height);
    for (int card : {0, 1}) {
      Centre(card);
      Frames(30);
      ui.DrawList().Collect();
      const float top = ui.LayoutSize().y / 2, bottom = -top;
      const UIRectangle shown = InLayout(ui, strip);
      const UIRectangle tabs = InLayout(ui, *chooser->GetNode().Find("Adapte_S/Anchor_Top"));
      Node& centred = chooser->Cards()[card]->GetNode();
      const UIRectangle face = InLayout(ui, *centred.Find("Container/MatchField/Card"));
      EXPECT_NEAR(shown.max.y, tabs.min.y - 16, 0.5) << card;
      EXPECT_NEAR(shown.min.y, bottom + 32, 0.5) << card;
      EXPECT_NEAR(shown.min.x, -480, 0.5) << card;
      EXPECT_NEAR(shown.max.x, 480, 0.5) << card;
      for (const char* button : {"BtnEntranceFee", "BtnEntranceAdFree"}) {
        Ref<Node> node = centred.Find(std::string("Container/MatchField/Entrance/") + button);
        ASSERT_TRUE(node) << button;
        const UIRectangle r = InLayout(ui, *node);
        EXPECT_GE(r.min.y, shown.min.y) << button << " on card " << card;
        EXPECT_LE(r.max.y, shown.max.y) << button << " on card " << card;
        const float gap = face.min.y - r.max.y;
        if (!gaps.contains(button)) gaps[button] = gap;
        EXPECT_NEAR(gap, gaps[button], 0.5) << button << " on card " << card;
        EXPECT_LT(gap, 16) << button << " on card " << card;
      }
      const UIRectangle tier = InLayout(ui, *centred.Find("Container/MatchField/InfoTour"));
      const UIRectangle bar =
          InLayout(ui, *UIMainMenu::Instance()->GetNode().Find("Adapte_S/Anchor_Bottom"));
      const UIRectangle fee =
          InLayout(ui, *centred.Find("Container/MatchField/Entrance/BtnEntranceFee"));
      const float imbalance = (tabs.min.y - tier.max.y) - (fee.min.y - bar.max.y);
      if (!imbalanceAt1280) imbalanceAt1280 = imbalance;
      EXPECT_NEAR(imbalance, *imbalanceAt1280, 0.5) << card;
    }
  }
}

TEST_F(MatchFieldTest, PushingTheStripSpinsTheLock) {
  OpenChooser();
  Frames(30);
  UIMatchFieldDisplay* display = UISceneMgr::Instance()->m_uiMatchFieldDisplay();
  ASSERT_NE(display, nullptr);
  ASSERT_TRUE(display->rigidbodyLock);
  ASSERT_NE(display->CamLock(), nullptr);
  EXPECT_FLOAT_EQ(display->CamLock()->depth, -2);
  Rigidbody& lock = *display->rigidbodyLock;
  lock.angularVelocity = glm::vec3(0);
  chooser->ScrollView()->MoveRelative({-50, 0});  // a push of 2 to the right
  EXPECT_NEAR(lock.angularVelocity.y, 2 * 57.29578f, 0.01f);
  lock.angularVelocity = glm::vec3(0);
  chooser->ScrollView()->MoveRelative({1000, 0});
  EXPECT_NEAR(lock.angularVelocity.y, -12 * 57.29578f, 0.01f);
}

// Matching, opened from the chooser on arena 7001.
class MatchingTest : public MatchFieldTest {
 protected:
  UIMatching* OpenMatching(int32_t arenaId) {
    FrontChooser::Choose(FrontEnd::Lobby);
    GameData::Instance().InteractData().SetMainUIMode(State::MainUIMode::Home);
    GameData::Instance().InteractData().SetIsGoEnterOffline(true);  // the home screen stays
    OpenMenu();
    GameData::Instance().GameStateManager().SetArenaId(arenaId);
    GameData::Instance().GameStateManager().SetG_euMatchState(State::MatchState::Matching);
    UIMgr::Instance()->EnablePanel(UIPanelType::UIMatching, UIPanelMode::SubPanel_Cache);
    Frames(30);
    return Shown<UIMatching>();
  }
};

// The player's name is what the player typed: a colour code in it is shown as text, never read.
TEST_F(MatchingTest, ThePlayersNameShowsItsColourCodesAsText) {
  GameData::Instance().PlayerData().BaseItem().m_Name = "[ff0000]Ann[-]";
  UIMatching* matching = OpenMatching(7001);
  ASSERT_NE(matching, nullptr);
  Ref<Node> name = matching->GetNode().Find("Adapte_S/Anchor_L/Player/PlayerInfoContainer/Name");
  EXPECT_EQ(name->GetComponent<UILabel>()->Layout().lines.at(0), U"[ff0000]Ann[-]");
}

TEST_F(MatchingTest, TheReelJoinsItsEndToItsStartAndStopsSevenCellsOn) {
  UIMatching* matching = OpenMatching(7001);
  ASSERT_NE(matching, nullptr);
  EXPECT_EQ(matching->ReelCellCount(), UIMatching::kReelCells);
  EXPECT_EQ(matching->ReelRecords().size(), 20u);
  MatchSearchingCtrl& reel = *matching->SearchingCtrl();
  EXPECT_EQ(reel.maxIndex, 20);
  ASSERT_NE(reel.Tween(), nullptr);
  EXPECT_TRUE(reel.Tween()->Enabled());
  EXPECT_FLOAT_EQ(reel.Tween()->to.y, 20.0f * static_cast<float>(reel.cellHeight));

  struct Stop {
    float y;
    int wanted;
  };
  for (const Stop& s : {Stop{0, 7}, Stop{1, 7}, Stop{197 * 3 + 2, 10}, Stop{197 * 15 + 2, 2}})
    EXPECT_EQ(MatchSearchingCtrl::WantedIndex(s.y, 196, 20, 7), s.wanted) << s.y;
  for (float t : {0.0f, 0.79f}) EXPECT_EQ(UIMatching::SearchTextIndex(t), 0) << t;
  EXPECT_EQ(UIMatching::SearchTextIndex(0.8f), 1);
  EXPECT_EQ(UIMatching::SearchTextIndex(2.5f), 3);
  EXPECT_EQ(UIMatching::SearchTextIndex(3.3f), 0);
}

// The dispatch and the data broadcasts report a complete match many times over: the reel, the pot
// and the battle's load start once.
TEST_F(MatchingTest, AStormOfBroadcastsWhileTheMatchIsCompleteLoadsTheBattleOnce) {
  UIMatching* matching = OpenMatching(7001);
  ASSERT_NE(matching, nullptr);
  Frames(30);
  LogCapture log;
  MatchFound();
  for (int i = 0; i < 20; ++i) {
    NetData::UpdateUI();
    matching->UpdateVal();
    Frames(2);
  }
  EXPECT_EQ(matching->MatchSuccessCount(), 1);
  Frames(10 * 30);
  EXPECT_EQ(std::count_if(log.All().begin(), log.All().end(),
                          [](const std::string& l) { return l.starts_with("LoadToGameScene "); }),
            1);
  EXPECT_EQ(GameData::Instance().InteractData().RoundArenaTier(), 1);
}

TEST_F(MatchingTest, CancelSendsTheCancelAndTheBackKeyCancelsOnlyWhileTheButtonShows) {
  UIMatching* matching = OpenMatching(7001);
  ASSERT_NE(matching, nullptr);
  MatchFound();
  matching->UpdateVal();
  Frames(2);
  matching->OnEscapeKeyPressed();  // matched: the cancel button is gone
  Frames(10);
  EXPECT_TRUE(MatchingOpen());

  matching = OpenMatching(7002);
  ASSERT_NE(matching, nullptr);
  matching->OnEscapeKeyPressed();
  Frames(10);
  EXPECT_FALSE(MatchingOpen());
}

TEST_F(MatchingTest, AMissingArenaRowIsLoggedAndLeavesNoReelNorAMatch) {
  LogCapture log;
  UIMatching* matching = OpenMatching(7100);
  ASSERT_NE(matching, nullptr);
  EXPECT_TRUE(log.Has("Tour 7100   error"));
  EXPECT_EQ(matching->ReelCellCount(), 0);
  MatchFound();
  matching->UpdateVal();
  Frames(10 * 30);
  EXPECT_EQ(matching->MatchSuccessCount(), 0);
  errors.clear();
}

TEST(MatchAvatarMgrTest, TwentyFakeOpponentsShuffledInOneCycleWithAtMostTwelveSocialIds) {
  Mgr::MatchAvatarMgr avatars;
  for (int i = 0; i < 20; ++i) EXPECT_EQ(avatars.Records()[i].m_Id, fmt::format("{:06}", i));
  for (int round = 0; round < 50; ++round) {
    const auto before = avatars.Records();
    avatars.Shuffle();
    for (int i = 0; i < 20; ++i) EXPECT_NE(avatars.Records()[i].m_Id, before[i].m_Id) << round;
  }
  auto socialCount = [&] {
    return std::count_if(avatars.Records().begin(), avatars.Records().end(),
                         [](const UserItem::SimpleUserData& r) { return r.m_SocialId != "nil"; });
  };
  auto answer = [](int result, int ids) {
    auto response = wire::CCGetRandomSocialIdsResponse::CreateBuilder().SetResult(result);
    for (int i = 0; i < ids; ++i) response.AddSocialIds("fb_" + std::to_string(i));
    return response.Build();
  };
  const auto refused = answer(1, 5);
  avatars.Handle_GetRandomSocialIds(&refused);
  avatars.Handle_GetRandomSocialIds(nullptr);
  EXPECT_EQ(socialCount(), 0);
  EXPECT_FALSE(avatars.SocialIds());
  const auto five = answer(0, 5);
  avatars.Handle_GetRandomSocialIds(&five);
  EXPECT_EQ(socialCount(), 5);
  const auto many = answer(0, 15);
  avatars.Handle_GetRandomSocialIds(&many);
  EXPECT_EQ(avatars.SocialIds()->size(), 15u);
  EXPECT_GE(socialCount(), 12);  // twelve new, beside what the shuffle moved past position 11
}

}  // namespace
}  // namespace brisvane::testing
