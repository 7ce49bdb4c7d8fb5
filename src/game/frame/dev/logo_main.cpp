/*
 * Builds a four-cornered mesh once at creation and gives it to the node's renderer, adding a
 * renderer if there is none; later changes to length or width do not reach it.
 */
#include "game/frame/dev/logo_main.h"

#include "engine/render/assets/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace brisvane {

void LogoMain::OnCreated() {
  Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>();
  if (!renderer) renderer = GetNode().AddComponent<MeshRenderer>();
  auto mesh = std::make_shared<Mesh>("MiniMap");
  // Halving centres the quad on the node: 100 by 100 spans -50 to 50.
  float x = length / 2, y = width / 2;
  const glm::vec3 corners[] = {{-x, -y, 0}, {x, -y, 0}, {x, y, 0}, {-x, y, 0}};
  const glm::vec2 uvs[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (int i = 0; i < 4; ++i)
    mesh->vertices.push_back({corners[i], {0, 0, -1}, uvs[i], glm::vec4(1)});
  mesh->indices = {0, 2, 1, 0, 3, 2};
  // Has to come before the move below, which leaves mesh null.
  mesh->MarkChanged();
  renderer->mesh = std::move(mesh);
}

}  // namespace brisvane
