#pragma once
// Pictures for materials: RGBA pixels that code can read and write, loaded from PNG files under
// content/Textures, and render textures that cameras draw into. A texture is uploaded (with mip
// maps when asked) at its first draw and again after Apply. A picture read from a file lets its
// pixels go once the GPU has them, and reads them again when they are asked for.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace brisvane {

enum class TextureWrap { Repeat, Clamp };
enum class TextureFilter { Point, Bilinear, Trilinear };

class Texture {
 public:
  Texture(int width, int height, Color fill = Color::Clear(), std::string name = "Texture");
  virtual ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // content/Textures/NAME.png, cached by name. A missing or broken file is logged as missing and
  // gives a white texture of the same name, so that drawing goes on.
  static std::shared_ptr<Texture> Load(std::string_view name);
  // Any PNG file; nullptr when it cannot be read.
  static std::shared_ptr<Texture> FromPng(const std::filesystem::path& file, std::string name);
  // A PNG file whose header alone is read: its pixels are read when first asked for, or halved
  // on the way in (Halved). nullptr when the header cannot be read.
  static std::shared_ptr<Texture> OpenPng(const std::filesystem::path& file, std::string name);
  // PNG (or JPEG) bytes, such as a downloaded picture; nullptr when they are no picture, or when
  // maxPixels is above 0 and the picture has more pixels than that.
  static std::shared_ptr<Texture> FromPngBytes(std::span<const uint8_t> bytes, std::string name,
                                               int64_t maxPixels = 0);
  static std::shared_ptr<Texture> White();
  static std::shared_ptr<Texture> Clear();  // of no colour and no alpha

  const std::string& Name() const { return name_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  virtual bool IsRenderTarget() const { return false; }

  // Pixels from the bottom left, as drawing sees them. Outside the picture reads clear and writes
  // nothing.
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color color);
  // Writing the pixels makes them the texture's own: they are kept from then on.
  glm::u8vec4* Pixels();
  const glm::u8vec4* Pixels() const;
  // Sends changed pixels or settings to the GPU at the next draw.
  void Apply() {
    ++version_;
    whole_ = version_;
    rows_ = {};
    std::vector<glm::u8vec4>().swap(halved_);
  }
  // Sends only rows first to last - 1 (from the bottom) at the next draw, when the GPU holds the
  // rest as it is: a glyph sheet that gains a few glyphs re-sends a strip, not the sheet.
  void ApplyRows(int first, int last);
  // Writes the pixels as a PNG, top row first as files have it.
  bool WritePng(const std::filesystem::path& file) const;
  // The same PNG in memory; empty when it cannot be made.
  std::vector<uint8_t> EncodePng() const;

  bool mipmaps = true;
  // How many times the GPU's copy is halved from the pixels, each texel the mean of a 2x2 block:
  // a sheet drawn at half its size or smaller on this screen looks the same from a quarter of the
  // memory. Width, Height and the pixels here stay those of the file.
  int halvings = 0;
  // The pixels as the GPU takes them: halved `halvings` times, each texel the mean of its block
  // weighted by alpha (HalfLevelByAlpha). Pixels that were let go are read again from the file
  // and halved a row at a time, so that the whole picture is not held. Kept until the upload.
  const std::vector<glm::u8vec4>& Halved() const;
  glm::ivec2 HalvedSize() const;
  TextureWrap wrap = TextureWrap::Repeat;
  TextureFilter filter = TextureFilter::Trilinear;
  // White but for alpha, as a glyph sheet: the GPU keeps the alpha alone, a quarter of the size,
  // and reads it as white with that alpha.
  bool alphaOnly = false;
  // An alpha-only texture's alpha, one byte a pixel, which it then keeps in place of its RGBA
  // pixels. Reading or writing those again (Pixels, SetPixel) turns it back into RGBA.
  uint8_t* Alpha();
  // The alpha that Alpha() made the texture keep, or nullptr while it keeps RGBA.
  const uint8_t* KeptAlpha() const { return alpha_.empty() ? nullptr : alpha_.data(); }

  // Makes it an alpha-only texture of that size, clear, whose alpha lives on the GPU alone, as a
  // glyph sheet that gains a glyph at a time: WriteAlpha sends a block of it at the next draw,
  // and only the blocks not yet sent are kept here. A new GL context finds it clear again. Its
  // pixels read clear here.
  void ClearOnGpu(int width, int height);
  bool OnGpuAlone() const { return onGpuAlone_; }
  // A block of alpha at x, y (from the bottom left), w x h, its rows bottom first, `pitch` bytes
  // apart in `rows` (negative for rows that lie top first).
  void WriteAlpha(int x, int y, int w, int h, const uint8_t* rows, std::ptrdiff_t pitch);
  struct Block {
    int x = 0, y = 0, w = 0, h = 0;
    std::vector<uint8_t> alpha;  // w x h, rows bottom first
  };
  // The blocks written since the last upload, oldest first.
  const std::vector<Block>& WrittenBlocks() const { return blocks_; }

  struct Gpu {
    uint32_t texture = 0;
    uint64_t version = 0;
    uint32_t context = 0;
    // What the driver holds of it: the bytes of a texel (1 for alpha alone, 2 for opaque colours
    // that 5-6-5 holds as they are, 4 otherwise) and of every level.
    int texelBytes = 0;
    std::size_t bytes = 0;
  };
  Gpu& GpuState() const { return gpu_; }
  uint64_t Version() const { return version_; }
  // The rows changed since the last upload, when the GPU holding the version `uploaded` needs
  // no more than those; otherwise an empty range, and the whole texture is sent.
  struct Rows {
    int first = 0, last = 0;
    bool Empty() const { return last <= first; }
  };
  Rows ChangedRowsSince(uint64_t uploaded) const { return uploaded >= whole_ ? rows_ : Rows{}; }
  // Whether the GPU holding the version `uploaded` must take the texture whole.
  bool NeedsWhole(uint64_t uploaded) const { return uploaded < whole_; }
  // The renderer's call once the GPU holds the pixels.
  void Uploaded() const;

  // A new size, every pixel clear.
  void Reshape(int width, int height);

 protected:
  // The pixels: read again from file_ when they were let go, clear when there were none.
  const std::vector<glm::u8vec4>& Resident() const;
  void TakeOwnPixels();

  std::string name_;
  int width_, height_;
  mutable std::vector<glm::u8vec4> pixels_;
  mutable std::vector<uint8_t> alpha_;  // in place of pixels_, after Alpha()
  mutable std::vector<glm::u8vec4> halved_;
  mutable int halvedFor_ = 0;   // the halvings that halved_ holds
  std::filesystem::path file_;  // the PNG the pixels are as in, unless code changed them
  uint64_t version_ = 1;
  uint64_t whole_ = 1;  // the version of the last change that the GPU must take whole
  mutable Rows rows_;   // changed since the last upload, by ApplyRows
  bool onGpuAlone_ = false;
  mutable std::vector<Block> blocks_;  // written since the last upload, by WriteAlpha
  mutable Gpu gpu_;
};

// A texture that a camera draws into, with a depth buffer of 0, 16 or 24 bits. Its pixels live on
// the GPU, and none are kept here until the renderer's ReadPixels copies them into Pixels().
class RenderTexture : public Texture {
 public:
  RenderTexture(int width, int height, int depthBits = 16, std::string name = "RenderTexture");
  ~RenderTexture() override;
  bool IsRenderTarget() const override { return true; }
  int DepthBits() const { return depthBits_; }
  // Changes the size in place; the next draw makes the GPU side anew.
  void Resize(int width, int height, int depthBits);

  struct Target {
    uint32_t framebuffer = 0, depth = 0;
    uint64_t version = 0;
    uint32_t context = 0;
  };
  Target& TargetState() const { return target_; }

 private:
  int depthBits_;
  mutable Target target_;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace brisvane
