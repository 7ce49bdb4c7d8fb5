#pragma once
// The main scene's role showcase: a holder of role stages, each a character on a turntable with a
// camera of its own that a screen films. Stages are copies of the template stage, made as screens
// ask for them, placed 10 units apart, and lent until their screen gives them back.

#include <cstdint>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "game/ui/display/role_display.h"

namespace brisvane {

class UIRoleDisplay : public Component {
 public:
  static void Describe(Class<UIRoleDisplay>& c);

  // A free stage showing the role in the skin with that motion; it is returned also when the
  // model cannot be loaded (it then stays empty and free); none only without a template stage.
  RoleDisplaySingle* SetRoleDisplay(int32_t roleId, int32_t roleSkinId,
                                    RoleSportCtrl::SportMode sportMode);
  // The first free stage, or a new copy of the template.
  RoleDisplaySingle* FindOfList();

  const std::vector<Ref<RoleDisplaySingle>>& list_RoleDisplaySingle() const { return list_; }
  Ref<RoleDisplaySingle> roleDisplaySingle_null;  // the template stage, only ever copied

 private:
  std::vector<Ref<RoleDisplaySingle>> list_;
};

}  // namespace brisvane
