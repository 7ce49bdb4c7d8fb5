/*
 * Films a model into a render texture and shows that texture as the widget's picture. Build makes
 * whichever of the stage and camera were not given, along with a turntable; Fit keeps the texture
 * at the widget's pixel size, and Unbuild takes the made nodes down again. Build runs at start, or
 * earlier if Show or Film is called first, and built_ turns repeated calls into no-ops. From then
 * on OnFrame turns the turntable and OnBeforeDraw refits the texture.
 */
#include "engine/widgets/ui_model_view.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/clock.h"
#include "engine/render/assets/texture.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/ui_root.h"

namespace brisvane {

namespace {
// Each view's own stage stands apart from the others, far below the world.
int& Stages() {
  // The count only grows, so a stage made after another was destroyed still gets a place of its
  // own.
  static int count = 0;
  return count;
}
}  // namespace

void UIModelView::Describe(Class<UIModelView>& c) {
  c.Base<UITexture>()
      .Field("stage", &UIModelView::stage)
      .Field("camera", &UIModelView::camera)
      .Field("mount", &UIModelView::mount)
      .Field("cameraPosition", &UIModelView::cameraPosition)
      .Field("cameraEulerAngles", &UIModelView::cameraEulerAngles)
      .Field("fieldOfView", &UIModelView::fieldOfView)
      .Field("orthographic", &UIModelView::orthographic)
      .Field("orthographicSize", &UIModelView::orthographicSize)
      .Field("background", &UIModelView::background)
      .Field("layer", &UIModelView::layer)
      .Field("turnSpeed", &UIModelView::turnSpeed)
      .Field("modelPosition", &UIModelView::modelPosition)
      .Field("modelEulerAngles", &UIModelView::modelEulerAngles);
}

Camera* UIModelView::ViewCamera() const { return camera ? camera.Get() : ownCamera_.Get(); }

void UIModelView::Build() {
  if (built_) return;
  built_ = true;
  Node* on = stage.Get();
  if (on == nullptr) {
    int index = Stages()++;
    ownStage_ = Scenes::Current().CreateNode(GetNode().Name() + " Stage");
    // Stages stand in rows of sixteen, 20 units apart, each further row 20 units lower: index 17
    // stands at x 20, y -1020.
    ownStage_->SetPosition(
        {static_cast<float>(index % 16) * 20, -1000 - static_cast<float>(index / 16) * 20, 0});
    on = ownStage_.Get();
  }
  Node* turn = Scenes::Current().CreateNode("Turntable");
  turn->SetParent(on, false);
  turn->SetLocalPosition(glm::vec3(0));
  turntable_ = turn;
  if (!camera) {
    Node* eye = Scenes::Current().CreateNode("View Camera");
    eye->SetParent(on, false);
    eye->SetLocalPosition(cameraPosition);
    eye->SetLocalEulerAngles(cameraEulerAngles);
    Camera* cam = eye->AddComponent<Camera>();
    cam->fieldOfView = fieldOfView;
    cam->orthographic = orthographic;
    cam->orthographicSize = orthographicSize;
    cam->nearClipPlane = 0.05f;
    cam->farClipPlane = 20;
    // A single bit, so the camera draws nothing from other layers; Show moves each model onto this
    // layer, without which it would not appear.
    cam->cullingMask = 1u << static_cast<unsigned>(layer);
    cam->clearFlags = ClearMode::SolidColor;
    cam->backgroundColor = background;
    cam->depth = -10;
    // Built while the widget is hidden, the camera starts switched off, and OnEnabled switches it
    // on later.
    cam->SetEnabled(ActiveAndEnabled());
    ownCamera_ = cam;
  }
  Fit();
}

void UIModelView::Fit() {
  Camera* cam = ViewCamera();
  if (cam == nullptr) return;
  // The texture has the widget's laid-out size in screen pixels, so it follows the anchors and
  // the window. A widget of no size keeps the texture it has: there is nothing to film into.
  float scale = 1;
  if (auto root = GetComponentInParent<UIRoot>(true)) scale = root->PixelsPerUnit();
  const long w = std::lround(static_cast<float>(Width()) * scale);
  const long h = std::lround(static_cast<float>(Height()) * scale);
  if (w <= 0 || h <= 0) return;
  if (!target_) {
    target_ = std::make_shared<RenderTexture>(static_cast<int>(w), static_cast<int>(h), 24,
                                              GetNode().Name() + " View");
  } else if (target_->Width() != w || target_->Height() != h) {
    // In place: whoever was handed the texture shows the new size, and the GPU side is made anew
    // at the next draw, in the same GL names.
    target_->Resize(static_cast<int>(w), static_cast<int>(h), 24);
  } else if (cam->TargetTexture() == target_) {
    // The size is right and the camera already films into the texture, so there is nothing to do.
    // After Film has changed cameras the size may still match while the new camera lacks the
    // texture; that case goes on to the lines below.
    return;
  }
  cam->SetTargetTexture(target_);
  cam->ResetAspect();
  SetMainTexture(target_);
}

void UIModelView::OnStarted() { Build(); }

void UIModelView::OnEnabled() {
  UITexture::OnEnabled();
  // Hidden, the view films nothing.
  if (Camera* cam = ViewCamera()) cam->SetEnabled(true);
}

void UIModelView::OnDisabled() {
  if (Camera* cam = ViewCamera()) cam->SetEnabled(false);
}

void UIModelView::OnDestroyed() { Unbuild(); }

void UIModelView::Unbuild() {
  // A camera of the scene outlives the view: it stops filming into the view's texture.
  if (camera && target_ && camera->TargetTexture() == target_) camera->SetTargetTexture(nullptr);
  if (ownStage_) {
    // The view's own turntable and camera are children of its stage and go with it. On a stage of
    // the scene they are removed one by one, so that the stage itself stays.
    Destroy(ownStage_.Get());
  } else {
    if (turntable_) Destroy(turntable_.Get());
    if (ownCamera_) Destroy(&ownCamera_->GetNode());
  }
  ownStage_ = {};
  turntable_ = {};
  model_ = {};
  ownCamera_ = {};
  // Cleared so that the next Build runs in full. The texture in target_ is kept, and Fit hands it
  // to the next camera.
  built_ = false;
}

void UIModelView::Film(Node* sceneStage, Camera* sceneCamera, Node* sceneMount) {
  if (built_ && stage.Get() == sceneStage && camera.Get() == sceneCamera &&
      mount.Get() == sceneMount)
    return;
  // This must come before the three references change: Unbuild reads `camera` to take the texture
  // off the old one.
  if (built_) Unbuild();
  stage = Ref<Node>(sceneStage);
  camera = Ref<Camera>(sceneCamera);
  mount = Ref<Node>(sceneMount);
  Build();
  // Build sets the enabled state only on a camera it makes, so a camera of the scene is matched to
  // the widget's state here.
  if (Camera* cam = ViewCamera()) cam->SetEnabled(ActiveAndEnabled());
}

void UIModelView::OnFrame() {
  if (turntable_ && turnSpeed != 0) {
    Node& turn = *turntable_;
    // Multiplying on the right turns the node about its own up axis, and unscaled time keeps it
    // turning when game time is slowed or stopped. At 30 degrees a second, a frame of 0.1 seconds
    // adds 3 degrees.
    turn.SetLocalRotation(
        turn.LocalRotation() *
        glm::angleAxis(glm::radians(turnSpeed * Time::UnscaledDeltaTime()), glm::vec3(0, 1, 0)));
  }
}

void UIModelView::OnBeforeDraw() {
  UITexture::OnBeforeDraw();
  if (built_) Fit();
}

Node* UIModelView::Show(std::string_view templateName) {
  // Needed before Mount is asked for, since without a `mount` the parent is the turntable that
  // Build makes.
  Build();
  Ref<Node> made = Scenes::Instantiate(templateName, Mount());
  if (!made) return nullptr;
  Show(made.Get());
  return made.Get();
}

void UIModelView::Show(Node* model) {
  Build();
  // Showing the same model again keeps it and only resets its parent, pose and layer; a null model
  // just removes the old one.
  if (model_ && model_.Get() != model) DestroyNow(model_.Get());
  model_ = model;
  if (model == nullptr) return;
  model->SetParent(Mount(), false);
  model->SetLocalPosition(modelPosition);
  model->SetLocalEulerAngles(modelEulerAngles);
  model->SetLayerRecursively(layer);
}

void UIModelView::Clear() {
  if (model_) DestroyNow(model_.Get());
  model_ = {};
}

}  // namespace brisvane
