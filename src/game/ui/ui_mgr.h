#pragma once
// The panel manager of a scene: the only way panels open and close. Requests queue and run one at
// a time, closes before opens, each holding the queue (with a touch blocker over every panel)
// until the panel's fade is over; operations that are over at once follow each other within the
// frame. Of the main panels that fill the window one shows at a time. Dialogs stack above the main
// panels with a backdrop under the top one, can hide the top dialog and bring it back when they
// close, and the back key goes to the most recently shown panel that asked for it.

#include <array>
#include <cstring>
#include <deque>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/class_info.h"
#include "engine/widgets/ui_event_receiver.h"
#include "game/ui/panel_base.h"
#include "game/ui/ui_panel_type.h"

namespace brisvane {

class UIMgr : public UIEventReceiver {
 public:
  static void Describe(Class<UIMgr>& c);
  // The scene's manager, or null.
  static UIMgr* Instance();

  // Requests, carried out by the queue.
  void EnablePanel(UIPanelType type, UIPanelMode mode);
  void DisablePanel(UIPanelType type, bool dontDestroy);
  void DisableAllPanels();
  void DestroyAllPanels();
  // Forgets every panel, leaving the objects to the scene change.
  void ClearAllPanels();
  void EnableCachePanel(UIPanelType type);
  void DisableCachePanel(UIPanelType type);
  void ClearCachePanel();

  // Carried out at once: openings of overlays that must appear within the frame.
  void DoEnablePanel(UIPanelType type, bool isSubPanel);
  void DoDisablePanel(UIPanelType type, bool dontDestroy);

  // The actions that templates bind to buttons, with the panel type as the argument:
  // onClick="OpenDialog(UIHintSingle)". A dialog opens above the top one, which comes back when
  // it closes.
  void OpenPanel(UIPanelType type) { EnablePanel(type, UIPanelMode::Panel); }
  void OpenDialog(UIPanelType type) { EnablePanel(type, UIPanelMode::SubPanel_Cache); }
  void ClosePanel(UIPanelType type) { DisablePanel(type, false); }

  // Broadcasts to every listed panel whose object is active, main panels first.
  void UpdateUI();
  void UpdateUINotify();
  void UpdateUILanguage();
  void UpdateUITutorial();

  // Back-key handlers: a stack, the top one called. The type is not used.
  template <class C>
  bool RegisterOnEscapeKeyListener(C* listener, void (C::*method)(), UIPanelType type);
  template <class C>
  bool UnRegisterOnEscapeKeyListener(C* listener, void (C::*method)(), UIPanelType type);
  // The handler that sees every back-key press, also while the queue is busy.
  template <class C>
  bool SetOnEscapeKey(C* listener, void (C::*method)());
  void ClearOnEscapeKeys() { stack_OnEscapeKeys.clear(); }
  static bool IsEscapeKeyPressed();

  // Every click and every press or release anywhere, with the touched object.
  template <class C>
  bool Do_OnAllClick(C* listener, void (C::*method)(Node*), bool isRegister);
  template <class C>
  bool Do_OnAllPress(C* listener, void (C::*method)(Node*, bool), bool isRegister);

  Node* GetPanelObj(UIPanelType type) const;
  bool IsPanelExist(UIPanelType type) const;
  bool IsShowing(UIPanelType type) const;
  UIPanelType TopSubPanelType() const { return TopOf(subPanelList); }
  UIPanelType TopPanelType() const { return TopOf(panelList); }
  bool IsSubPanelEmtpy() const;
  bool Locked() const { return locked; }
  // The touch blocker and the backdrop, once made.
  PanelBase* ScreenPanel() const { return screenPanel.Get(); }
  PanelBase* DisablePanelObj() const { return disablePanel.Get(); }
  const std::vector<UIPanelType>& CachePanelStack() const { return cachePanelStack; }

  void DelayEnablePlayerTouch(float sec);

  void OnPress(bool pressed) override;
  void OnClick() override;

 protected:
  void OnCreated() override;
  void OnStarted() override;
  void OnFrame() override;
  void OnAfterFrame() override;

 private:
  struct Handler {
    Ref<Object> owner;
    std::array<unsigned char, 2 * sizeof(void*)> method{};
    std::function<void()> call;
    bool operator==(const Handler& other) const {
      return owner.Get() == other.owner.Get() && method == other.method;
    }
  };
  template <class C>
  static Handler Bind(C* owner, void (C::*method)());
  bool PushEscape(Handler handler);
  bool RemoveEscape(const Handler& handler);

  using PanelList = std::vector<Ref<PanelBase>>;
  static PanelBase* FirstOf(const PanelList& list, UIPanelType type);
  static UIPanelType TopOf(const PanelList& list);
  bool Waiting(const std::deque<UIPanelType>& queue, UIPanelType type) const;
  void QueueOpen(UIPanelType type, bool isSubPanel);
  void QueueClose(UIPanelType type, bool dontDestroy);
  // Closes every shown page but `type`, kept, when `type` fills the window, without holding the
  // queue; the seconds of the longest exit.
  float CloseOtherPages(UIPanelType type);
  Ref<PanelBase> Create(UIPanelType type);
  bool Reopen(PanelBase& panel, bool isSubPanel);
  void Close(PanelList& list, PanelBase& panel, bool dontDestroy);
  // Starts a panel's exit; the seconds it takes.
  float StartClose(PanelList& list, PanelBase& panel, bool dontDestroy);
  void RaiseBlocker();
  void LowerBlocker();
  void UpdateDepth();
  void Broadcast(void (PanelBase::*operation)());
  // Unlocks the queue after `seconds`; an opening also waits for the exit of the page it replaced.
  void StartUnlock(UIPanelType type, float seconds, bool opening = true);
  Routine Unlock(float seconds);
  Routine LowerBlockerAfter(float seconds);

  Ref<PanelBase> screenPanel;
  Ref<PanelBase> disablePanel;
  std::deque<UIPanelType> disablePanelQueue, enablePanelQueue;
  std::deque<bool> enablePanelOtherQueue;    // true: a sub-panel
  std::deque<bool> disablePanelOtherQueue;   // true: retained, hidden
  std::vector<UIPanelType> cachePanelStack;  // last remembered at the back
  PanelList panelList, subPanelList;
  Event<Node*> onAllClick;
  Event<Node*, bool> onAllPress;
  bool locked = false;
  // The exit of the page that an opening page replaced, which the opening's unlock waits for.
  float replacedFade = 0;
  std::vector<Handler> stack_OnEscapeKeys;  // most recent at the back
  std::optional<Handler> m_OnEscapeKey;
};

template <class C>
UIMgr::Handler UIMgr::Bind(C* owner, void (C::*method)()) {
  static_assert(sizeof(method) <= sizeof(Handler::method));
  Handler handler{Ref<Object>(owner), {}, [owner, method] { (owner->*method)(); }};
  std::memcpy(handler.method.data(), &method, sizeof(method));
  return handler;
}

template <class C>
bool UIMgr::RegisterOnEscapeKeyListener(C* listener, void (C::*method)(), UIPanelType) {
  if (listener == nullptr || method == nullptr) return false;
  return PushEscape(Bind(listener, method));
}

template <class C>
bool UIMgr::UnRegisterOnEscapeKeyListener(C* listener, void (C::*method)(), UIPanelType) {
  if (listener == nullptr || method == nullptr) return false;
  return RemoveEscape(Bind(listener, method));
}

template <class C>
bool UIMgr::SetOnEscapeKey(C* listener, void (C::*method)()) {
  if (listener == nullptr || method == nullptr) return false;
  m_OnEscapeKey = Bind(listener, method);
  return true;
}

template <class C>
bool UIMgr::Do_OnAllClick(C* listener, void (C::*method)(Node*), bool isRegister) {
  if (listener == nullptr || method == nullptr) return false;
  if (isRegister)
    onAllClick.Add(listener, method);
  else
    onAllClick.Remove(listener, method);
  return true;
}

template <class C>
bool UIMgr::Do_OnAllPress(C* listener, void (C::*method)(Node*, bool), bool isRegister) {
  if (listener == nullptr || method == nullptr) return false;
  if (isRegister)
    onAllPress.Add(listener, method);
  else
    onAllPress.Remove(listener, method);
  return true;
}

}  // namespace brisvane
