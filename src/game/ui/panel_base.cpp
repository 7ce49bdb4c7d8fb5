/*
 * Carries a panel from its start to its removal and passes open and close requests on to UIMgr.
 * The first enable reaches only PanelOnEnable, because isStart is still false. StartStep makes the
 * first update calls once the frame of the start has ended, and later enables repeat them without
 * UpdateAfterStart. An exit runs from PopOut through DestroySelf to RemoveAfter, and the sign of
 * the delay tells that last step whether to hide or destroy the node.
 */
#include "game/ui/panel_base.h"

#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/routine.h"
#include "engine/widgets/canvas/canvas_widgets.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_panel.h"
#include "engine/widgets/ui_sprite.h"
#include "game/config/language_util.h"
#include "game/frame/base/scene_name_util.h"
#include "game/frame/game_data.h"
#include "game/net/tavrin_net_work.h"
#include "game/ui/bubble_mgr.h"
#include "game/ui/ui_mgr.h"

namespace brisvane {

void PanelBase::Describe(Class<PanelBase>& c) {
  c.Field("isStatic", &PanelBase::isStatic)
      .Field("isEscapeKey", &PanelBase::isEscapeKey)
      .Action("OpenPanel", &PanelBase::OpenPanel)
      .Action("OpenDialog", &PanelBase::OpenDialog)
      .Action("ClosePanel", &PanelBase::ClosePanel)
      .Action("Close", &PanelBase::Close);
}

void PanelBase::OpenPanel(UIPanelType type) {
  if (UIMgr* mgr = UIMgr::Instance()) mgr->OpenPanel(type);
}

void PanelBase::OpenDialog(UIPanelType type) {
  if (UIMgr* mgr = UIMgr::Instance()) mgr->OpenDialog(type);
}

void PanelBase::ClosePanel(UIPanelType type) {
  if (UIMgr* mgr = UIMgr::Instance()) mgr->ClosePanel(type);
}

void PanelBase::Close() { ClosePanel(type); }

// One event serves all panels and is built on first use, so a listener can register before any
// panel exists.
Event<UIPanelType>& PanelBase::onWindowClose() {
  static Event<UIPanelType> event;
  return event;
}

// The lookup repeats while the reference is empty, so Depth also works before OnStarted has run.
UIPanel* PanelBase::Panel() {
  if (!panel) panel = GetComponent<UIPanel>();
  return panel.Get();
}

int PanelBase::Depth() {
  UIPanel* p = Panel();
  return p != nullptr ? p->Depth() : 0;
}

void PanelBase::Depth(int depth) {
  if (UIPanel* p = Panel()) p->SetDepth(depth);
}

void PanelBase::OnEscapeKeyPressed() {
  UIMgr* mgr = UIMgr::Instance();
  if (mgr != nullptr && mgr->TopSubPanelType() == type) mgr->DisablePanel(type, false);
}

void PanelBase::LeaveForHomePage() {
  UIMgr* mgr = UIMgr::Instance();
  if (mgr == nullptr || !mgr->IsSubPanelEmtpy()) return;
  mgr->DisablePanel(type, true);
  if (SceneNameUtil::IsMianUI()) mgr->EnablePanel(UIPanelType::UIHomePage, UIPanelMode::Panel);
}

PlayerData& PanelBase::Game_PlayerData() { return GameData::Instance().PlayerData(); }
PlayerAssetData& PanelBase::Game_PlayerAssetData() {
  return GameData::Instance().PlayerAssetData();
}
PlayerComData& PanelBase::Game_PlayerComData() { return GameData::Instance().PlayerComData(); }
InteractData& PanelBase::Game_InteractData() { return GameData::Instance().InteractData(); }
ConfigFileDataMgr& PanelBase::Game_ConfigFileMgr() { return GameData::Instance().ConfigFileMgr(); }
NetData& PanelBase::Game_NetData() { return GameData::Instance().NetData(); }
SettingData& PanelBase::Game_SettingData() { return GameData::Instance().SettingData(); }
OfflineData& PanelBase::Game_OfflineData() { return GameData::Instance().OfflineData(); }
PlaySceneData* PanelBase::Game_PlaySceneData() { return GameData::Instance().PlaySceneData(); }
GameStateMgr& PanelBase::Game_GameStateMgr() { return GameData::Instance().GameStateManager(); }
NetMgr& PanelBase::m_NetMgr() { return TavrinNetWork::NetMgr(); }

void PanelBase::OnCreated() { PanelAwake(); }

void PanelBase::OnEnabled() {
  // Until StartStep has finished, the updates are skipped here, so a subclass never gets them from
  // an enable that precedes its Init.
  if (isStart) {
    UpdateTutorial();
    UpdateVal();
    UpdateNotify();
  }
  PanelOnEnable();
}

void PanelBase::OnStarted() {
  // Called only to fill the cached reference before Init runs.
  Panel();
  fadeInGameObject = NodeRef();
  Init();
  UpdateLanguage();
  StartRoutine(StartStep());
}

Routine PanelBase::StartStep() {
  co_await EndOfFrame();
  UpdateAfterStart();
  UpdateTutorial();
  UpdateVal();
  UpdateNotify();
  // Set last, so an enable during the wait does not run the updates ahead of UpdateAfterStart.
  isStart = true;
}

void PanelBase::OnAfterFrame() { PanelUpdate(); }

void PanelBase::DestroySelf(float delay) {
  if (!GetNode().ActiveSelf()) return;
  // Leaving reads this reference, so a removal started any other way would not show there.
  removal_ = StartRoutine(RemoveAfter(delay));
}

bool PanelBase::Leaving() const {
  const RoutineState* removal = removal_.Get();
  return removal != nullptr && removal->Running();
}

Routine PanelBase::RemoveAfter(float delay) {
  // The sign only selects the ending, so the wait uses the size: 0.5 and -0.5 both wait half a
  // second.
  co_await Seconds(std::fabs(delay));
  // Listeners and OnPanelDisable run before the node is touched, so both still find the panel in
  // place.
  onWindowClose().Fire(type);
  OnPanelDisable();
  // A delay of 0 destroys, while UnFadeOutTime, at -0.002, falls below the limit and hides.
  if (delay > -0.001f)
    Destroy(&GetNode());
  else
    GetNode().SetActive(false);
}

float PanelBase::PopIn(BubbleMgr* bubbles) { return bubbles != nullptr ? bubbles->FadeIn() : 0; }

float PanelBase::PopOut(BubbleMgr* bubbles, bool dontDestroy, float extra) {
  if (!m_IsFadeOut()) {
    DestroySelf(dontDestroy ? UnFadeOutTime : 0);
    return 0;
  }
  float t = (bubbles != nullptr ? bubbles->FadeOut() : 0) + extra;
  // With 0.3 from the cells and 0.2 extra, t is 0.5; keeping the panel passes -0.5 on, yet the
  // caller still gets 0.5 to wait.
  DestroySelf(dontDestroy ? -t : t);
  return t;
}

void PanelBase::OnFadeOutFinish() { DestroyNow(&GetNode()); }

void PanelBase::ResetCircleSpriteScale(Node* spriteObj) {
  if (spriteObj == nullptr) return;
  Ref<UISprite> sprite = spriteObj->GetComponent<UISprite>();
  if (!sprite) return;
  // A width of 200 under an x scale of 1.25 becomes 160. The current width is read, so a second
  // call would divide it again.
  float width = static_cast<float>(sprite->Width()) / GetNode().LocalScale().x;
  sprite->SetWidth(static_cast<int>(std::lround(width)));
}

namespace {

// Where the text goes wrong, the error names the target and the key.
template <class Label>
void PutText(Node* tInfo, std::string_view textKey) {
  if (tInfo == nullptr || textKey.empty()) {
    Log::Error("tInfo = {} textKey = {}", tInfo != nullptr ? tInfo->Path() : "", textKey);
    return;
  }
  // An object without this kind of label is left as it is, and nothing is logged.
  Ref<Label> label = tInfo->GetComponent<Label>();
  if (!label) return;
  // A toolkit label keeps the key and follows a change of language.
  if constexpr (std::is_same_v<Label, UILabel>)
    label->SetKey(textKey);
  else
    label->SetText(LanguageUtil::GetValue(textKey));
}

}  // namespace

void PanelBase::SetText(Node* tInfo, std::string_view textKey) { PutText<UILabel>(tInfo, textKey); }

// The canvas text receives finished words rather than the key, so a change of language needs
// another call.
void PanelBase::SetTextuUI(Node* tInfo, std::string_view textKey) {
  PutText<CanvasText>(tInfo, textKey);
}

}  // namespace brisvane
