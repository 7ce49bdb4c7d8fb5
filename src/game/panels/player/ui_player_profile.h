#pragma once
// The profile editor: a new name, checked as it is typed, and the role and skin chosen in the
// role view. OK stores the choice and closes, or names what is wrong with the name in a hint and
// stays; Cancel, the cross and the back key close without a change.

#include <string>

#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "game/frame/base/state.h"
#include "game/ui/panel_base.h"

namespace brisvane {

class BubbleMgr;
class UIInput;
class UILabel;
class UIRoleInfo;
class UISprite;

class UIPlayerProfile : public PanelBase {
 public:
  static void Describe(Class<UIPlayerProfile>& c);
  static constexpr std::string_view kValidSprite = "ICON_naGood", kInvalidSprite = "ICON_naBad";

  float FadeIn() override;
  float FadeOut(bool dontDestroy) override;
  void OnEscapeKeyPressed() override;

  // Each change of the name field.
  void OnNameChanged(const std::string& value);
  void OnOkClick();
  void OnCancelClick();

  UIRoleInfo& RoleInfo();
  UIInput& NameEditor();

 protected:
  void Init() override;
  void UpdateAfterStart() override;

 private:
  void ShowHint(State::AlterNameState result, const std::string& swearWord);

  Ref<UIRoleInfo> roleInfo;
  Ref<UIInput> nameEditor;
  Ref<UISprite> validSprite;
  Ref<UILabel> warningLabel;
  Ref<BubbleMgr> bubbleMgr;
};

}  // namespace brisvane
