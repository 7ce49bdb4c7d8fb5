/*
 * Runs the matching screen from the request to the server to the load of the battle scene. Init
 * sends the request and fills in both sides, UpdateAfterStart builds the reel, and PanelUpdate
 * keeps the reel and the searching text moving once the fade-in wait is over. UpdateVal turns the
 * game's match state into OnMatchSuccess or OnMatchFail. On success the reel's controller picks a
 * stop cell, the real opponent is put there, and the controller's callback leads through
 * OnCompleteSearching and ShowEnemyInfo to the timed routine that shows the stakes and loads the
 * scene. Without an arena row setUp_ stays false, and the reel, the search text and the success
 * step are all skipped.
 */
#include "game/panels/matching/ui_matching.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/motion/tweener.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/ui_grid.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_panel.h"
#include "engine/widgets/ui_sprite.h"
#include "game/battle/play/play_scene_data.h"
#include "game/config/assets/texture_util.h"
#include "game/config/config_file_data_mgr.h"
#include "game/config/language_util.h"
#include "game/config/rows/stage_rows.h"
#include "game/frame/base/scene_name_util.h"
#include "game/frame/game_state_mgr.h"
#include "game/front/loading/ui_loading_logic.h"
#include "game/model/interact_data.h"
#include "game/model/managers/match_event_mgrs.h"
#include "game/model/player_data.h"
#include "game/model/records/user_base_item.h"
#include "game/net/messages/net_mgr.h"
#include "game/panels/matching/match_avatar_mgr.h"
#include "game/panels/matching/match_searching_ctrl.h"
#include "game/panels/notify/ui_notify.h"
#include "game/services/avatar/avatar_node_sc.h"
#include "game/services/sound_mgr.h"
#include "game/ui/bubble_cell_base.h"
#include "game/ui/button_base.h"
#include "game/ui/lists/template_cells.h"
#include "game/ui/tweens/tween_roll.h"
#include "game/ui/ui_mgr.h"
#include "game/ui/util/node_util.h"
#include "game/wire/match.wire.h"

namespace brisvane {

namespace {

using NodeUtil::ComponentAt;
using NodeUtil::Show;

// The reel and the searching text stand still for this long after FadeIn, until DelayFadeIn clears
// isWaitFadeIn.
constexpr float kFadeInWait = 0.3f;
constexpr float kFadeInTime = 0.5f;
constexpr float kFadeOutTime = 0.05f;
// From the stop of the reel to the load of the battle, the waits add up to 0.8 + 0.3 + 2 + 0.2 =
// 3.3 seconds.
constexpr float kTweenNumberWait = 0.8f;
constexpr float kStakesWait = 0.3f;
constexpr float kRollTime = 1.6f;
// Longer than kRollTime, so the numbers have stood still for 0.4 seconds when the panel's alpha
// tween starts.
constexpr float kPotWait = 2;
constexpr float kAlphaTime = 0.3f;
constexpr float kAlphaWait = 0.2f;
constexpr float kReelCellTime = 0.2f;  // seconds a cell takes to pass while searching

Sound_Match& Sound() { return SoundMgr::Instance().Sound_Match(); }

// The tutorial's match shows the field title and can't be cancelled, by button or by back key.
bool InTutorialMatch() { return Scenes::CurrentName() == SceneNameUtil::TutorialMatch; }

// The opponent's base data: the second player of the room status.
const wire::CCBaseData* Opponent() {
  // Null when there is no play scene data, no room status or no second player yet, so callers must
  // test it. The pointer leads into the room status; callers fetch it again for each use and don't
  // store it.
  const PlaySceneData* scene = GameData::Instance().PlaySceneData();
  const wire::CCRoomStatus* room = scene != nullptr ? scene->RoomStatus() : nullptr;
  if (room == nullptr || !room->HasP2Data()) return nullptr;
  return &room->P2Data().BaseData();
}

}  // namespace

void UIMatching::Describe(Class<UIMatching>& c) {
  using U = UIMatching;
  // Paths are relative to the panel's node. In the lists the order counts: the player's node comes
  // first, so index 0 of stakes is the player and index 1 the opponent. "Searching" is bound
  // twice, as a node and as its label, and the grid's node carries both the grid and the reel's
  // controller.
  c.Base<PanelBase>()
      .Bind("bubbleCellBases", &U::bubbleCellBases, "Player, Enemy, CancelBtn")
      .Bind("playerAvatar", &U::playerAvatar, "Player/Avatar/AvatarNodeSc")
      .Bind("labPlayerName", &U::labPlayerName, "Player/PlayerInfoContainer/Name")
      .Bind("labEnemyName", &U::labEnemyName, "Enemy/PlayerInfoContainer/Name")
      .Bind("searching", &U::searching, "Searching")
      .Bind("labSearch", &U::labSearch, "Searching")
      .Bind("enemyAvatar", &U::enemyAvatar, "Enemy/Avatar")
      .Bind("enemyAvatarNodeSc", &U::enemyAvatarNodeSc, "Enemy/Avatar/Panel/AvatarNodeSc")
      .Bind("m_PanelEnemyAvatar", &U::m_PanelEnemyAvatar, "Enemy/Avatar/Scroll View")
      .Bind("m_UIGrid", &U::m_UIGrid, "Enemy/Avatar/Scroll View/Grid")
      .Bind("matchSearchingCtrl", &U::matchSearchingCtrl, "Enemy/Avatar/Scroll View/Grid")
      .Bind("cancelBtn", &U::cancelBtn, "CancelBtn")
      .Bind("cancelInfo", &U::cancelInfo, "CancelBtn/BtnIcon/BtnInfo")
      .Bind("fieldTitle", &U::fieldTitle, "FieldTitle")
      .Bind("fieldPicture", &U::fieldPicture, "FieldBG/Picture")
      .Bind("fieldName", &U::fieldName, "FieldName")
      .Bind("reward", &U::reward, "Anchor_Bottom/Reward")
      .Bind("rewardInfo", &U::rewardInfo, "Anchor_Bottom/Reward/Info")
      .Bind("potGold", &U::potGold, "Anchor_Bottom/Reward/Gold")
      .Bind("potGoldNum", &U::potGoldNum, "Anchor_Bottom/Reward/GoldNum")
      .Bind("stakes", &U::stakes, "Player/Free, Enemy/Free")
      .Bind("stakeGolds", &U::stakeGolds, "Player/Free/Gold, Enemy/Free/Gold")
      .Bind("stakeGoldNums", &U::stakeGoldNums, "Player/Free/GoldNum, Enemy/Free/GoldNum")
      .Bind("stripLights", &U::stripLights, "StripLight 1, StripLight 2")
      .Bind("vsCtrl", &U::vsCtrl, "VsCtrl")
      .Action("OnCancelBtnClick", &U::OnCancelBtnClick);
}

MatchSearchingCtrl* UIMatching::SearchingCtrl() const { return matchSearchingCtrl.Get(); }

int UIMatching::SearchTextIndex(float searchTime) {
  // Whole intervals passed, modulo the four texts: 2.5 s gives 3.125, so index 3, and 3.3 s gives
  // 4.125, so index 0 again.
  return static_cast<int>(std::floor(searchTime / refreshInterval)) % 4;
}

void UIMatching::StartMatch() {
  GameStateMgr& state = Game_GameStateMgr();
  m_NetMgr().SendMatchEnterRequest(state.RoomType(), state.ArenaId());
}

void UIMatching::Init() {
  // A second call would send another match request, so the flag is set before anything else
  // happens.
  if (isInit) return;
  isInit = true;
  StartMatch();
  const int32_t arenaId = Game_GameStateMgr().ArenaId();
  const ArenaCfg* arenas = Game_ConfigFileMgr().ArenaCfg();
  CfgRow<ArenaCfgItem> row =
      arenas != nullptr ? arenas->Dict().Find(arenaId) : CfgRow<ArenaCfgItem>();
  if (!row) {
    Log::Error("Tour {}   error", arenaId);
    return;
  }
  // Held as a shared pointer because the fee and the name are read long after this method has
  // returned.
  arena_ = row.Shared();

  // The player.
  playerAvatar->UpdateInfo(&Game_PlayerData().BaseItem(), false);
  // The label's own look is kept for ShowName, which needs it when the player has no paying
  // effect.
  oriLabPlayerNameMat = labPlayerName->material;
  oriLabPlayerNameColor = labPlayerName->GetColor();
  const PlayerData& me = Game_PlayerData();
  ShowName(labPlayerName.Get(), me.name(), me.BaseItem().m_BillTime, oriLabPlayerNameMat,
           oriLabPlayerNameColor);
  Show(stakes[0], false);

  // The opponent, searched for.
  oriLabEnemyNameMat = labEnemyName->material;
  // Saved now but first used in ShowEnemyInfo, when the opponent is known.
  oriLabEnemyNameColor = labEnemyName->GetColor();
  labEnemyName->GetNode().SetActive(false);
  Show(searching, true);
  Show(stakes[1], false);
  Show(enemyAvatarNodeSc, false);

  TextureUtil::SetSpriteName(fieldTitle.Get(), arena_->m_TitlePId);
  Show(Ref<Node>(&fieldTitle->GetNode()), InTutorialMatch());
  TextureUtil::SetSpriteName(fieldPicture.Get(), arena_->m_ScenePId);
  LanguageUtil::SetText(fieldName.Get(), arena_->m_Name);
  Show(reward, false);
  Show(vsCtrl, false);
  // Starting one interval in makes the first text shown the one with a single dot, index 1.
  searchTime = refreshInterval;
  if (InTutorialMatch()) Show(cancelBtn, false);
  // Set last, as the other steps take it to mean that arena_ and the labels are ready.
  setUp_ = true;
}

void UIMatching::ShowName(UILabel* label, const std::string& name, int64_t billTime,
                          const std::shared_ptr<Material>& material, Color colour) {
  // Material and colour are always set together, from the paying look or from the pair passed in,
  // so a label used before keeps nothing of its earlier look.
  if (label == nullptr) return;
  InteractData& interact = Game_InteractData();
  if (interact.IsShowPayingEffect(billTime)) {
    label->material = interact.PayingMat();
    label->SetColor(interact.PayingLabelColor());
  } else {
    label->material = material;
    label->SetColor(colour);
  }
  label->SetPlainText(name);
}

void UIMatching::UpdateLanguage() {
  LanguageUtil::SetText(cancelInfo.Get(), "BT_Cancel");
  LanguageUtil::SetText(rewardInfo.Get(), "Topic_Rewards");
  if (arena_) LanguageUtil::SetText(fieldName.Get(), arena_->m_Name);
  const std::string searching = LanguageUtil::GetValue("Info_Match_Searching");
  // Text i has i dots, from none at 0 to three at 3, matching the range of SearchTextIndex.
  for (int i = 0; i < 4; ++i) strSearch[i] = searching + std::string(i, '.');
  currentSearchIndex = -1;  // written again at the next frame of the search
}

void UIMatching::UpdateAfterStart() {
  if (!setUp_) return;  // no arena: no reel either
  if (m_PanelEnemyAvatar)
    if (Ref<UIPanel> reel = m_PanelEnemyAvatar->GetComponent<UIPanel>())
      reel->SetDepth(Depth() + 2);
  // Shuffled before copying, so the panel's own list has the order that the manager holds from now
  // on; RefreshAvatar later pairs the two lists by index.
  Mgr::MatchAvatarMgr& avatars = Mgr::MatchAvatarMgr::Instance();
  avatars.Shuffle();
  for (const UserItem::SimpleUserData& record : avatars.GetSearchMatchSimpleUserData())
    searching_SimpleUserData.push_back(record);

  if (!m_UIGrid || m_UIGrid->GetNode().ChildCount() == 0 || !matchSearchingCtrl) {
    Log::Error("UIMatching: the reel has no grid or template cell");
    return;
  }
  // One cell more than there are records: with 20 records there are 21 cells, and cell 20 shows
  // record 20 % 20 = 0.
  const int records = static_cast<int>(searching_SimpleUserData.size());
  for (Node* cell : TemplateCells::Of(m_UIGrid->GetNode()).Fill(records + 1))
    searching_AvatarNodeSc.emplace_back(cell);
  // Cell i shows record i, and the last the first again, so that the reel's end joins its start.
  for (int i = 0; i < static_cast<int>(searching_AvatarNodeSc.size()); ++i) {
    Show(searching_AvatarNodeSc[i]->Find("Frame"), false);  // the cells are made at run time
    if (Ref<AvatarNodeSc> avatar = ComponentAt<AvatarNodeSc>(searching_AvatarNodeSc[i]))
      avatar->UpdateInfo(&searching_SimpleUserData[i % records], false);
  }

  MatchSearchingCtrl& reel = *matchSearchingCtrl;
  // Init must come first, since Tween() returns the tween that Init takes.
  reel.Init();
  reel.onCompleteSearching = [self = Ref<UIMatching>(this)] {
    if (self) self->OnCompleteSearching();
  };
  reel.cellHeight = static_cast<int>(m_UIGrid->cellHeight);
  reel.maxIndex = records;
  if (TweenPosition* tween = reel.Tween()) {
    // Kept off until PanelUpdate turns it on after the fade-in wait. The travel is one cell height
    // per record: 20 records in cells 100 high make 2000 units in 4 seconds, ending on the copy of
    // the first picture, so the jump back to 0 doesn't show.
    tween->SetEnabled(false);
    tween->from = glm::vec3(0);
    tween->to = glm::vec3(0, m_UIGrid->cellHeight * static_cast<float>(records), 0);
    tween->duration = static_cast<float>(records) * kReelCellTime;
  }
  // Remembered so that Disable takes back the subscription only if there is one.
  subscribed_ = avatars.Do_OnRefresh(this, &UIMatching::RefreshAvatar, true);
}

float UIMatching::FadeIn() {
  Sound().PlayEnter();
  for (const Ref<BubbleCellBase>& cell : bubbleCellBases)
    if (cell) BubbleTools::SetActive(&cell->GetNode(), true);
  StartRoutine(DelayFadeIn(kFadeInWait));
  return kFadeInTime;
}

// A match may be found during the wait; the search sound is then not started at all.
Routine UIMatching::DelayFadeIn(float delay) {
  co_await Seconds(delay);
  isWaitFadeIn = false;
  if (!isMatchSuccess) Sound().PlaySearch();
}

void UIMatching::PanelUpdate() {
  if (!isSearching || isWaitFadeIn || !setUp_) return;
  // Only while no match is found: afterwards the controller moves the reel, and a tween turned on
  // again would pull against it.
  if (!isMatchSuccess && matchSearchingCtrl) {
    TweenPosition* tween = matchSearchingCtrl->Tween();
    if (tween != nullptr && !tween->Enabled()) tween->SetEnabled(true);
  }
  searchTime += Time::DeltaTime();
  const int index = SearchTextIndex(searchTime);
  // The label is written only when the index changes, not every frame. The text goes on changing
  // while the reel slows, because isSearching falls only when it has stopped.
  if (index != currentSearchIndex && labSearch) {
    currentSearchIndex = index;
    labSearch->SetText(strSearch[index]);
  }
}

void UIMatching::UpdateVal() {
  // May run many times in the same state; OnMatchSuccess guards itself with isMatchSuccess. States
  // other than these two change nothing here.
  switch (Game_GameStateMgr().g_euMatchState()) {
    case State::MatchState::MatchNone: OnMatchFail(); break;
    case State::MatchState::MatchComplete: OnMatchSuccess(); break;
    default: break;
  }
}

void UIMatching::OnMatchFail() { Sound().StopSearch(); }

void UIMatching::OnMatchSuccess() {
  // Once a panel: the broadcasts that follow while the match stays complete change nothing.
  if (isMatchSuccess || !setUp_ || !matchSearchingCtrl) return;
  isMatchSuccess = true;
  ++matchSuccessCount_;
  // Must run before wanted_Index is read, since this call chooses the stop cell. The opponent's
  // picture then replaces the made-up one in that cell before the reel gets there.
  matchSearchingCtrl->OnMatchSuccess();
  const wire::CCBaseData* opponent = Opponent();
  const int wanted = matchSearchingCtrl->wanted_Index;
  if (opponent != nullptr && wanted >= 0 && wanted < ReelCellCount())
    if (Ref<AvatarNodeSc> avatar = ComponentAt<AvatarNodeSc>(searching_AvatarNodeSc[wanted]))
      avatar->UpdateInfo(*opponent, false);
  Show(cancelBtn, false);
  // An opponent whose data is absent is counted as a robot.
  const bool robot = opponent == nullptr || UserItem::UserBaseItem(*opponent).IsAI();
  Mgr::ArenaMgr::Instance().OnMatchSuccess(Game_GameStateMgr().ArenaId(), robot);
}

void UIMatching::OnCompleteSearching() {
  Sound().StopSearch();
  Sound().PlayFindout();
  // Stops PanelUpdate, so the search text isn't written again once its label is hidden.
  isSearching = false;
  ShowEnemyInfo();
}

void UIMatching::ShowEnemyInfo() {
  if (labSearch) labSearch->GetNode().SetActive(false);
  if (labEnemyName) {
    labEnemyName->GetNode().SetActive(true);
    if (const wire::CCBaseData* opponent = Opponent()) {
      const UserItem::UserBaseItem enemy(*opponent);
      InteractData& interact = Game_InteractData();
      ShowName(labEnemyName.Get(),
               enemy.GetRealName(interact.Oppo_UsingName, interact.Oppo_UsingRobotName),
               enemy.m_BillTime, oriLabEnemyNameMat, oriLabEnemyNameColor);
    }
  }
  Show(stripLights[0], false);
  Show(stripLights[1], false);
  Show(vsCtrl, true);
  if (enemyAvatar)
    if (Ref<UITweener> tween = enemyAvatar->GetComponent<UITweener>()) {
      // Puts the avatar back to the start of its tween and leaves it at rest there.
      tween->ResetToBeginning();
      tween->SetEnabled(false);
    }
  StartRoutine(DelayTweenNumber(kTweenNumberWait));
}

Routine UIMatching::DelayTweenNumber(float delay) {
  // Read before the first wait; without an arena the stakes and the pot are 0.
  const int64_t fee = arena_ ? arena_->m_EntryFeesItem.m_Num : 0;
  co_await Seconds(delay);
  Show(stakes[0], true);
  Show(stakes[1], true);
  co_await Seconds(kStakesWait);
  for (const Ref<UILabel>& gold : stakeGoldNums)
    TweenNumber::StartScroll(gold.Get(), 0, fee, kRollTime);
  // Both sides pay the fee, so a fee of 500 makes a pot of 1000. The two numbers are passed the
  // other way round from the stakes, so the pot counts in the opposite direction.
  TweenNumber::StartScroll(potGoldNum.Get(), 2 * fee, 0, kRollTime);
  Show(reward, true);
  if (UINotify* notify = UINotify::Instance()) {
    for (const Ref<Node>& gold : stakeGolds)
      notify->EnableCurrenryParticle(0, fee, gold.Get(), potGold.Get());
  }
  co_await Seconds(kPotWait);
  if (Ref<UIPanel> panel = GetComponent<UIPanel>())
    TweenPanelAlpha::StartScroll(panel.Get(), 0, 1, kAlphaTime);
  // Shorter than kAlphaTime: the load is asked for 0.1 seconds before the alpha tween would end.
  co_await Seconds(kAlphaWait);
  const int32_t arenaId = Game_GameStateMgr().ArenaId();
  // Recorded before the load, while this panel still runs. The same arena id picks the scene type,
  // whose enum name is the scene's name.
  Game_InteractData().SetMatch_ArenalId(arenaId);
  UILoadingLogic::LoadToGameScene(EnumName(SceneNameUtil::GetSceneTypeByRoomId(arenaId)));
}

void UIMatching::RefreshAvatar() {
  const Mgr::MatchAvatarMgr& avatars = Mgr::MatchAvatarMgr::Instance();
  // Stops at the shorter of the two lists, so the panel's list keeps its length and the reel its
  // number of cells.
  for (int i = 0; i < static_cast<int>(searching_SimpleUserData.size()) &&
                  i < static_cast<int>(avatars.Records().size());
       ++i) {
    searching_SimpleUserData[i] = avatars.Records()[i];
    if (i < ReelCellCount())
      if (Ref<AvatarNodeSc> avatar = ComponentAt<AvatarNodeSc>(searching_AvatarNodeSc[i]))
        avatar->UpdateInfo(&searching_SimpleUserData[i], false);
  }
}

void UIMatching::OnCancelBtnClick() {
  const State::MatchState state = Game_GameStateMgr().g_euMatchState();
  // Once the match is being confirmed or is complete no cancel is sent, but the panel closes in
  // either case.
  if (state != State::MatchState::MatchConfirm && state != State::MatchState::MatchComplete)
    m_NetMgr().SendMatchCancel();
  Sound().StopSearch();
  if (UIMgr* mgr = UIMgr::Instance()) mgr->DisablePanel(UIPanelType::UIMatching, false);
}

void UIMatching::OnEscapeKeyPressed() {
  // The back key works only while the button shows, so it does nothing after OnMatchSuccess has
  // hidden it.
  if (cancelBtn && cancelBtn->ActiveSelf() && !InTutorialMatch()) OnCancelBtnClick();
}

float UIMatching::FadeOut(bool dontDestroy) {
  if (!GetNode().ActiveInHierarchy()) return 0;
  // The sign carries the choice: -0.05 when the panel is to be kept, 0.05 when it is to be
  // destroyed. The caller gets the positive time, or 0 for a panel that isn't showing.
  DestroySelf(dontDestroy ? -kFadeOutTime : kFadeOutTime);
  return kFadeOutTime;
}

void UIMatching::Disable() {
  // Nothing to take back if the reel was never built or this has already run.
  if (!subscribed_) return;
  subscribed_ = false;
  Mgr::MatchAvatarMgr::Instance().Do_OnRefresh(this, &UIMatching::RefreshAvatar, false);
}

void UIMatching::OnPanelDisable() { Disable(); }

}  // namespace brisvane
