/*
 * Writes two kinds of waiting text into labels, frame by frame. SetContent stores a step and turns
 * a server time stamp into seconds left; OnFrame counts these down and chooses the text by the
 * step, so the label is left alone until a stamp in the future has come. UIBattleSceneUpdateProc
 * has no end of its own and runs its dots from dura.
 */
#include "game/panels/pause/ui_battle_scene_waitting_game_start.h"

#include <cmath>
#include <string>
#include <string_view>

#include "engine/core/clock.h"
#include "engine/widgets/ui_label.h"
#include "game/config/language_util.h"
#include "game/frame/time/time_util.h"

namespace brisvane {
namespace {

constexpr std::string_view kDots[] = {".", "..", "..."};

// The second modulo brings a negative remainder into range: -1 gives 2 and so three dots, while 3
// gives 0 and one dot.
std::string_view Dots(int n) { return kDots[((n % 3) + 3) % 3]; }

}  // namespace

void UIBattleSceneWaittingGameStart::Describe(Class<UIBattleSceneWaittingGameStart>& c) {
  c.Bind("labContent", &UIBattleSceneWaittingGameStart::labContent, "Floor/Label");
}

void UIBattleSceneWaittingGameStart::SetContent(EuWaitStartStep step, int64_t timeStamp) {
  m_euWaitStartStep = step;
  // A stamp of 0 changes only the step and lets a running count go on. The difference is taken in
  // whole milliseconds before it becomes a float, which could not hold a full server time that
  // finely.
  if (timeStamp > 0)
    fRemainSec = static_cast<float>(timeStamp - TimeUtil::CurrentTimeMills_Server()) / 1000.0f;
}

void UIBattleSceneWaittingGameStart::OnFrame() {
  if (fRemainSec <= 0) return;
  fRemainSec -= Time::DeltaTime();
  // Used up, the label keeps what it last said.
  if (fRemainSec <= 0) return;
  // Cut down to whole seconds, so 3.9 shows as 3. As the count falls, the dots shrink: 5 gives
  // three, 4 two, 3 one.
  const int n = static_cast<int>(fRemainSec);
  if (m_euWaitStartStep == EuWaitStartStep::eu_sending_ready_rqt)
    labContent->SetText(LanguageUtil::GetValue("Info_Wait_Sending_Ready") + std::string(Dots(n)));
  else
    LanguageUtil::SetText(labContent.Get(), "Info_Wait_Rival_Enter", {std::to_string(n)});
}

void UIBattleSceneUpdateProc::Describe(Class<UIBattleSceneUpdateProc>& c) {
  c.Field("lab", &UIBattleSceneUpdateProc::lab);
}

void UIBattleSceneUpdateProc::OnCreated() {
  // A label set by the template wins; otherwise the one on the same node is used, and OnFrame
  // copes with neither.
  if (!lab) lab = GetComponent<UILabel>();
  content = LanguageUtil::GetValue("Info_Wait_Server_Response");
}

void UIBattleSceneUpdateProc::OnFrame() {
  dura += 2 * Time::DeltaTime();
  if (lab) lab->SetText(content + std::string(Dots(static_cast<int>(dura))));
}

}  // namespace brisvane
