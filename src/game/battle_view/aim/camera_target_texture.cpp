/*
 * Ties one camera to one render texture, whichever of the two comes first: both CreateTexture and
 * SetCamera end in Draw, which does nothing until it has the pair. After that, enabling, disabling
 * and destroying the component act on the bound camera.
 */
#include "game/battle_view/aim/camera_target_texture.h"

#include "engine/render/assets/texture.h"
#include "engine/render/camera.h"

namespace brisvane {

void CameraTargetTexture::Describe(Class<CameraTargetTexture>& c) {
  c.Field("m_Width", &CameraTargetTexture::m_Width)
      .Field("m_Height", &CameraTargetTexture::m_Height)
      .Field("m_Depth", &CameraTargetTexture::m_Depth)
      .Field("m_CamTarget", &CameraTargetTexture::m_CamTarget);
}

CameraTargetTexture::CameraTargetTexture() = default;
CameraTargetTexture::~CameraTargetTexture() = default;

void CameraTargetTexture::OnCreated() { CreateTexture(); }

void CameraTargetTexture::Draw() {
  if (!m_CamTarget || !m_RenerTexture) return;
  m_CamTarget->SetTargetTexture(m_RenerTexture);
  m_CamTarget->ResetAspect();
}

void CameraTargetTexture::CreateTexture() {
  if (m_RenerTexture) return;
  m_RenerTexture =
      std::make_shared<RenderTexture>(m_Width, m_Height, m_Depth, "CameraTargetTexture");
  Draw();
}

void CameraTargetTexture::SetCamera(Camera* camTarget) {
  if (camTarget == nullptr) return;
  m_CamTarget = Ref<Camera>(camTarget);
  // Overwrites the clear mode and switches the camera on, so a caller that wants another mode or a
  // dark camera must set it after this call, as Sight does.
  m_CamTarget->clearFlags = ClearMode::SolidColor;
  m_CamTarget->SetEnabled(true);
  Draw();
}

void CameraTargetTexture::UnloadCamera() {
  if (!m_CamTarget) return;
  m_CamTarget->SetEnabled(false);
  m_CamTarget->SetTargetTexture(nullptr);
}

void CameraTargetTexture::SetCameraClearFlags(ClearMode cameraClearFlags) {
  if (m_CamTarget) m_CamTarget->clearFlags = cameraClearFlags;
}

void CameraTargetTexture::ResetTexture(int width, int height, int depth) {
  if (!m_RenerTexture) {
    m_Width = width;
    m_Height = height;
    m_Depth = depth;
    CreateTexture();
    return;
  }
  // The same texture object is resized, so materials that hold it need no new binding. m_Width and
  // m_Height keep their old values, which Sight::FitLens uses as its upper limit.
  m_RenerTexture->Resize(width, height, depth);
  Draw();
}

void CameraTargetTexture::OnEnabled() {
  if (m_CamTarget) m_CamTarget->SetEnabled(true);
}

void CameraTargetTexture::OnDisabled() {
  if (m_CamTarget) m_CamTarget->SetEnabled(false);
}

void CameraTargetTexture::OnDestroyed() {
  // A camera that has since been given another target keeps it.
  if (m_CamTarget && m_CamTarget->TargetTexture() == m_RenerTexture)
    m_CamTarget->SetTargetTexture(nullptr);
  m_RenerTexture.reset();
}

}  // namespace brisvane
