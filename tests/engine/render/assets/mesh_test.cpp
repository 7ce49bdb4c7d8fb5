#include "engine/render/assets/mesh.h"

#include <gtest/gtest.h>

#include "engine/render/shapes/shapes.h"

namespace brisvane {
namespace {

TEST(PackedVertex, KeepsWhatDrawingReads) {
  const Vertex cases[] = {
      {{1.5f, -2.25f, 1234.5f}, {0, 1, 0}, {0, 0}, {1, 1, 1, 1}},
      {{0, 0, 0}, {-1, 0, 0}, {-803.25f, 4096.5f}, {0.2f, 0.4f, 0.6f, 0.5f}},
      {{0, 0, 0}, glm::normalize(glm::vec3(0.3f, -0.5f, 0.8f)), {0.1f, 0.9f}, {1.06f, 0, 0.01f, 1}},
      {{0, 0, 0}, {0, 0, -1}, {1, 1}, {0, 0, 0, 0}},
  };
  for (const Vertex& v : cases) {
    const Vertex back = PackedVertex::From(v).Unpacked();
    EXPECT_EQ(back.position, v.position);
    EXPECT_EQ(back.uv, v.uv) << "uv in metres keeps its float";
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(back.normal[c], v.normal[c], 1.f / 1000);
    // Half floats: under one 8-bit step, and above 1 where a tint took it.
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(back.color[c], v.color[c], 1.f / 1000);
  }
}

TEST(Mesh, LetsItsDataGoAfterUploadOnlyWhenAsked) {
  for (const bool release : {false, true}) {
    MeshPtr box = Shapes::Box({2, 4, 6});
    const Bounds bounds = box->GetBounds();
    if (release) box->ReleaseAfterUpload();
    box->Uploaded();
    EXPECT_EQ(box->Released(), release);
    EXPECT_EQ(box->vertices.empty(), release);
    EXPECT_EQ(box->TriangleCount(), 12) << "the count drawn stays";
    EXPECT_EQ(box->GetBounds().max, bounds.max) << "culling still knows where it is";
  }
  // New data after a release is drawn and let go again.
  MeshPtr box = Shapes::Box({1, 1, 1});
  box->ReleaseAfterUpload();
  box->Uploaded();
  box->Append(*Shapes::Box({2, 2, 2}));
  EXPECT_FALSE(box->Released());
  EXPECT_EQ(box->GetBounds().max, glm::vec3(1));
  box->Uploaded();
  EXPECT_TRUE(box->Released());
  EXPECT_EQ(box->TriangleCount(), 12);
}

}  // namespace
}  // namespace brisvane
