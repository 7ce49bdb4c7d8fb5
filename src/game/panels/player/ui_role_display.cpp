/*
 * Lends role stages to screens. SetRoleDisplay takes a free stage, or a copy of the template when
 * none is free, and puts the role on it. Whether a stage is free is read from the stage itself, so
 * no borrowers are recorded here and the list only grows.
 */
#include "game/panels/player/ui_role_display.h"

#include <fmt/format.h>

#include "engine/scene/node.h"
#include "game/ui/lists/template_cells.h"

namespace brisvane {

void UIRoleDisplay::Describe(Class<UIRoleDisplay>& c) {
  c.Field("roleDisplaySingle_null", &UIRoleDisplay::roleDisplaySingle_null);
}

// A true m_IsValid means that the stage is free to lend, not that it is in use.
RoleDisplaySingle* UIRoleDisplay::FindOfList() {
  for (const Ref<RoleDisplaySingle>& stage : list_)
    if (stage && stage->m_IsValid) return stage.Get();
  if (!roleDisplaySingle_null) return nullptr;
  Node& original = roleDisplaySingle_null->GetNode();
  // Read before the new stage joins the list, so the name and place agree: the third copy is
  // "RoleDisplaySingle 2" at x = 20.
  const size_t made = list_.size();
  Ref<Node> node = TemplateCells::Copy(original, original.Parent());
  node->SetName(fmt::format("RoleDisplaySingle {}", made));
  node->SetLocalPosition(glm::vec3(10.0f * static_cast<float>(made), 0, 0));
  RoleDisplaySingle* stage = node->GetComponent<RoleDisplaySingle>().Get();
  list_.emplace_back(stage);
  return stage;
}

RoleDisplaySingle* UIRoleDisplay::SetRoleDisplay(int32_t roleId, int32_t roleSkinId,
                                                 RoleSportCtrl::SportMode sportMode) {
  RoleDisplaySingle* stage = FindOfList();
  if (stage != nullptr) stage->SetRoleDisplay(roleId, roleSkinId, sportMode);
  return stage;
}

}  // namespace brisvane
