/*
 * Builds the level list and turns a tap on one of its buttons into the start of a stage. The list
 * routine numbers each new button, has it read its lock and stars from GameManager, and files it
 * under its level minus one; once the last is made, it may scroll to the newest unlocked level. A
 * tap goes from the listener that UpdateButtonInfo adds, through OnLevelButtonClick, to
 * StartLevel, which records the level and the game mode before it loads the scene.
 */
#include "game/front/menu/uui_levels.h"

#include <string>

#include "engine/core/log.h"
#include "engine/motion/tween.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/ui_button.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_panel.h"
#include "engine/widgets/ui_scroll_view.h"
#include "engine/widgets/ui_widget.h"
#include "game/config/config_file_data_mgr.h"
#include "game/config/rows/stage_rows.h"
#include "game/frame/game_data.h"
#include "game/frame/game_state_mgr.h"
#include "game/front/front_motion.h"
#include "game/model/interact_data.h"
#include "game/single/game_manager.h"
#include "game/single/stage_exit.h"
#include "game/ui/lists/template_cells.h"

namespace brisvane {
namespace {

// The list snaps once the last unlocked level is past the first screenful.
constexpr int32_t kSnapAfterLevel = 19;
constexpr float kTopMargin = 20;  // layout pixels between the view's top and the snapped button

// The scene of the stage at position `index` of the stage table; empty past its end.
std::string StageSceneAt(int32_t index) {
  // Stages are found by their place in the table, not by their id: level 5 asks for index 4 and
  // gets the scene of the fifth entry's key. A missing table or an index outside it gives an empty
  // name, which StartLevel takes to mean there is nothing to load.
  const StageCfg* stages = GameData::Instance().ConfigFileMgr().StageCfg();
  if (stages == nullptr || index < 0 || index >= static_cast<int32_t>(stages->Dict().size()))
    return "";
  return StageSceneName((stages->Dict().begin() + index)->first);
}

}  // namespace

void UUILevelButton::Describe(Class<UUILevelButton>& c) {
  c.Field("LevelIndex", &UUILevelButton::LevelIndex)
      .Field("TextLevelNo", &UUILevelButton::TextLevelNo)
      .Field("LevelLock", &UUILevelButton::LevelLock)
      .Field("StarPanel", &UUILevelButton::StarPanel)
      .Field("StarIcon", &UUILevelButton::StarIcon)
      .Field("NextMark", &UUILevelButton::NextMark);
}

void UUILevelButton::UpdateButtonInfo() {
  GameManager* progress = GameManager::Instance();
  // Without a GameManager the count falls to -1, so the button shows as locked. 0 is an open level
  // with no stars lit.
  const int32_t stars = progress != nullptr ? progress->GetStars(LevelIndex) : -1;
  isLocked = stars < 0;
  Ref<UIButton> button = GetComponent<UIButton>();
  if (button) button->SetEnabled(!isLocked);
  if (LevelLock) LevelLock->SetActive(isLocked);
  if (StarPanel) StarPanel->SetActive(!isLocked);
  // The level to play next stands out, as the one amber action of the list.
  if (NextMark)
    NextMark->SetActive(progress != nullptr && LevelIndex == progress->GetLastUnlockedLevel());
  if (isLocked) return;
  SetStarsInfo(stars);
  // The listener is added at the first update that finds the level open. The flag keeps later
  // updates from adding another, which would start the level twice on one tap.
  if (button && !listening_) {
    listening_ = true;
    button->clicked.Add(this, [this](UIButton*) { OnLevelButtonClick(); });
  }
}

void UUILevelButton::SetStarsInfo(int32_t n) {
  for (int32_t i = 0; i < n && i < static_cast<int32_t>(StarIcon.size()); ++i)
    if (StarIcon[i]) StarIcon[i]->SetActive(true);
}

void UUILevelButton::StartLevel(int32_t n) {
  if (GameManager* progress = GameManager::Instance()) progress->SetCurrentPlayingLevel(n);
  GameData& data = GameData::Instance();
  data.GameStateManager().SetGameMode(State::GameMode::Single);
  data.InteractData().SetCurrentStageId(n);
  data.InteractData().SetMainUIMode(State::MainUIMode::Single);
  const std::string scene = StageSceneAt(n - 1);
  if (scene.empty()) {
    Log::Warning("UUILevelButton: level {} has no stage", n);
    return;
  }
  LoadThroughLoading(scene);
}

void UUILevels::Describe(Class<UUILevels>& c) {
  c.Field("LevelBtn", &UUILevels::LevelBtn)
      .Field("LevelContainer", &UUILevels::LevelContainer)
      .Field("ScrollView", &UUILevels::ScrollView);
}

void UUILevels::OnCreated() {
  Instance = this;
  // Sized before any button exists, so the index level - 1 is valid from the start. An entry stays
  // null until InitLevels reaches it, so readers must test it.
  AllLevelButton.assign(GameManager::kLevelCount, Ref<UUILevelButton>());
}

void UUILevels::OnStarted() { StartRoutine(InitLevels()); }

Routine UUILevels::InitLevels() {
  if (!LevelBtn || !LevelContainer) co_return;
  // One button more each frame, the first being the template's own (LevelBtn).
  TemplateCells& cells = TemplateCells::Of(*LevelContainer);
  for (int32_t level = 1; level <= GameManager::kLevelCount; ++level) {
    // Each pass asks for one cell more than the last, so the cell at the back is this level's.
    Node& cell = *cells.Fill(level).back();
    Ref<UUILevelButton> button = cell.GetComponent<UUILevelButton>();
    if (button) {
      button->LevelIndex = level;
      if (button->TextLevelNo) button->TextLevelNo->SetText(std::to_string(level));
      button->UpdateButtonInfo();
    }
    AllLevelButton[level - 1] = button;
    cell.SetLocalScale(glm::vec3(0));
    Tweens::Scale(cell, glm::vec3(1), 1).SetEase(Ease::OutElastic);
    co_await EndOfFrame();
  }
  GameManager* progress = GameManager::Instance();
  // Without progress this counts as level 1 and the list stays at its top. Level 19 stays there
  // too; 20 is the first that scrolls.
  const int32_t last = progress != nullptr ? progress->GetLastUnlockedLevel() : 1;
  if (last > kSnapAfterLevel && GameManager::IsLevel(last) && AllLevelButton[last - 1])
    SnapToOccupied(&AllLevelButton[last - 1]->GetNode());
}

void UUILevels::SnapToOccupied(Node* button) {
  UIScrollView* scroll = ScrollView.Get();
  if (scroll == nullptr || button == nullptr || scroll->Panel() == nullptr) return;
  UIPanel& panel = *scroll->Panel();
  const glm::vec4 region = panel.FinalClipRegion();
  // The region holds its centre in y and its height in w. With a centre of 0, a height of 600 and
  // a button 100 high at -500, top is 300 and the shift is 300 - 20 - 50 + 500 = 730: the button's
  // middle lands at 230 and its upper edge at 280, the margin below the top.
  const float top = region.y + region.w * 0.5f;
  const glm::vec3 local = panel.GetNode().InverseTransformPoint(button->Position());
  Ref<UIWidget> widget = button->GetComponent<UIWidget>();
  const float half = widget ? widget->Height() * 0.5f : 0;
  // Where the button shows now, against the view's top; the list then stays within its ends.
  const float shift = top - kTopMargin - half - local.y;
  SpringContentBy(*scroll, {0, shift});
}

}  // namespace brisvane
