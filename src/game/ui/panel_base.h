#pragma once
// The base of every screen and dialog: a component on the root of each panel template. It turns
// the engine's hooks into the panel's own steps (awake, enable, init, start, after-frame), keeps
// the fade contract with the panel manager, which opens and closes panels and waits the seconds
// their FadeIn and FadeOut return, and removes the panel once its exit is over.

#include <string_view>

#include "engine/core/event.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "game/ui/ui_panel_type.h"

namespace brisvane {

class BubbleMgr;
class ConfigFileDataMgr;
class GameStateMgr;
class InteractData;
class NetData;
class NetMgr;
class OfflineData;
class PlayerAssetData;
class PlayerComData;
class PlayerData;
class PlaySceneData;
class SettingData;
class UIPanel;

class PanelBase : public Component {
 public:
  static void Describe(Class<PanelBase>& c);

  static constexpr float FadeInTime = 0.2f;
  static constexpr float FadeOutTime = 0.2f;
  // A removal delay that hides the panel at once and keeps it loaded.
  static constexpr float UnFadeOutTime = -0.002f;

  bool m_IsFadeIn() const { return isFadeIn; }
  void m_IsFadeIn(bool value) { isFadeIn = value; }
  bool m_IsFadeOut() const { return isFadeOut; }
  void m_IsFadeOut(bool value) { isFadeOut = value; }

  // The drawing depth of the panel's toolkit panel; 0 without one.
  int Depth();
  void Depth(int depth);

  // Seconds the entrance takes; the manager holds its queue that long.
  virtual float FadeIn() { return 0; }
  // Starts the exit, arranges the removal through DestroySelf, returns the seconds it takes.
  virtual float FadeOut(bool /*dontDestroy*/) { return 0; }
  // Whether the removal that an exit arranged (DestroySelf) is still to come.
  bool Leaving() const;
  virtual void UpdateVal() {}
  virtual void UpdateLanguage() {}
  virtual void UpdateTutorial() {}
  virtual void UpdateNotify() {}
  // By default a dialog closes when it is the top one; main panels ignore the key.
  virtual void OnEscapeKeyPressed();
  // The back key on a main page of the lobby, with no dialog over it: the page goes, kept for its
  // next opening, and in the menu the home page comes, so that a main page always shows.
  void LeaveForHomePage();

  // What a button inside a panel binds to open or close panels through the scene's manager:
  // onClick="OpenDialog(UISet)", onClick="Close". Nothing happens in a scene without one.
  void OpenPanel(UIPanelType type);
  void OpenDialog(UIPanelType type);
  void ClosePanel(UIPanelType type);
  // Closes this panel, destroyed.
  void Close();

  // Listens to every panel's removal step, which passes the panel's type. False for no listener.
  template <class C>
  static bool Do_OnWindowClose(C* listener, void (C::*method)(UIPanelType), bool isRegister);

  bool isDisabled = true;  // not shown: before the first opening, and from the start of a close
  bool isStatic = false;   // a main panel that the manager never closes
  bool isEscapeKey = true;
  UIPanelType type = UIPanelType::Null;

 protected:
  virtual void PanelAwake() {}
  virtual void UpdateAfterStart() {}
  virtual void OnPanelDisable() {}
  virtual void Init() {}
  virtual void PanelUpdate() {}
  virtual void PanelOnEnable() {}
  virtual void OnDisConnect() {}

  // The records, read from the game-data root at each use: a reload replaces them.
  static PlayerData& Game_PlayerData();
  static PlayerAssetData& Game_PlayerAssetData();
  static PlayerComData& Game_PlayerComData();
  static InteractData& Game_InteractData();
  static ConfigFileDataMgr& Game_ConfigFileMgr();
  static NetData& Game_NetData();
  static SettingData& Game_SettingData();
  static OfflineData& Game_OfflineData();
  // None outside an online match.
  static PlaySceneData* Game_PlaySceneData();
  static GameStateMgr& Game_GameStateMgr();
  static NetMgr& m_NetMgr();

  // Removes the panel after |delay| seconds of game time: destroyed when delay > -0.001, else
  // hidden and kept loaded. Nothing happens when the panel's node is switched off itself.
  void DestroySelf(float delay);
  // The usual entrance: the cells pop in; returns the seconds they take (0 without cells).
  float PopIn(BubbleMgr* bubbles);
  // The usual exit: the cells shrink, last first, and `extra` seconds after the first has started
  // the panel removes itself, hidden when dontDestroy. At once when m_IsFadeOut is off.
  float PopOut(BubbleMgr* bubbles, bool dontDestroy, float extra = FadeOutTime);
  void OnFadeOutFinish();
  // Divides the sprite's width by the panel's own x scale, rounded.
  void ResetCircleSpriteScale(Node* spriteObj);
  // The text of textKey in the current language, into the label on tInfo.
  void SetText(Node* tInfo, std::string_view textKey);
  // The same for a canvas text.
  void SetTextuUI(Node* tInfo, std::string_view textKey);

  bool isInit = false;  // set by subclasses whose Init must run once
  bool isStart = false;

  void OnCreated() override;
  void OnEnabled() override;
  void OnStarted() override;
  void OnAfterFrame() override;

 private:
  Routine StartStep();
  Routine RemoveAfter(float delay);
  static Event<UIPanelType>& onWindowClose();
  RoutineRef removal_;
  UIPanel* Panel();

  bool isFadeIn = true;
  bool isFadeOut = true;  // false: the next close runs without the exit animation
  Ref<Node> fadeInGameObject;
  Ref<UIPanel> panel;
};

template <class C>
bool PanelBase::Do_OnWindowClose(C* listener, void (C::*method)(UIPanelType), bool isRegister) {
  if (listener == nullptr || method == nullptr) return false;
  if (isRegister)
    onWindowClose().Add(listener, method);
  else
    onWindowClose().Remove(listener, method);
  return true;
}

}  // namespace brisvane
