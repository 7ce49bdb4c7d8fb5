#include "engine/render/shapes/static_batch.h"

#include <map>
#include <tuple>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace brisvane {

int StaticBatch::Combine(Node& root) {
  struct Group {
    std::vector<MeshRenderer*> members;
    int layer = 0;
  };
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
    merged->ReleaseAfterUpload();  // its members keep theirs for rays
    for (MeshRenderer* member : group.members) {
      merged->Append(*member->mesh, toRoot * member->GetNode().LocalToWorld());
      member->batched = true;
    }
    Node* holder = Scenes::Current().CreateNode("Combined Mesh");
    holder->SetParent(&root, false);
    holder->SetLayer(group.layer);
    auto* renderer = holder->AddComponent<MeshRenderer>();
    renderer->mesh = merged;
    renderer->SetSharedMaterial(group.members.front()->SharedMaterial());
    renderer->castShadows = std::get<1>(key);
    renderer->receiveShadows = std::get<2>(key);
    saved += static_cast<int>(group.members.size()) - 1;
  }
  return saved;
}

void StaticMerge::OnStarted() { StaticBatch::Combine(GetNode()); }

}  // namespace brisvane
