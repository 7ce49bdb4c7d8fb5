#include "engine/render/assets/mesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <glm/gtc/packing.hpp>
#include <limits>
#include <vector>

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

// The packed normal and colour are, bit for bit, lround's 10-bit steps and glm's half floats, on
// each side of every rounding boundary of both and across the whole range of floats: the GPU is
// handed exactly what it was before the packing took its short cuts.
TEST(PackedVertex, RoundsAsLroundAndGlmDo) {
  const float inf = std::numeric_limits<float>::infinity();
  std::vector<float> values = {0.f, -0.f, 1.f, -1.f, 2.f, inf, -inf, std::nanf("")};
  auto near = [&](uint32_t bits) {
    for (uint32_t at = bits - 2; at != bits + 3; ++at) {
      values.push_back(std::bit_cast<float>(at));
      values.push_back(-std::bit_cast<float>(at));
    }
  };
  // Each finite half and the tie above it, and the ends of the range the short cut takes.
  for (uint32_t half = 0; half < 0x7c00; ++half) {
    const uint32_t bits = std::bit_cast<uint32_t>(glm::unpackHalf1x16(static_cast<uint16_t>(half)));
    near(bits);
    near(bits + 0x1000);
  }
  for (uint32_t bits : {0x38800000u, 0x477fe000u, 0x477ff000u, 0x47800000u}) near(bits);
  // The ties of the normal's steps, and every float at a stride.
  for (int step = -512; step <= 512; ++step) {
    const float tie = (static_cast<float>(step) + 0.5f) / 511.f;
    for (float v = std::nextafter(std::nextafter(tie, -2.f), -2.f);
         v <= std::nextafter(std::nextafter(tie, 2.f), 2.f); v = std::nextafter(v, 2.f))
      values.push_back(v);
  }
  for (uint64_t bits = 0; bits < (1ull << 32); bits += 65521)
    values.push_back(std::bit_cast<float>(static_cast<uint32_t>(bits)));

  auto snorm = [](float v) {
    return static_cast<uint32_t>(std::lround(std::clamp(v, -1.f, 1.f) * 511.f)) & 0x3ffu;
  };
  for (const float v : values) {
    const PackedVertex p = PackedVertex::From({{0, 0, 0}, {v, 0, v}, {0, 0}, {v, 0, 1, v}});
    ASSERT_EQ(p.normal, snorm(v) | snorm(0) << 10 | snorm(v) << 20) << v;
    ASSERT_EQ(p.color[0], glm::packHalf1x16(v)) << v;
    ASSERT_EQ(p.color[3], glm::packHalf1x16(v)) << v;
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
