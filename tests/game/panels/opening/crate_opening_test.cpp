// The crate opening in the lobby: the crate stage and its crates, the reward cards, the contents
// card, and the screen that plays an opened crate card by card. Opened crates are queued as the
// answer to an opening request queues them.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/motion/animation.h"
#include "engine/motion/particle_system.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_slider.h"
#include "engine/widgets/ui_widget.h"
#include "game/cards/rewards/card_crate_reward.h"
#include "game/cards/rewards/crate_reward_info.h"
#include "game/config/config_file_data_mgr.h"
#include "game/config/rows/reward_rows.h"
#include "game/front/front_fixture.h"
#include "game/model/managers/box_mgr.h"
#include "game/net/net_data.h"
#include "game/panels/main/ui_scene_mgr.h"
#include "game/panels/menu/front_chooser.h"
#include "game/panels/opening/crate_base.h"
#include "game/panels/opening/ui_crate_display.h"
#include "game/panels/opening/ui_open_crate.h"
#include "game/services/audio_sound_ctrl.h"
#include "game/ui/bubble_cell_base.h"
#include "game/ui/bubble_mgr.h"
#include "game/ui/ui_mgr.h"
#include "game/wire/player_data.wire.h"

namespace brisvane::testing {
namespace {

constexpr int32_t kVsBox = 100;
constexpr int32_t kEpicCrate = 1007;  // a match crate of tier 7, its model Crate_6

wire::CCItem Item(int32_t type, int32_t id, int64_t num) {
  return wire::CCItem::CreateBuilder().SetType(type).SetId(id).SetNum(num).Build();
}
// In these tests type 0 is currency, with id 0 for coins and id 1 for gems, type 1 is a rifle by
// its id, and type 6 is a bullet.
UserItem::RewardItem Reward(int32_t type, int32_t id, int64_t num) {
  return UserItem::RewardItem(
      wire::CCRewardItem::CreateBuilder().SetState(0).SetItem(Item(type, id, num)).Build());
}

class CrateOpeningTest : public FrontTest {
 protected:
  // The lobby is chosen before the menu opens, so that the menu comes up with the lobby's front
  // end.
  void SetUp() override {
    FrontTest::SetUp();
    FrontChooser::Choose(FrontEnd::Lobby);
    OpenMenu();
  }
  // The player's records after the rewards: coins and gems, and rifle 1000 at level 3 with 8
  // cards of the 10 its next level needs.
  static void Holdings(int64_t coins, int64_t gems, int32_t rifleCards = 8) {
    const auto base = wire::CCBaseData::CreateBuilder().SetCoin(coins).SetGem(gems).Build();
    GameData::Instance().NetData().UpdateBaseData(&base);
    // Levels in the record count from zero: SetLv(2) shows as grade 3 on the card. Rifle 1006
    // holds 2 cards, the same number the tests award, so none were held before the reward and it
    // counts as a new card.
    const auto assets =
        wire::CCAssetData::CreateBuilder()
            .AddGuns(
                wire::CCWeaponItem::CreateBuilder().SetId(1000).SetLv(2).SetNum(rifleCards).Build())
            .AddGuns(wire::CCWeaponItem::CreateBuilder().SetId(1006).SetLv(0).SetNum(2).Build())
            .AddBullets(wire::CCWeaponItem::CreateBuilder().SetId(5030).SetLv(0).SetNum(10).Build())
            .Build();
    GameData::Instance().NetData().UpdateAssertData(&assets);
  }
  // Call this before Open: a screen that finds nothing to show in the queue closes itself. Several
  // calls line up several crates, which the screen plays in the order they were queued.
  static void Queue(int32_t crateId, std::vector<UserItem::RewardItem> rewards) {
    Mgr::CrateOpenMgr::Instance().AddCrateOpenItem(
        UserItem::ComItem(kVsBox, crateId, 1),
        std::make_shared<std::vector<UserItem::RewardItem>>(std::move(rewards)));
  }
  // The log is captured before the panel is enabled, so that errors raised while it opens are
  // reported if no screen results. The return value is then null. The two frames run here count
  // toward the opening's timing, so a test's own waits start about 0.07 s in.
  UIOpenCrate* Open() {
    LogCapture log;
    UIMgr::Instance()->EnablePanel(UIPanelType::UIOpenCrate, UIPanelMode::Panel);
    Frames(2);
    if (Screen() == nullptr)
      for (const std::string& line : log.Errors()) ADD_FAILURE() << line;
    return Screen();
  }
  static UIOpenCrate* Screen() {
    // Disabled panels are passed over, so a screen closed earlier in the same test is not taken
    // for the open one.
    for (const Ref<UIOpenCrate>& panel : Scenes::FindObjectsOfType<UIOpenCrate>())
      if (!panel->isDisabled) return panel.Get();
    return nullptr;
  }
  static bool Showing() { return UIMgr::Instance()->IsShowing(UIPanelType::UIOpenCrate); }
  // Adding a half before the cast rounds to the nearest frame. A bare cast would lose a whole
  // frame whenever the product came out a hair below an integer. For example, 2.2 s gives 66
  // frames.
  void Seconds(float s) { Frames(static_cast<int>(s * 30 + 0.5f)); }
  static std::string Text(UIOpenCrate& screen, std::string_view path) {
    return screen.GetNode().Find(path)->GetComponent<UILabel>()->Text();
  }
  static std::string Counter(UIOpenCrate& screen) {
    return Text(screen, "Adapte_S/Anchor_BottomR/CardNum/CardFloor/CardNum");
  }
  static CardCrateReward& Card(UIOpenCrate& screen) {
    return *screen.GetNode()
                .Find("Adapte_S/Anchor_Top/CardCrateReward")
                ->GetComponent<CardCrateReward>();
  }
  static UICrateDisplay* Stage() { return UISceneMgr::Instance()->m_uiCrateDisplay(); }
  // Matches on the name of the source's node, so it relies on a playing source's node being named
  // after its clip.
  static bool Sounding(std::string_view clip) {
    for (const Ref<AudioSource>& source :
         AudioSoundCtrl::Instance()->GetNode().GetComponentsInChildren<AudioSource>())
      if (source->IsPlaying() && source->GetNode().Name() == clip) return true;
    return false;
  }
};

TEST_F(CrateOpeningTest, ThreeRewardsCountDownTapByTapThenTheSummaryThenTheScreenCloses) {
  Holdings(2500, 120);
  Queue(kEpicCrate, {Reward(0, 0, 500), Reward(1, 1000, 3), Reward(0, 1, 20)});
  UIOpenCrate* screen = Open();
  ASSERT_NE(screen, nullptr);
  // The counter shows the cards still inside the crate, so it starts at the full number of rewards
  // and drops as each card comes out, not when the card has arrived.
  EXPECT_EQ(Counter(*screen), "3");
  // The crate falls 0.2 s in, and its clip of 2.5 s says it is open at 2.0 s.
  Seconds(0.3f);
  ASSERT_NE(screen->Crate(), nullptr);
  EXPECT_EQ(screen->Crate()->GetNode().Name(), "Crate_6");
  EXPECT_FLOAT_EQ(screen->Crate()->ClipLength(), 2.5f);
  EXPECT_FALSE(screen->Crate()->tLight->ActiveSelf());
  screen->OnTap();  // during the fall: nothing
  EXPECT_EQ(Counter(*screen), "3");
  // The lid is up 0.6 * 2.5 = 1.5 s into the clip, about 1.7 s after opening with the 0.2 s before
  // the fall. The waits so far add up to about 1.8 s, which is after the light comes on but before
  // the crate counts as open at about 2.2 s.
  Seconds(1.45f);
  EXPECT_TRUE(screen->Crate()->tLight->ActiveSelf()) << "the lid is up at 0.6 of the clip";
  EXPECT_FALSE(screen->IsOpenCrateFinish());
  Seconds(0.5f);
  // The first card comes out as the crate is open, and the count drops.
  EXPECT_TRUE(screen->IsOpenCrateFinish());
  EXPECT_EQ(Counter(*screen), "2");
  EXPECT_FALSE(screen->IsOnCardRewardArrive());
  screen->OnTap();  // during the card's arrival: nothing
  EXPECT_EQ(Counter(*screen), "2");
  // The arrival takes less than 0.7 s. Taps are ignored until it ends, so without this wait the
  // next tap would draw no card and the counter would stay at 2.
  Seconds(0.7f);
  EXPECT_TRUE(screen->IsOnCardRewardArrive());
  screen->OnTap();
  EXPECT_EQ(Counter(*screen), "1");
  Seconds(0.7f);
  screen->OnTap();
  EXPECT_EQ(Counter(*screen), "0");
  EXPECT_FALSE(screen->Crate()->tLight->ActiveSelf()) << "the light goes off with the last card";
  Seconds(0.7f);
  screen->OnTap();  // the summary
  Seconds(0.5f);
  EXPECT_TRUE(screen->GetNode().Find("Adapte_S/Anchor_Top/RewardExhibition")->ActiveSelf());
  EXPECT_EQ(screen->GetNode()
                .Find("Adapte_S/Anchor_Top/RewardExhibition/TableRewardExhibition")
                ->LocalPosition(),
            glm::vec3(-270, 320, 0));
  EXPECT_TRUE(Showing());
  // With no further crate queued, a tap on the summary closes the screen. The second that follows
  // gives the panel time to go and the stage time to drop its model.
  screen->OnTap();
  Seconds(1);
  EXPECT_FALSE(Showing());
  EXPECT_EQ(Stage()->tCrateParent->ChildCount(), 0) << "the crate goes with the screen";
}

TEST_F(CrateOpeningTest, TheNextQueuedCrateBringsItsOwnModelAndCardsAndSixRewardsRaiseTheTable) {
  Holdings(2500, 120);
  Queue(kEpicCrate, {Reward(0, 0, 500)});
  Queue(1001, {Reward(0, 0, 10), Reward(0, 0, 10), Reward(0, 0, 10), Reward(0, 0, 10),
               Reward(0, 0, 10), Reward(0, 1, 5)});
  UIOpenCrate* screen = Open();
  // About 2.2 s for the crate to open and 0.7 s for its only card to arrive. No cards are left, so
  // the next tap leads to the summary.
  Seconds(2.9f);
  screen->OnTap();  // the summary
  Seconds(0.5f);
  screen->OnTap();  // the next crate
  // No frame runs between the tap and these checks: the tap itself must switch the entry, the
  // count and the table's place. The table sits at 400 for six rewards, against 320 for the three
  // in the test before.
  EXPECT_EQ(screen->CardCount(), 6);
  EXPECT_EQ(screen->Shown()->m_OpenBoxItem.m_Id, 1001);
  EXPECT_EQ(Counter(*screen), "6");
  EXPECT_EQ(screen->GetNode()
                .Find("Adapte_S/Anchor_Top/RewardExhibition/TableRewardExhibition")
                ->LocalPosition(),
            glm::vec3(-270, 400, 0));
  // The new model appears only after the 0.2 s before its fall, so the crate is looked up after
  // this wait.
  Seconds(0.3f);
  ASSERT_NE(screen->Crate(), nullptr);
  EXPECT_EQ(screen->Crate()->GetNode().Name(), "Crate_0");
  EXPECT_EQ(Stage()->tCrateParent->ChildCount(), 1) << "the first crate's model is gone";
  EXPECT_TRUE(Showing());
}

// Nothing to show would leave a screen that no tap or back key ends.
TEST_F(CrateOpeningTest, AScreenWithNothingToShowCloses) {
  struct Case {
    const char* what;
    int32_t crateId;
  };
  // Id 0 means that nothing is queued. For 999 an entry is queued but the config has no row for
  // it, so the screen has to give up on the entry as well as on an empty queue.
  for (const Case& c : {Case{"an empty queue", 0}, Case{"a crate without a row", 999}}) {
    SCOPED_TRACE(c.what);
    if (c.crateId != 0) Queue(c.crateId, {Reward(0, 0, 10)});
    Open();
    Seconds(1);
    EXPECT_FALSE(Showing());
  }
  BoxCfgItem modelless;
  modelless.m_ModelId = 9999;
  // Asked of ModelName directly, with a row made by hand, so no screen is opened for this case.
  EXPECT_FALSE(UICrateDisplay::ModelName(modelless)) << "a crate without a model is not shown";
}

TEST_F(CrateOpeningTest, ABadEntryGivesWayToTheNextQueuedCrate) {
  Queue(999, {Reward(0, 0, 10)});
  Queue(kEpicCrate, {Reward(0, 0, 10)});
  UIOpenCrate* screen = Open();
  ASSERT_NE(screen, nullptr);
  // Open has run only two frames by now, so the bad entry must be passed over at the start,
  // without waiting out an opening for it.
  EXPECT_EQ(screen->Shown()->m_OpenBoxItem.m_Id, kEpicCrate);
  EXPECT_TRUE(Showing());
}

TEST_F(CrateOpeningTest, ACrateWhoseModelCannotBeMadeOpensAtOnce) {
  // The crate stage is gone: the opening goes on without a model rather than wait for its clip.
  Destroy(&Stage()->GetNode());
  // Destroy does not act at once, so a frame runs to let the stage go before the screen opens.
  Frames(1);
  Queue(kEpicCrate, {Reward(0, 0, 10), Reward(0, 1, 5)});
  UIOpenCrate* screen = Open();
  Seconds(0.3f);
  EXPECT_EQ(screen->Crate(), nullptr);
  // With no clip to wait for, the crate counts as open within 0.3 s instead of about 2.2 s. The
  // first card is already out, which is why the counter reads 1 of the 2 rewards.
  EXPECT_TRUE(screen->IsOpenCrateFinish());
  EXPECT_EQ(Counter(*screen), "1");
  Seconds(0.7f);
  screen->OnTap();
  EXPECT_EQ(Counter(*screen), "0");
}

TEST_F(CrateOpeningTest, ACrateModelWithoutItsClipOpensAtOnceAndPopsWithoutABurst) {
  Ref<Node> model = NewNode("Bare");
  model->AddComponent<Animation>();
  Node* child = NewNode("Body");
  child->SetParent(model.Get());
  Ref<Node> light = NewNode("Light");
  light->SetParent(child);
  light->SetActive(false);
  // The model is inactive while the crate component is added and its fields and listener are set.
  // A crate without a clip finishes as soon as it starts, so a listener added after activation
  // could miss the only call.
  model->SetActive(false);
  CrateBase* crate = model->AddComponent<CrateBase>();
  crate->tLight = light;
  crate->animationOpenCrate = model->GetComponent<Animation>();
  int finished = 0;
  struct Counter : Object {
    int* n;
    void Count() { ++*n; }
  };
  Counter counter;
  counter.n = &finished;
  crate->OnAnimFinish.Add(&counter, &Counter::Count);
  model->SetActive(true);
  Frames(2);
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(light->ActiveSelf());
  crate->CratePop();  // no burst, no clip: nothing to replay, and nothing throws
  Frames(1);
  // Finishing is reported once per opening. A pop must not report it again, or a listener would
  // take the crate as opened a second time.
  EXPECT_EQ(finished, 1);
}

TEST_F(CrateOpeningTest, EachPopReplaysTheLastFifthOfTheClipWithTheSoundOfANewOrAKnownCard) {
  Holdings(2500, 120);
  Queue(kEpicCrate, {Reward(1, 1006, 2), Reward(0, 0, 10)});
  UIOpenCrate* screen = Open();
  Seconds(0.3f);
  EXPECT_TRUE(Sounding("chest_fall"));
  Seconds(1.5f);
  EXPECT_TRUE(Sounding("chest_open"));
  // The new-card mark decides the sound of the pop: the rifle plays chest_newcard, while the coins
  // that follow play chest_card.
  EXPECT_TRUE(screen->Shown()->m_OpenBox_RewardItems->at(0).m_IsNewCard);
  Seconds(0.5f);
  EXPECT_TRUE(Sounding("chest_newcard"));
  EXPECT_FALSE(Sounding("chest_card"));
  CrateBase* crate = screen->Crate();
  ASSERT_NE(crate, nullptr);
  AnimationState* clip = crate->animationOpenCrate->State(CrateBase::strAnimationOpenCrateName);
  Seconds(0.8f);
  screen->OnTap();
  Frames(1);
  // A pop sets the clip back to 0.8 * 2.5 = 2.0 s, and the single frame run since then adds 1/30
  // s. Running more frames before this check would move the expected time.
  EXPECT_NEAR(clip->time, 2.0f + 1.0f / 30, 1e-3f);
  EXPECT_TRUE(Sounding("chest_card"));
  Ref<Node> burst = crate->GetNode().Child(0)->Find("FX_KaPianBaoPo");
  ASSERT_TRUE(burst);
  EXPECT_TRUE(burst->ActiveSelf());
  EXPECT_GT(burst->GetComponent<ParticleSystem>()->ParticleCount(), 0);
}

TEST_F(CrateOpeningTest, TheAwardListPopsTheAwardFirstThenTheOthersFromTheTopDown) {
  Node* list = NewNode("Award List");
  // Kept inactive until the manager and its bubbles are in place, so that nothing starts on a
  // half-filled list.
  list->SetActive(false);
  UIAwardList* panel = list->AddComponent<UIAwardList>();
  panel->bubbleMgr = list->AddComponent<BubbleMgr>();
  for (auto [name, y] : {std::pair{"Low", -200.0f}, {"Award", -100.0f}, {"High", 150.0f}}) {
    Node* cell = NewNode(name);
    cell->SetParent(list);
    cell->SetLocalPosition({0, y, 0});
    panel->bubbleMgr->bubbleList.push_back(cell->AddComponent<BubbleCell>());
  }
  list->SetActive(true);
  Frames(1);
  panel->FadeIn();
  std::vector<std::pair<std::string, float>> order;
  for (const Ref<BubbleCell>& cell : panel->bubbleMgr->bubbleList)
    order.emplace_back(cell->GetNode().Name(), cell->delayTime);
  // Award comes first with no delay although it lies between the other two in height. The rest
  // follow by falling y, High at 0.25 s and Low 0.05 s later. The names are read from bubbleList
  // itself, so FadeIn must also leave that list in this order.
  EXPECT_EQ(order, (std::vector<std::pair<std::string, float>>{
                       {"Award", 0.0f}, {"High", 0.25f}, {"Low", 0.3f}}));
}

// The big card.

TEST_F(CrateOpeningTest, CoinsRollFromTheBalanceBeforeTheRewardToTheBalanceNow) {
  Holdings(2500, 120);
  Queue(kEpicCrate, {Reward(0, 0, 500)});
  UIOpenCrate* screen = Open();
  Seconds(2.2f);
  ASSERT_TRUE(screen->IsOpenCrateFinish());
  // The record already includes the reward, so the card has to work back to the starting balance:
  // 2500 - 500 = 2000. The check falls just after the card comes out, before the roll begins.
  EXPECT_EQ(Text(*screen, "Adapte_S/Anchor_Top/CardCrateReward/InfoStanding/Money/MoneyNum"),
            "2000");
  Seconds(0.6f + 1.1f);
  EXPECT_EQ(Text(*screen, "Adapte_S/Anchor_Top/CardCrateReward/InfoStanding/Money/MoneyNum"),
            "2500");
}

TEST_F(CrateOpeningTest, RifleCardsFillTowardTheNextLevelAndTheArrowShowsWhenItIsMet) {
  // With 8 cards held the bar runs from 5/10 to 8/10 and the arrow stays hidden. With 10 it runs
  // from 7/10 to 10/10, which meets the level's need and shows the arrow.
  for (int32_t held : {8, 10}) {
    SCOPED_TRACE(held);
    Holdings(2500, 120, held);
    Queue(kEpicCrate, {Reward(1, 1000, 3)});
    UIOpenCrate* screen = Open();
    Seconds(2.2f);
    CardCrateReward& card = Card(*screen);
    Node& standing = *card.GetNode().Find("InfoStanding/CardGrade");
    UISlider& slider = *standing.Find("CardFloor")->GetComponent<UISlider>();
    EXPECT_EQ(standing.Find("GradeFloor/Grade")->GetComponent<UILabel>()->Text(), "3");
    EXPECT_EQ(standing.Find("CardFloor/CardRate")->GetComponent<UILabel>()->Text(),
              std::to_string(held - 3) + "/10");
    EXPECT_NEAR(slider.Value(), (held - 3) / 10.0f, 1e-4f);
    Seconds(0.6f + 1.2f);
    EXPECT_EQ(standing.Find("CardFloor/CardRate")->GetComponent<UILabel>()->Text(),
              std::to_string(held) + "/10");
    EXPECT_NEAR(slider.Value(), held / 10.0f, 1e-4f);
    EXPECT_EQ(standing.Find("UpgradeArrow")->ActiveSelf(), held == 10);
    // One tap brings the summary and the next closes the screen, so the second round opens afresh
    // instead of finding the first round's screen.
    screen->OnTap();
    Seconds(0.5f);
    screen->OnTap();
    Seconds(1);
  }
}

TEST_F(CrateOpeningTest, AnEpicRifleBurstsInItsColourAndABulletHidesTheBlocksBeforeIt) {
  Holdings(2500, 120);
  Queue(kEpicCrate, {Reward(1, 1006, 2), Reward(6, 5030, 10)});
  UIOpenCrate* screen = Open();
  Seconds(2.2f + 0.7f);
  CardCrateReward& card = Card(*screen);
  Ref<Node> particle = card.GetNode().Find("CardReward/CardParticle");
  EXPECT_TRUE(particle->ActiveSelf());
  const Color epic = CardCrateReward::colorQuality[3];
  ParticleSystem& burst = *particle->GetComponentInChildren<ParticleSystem>();
  EXPECT_EQ(burst.startColor, epic);
  EXPECT_GT(burst.ParticleCount(), 0);
  EXPECT_EQ(card.GetNode().Find("InfoQuality/CardQuality")->GetComponent<UILabel>()->Text(),
            "Epic");
  Seconds(1.2f);
  screen->OnTap();  // the rounds: no level, so no block of the rifle before them
  Seconds(0.9f);
  // The same card object shows reward after reward, so blocks that the rifle turned on stay
  // visible unless the bullet's turn switches them off.
  EXPECT_FALSE(card.GetNode().Find("InfoStanding/CardGrade")->ActiveSelf());
  EXPECT_FALSE(card.GetNode().Find("InfoStanding/Money")->ActiveSelf());
}

TEST_F(CrateOpeningTest, TheCardLeapsFromTheCrateWhereverTheTopAnchorIs) {
  BoxCfgItem freeCrate(102);
  Queue(kEpicCrate, {Reward(0, 0, 10)});
  UIOpenCrate* screen = Open();
  CardCrateReward& card = Card(*screen);
  Node* anchor = card.GetNode().Parent();
  auto from = [&] {
    return card.GetNode().Find("CardReward")->GetComponent<BubbleCellPosition>()->from;
  };
  // The top anchor of a 1280-unit screen, and of one 200 units taller, before either is drawn.
  UIWidget& widget = *anchor->GetComponent<UIWidget>();
  ASSERT_TRUE(widget.IsAnchored());
  // The anchor is moved off its place on purpose: SetBoxInfo must work out the anchor's position
  // itself, 1280 / 2 = 640, instead of trusting a position that layout has not yet updated.
  anchor->SetLocalPosition(glm::vec3(0));
  card.SetBoxInfo(&freeCrate);
  EXPECT_EQ(anchor->LocalPosition(), glm::vec3(0, 640, 0));
  EXPECT_EQ(from(), glm::vec3(0, -240, 0));
  widget.topAnchor.absolute = widget.bottomAnchor.absolute = 200;
  card.SetBoxInfo(&freeCrate);
  // The start point is relative to the top anchor and must stay at the same height on the screen:
  // 640 - 240 = 400 before, and 840 - 440 = 400 with the anchor 200 higher.
  EXPECT_EQ(from(), glm::vec3(0, -440, 0));
}

// The contents card.

TEST_F(CrateOpeningTest, TheContentsCardShowsCoinsCardsAndTheRareAndEpicBlocks) {
  Ref<Node> node = Scenes::Instantiate("UIPanel/UINotify");
  ASSERT_TRUE(node);
  Frames(1);
  CrateRewardInfo& info = *node->Find("Templates/CrateRewardInfo")->GetComponent<CrateRewardInfo>();
  info.Init();
  BoxCfgItem box;
  box.m_CoinNumItem = ComItem(0, 0, 100);
  // The lower and upper amounts are equal, so the card shows the single number 100 instead of a
  // range. The card counts below work the same way, 5 to 5 giving x5.
  box.m_CoinNumRandom = 100;
  box.CardNumList = {ComItem(1, 0, 5), ComItem(2, 0, 1)};
  box.CardNumRandomList = {5, 1};
  info.SetCrateRewardInfo(&box);
  EXPECT_EQ(info.labMoneyNum->Text(), "100");
  EXPECT_EQ(info.labCardKindNum->Text(), "x5");
  EXPECT_TRUE(info.tContainCardKind1->ActiveSelf());
  EXPECT_EQ(info.labContainCardKindNum1->Text(), "x1");
  // The first entry of CardNumList feeds the total and the second feeds the first block. There is
  // no third entry, so the second block stays hidden.
  EXPECT_FALSE(info.tContainCardKind2->ActiveSelf());
  EXPECT_TRUE(info.tContainsLab->ActiveSelf());
  // A range, and a row without its card counts, which shows no count and no blocks.
  info.SetCrateRewardInfo(kEpicCrate);
  EXPECT_EQ(info.labMoneyNum->Text(), "220~440");
  EXPECT_EQ(info.labCardKindNum->Text(), "7~14");
  EXPECT_EQ(info.labContainCardKindNum1->Text(), "x15");
  EXPECT_FALSE(info.tContainCardKind2->ActiveSelf());
  // Only CardNumList is emptied while CardNumRandomList keeps its two values, so the card must
  // cope with lists of different lengths. The same info object is reused, so the text and blocks
  // of the previous crate have to be cleared too.
  box.CardNumList.clear();
  info.SetCrateRewardInfo(&box);
  EXPECT_EQ(info.labCardKindNum->Text(), "");
  EXPECT_FALSE(info.tContainCardKind1->ActiveSelf());
  EXPECT_FALSE(info.tContainsLab->ActiveSelf());
}

}  // namespace
}  // namespace brisvane::testing
