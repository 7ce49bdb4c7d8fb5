/*
 * Dresses a sight's model from its config row and, for a zooming sight, runs the live picture in
 * its lens. SetID must come first, as it finds the lens nodes that SetSightCamera then switches
 * over to a camera rendering into a texture. SetSightCamera also leaves the component disabled;
 * once enabled, OnAfterFrame keeps that camera parallel to the line from the eye through the
 * sight's centre and updates the eyepiece ring and the arrow towards the target. FitLens and
 * EyepieceFov derive the texture size and the field of view from the same model nodes.
 */
#include "game/battle_view/aim/sight.h"

#include <algorithm>
#include <cmath>

#include "engine/render/assets/material.h"
#include "engine/render/assets/texture.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "game/battle/play/game_mgr.h"
#include "game/battle/targets/targets_mgr.h"
#include "game/battle_view/aim/camera_ctl.h"
#include "game/battle_view/aim/camera_target_texture.h"
#include "game/battle_view/shooter/equipment_rows.h"
#include "game/battle_view/shooter/player_ani_mgr.h"
#include "game/config/assets/assets_file_data_mgr.h"
#include "game/config/config_file_data_mgr.h"
#include "game/frame/game_data.h"
#include "game/model/managers/arsenal_data.h"

namespace brisvane {

namespace {

void SetMaterialOn(Node* node, const MaterialPtr& material) {
  if (node == nullptr || !material) return;
  if (Ref<MeshRenderer> renderer = node->GetComponent<MeshRenderer>())
    renderer->SetMaterial(material);
}

}  // namespace

void Sight::Describe(Class<Sight>& c) { c.Base<PartBase>().Field("Type", &Sight::Type); }

void Sight::SetID(int32_t id) {
  SetID(RowOrStarting(GameData::Instance().ConfigFileMgr().SightCfg(), id,
                      Mgr::ArsenalData::m_InitialSightId));
}

void Sight::SetID(const CfgRow<SightCfgItem>& row) {
  // Kept because Zoom reads its ZoomList. The overload for a plain part row does not set it, so
  // after a direct call to that one Zoom still answers from the earlier row, or 1 if there was
  // none.
  m_sightInfo = row;
  SetID(static_cast<const PartCfgItem*>(row.Get()));
}

void Sight::SetID(const PartCfgItem* row) {
  if (row == nullptr) return;
  Node* root = Root();
  if (root == nullptr) return;
  SetMaterialOn(root->Find("Sight").Get(), MaterialById(row->m_MatId));
  // A sight without zoom leaves the lens references empty, and the lens methods below test for
  // that before using them.
  if (!IsZooming()) return;
  gSightLenNear = root->Find("SightLenNear");
  gSightLenFar = root->Find("SightLenFar");
  gSightLen = root->Find("SightLen");
  gCrosshair = root->Find("Crosshair");
  tArrowTarget = root->Find("ArrowTarget");
  // A scope's model holds all five; one without them cannot be used.
  gSightLenNear->SetActive(true);
  gSightLenFar->SetActive(true);
  gSightLen->SetActive(false);
  gCrosshair->SetActive(false);
  tArrowTarget->SetActive(false);
  // The parameter is the general part row, and only a sight's row carries a lens material.
  if (const auto* sightRow = dynamic_cast<const SightCfgItem*>(row)) {
    MaterialPtr lens = MaterialById(sightRow->m_LensMatId);
    SetMaterialOn(gSightLenNear.Get(), lens);
    SetMaterialOn(gSightLenFar.Get(), lens);
  }
}

int32_t Sight::Zoom() const {
  return m_sightInfo ? AtLevel(m_sightInfo->ZoomList, m_Lv, 1, "SightCfg ZoomList") : 1;
}

Node* Sight::Root() {
  // The first child is taken as the model and remembered. While there is no child yet, the next
  // call tries again.
  if (!tran && GetNode().ChildCount() > 0) tran = GetNode().Child(0);
  return tran.Get();
}

Node* Sight::CenterNode() {
  if (!sightCenter && Root() != nullptr) sightCenter = Root()->Find("SightCenter");
  return sightCenter.Get();
}

glm::vec3 Sight::SightCenter() {
  Node* center = CenterNode();
  // Without a SightCenter node the sight's own position stands in, so callers get a usable point
  // either way.
  return center != nullptr ? center->Position() : GetNode().Position();
}

// The fallback is only what CenterNode has already found; this method does not search, so it can
// return null before then.
Node* Sight::SightCamera() const { return sightCamera ? sightCamera.Get() : sightCenter.Get(); }

Node* Sight::MainCameraPosition() {
  if (!mainCameraPosition && Root() != nullptr)
    mainCameraPosition = Root()->Find("MainCameraPosition");
  if (!mainCameraPosition) Log::Error("mainCameraPosition is null !!!");
  return mainCameraPosition.Get();
}

// Builds the live lens once: a second call returns at the sightCamera test. If the prefab or the
// centre node is missing, it stops there and the plain lenses stay visible.
void Sight::SetSightCamera() {
  if (!IsZooming() || sightCamera) return;
  Node* center = CenterNode();
  sightCamera = AssetsFileDataMgr::LoadPfb("SightCam");
  if (!sightCamera || center == nullptr) return;
  sightCamera->SetPosition(center->Position());
  sightCamera->SetParent(center);
  sightCamera->SetLocalRotation(glm::quat(1, 0, 0, 0));
  if (Ref<Camera> camera = sightCamera->GetComponent<Camera>()) {
    camera->fieldOfView = 8;
    camera->SetEnabled(false);
  }
  m_fCurFov = 8;
  // Its frame work runs only while the battle switches it on for aiming.
  SetEnabled(false);
  MaterialPtr lensMaterial = AssetsFileDataMgr::LoadMat("SightLenMat");
  // The render texture is set on this material, so without a copy of its own each scope would
  // overwrite the picture of the others that share it.
  if (lensMaterial) lensMaterial = lensMaterial->Clone();
  Ref<Node> holder = Root() != nullptr ? Root()->Find("CameraTargetTexture") : Ref<Node>();
  Ref<CameraTargetTexture> lens =
      holder ? holder->GetComponent<CameraTargetTexture>() : Ref<CameraTargetTexture>();
  lensTarget = lens;
  if (lens) {
    Camera* camera = sightCamera->GetComponent<Camera>().Get();
    // SetCamera switches the camera on and sets a solid clear colour, so the skybox mode and the
    // switching off have to follow it.
    lens->SetCamera(camera);
    lens->SetCameraClearFlags(ClearMode::Skybox);
    if (lensMaterial) lensMaterial->SetTexture("_MainTex", lens->m_RenerTexture);
    // Off until the aim: it would draw unseen while the player stands.
    if (camera != nullptr) camera->SetEnabled(false);
  }
  SetMaterialOn(gSightLen.Get(), lensMaterial);
  gSightLenNear->SetActive(false);
  gSightLenFar->SetActive(false);
  gSightLen->SetActive(true);
  gCrosshair->SetActive(true);
  SetEyepiece();
}

// Adds the ring seen around the lens while aiming. Any missing piece leaves the scope working
// without it, and EyepieceFov then returns 0.
void Sight::SetEyepiece() {
  Node* mount = MainCameraPosition();
  Node* lens = gSightLen.Get();
  if (mount == nullptr || lens == nullptr || lens->Parent() == nullptr) return;
  eyepiece = AssetsFileDataMgr::LoadPfb("ScopeEyepiece");
  if (!eyepiece) return;
  eyepiece->SetParent(lens->Parent(), false);
  // Part of the way from the lens to the eye, before any of the scope's own body, and shrunk by
  // as much, so that its opening still frames the lens exactly.
  const float toward = 0.4f;  // of the lens's distance from the eye
  // Both local positions must be in one frame, so the mount has to share the lens's parent. With
  // 0.4 the ring stands at 0.6 of the lens's distance from the eye and has 0.6 of its scale, which
  // gives the same apparent size.
  eyepiece->SetLocalPosition(lens->LocalPosition() +
                             (mount->LocalPosition() - lens->LocalPosition()) * toward);
  eyepiece->SetLocalRotation(glm::quat(1, 0, 0, 0));
  eyepiece->SetLocalScale(glm::vec3(lens->LocalScale().x * (1 - toward)));
  eyepiece->SetLayerRecursively(lens->Layer());
  eyepiece->SetActive(false);
  eyepieceEdge = eyepiece->Find("Edge");
  if (Ref<Node> arrow = eyepiece->Find("ArrowTarget")) {
    // UpdateArrow drives only the arrow that tArrowTarget names, so the scope's own one is hidden
    // before the eyepiece's takes its place.
    if (tArrowTarget) tArrowTarget->SetActive(false);
    tArrowTarget = arrow;
  }
}

float Sight::LensRadius() const {
  if (!gSightLen) return 0;
  const Ref<MeshRenderer> renderer = gSightLen->GetComponent<MeshRenderer>();
  if (!renderer || !renderer->mesh) return 0;
  // Half the mesh's width times its world scale, which gives the radius in world units for a round
  // lens. Callers take 0 as "no lens to measure".
  return renderer->mesh->GetBounds().Extents().x * gSightLen->LossyScale().x;
}

// Sets how far beyond the lens's own edge the occluder reaches, as a ratio of apparent sizes. A
// ring of radius 0.03 at 0.06 from the eye has tangent 0.5, and a lens of 0.02 at 0.1 has 0.2, so
// the reach is 0.97 * 0.5 / 0.2 = 2.425. Outside the aim, or with a part missing, it goes back to
// 1.
void Sight::SetLensReach(bool aiming, glm::vec3 eye) {
  if (!gSightLen) return;
  const Ref<MeshRenderer> renderer = gSightLen->GetComponent<MeshRenderer>();
  if (!renderer) return;
  float reach = 1;
  const float radius = LensRadius();
  if (aiming && eyepiece && eyepieceEdge && radius > 0) {
    // The tangents of the ring's edge and of the lens's, as the eye sees them.
    const glm::vec3 centre = eyepiece->Position();
    const float toRing = glm::distance(eye, centre),
                toLens = glm::distance(eye, gSightLen->Position());
    if (toRing > 0 && toLens > 0) {
      const float ring = glm::distance(eyepieceEdge->Position(), centre) / toRing;
      // A little inside the edge, so that a draw the rim's last pixels might show is kept.
      constexpr float kInside = 0.97f;
      reach = std::max(1.f, kInside * ring / (radius / toLens));
    }
  }
  renderer->occluderReach = reach;
}

// Sizes the lens texture to the pixels the lens covers. For a radius of 0.02 at 0.1 from the eye,
// a 60 degree view and 1920 pixels of height, the lens is 1920 * 0.2 / tan(30°) = 665 pixels
// across; times 1.25 that is 831.4, rounded up to 832, which is 26 steps of 32.
void Sight::FitLens(float eyeFov, int screenHeight) {
  if (!lensTarget || !lensTarget->m_RenerTexture || !gSightLen || !mainCameraPosition ||
      eyeFov <= 0 || screenHeight <= 0)
    return;
  const float radius = LensRadius();
  const float distance = glm::distance(mainCameraPosition->Position(), gSightLen->Position());
  if (radius <= 0 || distance <= 0) return;
  const float shown =
      static_cast<float>(screenHeight) * radius / distance / std::tan(glm::radians(eyeFov) * 0.5f);
  // A little more than a texel a pixel: the screen's filter then keeps lines finer than a pixel,
  // as a face's outer rings are through a strong scope, whole rather than broken.
  constexpr float kOver = 1.25f;
  const float wanted = shown * kOver;
  // Whole steps of 32, so that a screen a few pixels different keeps the texture it has.
  constexpr int kStep = 32;
  // m_Width is the ceiling and stays as configured, since resizing an existing texture does not
  // change it; a small fit therefore does not limit a later, larger one.
  const int size = std::min(lensTarget->m_Width,
                            (static_cast<int>(std::ceil(wanted)) + kStep - 1) / kStep * kStep);
  const RenderTexture& texture = *lensTarget->m_RenerTexture;
  if (size > 0 && (texture.Width() != size || texture.Height() != size))
    lensTarget->ResetTexture(size, size, lensTarget->m_Depth);
}

float Sight::EyepieceFov(float aspect, float fill) const {
  if (!eyepiece || !eyepieceEdge || !mainCameraPosition || aspect <= 0 || fill <= 0) return 0;
  const glm::vec3 centre = eyepiece->Position();
  const float radius = glm::distance(eyepieceEdge->Position(), centre);
  const float distance = glm::distance(mainCameraPosition->Position(), centre);
  if (distance <= 0) return 0;
  // Half the ring's angle over the share it may take of the narrower half-width.
  const float half = std::atan(radius / distance);
  const float narrow = std::atan(std::tan(half) / fill);
  const float vertical = aspect < 1 ? std::atan(std::tan(narrow) / aspect) : narrow;
  return glm::degrees(2 * vertical);
}

void Sight::SetFov(float fov) {
  // Remembered even without a camera, but SetSightCamera puts 8 here when it creates one.
  m_fCurFov = fov;
  if (!sightCamera) return;
  if (Ref<Camera> camera = sightCamera->GetComponent<Camera>()) camera->fieldOfView = fov;
}

float Sight::ArrowAngle(glm::vec2 offset) {
  auto angle = [](glm::vec2 a, glm::vec2 b) {
    float lengths = glm::length(a) * glm::length(b);
    if (lengths < 1e-15f) return 0.0f;
    // Rounding can push the quotient just past 1 or -1, where acos would return NaN.
    return glm::degrees(std::acos(glm::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)));
  };
  float a = angle({1, 0}, offset);
  float b = angle({0, 1}, offset);
  // An angle of more than 90 degrees from +y means the offset points down, so the sign flips: (0,
  // 1) gives 90, (0, -1) gives -90 and (-1, 0) gives 180. A zero offset gives 0.
  return b > 90 ? -a : a;
}

void Sight::OnAfterFrame() {
  if (!sightCamera) return;
  GameMgr* root = GameMgr::Instance();
  CameraCtl* aim = root != nullptr ? root->MainCamCtl() : nullptr;
  if (aim == nullptr) return;
  const glm::vec3 eye = aim->GetNode().Position();
  const glm::vec3 line = SightCenter() - eye;
  // With the eye exactly on the sight's centre there is no direction to look along, and the
  // normalize below would divide by zero.
  if (glm::dot(line, line) <= 0) return;
  // The eye's line is added to the camera's own position, so the lens looks parallel to the
  // player's view rather than at the sight's centre.
  sightCamera->LookAt(sightCamera->Position() + line);
  PlayerAniMgr* model = root->playerMgr.Get();
  const bool aiming = model != nullptr && model->curState() == AnimState::Aimming;
  // Seen from outside, the ring would stand off the tube like a flange.
  if (eyepiece && eyepiece->ActiveSelf() != aiming) eyepiece->SetActive(aiming);
  SetLensReach(aiming, eye);
  const bool onRing = aim->m_AimTargetStatus();
  glm::vec2 offset(0);
  // root needs no further test, because aim was obtained through it. Without a target manager the
  // offset stays zero and the arrow lies at 0 degrees.
  if (aiming && !onRing && root->TargetMgr() != nullptr) {
    float toCenterDis = 0;
    glm::vec3 wanted = root->TargetMgr()->GetWantedDir(eye, glm::normalize(line), 0, toCenterDis);
    // Turned into the player's frame, where x and y are the sideways and upward parts that the
    // arrow shows; the depth is dropped.
    if (Node* frame = root->m_TPlayerDir()) wanted = frame->InverseTransformDirection(wanted);
    offset = glm::vec2(wanted.x, wanted.y);
  }
  UpdateArrow(aiming, onRing, offset);
}

void Sight::UpdateArrow(bool aiming, bool onRing, glm::vec2 offset) {
  if (!tArrowTarget) return;
  bool show = aiming && !onRing;
  // The state is compared first so that the node is switched only when it changes, not on every
  // frame.
  if (tArrowTarget->ActiveSelf() != show) tArrowTarget->SetActive(show);
  if (!show) return;
  v3EulerAngles.z = ArrowAngle(offset);
  tArrowTarget->SetLocalEulerAngles(v3EulerAngles);
}

}  // namespace brisvane
