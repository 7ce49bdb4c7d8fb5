#pragma once
// A two-tab switch: each tab has a selected and a normal look and a caption from a text key; the
// screen registers click listeners and shows the selection itself. Beside it, components that
// templates may carry and that do nothing visible (ShowData, MultiRemindTime,
// UIFacebookAttention), and CloneAllUI, a developer aid that makes every screen once.

#include <string_view>

#include "engine/core/enum_names.h"
#include "engine/core/event.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace brisvane {

class ButtonBase;
class UILabel;

class TabDoubleMode : public Component {
 public:
  BRISVANE_MEMBER_ENUM(En_TabDoubleMode, TabMode1 = 1, TabMode2 = 2)
  static void Describe(Class<TabDoubleMode>& c);

  void SetTabDoubleMode(En_TabDoubleMode en_TabDoubleMode);
  void UpdateLanguage(std::string_view tabInfo1_key, std::string_view tabInfo2_key);
  // Adds or removes a listener; false for none. Added twice, it runs twice.
  template <class C>
  bool Do_OnClickTab1(C* owner, void (C::*listener)(ButtonBase*), bool isRegister) {
    return Register(onClickTab1, owner, listener, isRegister);
  }
  template <class C>
  bool Do_OnClickTab2(C* owner, void (C::*listener)(ButtonBase*), bool isRegister) {
    return Register(onClickTab2, owner, listener, isRegister);
  }
  void OnClickTab1(ButtonBase* button) { onClickTab1.Fire(button); }
  void OnClickTab2(ButtonBase* button) { onClickTab2.Fire(button); }

  Ref<Node> tModeTab1, tModeTab2;
  Ref<Node> tTab1TabIcon1, tTab1TabIcon2, tTab2TabIcon1, tTab2TabIcon2;
  Event<ButtonBase*> onClickTab1, onClickTab2;

 protected:
  void OnCreated() override;

 private:
  template <class C>
  static bool Register(Event<ButtonBase*>& event, C* owner, void (C::*listener)(ButtonBase*),
                       bool isRegister) {
    if (owner == nullptr || listener == nullptr) return false;
    if (isRegister)
      event.Add(owner, listener);
    else
      event.Remove(owner, listener);
    return true;
  }
};

class ShowData : public Component {
 public:
  static void Describe(Class<ShowData>& c);
  void ParseString() {}
  Ref<UILabel> id_label, scoreLabel, rankLabel;

 protected:
  void OnStarted() override;

 private:
  Routine Wait();
};

class MultiRemindTime : public Component {
 public:
  static void Describe(Class<MultiRemindTime>&) {}
};

class UIFacebookAttention : public Component {
 public:
  static void Describe(Class<UIFacebookAttention>&) {}
};

class CloneAllUI : public Component {
 public:
  static void Describe(Class<CloneAllUI>&) {}

 protected:
  void OnStarted() override;
};

}  // namespace brisvane
