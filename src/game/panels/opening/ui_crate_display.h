#pragma once
// The crate stage of the main scene: the showcase where the crate being opened falls and opens,
// filmed by its camera "Camera Crate". It makes each crate's model from the crate's row and
// destroys it when the opening moves on; the stage itself stays for the scene.

#include <optional>
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace brisvane {

class BoxCfgItem;
class Camera;
class CrateBase;

class UICrateDisplay : public Component {
 public:
  static void Describe(Class<UICrateDisplay>& c);

  // The model's name for a crate: the model table's row of its model id; none without one.
  static std::optional<std::string> ModelName(const BoxCfgItem& box);
  // The crate's model under the crate parent, playing its opening; none, logged, when the crate
  // has no model or its template is missing.
  CrateBase* GenerateCrate(const BoxCfgItem* boxInfo);
  // Destroys the model; nothing for none.
  void DestroyCrate(CrateBase* crateScript);

  Camera* CamCrate() const;

  Ref<Node> tCrateParent;

 private:
  Ref<Camera> camCrate;
};

}  // namespace brisvane
