// The render-texture camera: its texture from the start, a camera bound into it and following the
// component's enabled state, and a texture sized anew in place.

#include <gtest/gtest.h>

#include "engine/render/assets/texture.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_fixture.h"
#include "game/battle_view/aim/camera_target_texture.h"

namespace brisvane {
namespace {

using CameraTargetTextureTest = testing::SceneTest;

TEST_F(CameraTargetTextureTest, TheTextureComesFirstAndABoundCameraDrawsIntoIt) {
  Camera* camera = NewNode("Eye")->AddComponent<Camera>();
  // Disabled beforehand, so that the later check shows it is the binding that turns the camera on.
  camera->SetEnabled(false);
  auto* lens = NewNode("Lens")->AddComponent<CameraTargetTexture>();
  ASSERT_TRUE(lens->m_RenerTexture);
  EXPECT_EQ(lens->m_RenerTexture->Width(), 480);
  EXPECT_EQ(lens->m_RenerTexture->Height(), 800);
  EXPECT_FALSE(camera->TargetTexture());

  // Binding null is allowed and simply leaves the component without a camera.
  lens->SetCamera(nullptr);
  EXPECT_FALSE(lens->m_CamTarget);
  lens->SetCamera(camera);
  EXPECT_TRUE(camera->Enabled());
  EXPECT_EQ(camera->TargetTexture(), lens->m_RenerTexture);
  EXPECT_EQ(camera->clearFlags, ClearMode::SolidColor);
  // The aspect comes from the texture, 480 / 800 = 0.6, and not from the screen.
  EXPECT_FLOAT_EQ(camera->Aspect(), 480.0f / 800);
  lens->SetCameraClearFlags(ClearMode::Skybox);
  EXPECT_EQ(camera->clearFlags, ClearMode::Skybox);

  lens->SetEnabled(false);
  EXPECT_FALSE(camera->Enabled());
  lens->SetEnabled(true);
  EXPECT_TRUE(camera->Enabled());
  // Unloading turns the camera off and takes its texture away, but keeps the reference to it.
  lens->UnloadCamera();
  EXPECT_FALSE(camera->Enabled());
  EXPECT_FALSE(camera->TargetTexture());
  EXPECT_EQ(lens->m_CamTarget.Get(), camera) << "still bound";
}

TEST_F(CameraTargetTextureTest, AnExistingTextureIsSizedInPlaceAndTheStoredSizesStay) {
  Camera* camera = NewNode("Eye")->AddComponent<Camera>();
  auto* lens = NewNode("Lens")->AddComponent<CameraTargetTexture>();
  lens->SetCamera(camera);
  // A second handle to the texture shows that resizing changes the same object, so whoever already
  // holds it sees the new size.
  const auto texture = lens->m_RenerTexture;
  lens->ResetTexture(256, 256, 24);
  EXPECT_EQ(lens->m_RenerTexture, texture);
  EXPECT_EQ(texture->Width(), 256);
  EXPECT_EQ(texture->DepthBits(), 24);
  EXPECT_EQ(lens->m_Width, 480);
  EXPECT_EQ(lens->m_Depth, 16);
  // The bound camera follows at once, 256 / 256 = 1, without being bound again, while the
  // component's own fields keep their starting values.
  EXPECT_FLOAT_EQ(camera->Aspect(), 1);
}

}  // namespace
}  // namespace brisvane
