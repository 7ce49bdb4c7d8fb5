#pragma once
// The arena chooser's 3D lock, a showcase of the main scene: a padlock on a free-spinning body
// and the camera "Camera Lock" that films it for the locked cards. A push of the strip spins it.

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace brisvane {

class UIPanel;
class UIScrollView;

class UIMatchFieldDisplay : public Component {
 public:
  static void Describe(Class<UIMatchFieldDisplay>& c);

  // Follows the list's movement; nothing for no list.
  void SetInfo(UIScrollView* scrollView);
  void OnMove(UIPanel* panel);
  // An instant change of the lock's spin, clamped to 12 either way.
  void SetCardLockScroll(float delta);

  Camera* CamLock() const { return camLock.Get(); }
  Ref<Rigidbody> rigidbodyLock;  // the template's
  Ref<Node> lockMount;           // where the lock stands, for the view that films it

 protected:
  void OnCreated() override;
  void OnDestroyed() override;

 private:
  Ref<Camera> camLock;
  Ref<UIScrollView> m_uiScrollView;
  Ref<UIPanel> followed_;
  glm::vec3 lastPos{0};
};

}  // namespace brisvane
