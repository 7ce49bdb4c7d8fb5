#include "game/ui/ui_mgr.h"

#include <algorithm>
#include <set>

#include "engine/core/log.h"
#include "engine/scene/input.h"
#include "engine/widgets/ui_camera.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_root.h"
#include "game/config/assets/assets_file_data_mgr.h"
#include "game/panels/menu/ui_main_menu.h"

namespace brisvane {

namespace {

Ref<UIMgr>& TheInstance() {
  static Ref<UIMgr> instance;
  return instance;
}

constexpr int kBlockerUp = 100;
constexpr int kBlockerDown = -1;
constexpr int kFirstSubDepth = 10;
constexpr int kSubDepthStep = 4;
// A bound on the operations of one frame, against panels that queue each other without end.
constexpr int kMaxStepsPerFrame = 16;

// The main panels that fill the window, of which one shows at a time: opening one closes the one
// shown. Bars, prompts and overlays are main panels too, shown over whichever it is.
constexpr bool FillsWindow(UIPanelType type) {
  switch (type) {
    case UIPanelType::UIArsenal:
    case UIPanelType::UIHomePage:
    case UIPanelType::UILevelSelect:
    case UIPanelType::UIMatchField:
    case UIPanelType::UIStore: return true;
    default: return false;
  }
}

// A page shown beside one that fills the window, and closed with it: the crates under the home
// page's strip.
constexpr UIPanelType PageBeside(UIPanelType type) {
  return type == UIPanelType::UICratesPage ? UIPanelType::UIHomePage : UIPanelType::Null;
}

// A page, or the page beside one: what an opening page replaces.
constexpr bool IsPage(UIPanelType type) {
  return FillsWindow(type) || PageBeside(type) != UIPanelType::Null;
}

bool Active(const PanelBase* panel) {
  return panel != nullptr && panel->GetNode().ActiveInHierarchy();
}

}  // namespace

void UIMgr::Describe(Class<UIMgr>& c) {
  c.Action("OpenPanel", &UIMgr::OpenPanel)
      .Action("OpenDialog", &UIMgr::OpenDialog)
      .Action("ClosePanel", &UIMgr::ClosePanel);
}

UIMgr* UIMgr::Instance() { return TheInstance().Get(); }

void UIMgr::OnCreated() {
  if (!TheInstance()) TheInstance() = this;
}

void UIMgr::OnStarted() {
  UICamera::genericEventHandler = NodeRef();
  locked = false;
}

// Requests.

void UIMgr::QueueOpen(UIPanelType type, bool isSubPanel) {
  enablePanelQueue.push_back(type);
  enablePanelOtherQueue.push_back(isSubPanel);
}

void UIMgr::QueueClose(UIPanelType type, bool dontDestroy) {
  disablePanelQueue.push_back(type);
  disablePanelOtherQueue.push_back(dontDestroy);
}

bool UIMgr::Waiting(const std::deque<UIPanelType>& queue, UIPanelType type) const {
  return std::find(queue.begin(), queue.end(), type) != queue.end();
}

void UIMgr::EnablePanel(UIPanelType type, UIPanelMode mode) {
  UIPanelType top = TopSubPanelType();
  if (top != UIPanelType::Null && mode != UIPanelMode::Panel) {
    PanelBase* topPanel = FirstOf(subPanelList, top);
    if (mode == UIPanelMode::SubPanel_NoCache) {
      if (!Waiting(disablePanelQueue, top)) {
        if (topPanel != nullptr) topPanel->m_IsFadeOut(false);
        QueueClose(top, false);
      }
      cachePanelStack.clear();
    } else if (!Waiting(disablePanelQueue, top)) {
      cachePanelStack.push_back(top);
      if (topPanel != nullptr) topPanel->m_IsFadeOut(false);
      QueueClose(top, true);
    }
  }
  QueueOpen(type, mode != UIPanelMode::Panel);
}

void UIMgr::DisablePanel(UIPanelType type, bool dontDestroy) {
  if (type == TopSubPanelType() && !cachePanelStack.empty()) {
    QueueOpen(cachePanelStack.back(), true);
    cachePanelStack.pop_back();
    if (Node* closing = GetPanelObj(type)) closing->GetComponent<PanelBase>()->m_IsFadeOut(false);
  }
  QueueClose(type, dontDestroy);
}

void UIMgr::DisableAllPanels() { DestroyAllPanels(); }

void UIMgr::DestroyAllPanels() {
  for (const PanelList* list : {&subPanelList, &panelList}) {
    bool retain = list == &panelList;
    for (Ref<PanelBase> panel : PanelList(*list)) {
      if (panel && !panel->isDisabled) DisablePanel(panel->type, retain);
    }
  }
}

void UIMgr::ClearAllPanels() {
  panelList.clear();
  subPanelList.clear();
  cachePanelStack.clear();
  stack_OnEscapeKeys.clear();
}

void UIMgr::EnableCachePanel(UIPanelType type) { cachePanelStack.push_back(type); }

void UIMgr::DisableCachePanel(UIPanelType type) { std::erase(cachePanelStack, type); }

void UIMgr::ClearCachePanel() { cachePanelStack.clear(); }

// The queue.

void UIMgr::OnFrame() {
  // Operations that are over at once leave the queue unlocked, so the next one runs in this frame
  // too: a tap that closes one screen and opens another shows the new one in the tap's frame.
  for (int step = 0; step < kMaxStepsPerFrame && !locked; ++step) {
    if (!disablePanelQueue.empty()) {
      locked = true;
      UIPanelType type = disablePanelQueue.front();
      bool dontDestroy = disablePanelOtherQueue.front();
      disablePanelQueue.pop_front();
      disablePanelOtherQueue.pop_front();
      DoDisablePanel(type, dontDestroy);
    } else if (!enablePanelQueue.empty()) {
      locked = true;
      UIPanelType type = enablePanelQueue.front();
      bool isSubPanel = enablePanelOtherQueue.front();
      enablePanelQueue.pop_front();
      enablePanelOtherQueue.pop_front();
      // A page that fills the window replaces the one shown, whoever asked: that one closes,
      // kept for its next opening, as this one opens in the same frame, and the queue waits for
      // the longer of the two. Waiting out the exit first would hold the new page back for it.
      if (!isSubPanel) replacedFade = CloseOtherPages(type);
      DoEnablePanel(type, isSubPanel);
      // An opening over at once that took no unlock still waits for the replaced page's exit.
      if (replacedFade > 0) {
        locked = true;
        StartUnlock(type, 0);
      }
    } else {
      break;
    }
  }
  if (locked)
    RaiseBlocker();
  else
    LowerBlocker();
}

float UIMgr::CloseOtherPages(UIPanelType type) {
  if (!FillsWindow(type)) return 0;
  float seconds = 0;
  for (Ref<PanelBase> panel : PanelList(panelList)) {
    if (!panel || panel->type == type) continue;
    const UIPanelType beside = PageBeside(panel->type);
    if (!FillsWindow(panel->type) && (beside == UIPanelType::Null || beside == type)) continue;
    if (panel->isDisabled || panel->isStatic) continue;
    seconds = std::max(seconds, StartClose(panelList, *panel, true));
  }
  return seconds;
}

void UIMgr::StartUnlock(UIPanelType type, float seconds, bool opening) {
  if (opening) seconds = std::max(seconds, std::exchange(replacedFade, 0.0f));
  // A panel still queued again waits for the frame after: its own removal, due then, must not
  // undo the next operation on it.
  if (seconds <= 0 && !Waiting(disablePanelQueue, type) && !Waiting(enablePanelQueue, type)) {
    UpdateDepth();
    locked = false;
    return;
  }
  StartRoutine(Unlock(seconds));
}

Routine UIMgr::Unlock(float seconds) {
  co_await Seconds(seconds);
  UpdateDepth();
  locked = false;
}

Ref<PanelBase> UIMgr::Create(UIPanelType type) {
  // A template without a panel at its root stays so for the whole run: it is built and reported
  // once, and later requests for it are dropped without building it again.
  static std::set<UIPanelType> withoutPanel;
  if (withoutPanel.contains(type)) return {};
  Ref<Node> node = AssetsFileDataMgr::LoadUIAsset(EnumName(type));
  if (!node) {
    Log::Error("UIMgr: no template for panel {}; the request is dropped", type);
    return {};
  }
  if (!UIRoot::List().empty()) node->SetParent(&UIRoot::List().front()->GetNode(), false);
  node->SetLocalPosition(glm::vec3(0));
  node->SetLocalRotation(glm::quat(1, 0, 0, 0));
  node->SetLocalScale(glm::vec3(1));
  Ref<PanelBase> panel = node->GetComponent<PanelBase>();
  if (!panel) {
    Log::Error("UIMgr: the template of panel {} has no panel at its root; it is not opened", type);
    withoutPanel.insert(type);
    Destroy(node.Get());
    return {};
  }
  panel->type = type;
  return panel;
}

bool UIMgr::Reopen(PanelBase& panel, bool isSubPanel) {
  if (!panel.isDisabled) {
    locked = false;
    return true;
  }
  // A panel asked for again while it still makes the exit of its close (a tab tapped again while
  // its page leaves) opens once that exit is over: the removal the exit ends in would hide it
  // open, with nothing under the bar and its back key gone.
  if (panel.Leaving()) {
    enablePanelQueue.push_front(panel.type);
    enablePanelOtherQueue.push_front(isSubPanel);
    StartUnlock(panel.type, 0);
    return true;
  }
  panel.GetNode().SetActive(true);
  panel.isDisabled = false;
  if (panel.isEscapeKey) PushEscape(Bind(&panel, &PanelBase::OnEscapeKeyPressed));
  StartUnlock(panel.type, panel.FadeIn());
  return true;
}

void UIMgr::DoEnablePanel(UIPanelType type, bool isSubPanel) {
  if (type == UIPanelType::Null) {
    locked = false;
    return;
  }
  if (PanelBase* panel = FirstOf(panelList, type)) {
    Reopen(*panel, false);
    return;
  }
  if (PanelBase* panel = FirstOf(subPanelList, type)) {
    Reopen(*panel, true);
    return;
  }
  Ref<PanelBase> panel = Create(type);
  if (!panel) {
    locked = false;
    return;
  }
  if (type == UIPanelType::UIScreenPanel) {
    screenPanel = panel;
    locked = false;
    return;
  }
  if (type == UIPanelType::UIDisable) {
    disablePanel = panel;
    UpdateDepth();
    locked = false;
    return;
  }
  (isSubPanel ? subPanelList : panelList).push_back(panel);
  UpdateDepth();
  panel->isDisabled = false;
  float seconds = panel->FadeIn();
  if (panel->isEscapeKey) PushEscape(Bind(panel.Get(), &PanelBase::OnEscapeKeyPressed));
  StartUnlock(type, seconds);
}

void UIMgr::DoDisablePanel(UIPanelType type, bool dontDestroy) {
  if (type == UIPanelType::Null) {
    locked = false;
    return;
  }
  PanelBase* panel = FirstOf(panelList, type);
  if (panel != nullptr && !panel->isStatic) {
    Close(panelList, *panel, dontDestroy);
    return;
  }
  if (PanelBase* sub = FirstOf(subPanelList, type)) {
    Close(subPanelList, *sub, dontDestroy);
    return;
  }
  locked = false;
}

void UIMgr::Close(PanelList& list, PanelBase& panel, bool dontDestroy) {
  const float seconds = StartClose(list, panel, dontDestroy);
  // A page closed for a page waiting to open (the bar closes everything, then opens its page)
  // makes its exit while that one opens, in this frame: the opening waits for the exit instead.
  const bool replaced =
      IsPage(panel.type) && std::ranges::any_of(enablePanelQueue, [&](UIPanelType waiting) {
        return FillsWindow(waiting) && waiting != panel.type && waiting != PageBeside(panel.type);
      });
  if (replaced) {
    replacedFade = std::max(replacedFade, seconds);
    locked = false;
    return;
  }
  StartUnlock(panel.type, seconds, false);
}

float UIMgr::StartClose(PanelList& list, PanelBase& panel, bool dontDestroy) {
  RaiseBlocker();
  // A panel hidden by an earlier retained close can no longer remove itself: its removal step
  // does nothing on a switched-off node. Closed for good, the manager destroys it.
  bool hidden = !panel.GetNode().ActiveSelf();
  panel.isDisabled = true;
  float seconds = 0;
  if (hidden && !dontDestroy)
    Destroy(&panel.GetNode());
  else
    seconds = panel.FadeOut(dontDestroy);
  if (panel.isEscapeKey) RemoveEscape(Bind(&panel, &PanelBase::OnEscapeKeyPressed));
  if (!dontDestroy) std::erase(list, Ref<PanelBase>(&panel));
  return seconds;
}

// The blocker and the depths.

void UIMgr::RaiseBlocker() {
  if (!screenPanel) screenPanel = Create(UIPanelType::UIScreenPanel);
  if (screenPanel && screenPanel->Depth() != kBlockerUp) screenPanel->Depth(kBlockerUp);
}

void UIMgr::LowerBlocker() {
  if (screenPanel && screenPanel->Depth() != kBlockerDown) screenPanel->Depth(kBlockerDown);
}

void UIMgr::DelayEnablePlayerTouch(float sec) { StartRoutine(LowerBlockerAfter(sec)); }

Routine UIMgr::LowerBlockerAfter(float seconds) {
  co_await Seconds(seconds);
  LowerBlocker();
}

void UIMgr::UpdateDepth() {
  if (!disablePanel) disablePanel = Create(UIPanelType::UIDisable);
  int shown = 0;
  int highest = 0;
  for (const Ref<PanelBase>& panel : subPanelList) {
    if (!Active(panel.Get())) continue;
    highest = kFirstSubDepth + kSubDepthStep * shown++;
    if (panel->Depth() != highest) panel->Depth(highest);
  }
  if (!disablePanel) return;
  if (shown > 0) {
    disablePanel->GetNode().SetActive(true);
    disablePanel->Depth(highest - 1);
  } else {
    bool subPanelNext = !enablePanelOtherQueue.empty() && enablePanelOtherQueue.front();
    disablePanel->GetNode().SetActive(!cachePanelStack.empty() || subPanelNext);
  }
}

// Queries.

PanelBase* UIMgr::FirstOf(const PanelList& list, UIPanelType type) {
  for (const Ref<PanelBase>& panel : list) {
    if (panel && panel->type == type) return panel.Get();
  }
  return nullptr;
}

UIPanelType UIMgr::TopOf(const PanelList& list) {
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    if (Active(it->Get())) return (*it)->type;
  }
  return UIPanelType::Null;
}

Node* UIMgr::GetPanelObj(UIPanelType type) const {
  PanelBase* panel = FirstOf(panelList, type);
  if (panel == nullptr) panel = FirstOf(subPanelList, type);
  return panel != nullptr ? &panel->GetNode() : nullptr;
}

bool UIMgr::IsPanelExist(UIPanelType type) const {
  for (const PanelList* list : {&panelList, &subPanelList}) {
    for (const Ref<PanelBase>& panel : *list) {
      if (Active(panel.Get()) && panel->type == type) return true;
    }
  }
  return false;
}

bool UIMgr::IsShowing(UIPanelType type) const {
  for (const PanelList* list : {&panelList, &subPanelList}) {
    for (const Ref<PanelBase>& panel : *list) {
      if (panel && panel->type == type && !panel->isDisabled) return true;
    }
  }
  return false;
}

bool UIMgr::IsSubPanelEmtpy() const {
  bool subPanelQueued = std::find(enablePanelOtherQueue.begin(), enablePanelOtherQueue.end(),
                                  true) != enablePanelOtherQueue.end();
  return !subPanelQueued && cachePanelStack.empty() && TopSubPanelType() == UIPanelType::Null;
}

// Broadcasts.

void UIMgr::Broadcast(void (PanelBase::*operation)()) {
  std::vector<Ref<PanelBase>> panels = panelList;
  panels.insert(panels.end(), subPanelList.begin(), subPanelList.end());
  for (const Ref<PanelBase>& panel : panels) {
    if (Active(panel.Get())) (panel.Get()->*operation)();
  }
}

void UIMgr::UpdateUI() {
  Broadcast(&PanelBase::UpdateVal);
  if (UIMainMenu* bar = UIMainMenu::Instance()) bar->UpdateVal();
  UpdateUINotify();
}

void UIMgr::UpdateUINotify() {
  Broadcast(&PanelBase::UpdateNotify);
  if (UIMainMenu* bar = UIMainMenu::Instance()) bar->UpdateNotify();
}

void UIMgr::UpdateUILanguage() {
  UILabel::Relabel();
  Broadcast(&PanelBase::UpdateLanguage);
}

void UIMgr::UpdateUITutorial() {
  Broadcast(&PanelBase::UpdateTutorial);
  if (UIMainMenu* bar = UIMainMenu::Instance()) bar->UpdateTutorial();
}

// The back key.

bool UIMgr::PushEscape(Handler handler) {
  stack_OnEscapeKeys.push_back(std::move(handler));
  return true;
}

bool UIMgr::RemoveEscape(const Handler& handler) {
  auto it = std::find(stack_OnEscapeKeys.rbegin(), stack_OnEscapeKeys.rend(), handler);
  if (it == stack_OnEscapeKeys.rend()) return false;
  stack_OnEscapeKeys.erase(std::next(it).base());
  return true;
}

bool UIMgr::IsEscapeKeyPressed() { return Input::GetKeyDown(Key::Back); }

void UIMgr::OnAfterFrame() {
  if (!IsEscapeKeyPressed()) return;
  if (m_OnEscapeKey && m_OnEscapeKey->owner) {
    Handler single = *m_OnEscapeKey;
    single.call();
  }
  if (locked) return;
  std::erase_if(stack_OnEscapeKeys, [](const Handler& h) { return !h.owner; });
  if (stack_OnEscapeKeys.empty()) return;
  Handler top = stack_OnEscapeKeys.back();
  top.call();
}

// The copies of every touch report.

void UIMgr::OnPress(bool pressed) {
  Node* touched = UICamera::CurrentTouch().pressed.Get();
  onAllPress.Fire(touched, pressed);
}

void UIMgr::OnClick() { onAllClick.Fire(UICamera::CurrentTouch().pressed.Get()); }

}  // namespace brisvane
