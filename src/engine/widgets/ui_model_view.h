#pragma once
// A 3D view in a screen: a model (a rifle, a shooter, a crate, an arena's lock) filmed by a camera
// of the widget's own into a render texture of the widget's size, sharp at any window size. The
// model stands on a turntable that turns at `turnSpeed`, on a stage far from the world, on a layer
// only this camera sees. A stage of the scene can be filmed instead: name its node as `stage`, its
// camera as `camera` and where models go as `mount` (a holder with its own showcase motion), which
// the view then uses without owning them.
//   view->Show("Pfb/Gun_M4A1");

#include <memory>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/widgets/ui_texture.h"

namespace brisvane {

class Camera;
class RenderTexture;

class UIModelView : public UITexture {
 public:
  static void Describe(Class<UIModelView>& c);

  // A copy of the template on the turntable, in place of what stood there; none when missing.
  Node* Show(std::string_view templateName);
  // Puts a model on the turntable, in place of what stood there.
  void Show(Node* model);
  void Clear();
  // Films a stage of the scene from now on (`stage`, `camera`, `mount` as below), giving up what
  // the view filmed before; the same stage again changes nothing.
  void Film(Node* sceneStage, Camera* sceneCamera, Node* sceneMount);
  Node* Model() const { return model_.Get(); }
  Node* Turntable() const { return turntable_.Get(); }
  // Where models go: `mount`, or the view's own turntable.
  Node* Mount() const { return mount ? mount.Get() : turntable_.Get(); }
  Camera* ViewCamera() const;
  const std::shared_ptr<RenderTexture>& Target() const { return target_; }

  Ref<Node> stage;                            // empty: the view makes its own
  Ref<Camera> camera;                         // empty: the view makes its own, on the stage
  Ref<Node> mount;                            // empty: the view's own turntable
  glm::vec3 cameraPosition{0, 0.25f, -2.4f};  // from the stage
  glm::vec3 cameraEulerAngles{4, 0, 0};
  float fieldOfView = 24;
  bool orthographic = false;
  float orthographicSize = 0.4f;
  Color background = Color::FromHex("#00000000");
  int layer = 14;        // the models' layer, which the view's camera alone sees
  float turnSpeed = 30;  // degrees a second about the turntable's up axis
  glm::vec3 modelPosition{0}, modelEulerAngles{0};  // the model's pose on the turntable

 protected:
  void OnStarted() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override;
  void OnFrame() override;
  void OnBeforeDraw() override;

 private:
  void Build();
  void Unbuild();
  void Fit();
  Ref<Node> ownStage_, turntable_, model_;
  Ref<Camera> ownCamera_;
  std::shared_ptr<RenderTexture> target_;
  bool built_ = false;
};

}  // namespace brisvane
