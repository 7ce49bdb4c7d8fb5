#include "engine/render/register.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/scene_lighting.h"
#include "engine/render/shape_components.h"
#include "engine/render/static_batch.h"

namespace brisvane {

void RegisterDrawing() {
  Classes::Register<Camera>("Camera");
  Classes::Register<MeshRenderer>("MeshRenderer");
  Classes::Register<BoxShape>("BoxShape");
  Classes::Register<LatheShape>("LatheShape");
  Classes::Register<ExtrudeShape>("ExtrudeShape");
  Classes::Register<GroundShape>("GroundShape");
  Classes::Register<ScatterShape>("ScatterShape");
  Classes::Register<RepeatShape>("RepeatShape");
  Classes::Register<StaticMerge>("StaticMerge");
  Classes::Register<SceneLighting>("SceneLighting");
  Classes::Register<BoxCollider>("BoxCollider");
  Classes::Register<MeshCollider>("MeshCollider");
  RenderSystem::Install();
}

}  // namespace brisvane
