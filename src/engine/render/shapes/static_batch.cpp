/*
 * Merges the active renderers below a node into fewer meshes, grouped by material, shadow settings
 * and layer. Combine first collects the groups, then bakes each one of two or more members into a
 * new child node and flags the members as batched, which also keeps a later call from taking them
 * again. StaticMerge runs this on its own node when it starts.
 */
#include "engine/render/shapes/static_batch.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes/shapes.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace brisvane {

namespace {

// Fewer triangles than this are not worth a draw of their own: such cells, as of a far hill's few
// large faces, are drawn together.
constexpr std::size_t kLeastInCell = 48;

}  // namespace

int StaticBatch::Combine(Node& root, float cellSize) {
  struct Group {
    std::vector<MeshRenderer*> members;
    int layer = 0;
  };
  // Keyed by the material's address, so two equal but separate materials stay apart.
  std::map<std::tuple<const Material*, bool, bool, int>, Group> groups;
  for (const Ref<MeshRenderer>& ref : root.GetComponentsInChildren<MeshRenderer>()) {
    MeshRenderer* renderer = ref.Get();
    // A mesh drawn from the GPU alone has no vertices left to merge.
    if (!renderer->ActiveAndEnabled() || !renderer->mesh || renderer->batched ||
        renderer->mesh->Released())
      continue;
    const auto key = std::make_tuple(renderer->SharedMaterial().get(), renderer->castShadows,
                                     renderer->receiveShadows, renderer->GetNode().Layer());
    Group& group = groups[key];
    group.members.push_back(renderer);
    group.layer = renderer->GetNode().Layer();
  }
  int saved = 0;
  const glm::mat4 toRoot = root.WorldToLocal();
  for (auto& [key, group] : groups) {
    if (group.members.size() < 2) continue;
    auto merged = std::make_shared<Mesh>("Combined");
    for (MeshRenderer* member : group.members) {
      // Takes the member from its own space through the world into root's, so moving root later
      // carries the merged mesh along, but moving a member alone no longer shows.
      merged->Append(*member->mesh, toRoot * member->GetNode().LocalToWorld());
      member->batched = true;
    }
    Node* holder = Scenes::Current().CreateNode("Combined Mesh");
    holder->SetParent(&root, false);
    holder->SetLayer(group.layer);
    auto* renderer = holder->AddComponent<MeshRenderer>();
    if (cellSize > 0)
      renderer->parts = Shapes::SplitByCells(*merged, cellSize, kLeastInCell);
    else
      renderer->mesh = merged;
    for (const MeshPtr& piece : renderer->parts) piece->ReleaseAfterUpload();
    if (renderer->mesh) renderer->mesh->ReleaseAfterUpload();  // the members keep theirs for rays
    renderer->SetSharedMaterial(group.members.front()->SharedMaterial());
    renderer->castShadows = std::get<1>(key);
    renderer->receiveShadows = std::get<2>(key);
    // parts is empty for a single mesh, which still costs one draw. Five members in one mesh save
    // 4; five cut into 7 pieces count as -2.
    const auto draws = std::max<std::size_t>(renderer->parts.size(), 1);
    saved += static_cast<int>(group.members.size()) - static_cast<int>(draws);
  }
  return saved;
}

void StaticMerge::Describe(Class<StaticMerge>& c) { c.Field("cellSize", &StaticMerge::cellSize); }

void StaticMerge::OnStarted() { StaticBatch::Combine(GetNode(), cellSize); }

}  // namespace brisvane
