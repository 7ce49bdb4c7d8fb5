#pragma once
// The e-mail and phone pages, which link an address to the game's account or restore the account
// through one, by a code that the server sends there. Each page holds an input view (type the
// address, ask for a code) and a check view (type the code, confirm; a code may be asked for again
// after 60 s). The page opens on the input view unless a bad code sent the player to the hint
// from the check view, which it then reopens on.

#include <string_view>

#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "game/frame/base/state.h"
#include "game/ui/ui_dialog.h"

namespace brisvane {

class Node;
class SecuredCheck;

class UISecuredEntry : public UIDialog {
 public:
  static void Describe(Class<UISecuredEntry>& c);

  float FadeIn() override;
  void UpdateLanguage() override { ShowTitle(); }

  void Init_To_Input();
  void Input_To_Check();
  void OnCloseWindow() { OnEscapeKeyPressed(); }
  // Which view a page made from now on opens first: the input view when true.
  virtual bool& InputStatus() = 0;
  virtual UIPanelType PageType() const = 0;

 protected:
  void Init() override;
  // The title's key by the mode: linking or restoring.
  virtual std::string_view TitleKey(State::SecuredMode mode) const = 0;

 private:
  void ShowTitle();

  Ref<Node> title, inputView, checkView;
  Ref<SecuredCheck> m_Check;
  bool initDone_ = false;
  bool delaysSet_ = false;
};

class UISecuredEmail : public UISecuredEntry {
 public:
  static void Describe(Class<UISecuredEmail>& c) { c.Base<UISecuredEntry>(); }
  static inline bool IsInputStatus = true;
  bool& InputStatus() override { return IsInputStatus; }
  UIPanelType PageType() const override { return UIPanelType::UISecuredEmail; }

 protected:
  std::string_view TitleKey(State::SecuredMode mode) const override;
};

class UISecuredPhone : public UISecuredEntry {
 public:
  static void Describe(Class<UISecuredPhone>& c) { c.Base<UISecuredEntry>(); }
  static inline bool IsInputStatus = true;
  bool& InputStatus() override { return IsInputStatus; }
  UIPanelType PageType() const override { return UIPanelType::UISecuredPhone; }

 protected:
  std::string_view TitleKey(State::SecuredMode mode) const override;
};

}  // namespace brisvane
