#include "engine/render/assets/texture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <stb/stb_image_write.h>

#include "engine/core/content_cache.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/render/assets/material.h"
#include "engine/render/assets/mip_chain.h"

namespace brisvane {
namespace {

class Content : public ::testing::Test {
 protected:
  std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("brisvane-texture-" + std::to_string(::getpid()));
  void SetUp() override {
    std::filesystem::create_directories(root / "Textures");
    std::filesystem::create_directories(root / "Materials");
    Paths::SetContentRoot(root);
  }
  void TearDown() override { std::filesystem::remove_all(root); }
  void Write(const std::string& relative, const std::string& text) {
    std::ofstream(root / relative) << text;
  }
};

TEST_F(Content, PixelsGoThroughAPngAndBackTheRightWayUp) {
  Texture picture(3, 2);
  picture.SetPixel(0, 0, {1, 0, 0, 1});  // bottom left
  picture.SetPixel(2, 1, {0, 0, 1, 0.5f});
  picture.SetPixel(5, 5, {1, 1, 1, 1});  // outside: nothing
  ASSERT_TRUE(picture.WritePng(root / "Textures/Marks.png"));
  const auto loaded = Texture::Load("Marks");
  ASSERT_EQ(loaded->Width(), 3);
  EXPECT_EQ(loaded->GetPixel(0, 0), (Color{1, 0, 0, 1}));
  EXPECT_NEAR(loaded->GetPixel(2, 1).a, 0.5f, 0.01f);
  EXPECT_EQ(loaded->GetPixel(1, 0), Color::Clear());
  EXPECT_EQ(loaded->GetPixel(-1, 0), Color::Clear());
  EXPECT_EQ(Texture::Load("Marks"), loaded) << "cached by name";
}

// A picture read from a file lets its pixels go once the GPU has them and reads them again when
// asked; pixels that code wrote are its own and stay.
TEST_F(Content, AnUploadedPictureReadsItsFileAgainUntilCodeWritesIt) {
  const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
  const std::filesystem::path file = root / "Textures/Red.png";
  ASSERT_TRUE(Texture(2, 2, red).WritePng(file));
  const auto shared = Texture::FromPng(file, "Red"), own = Texture::FromPng(file, "Red");
  for (const auto& texture : {shared, own}) texture->Uploaded();
  EXPECT_EQ(shared->GetPixel(1, 1), red);
  own->SetPixel(0, 0, blue);
  for (const auto& texture : {shared, own}) texture->Uploaded();
  std::filesystem::remove(file);
  EXPECT_EQ(own->GetPixel(0, 0), blue);
  EXPECT_EQ(own->GetPixel(1, 1), red);
  EXPECT_EQ(shared->GetPixel(1, 1), Color::White()) << "read again, and the file is gone";
}

// An alpha-only texture keeps a byte a pixel once its alpha is asked for, from a file's pixels or
// from none, reads as white with that alpha, and turns back into RGBA when its pixels are asked
// for.
TEST_F(Content, AnAlphaSheetKeepsItsAlphaAloneUntilItsPixelsAreAskedFor) {
  const std::filesystem::path file = root / "Textures/Half.png";
  ASSERT_TRUE(Texture(2, 2, {0.2f, 0.4f, 0.6f, 0.4f}).WritePng(file));
  const auto fromFile = Texture::FromPng(file, "Half");
  Texture blank(1, 1);
  blank.Reshape(3, 2);
  for (Texture* texture : {fromFile.get(), &blank}) {
    texture->alphaOnly = true;
    EXPECT_EQ(texture->KeptAlpha(), nullptr);
    uint8_t* alpha = texture->Alpha();
    EXPECT_EQ(texture->KeptAlpha(), alpha);
    alpha[1] = 255;
    texture->Uploaded();
    EXPECT_EQ(texture->GetPixel(1, 0), Color::White());
    EXPECT_EQ(texture->GetPixel(0, 0).r, 1.f) << "white but for alpha";
  }
  std::filesystem::remove(file);
  EXPECT_NEAR(fromFile->GetPixel(0, 1).a, 0.4f, 0.01f) << "kept, not read from the file again";
  EXPECT_EQ(blank.GetPixel(2, 1), (Color{1, 1, 1, 0}));
  const glm::u8vec4 pixel = blank.Pixels()[1];
  EXPECT_EQ(pixel, glm::u8vec4(255, 255, 255, 255));
  EXPECT_EQ(blank.KeptAlpha(), nullptr) << "RGBA again";
}

// A sheet whose alpha lives on the GPU alone keeps no pixels, only the blocks written since its
// last upload, each with its rows bottom first however the writer's lie; a clearing or a write
// of its pixels here lets them go.
TEST(Texture, ASheetOnTheGpuAloneKeepsOnlyTheBlocksNotYetSent) {
  Texture sheet(1, 1);
  sheet.ClearOnGpu(64, 32);
  EXPECT_TRUE(sheet.OnGpuAlone());
  EXPECT_TRUE(sheet.alphaOnly);
  EXPECT_EQ(sheet.KeptAlpha(), nullptr);
  EXPECT_TRUE(sheet.NeedsWhole(sheet.Version() - 1));
  const uint8_t topFirst[] = {1, 2, 3, 4, 5, 6};  // two rows of three, the top one first
  const uint64_t before = sheet.Version();
  sheet.WriteAlpha(5, 7, 3, 2, topFirst + 3, -3);
  sheet.WriteAlpha(0, 0, 1, 1, topFirst, 1);
  EXPECT_GT(sheet.Version(), before);
  EXPECT_FALSE(sheet.NeedsWhole(before)) << "the GPU's copy takes the blocks alone";
  ASSERT_EQ(sheet.WrittenBlocks().size(), 2u);
  const Texture::Block& block = sheet.WrittenBlocks()[0];
  EXPECT_EQ(glm::ivec4(block.x, block.y, block.w, block.h), glm::ivec4(5, 7, 3, 2));
  EXPECT_THAT(block.alpha, ::testing::ElementsAre(4, 5, 6, 1, 2, 3));
  sheet.Uploaded();
  EXPECT_TRUE(sheet.WrittenBlocks().empty());
  sheet.WriteAlpha(1, 1, 1, 1, topFirst, 1);
  sheet.ClearOnGpu(64, 32);
  EXPECT_TRUE(sheet.WrittenBlocks().empty()) << "cleared whole";
  sheet.WriteAlpha(1, 1, 1, 1, topFirst, 1);
  sheet.Pixels()[0] = glm::u8vec4(255);
  EXPECT_FALSE(sheet.OnGpuAlone());
  EXPECT_TRUE(sheet.WrittenBlocks().empty());
}

// A sheet opened from its header reads its pixels only when asked, and halves them on the way in
// from the file to what halving the whole picture makes; pixels that code wrote are halved in
// their place.
TEST_F(Content, AnOpenedPictureIsHalvedFromItsFileAsFromItsPixels) {
  const std::filesystem::path file = root / "Textures/Sheet.png";
  Texture picture(7, 5);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 7; ++x)
      picture.SetPixel(x, y, {x / 7.f, y / 5.f, (x * y % 3) / 2.f, (x + y) % 3 == 0 ? 0.f : 0.75f});
  ASSERT_TRUE(picture.WritePng(file));
  const auto opened = Texture::OpenPng(file, "Sheet");
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(glm::ivec2(opened->Width(), opened->Height()), glm::ivec2(7, 5));
  // The whole picture halved, level by level.
  const auto halved = [](Texture& texture, int halvings) {
    std::vector<glm::u8vec4> level(texture.Pixels(), texture.Pixels() + 35);
    for (glm::ivec2 size(7, 5); halvings-- > 0; size = HalfSize(size.x, size.y))
      level = HalfLevelByAlpha(level, size.x, size.y);
    return level;
  };
  for (int halvings : {1, 2}) {
    SCOPED_TRACE(halvings);
    const std::vector<glm::u8vec4> expected = halved(picture, halvings);
    opened->halvings = picture.halvings = halvings;
    opened->Apply();
    EXPECT_EQ(opened->HalvedSize(), HalfSize(7 >> (halvings - 1), 5 >> (halvings - 1)));
    EXPECT_EQ(opened->Halved(), expected);
    opened->Uploaded();
    EXPECT_EQ(picture.Halved(), expected);
  }
  EXPECT_EQ(opened->GetPixel(3, 1), picture.GetPixel(3, 1));
  opened->SetPixel(0, 0, Color::White());
  std::filesystem::remove(file);
  const std::vector<glm::u8vec4> own = halved(*opened, 2);
  EXPECT_EQ(opened->Halved(), own) << "its own pixels now, the file gone";
  EXPECT_NE(own, halved(picture, 2));
  EXPECT_EQ(Texture::OpenPng(file, "Gone"), nullptr);
}

// Files that are not 8-bit RGBA come in as RGBA: grey as grey in each colour, opaque; a photo
// saved as JPEG; and an interlaced file's rows, which come in passes, in their places.
TEST_F(Content, GreyPhotoAndInterlacedFilesComeInAsRgba) {
  const std::filesystem::path grey = root / "Textures/Grey.png";
  const uint8_t levels[] = {0, 100, 200, 255};  // from the top, as a file holds them
  stbi_flip_vertically_on_write(0);
  ASSERT_NE(stbi_write_png(grey.c_str(), 2, 2, 1, levels, 2), 0);
  const auto read = Texture::FromPng(grey, "Grey");
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->Pixels()[0], glm::u8vec4(200, 200, 200, 255)) << "bottom left";
  EXPECT_EQ(read->Pixels()[1], glm::u8vec4(255, 255, 255, 255));

  const std::filesystem::path photo = root / "Textures/Photo.jpg";
  std::vector<uint8_t> rgb(8 * 8 * 3, 0);  // orange
  for (std::size_t i = 0; i < rgb.size(); i += 3) rgb[i] = 240, rgb[i + 1] = 120;
  ASSERT_NE(stbi_write_jpg(photo.c_str(), 8, 8, 3, rgb.data(), 95), 0);
  const auto shot = Texture::FromPng(photo, "Photo");
  ASSERT_NE(shot, nullptr);
  EXPECT_NEAR(shot->GetPixel(3, 3).r, 240 / 255.f, 0.02f);
  EXPECT_NEAR(shot->GetPixel(3, 3).g, 120 / 255.f, 0.02f);

  // 5 x 3, pixel (x, y) from the top (40x + 10, 60y + 20, 7x + 11y, 255 or 128 by x + y odd).
  static const uint8_t interlaced[] = {
      0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44,
      0x52, 0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00, 0x03, 0x08, 0x06, 0x00, 0x00, 0x01, 0x2c,
      0x31, 0xf5, 0x6e, 0x00, 0x00, 0x00, 0x4b, 0x49, 0x44, 0x41, 0x54, 0x78, 0xda, 0x05, 0xc1,
      0x31, 0x0a, 0x80, 0x40, 0x0c, 0x04, 0xc0, 0xed, 0x84, 0x13, 0x2c, 0x24, 0x0a, 0x82, 0x82,
      0x85, 0x60, 0x61, 0x97, 0x97, 0xa4, 0xce, 0x6b, 0x96, 0xab, 0xf3, 0x92, 0xfb, 0xe4, 0x3a,
      0x83, 0x66, 0x20, 0x86, 0x9d, 0x44, 0xda, 0x42, 0xb4, 0xda, 0x99, 0xf5, 0x70, 0x94, 0x13,
      0x6e, 0x93, 0xba, 0x6d, 0x82, 0xd7, 0xa5, 0x5e, 0x9f, 0xd0, 0x62, 0x96, 0xc7, 0xca, 0x8c,
      0x43, 0x3d, 0x6e, 0x8e, 0x78, 0xf5, 0x03, 0x8d, 0x76, 0x16, 0x67, 0xe2, 0xf3, 0x13, 0xb1,
      0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
  const std::filesystem::path file = root / "Textures/Interlaced.png";
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(interlaced), sizeof interlaced);
  const auto texture = Texture::FromPng(file, "Interlaced");
  ASSERT_NE(texture, nullptr);
  ASSERT_EQ(glm::ivec2(texture->Width(), texture->Height()), glm::ivec2(5, 3));
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) {
      const int fromBottom = 2 - y;
      EXPECT_EQ(texture->Pixels()[fromBottom * 5 + x],
                glm::u8vec4(40 * x + 10, 60 * y + 20, 7 * x + 11 * y, (x + y) % 2 ? 255 : 128))
          << x << ", " << y;
    }
}

TEST_F(Content, AtASceneChangeTheCachesLetGoOfWhatNothingElseHolds) {
  Write("Materials/Held.mat", "color #ff0000\n");
  Write("Materials/Dropped.mat", "color #ff0000\n");
  const auto held = Material::Load("Held");
  Material::Load("Dropped");
  Write("Materials/Held.mat", "color #00ff00\n");
  Write("Materials/Dropped.mat", "color #00ff00\n");
  EXPECT_EQ(Material::Load("Dropped")->color.g, 0) << "kept by name until the scene changes";
  ContentCaches::ForgetUnheld();
  EXPECT_EQ(Material::Load("Held"), held) << "held elsewhere, so still the one read";
  EXPECT_EQ(held->color.g, 0);
  EXPECT_EQ(Material::Load("Dropped")->color.g, 1) << "read again from its file";
}

TEST_F(Content, BrokenOrMissingFilesAreLoggedByNameAndStandIn) {
  Write("Textures/Broken.png", "not a picture");
  Write("Materials/Wood.mat",
        "shader Lit\ncolor #8a6a43\nfloat _Metallic 0.5\nqueue 2100\nscale 2 3\n");
  Write("Materials/Bad.mat", "color #zz\n");
  std::vector<std::string> missing;
  auto previous =
      Log::SetSink([&](LogChannel, std::string_view line) { missing.emplace_back(line); });
  const int before = Log::MissingCount();
  EXPECT_EQ(Texture::Load("Broken")->GetPixel(0, 0), Color::White());
  EXPECT_EQ(Texture::Load("Absent")->GetPixel(0, 0), Color::White());
  const auto wood = Material::Load("Wood");
  EXPECT_EQ(wood->GetShader()->Name(), "Lit");
  EXPECT_NEAR(wood->color.g, 0x6a / 255.f, 1e-6);
  EXPECT_EQ(wood->GetFloat("_Metallic"), 0.5f);
  EXPECT_EQ(wood->RenderQueue(), 2100);
  EXPECT_EQ(wood->textureScale, glm::vec2(2, 3));
  EXPECT_EQ(Material::Load("Bad")->color, Color::White());
  EXPECT_EQ(Log::MissingCount(), before + 3);
  Log::SetSink(previous);
  auto names = [&](std::string_view name) {
    return std::any_of(missing.begin(), missing.end(),
                       [&](const std::string& line) { return line.find(name) != line.npos; });
  };
  EXPECT_TRUE(names("Broken") && names("Absent") && names("Bad"));

  // A renderer's own copy changes alone.
  const auto copy = wood->Clone();
  copy->SetFloat("_Metallic", 1);
  EXPECT_EQ(wood->GetFloat("_Metallic"), 0.5f);
}

}  // namespace
}  // namespace brisvane
