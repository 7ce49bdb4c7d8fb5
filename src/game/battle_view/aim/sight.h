#pragma once
// The scope on a rifle. A zooming scope draws its own camera into the lens, carries the aim point
// ("SightCenter") and the main camera's mount while aiming, rings its lens with a round eyepiece
// while aiming, and turns a small arrow on that ring toward the nearest ring of the target while
// the aim is off it.

#include <glm/glm.hpp>

#include "engine/core/enum_names.h"
#include "game/battle_view/shooter/part_base.h"

namespace brisvane {

class CameraTargetTexture;

BRISVANE_ENUM(SightType, Single = 0, Double = 1, Quadrupled = 2, Eightfold = 3)

class Sight : public PartBase {
 public:
  static void Describe(Class<Sight>& c);

  using PartBase::SetID;
  void SetID(int32_t id) override;
  void SetID(const CfgRow<SightCfgItem>& row);
  // The sight's own dressing: its "Sight" mesh and, for a zooming sight, the lenses.
  void SetID(const PartCfgItem* row) override;

  // 1 without a row.
  int32_t Zoom() const;
  const SightCfgItem* Properties() const { return m_sightInfo.Get(); }
  bool IsZooming() const { return Type != SightType::Single; }

  glm::vec3 SightCenter();
  // The sight camera's object; for a sight without one, the "SightCenter" node once looked up.
  Node* SightCamera() const;
  Node* MainCameraPosition();
  // Builds the lens camera once; only a zooming sight has one.
  void SetSightCamera();
  void SetFov(float fov);
  float CurFov() const { return m_fCurFov; }
  // The eye's vertical field of view, in degrees, at which the eyepiece's whole ring fills
  // `fill` of the screen's narrower side for a screen of `aspect` (width over height); 0 for a
  // sight without an eyepiece.
  float EyepieceFov(float aspect, float fill) const;
  // Draws the lens's picture at the size the lens shows on a screen of that height in pixels
  // under the eye's vertical field of view in degrees, and never larger than its texture was
  // made: a little over a texel for each pixel seen, not the many more the screen would filter
  // away.
  void FitLens(float eyeFov, int screenHeight);

  // The arrow's turn (degrees, from +x, up positive) for an aim offset in the player's frame.
  static float ArrowAngle(glm::vec2 offset);
  // The hint arrow of one frame: shown while aiming off the rings, turned toward the offset from
  // the aim point to the nearest ring (in the player's frame); hidden outside the aim.
  void UpdateArrow(bool aiming, bool onRing, glm::vec2 offset);

  SightType Type = SightType::Single;

 protected:
  void OnAfterFrame() override;

 private:
  Node* Root();
  Node* CenterNode();
  // Puts the eyepiece before the lens, scaled to it; its arrow replaces the sight's own.
  void SetEyepiece();
  // The lens's radius in metres, 0 without one.
  float LensRadius() const;
  // While the eyepiece shows, the lens hides what lies behind the eyepiece's whole ring from an
  // eye at that point; otherwise its own disc alone.
  void SetLensReach(bool aiming, glm::vec3 eye);

  Ref<Node> gSightLenNear, gSightLenFar, gSightLen, gCrosshair;
  Ref<Node> sightCamera, sightCenter, tArrowTarget, tran, mainCameraPosition;
  Ref<Node> eyepiece, eyepieceEdge;
  Ref<CameraTargetTexture> lensTarget;
  glm::vec3 v3EulerAngles{0};
  CfgRow<SightCfgItem> m_sightInfo;
  float m_fCurFov = 8;
};

}  // namespace brisvane
