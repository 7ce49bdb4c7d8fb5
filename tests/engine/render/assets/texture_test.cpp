#include "engine/render/assets/texture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/render/assets/material.h"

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
