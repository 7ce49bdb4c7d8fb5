/*
 * Keeps a picture, bottom row first, in one of several forms: full RGBA pixels, one alpha byte a
 * pixel, or just the file to read again. Resident turns any of them into full pixels, and const
 * readers go through it too, so reading can fill or free members. Writers cut the texture loose
 * from its file first, because Uploaded drops pixels that a file can give back. Changes reach the
 * uploader as a version, a range of rows and a list of alpha blocks. PNG files stream through
 * libpng by rows; stb reads the rest.
 */
#include "engine/render/assets/texture.h"

#include <png.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <functional>
#include <unordered_map>

#include "engine/core/content_cache.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/render/assets/mip_chain.h"
#include "engine/render/gpu_garbage.h"

namespace brisvane {

namespace {

// Rounds to the nearest byte, halves upwards: 0.5 becomes 127.5 and then 128. Values outside 0 to
// 1 are clamped first, since they would wrap in the cast.
uint8_t ToByte(float channel) {
  return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.f, 1.f) * 255.f));
}

}  // namespace

// A side is at least 1, so a texture of no size still has a pixel.
Texture::Texture(int width, int height, Color fill, std::string name)
    : name_(std::move(name)), width_(std::max(width, 1)), height_(std::max(height, 1)) {
  pixels_.assign(static_cast<std::size_t>(width_) * height_,
                 glm::u8vec4(ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)));
}

// The name goes with its context, as a GL name means nothing in a context that does not share it.
Texture::~Texture() { GpuGarbage::Queue(GpuGarbage::Kind::Texture, gpu_.texture, gpu_.context); }

namespace {

// Four bytes a pixel, as the image reader gives them.
void CopyPixels(const stbi_uc* data, std::vector<glm::u8vec4>& into) {
  // The vector sets the count, so it must have its final size before the call, and the data must
  // hold four bytes for each element.
  for (std::size_t i = 0; i < into.size(); ++i, data += 4)
    into[i] = {data[0], data[1], data[2], data[3]};
}

// A PNG file open for reading, closed with its reader's state.
struct PngFile {
  // These are filled in this order, each needing the one before, so a set info means that all
  // three are there.
  std::FILE* file = nullptr;
  png_structp png = nullptr;
  png_infop info = nullptr;
  explicit PngFile(const std::filesystem::path& path) : file(std::fopen(path.c_str(), "rb")) {
    if (file == nullptr) return;
    // A broken file is told by the result alone: errors jump back to PngRows, warnings say nothing.
    png = png_create_read_struct(
        PNG_LIBPNG_VER_STRING, nullptr, [](png_structp p, png_const_charp) { png_longjmp(p, 1); },
        [](png_structp, png_const_charp) {});
    if (png != nullptr) info = png_create_info_struct(png);
  }
  ~PngFile() {
    if (png != nullptr) png_destroy_read_struct(&png, info != nullptr ? &info : nullptr, nullptr);
    if (file != nullptr) std::fclose(file);
  }
  PngFile(const PngFile&) = delete;
  PngFile& operator=(const PngFile&) = delete;
};

using PngStart = std::function<bool(int width, int height)>;
using PngRow = std::function<void(std::span<const glm::u8vec4>)>;

// The file's rows from the top as 8-bit RGBA, one at a time, after `start` has taken the size and
// said to go on; an interlaced file is read whole first, its rows coming in passes. False when
// the file cannot be read. The reader's errors jump back here: this frame and the libpng calls
// below it hold nothing that needs destroying, the callers' own frames are not inside the jump.
bool PngRows(PngFile& f, std::vector<glm::u8vec4>& rows, const PngStart& start, const PngRow& row) {
  // The info test comes first because the jump buffer lives in png, which may be null. An error in
  // a later row also lands here, after some rows have gone out, so on false the caller must drop
  // what it was given.
  if (f.info == nullptr || setjmp(png_jmpbuf(f.png)) != 0) return false;
  png_init_io(f.png, f.file);
  png_read_info(f.png, f.info);
  png_set_expand(f.png);  // a palette, grey under 8 bits and a clear colour, as RGBA
  // Keeps the high byte of each 16-bit channel: 0xABCD becomes 0xAB.
  png_set_strip_16(f.png);
  png_set_gray_to_rgb(f.png);
  png_set_add_alpha(f.png, 0xff, PNG_FILLER_AFTER);
  const int passes = png_set_interlace_handling(f.png);
  // Has to follow the settings above: the row size checked below is then that of the converted
  // rows, 400 bytes for a width of 100.
  png_read_update_info(f.png, f.info);
  const auto width = static_cast<int>(png_get_image_width(f.png, f.info));
  const auto height = static_cast<int>(png_get_image_height(f.png, f.info));
  if (png_get_rowbytes(f.png, f.info) != static_cast<std::size_t>(width) * 4) return false;
  // A start that declines is no failure: the caller wanted the size and nothing more.
  if (!start(width, height)) return true;
  const auto at = [&](int y) {
    return reinterpret_cast<png_bytep>(rows.data() + static_cast<std::size_t>(y) * width);
  };
  if (passes == 1) {
    // One row's memory serves the whole file, so the row callback must use or copy its span before
    // it returns.
    rows.resize(width);
    for (int y = 0; y < height; ++y) {
      png_read_row(f.png, at(0), nullptr);
      row(std::span<const glm::u8vec4>(rows));
    }
    return true;
  }
  rows.resize(static_cast<std::size_t>(width) * height);
  // Each pass goes over all the rows and fills in its own pixels, so the rows must keep what
  // earlier passes wrote.
  for (int pass = 0; pass < passes; ++pass)
    for (int y = 0; y < height; ++y) png_read_row(f.png, at(y), nullptr);
  for (int y = 0; y < height; ++y)
    row(std::span<const glm::u8vec4>(rows).subspan(static_cast<std::size_t>(y) * width, width));
  return true;
}

bool ReadPngRows(const std::filesystem::path& file, const PngStart& start, const PngRow& row) {
  // The file and the row buffer live in this frame, outside the one that errors jump to, so both
  // are destroyed normally after an error.
  PngFile f(file);
  std::vector<glm::u8vec4> rows;
  return PngRows(f, rows, start, row);
}

// A picture file's pixels from the bottom left; empty when it cannot be read. A PNG file is read
// a row at a time into place; any other kind the image reader knows (a saved photo) whole.
std::vector<glm::u8vec4> ReadPng(const std::filesystem::path& file, int& width, int& height) {
  std::vector<glm::u8vec4> pixels;
  int y = 0;
  const auto sized = [&](int w, int h) {
    width = w, height = h;
    pixels.resize(static_cast<std::size_t>(w) * h);
    y = h;
    return true;
  };
  const auto place = [&](std::span<const glm::u8vec4> row) {
    // The file's top row goes to the highest index: with a height of 3, rows land at y = 2, 1 and
    // 0.
    std::copy(row.begin(), row.end(), pixels.begin() + static_cast<std::ptrdiff_t>(--y) * width);
  };
  // Any failure, a PNG broken halfway included, goes on to the other reader, which sets the size
  // and every pixel anew.
  if (ReadPngRows(file, sized, place)) return pixels;
  int channels = 0;
  stbi_set_flip_vertically_on_load(1);
  // The 4 asks for RGBA whatever the file has; channels receives the file's own count and is not
  // used.
  stbi_uc* data = stbi_load(file.c_str(), &width, &height, &channels, 4);
  if (data == nullptr) return {};
  pixels.resize(static_cast<std::size_t>(width) * height);
  CopyPixels(data, pixels);
  stbi_image_free(data);
  return pixels;
}

}  // namespace

std::shared_ptr<Texture> Texture::FromPng(const std::filesystem::path& file, std::string name) {
  int width = 0, height = 0;
  std::vector<glm::u8vec4> pixels = ReadPng(file, width, height);
  if (pixels.empty()) return nullptr;
  // Made at 1 by 1 and then given the pixels just read, which spares filling a full-size picture
  // that would be thrown away.
  auto texture = std::make_shared<Texture>(1, 1, Color::Clear(), std::move(name));
  texture->width_ = width;
  texture->height_ = height;
  texture->pixels_ = std::move(pixels);
  texture->file_ = file;
  return texture;
}

// Reads the header alone; the pixels come from the file when first asked for. There is no second
// reader here, so a photo that FromPng accepts under a .png name gives null.
std::shared_ptr<Texture> Texture::OpenPng(const std::filesystem::path& file, std::string name) {
  int width = 0, height = 0;
  const auto header = [&](int w, int h) {
    width = w, height = h;
    return false;
  };
  if (!ReadPngRows(file, header, {})) return nullptr;
  auto texture = std::make_shared<Texture>(1, 1, Color::Clear(), std::move(name));
  texture->width_ = width;
  texture->height_ = height;
  // Swapping with an empty vector gives the memory back, which clear() would not. It also leaves
  // no pixels, the state in which Resident turns to the file.
  std::vector<glm::u8vec4>().swap(texture->pixels_);
  texture->file_ = file;
  return texture;
}

glm::ivec2 Texture::HalvedSize() const {
  glm::ivec2 size(width_, height_);
  for (int n = 0; n < halvings; ++n) size = HalfSize(size.x, size.y);
  return size;
}

const std::vector<glm::u8vec4>& Texture::Halved() const {
  if (halvings <= 0) return Resident();
  // The result is kept for one count of halvings; a changed count builds it again.
  if (!halved_.empty() && halvedFor_ == halvings) return halved_;
  halvedFor_ = halvings;
  // With nothing in memory the file is halved as its rows stream in, so the full picture is never
  // held.
  if (pixels_.empty() && alpha_.empty() && !file_.empty()) {
    StripHalver halver(width_, height_, halvings);
    bool same = false;
    // A file of another size stops the read before its first row, which still counts as success;
    // hence the test of same below.
    const auto sized = [&](int w, int h) { return same = w == width_ && h == height_; };
    if (ReadPngRows(file_, sized, [&](auto row) { halver.Add(row); }) && same) {
      halved_ = halver.Take();
      return halved_;
    }
  }
  // From the pixels here (white when the file has changed since), top row first as a file has it.
  const std::vector<glm::u8vec4>& pixels = Resident();
  // A fresh halver, since the one above may have taken rows before its file failed.
  StripHalver halver(width_, height_, halvings);
  for (int y = height_ - 1; y >= 0; --y)
    halver.Add(
        std::span<const glm::u8vec4>(pixels).subspan(static_cast<std::size_t>(y) * width_, width_));
  halved_ = halver.Take();
  return halved_;
}

// The order of the cases matters: pixels in memory win, then alpha, then the file. With none of
// them, as after Reshape, the picture is clear.
const std::vector<glm::u8vec4>& Texture::Resident() const {
  if (!pixels_.empty()) return pixels_;
  const auto size = static_cast<std::size_t>(width_) * height_;
  if (!alpha_.empty()) {
    pixels_.resize(size);
    for (std::size_t i = 0; i < size; ++i) pixels_[i] = {255, 255, 255, alpha_[i]};
    // The alpha is let go once it is in the pixels, so that there is one copy to change.
    std::vector<uint8_t>().swap(alpha_);
    return pixels_;
  }
  if (file_.empty()) {
    pixels_.assign(size, glm::u8vec4(0));
    return pixels_;
  }
  int width = 0, height = 0;
  pixels_ = ReadPng(file_, width, height);
  // A file changed or gone since: white, as a missing texture is.
  if (width != width_ || height != height_) pixels_.assign(size, glm::u8vec4(255));
  return pixels_;
}

// Resident must come first: with file_ cleared, pixels not yet read would come out clear. Blocks
// and halved pixels made from the old contents go too.
void Texture::TakeOwnPixels() {
  Resident();
  file_.clear();
  onGpuAlone_ = false;
  std::vector<Block>().swap(blocks_);
  std::vector<glm::u8vec4>().swap(halved_);
}

// The pointer lasts until the storage changes form or size. Writing through it changes no version;
// ApplyRows does that.
glm::u8vec4* Texture::Pixels() {
  TakeOwnPixels();
  return pixels_.data();
}

const glm::u8vec4* Texture::Pixels() const { return Resident().data(); }

// Turns the texture into its alpha alone. The colours are lost: a later call for full pixels gives
// white with this alpha.
uint8_t* Texture::Alpha() {
  onGpuAlone_ = false;
  std::vector<Block>().swap(blocks_);
  if (alpha_.empty()) {
    const auto size = static_cast<std::size_t>(width_) * height_;
    // A blank texture gets its zeros directly, without four bytes a pixel being made first.
    if (pixels_.empty() && file_.empty()) {
      alpha_.assign(size, 0);
    } else {
      const std::vector<glm::u8vec4>& pixels = Resident();
      alpha_.resize(size);
      for (std::size_t i = 0; i < size; ++i) alpha_[i] = pixels[i].a;
    }
    std::vector<glm::u8vec4>().swap(pixels_);
    file_.clear();
  }
  return alpha_.data();
}

// Rows run from first up to but not including last. The range grows to cover all changes since the
// last upload: with a height of 64, rows -3 to 10 become 0 to 10, and adding 40 to 50 makes it 0
// to 50. An empty range leaves the version as it was.
void Texture::ApplyRows(int first, int last) {
  first = std::clamp(first, 0, height_);
  last = std::clamp(last, first, height_);
  if (first == last) return;
  ++version_;
  rows_ = rows_.Empty() ? Rows{first, last}
                        : Rows{std::min(rows_.first, first), std::max(rows_.last, last)};
}

void Texture::ClearOnGpu(int width, int height) {
  Reshape(width, height);
  alphaOnly = true;
  // Set after Reshape, which resets it.
  onGpuAlone_ = true;
  std::vector<Block>().swap(blocks_);
}

// Copies the block, so the caller may reuse its memory at once. The pitch is the step between
// source rows: with w = 3 and a pitch of 8, row 2 is read from byte 16 and stored at 6. Blocks
// stay in call order, and neither pixels_ nor alpha_ is touched.
void Texture::WriteAlpha(int x, int y, int w, int h, const uint8_t* rows, std::ptrdiff_t pitch) {
  if (w <= 0 || h <= 0) return;
  Block& block = blocks_.emplace_back(Block{x, y, w, h, {}});
  block.alpha.resize(static_cast<std::size_t>(w) * h);
  for (int row = 0; row < h; ++row)
    std::copy_n(rows + row * pitch, w, block.alpha.data() + static_cast<std::size_t>(row) * w);
  ++version_;
}

void Texture::Uploaded() const {
  rows_ = {};
  std::vector<Block>().swap(blocks_);
  std::vector<glm::u8vec4>().swap(halved_);
  // Without a file these pixels may be the sole copy on the CPU, so they stay.
  if (!file_.empty()) std::vector<glm::u8vec4>().swap(pixels_);
}

std::shared_ptr<Texture> Texture::FromPngBytes(std::span<const uint8_t> bytes, std::string name,
                                               int64_t maxPixels) {
  // The decoder takes the length as an int, which a longer input would overflow.
  if (bytes.size() > static_cast<std::size_t>(INT32_MAX)) return nullptr;
  int width = 0, height = 0, channels = 0;
  // The header alone says how much the pixels would take; a picture past the cap is never decoded.
  if (maxPixels > 0 && (stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width,
                                              &height, &channels) == 0 ||
                        int64_t{width} * height > maxPixels))
    return nullptr;
  stbi_set_flip_vertically_on_load(1);
  stbi_uc* data = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width,
                                        &height, &channels, 4);
  if (data == nullptr) return nullptr;
  // No file is remembered, so Uploaded leaves these pixels in memory. A maxPixels of 0 or less
  // sets no cap; the product above is taken in 64 bits, as 70000 x 70000 does not fit in an int.
  auto texture = std::make_shared<Texture>(width, height, Color::Clear(), std::move(name));
  CopyPixels(data, texture->pixels_);
  stbi_image_free(data);
  return texture;
}

std::shared_ptr<Texture> Texture::Load(std::string_view name) {
  static ContentCache<std::unordered_map<std::string, std::weak_ptr<Texture>>> contents;
  auto& cache = contents.Get();
  auto& slot = cache[std::string(name)];
  if (auto cached = slot.lock()) return cached;
  auto texture =
      FromPng(Paths::Content("Textures/" + std::string(name) + ".png"), std::string(name));
  if (!texture) {
    Log::Missing("texture", name);
    texture = std::make_shared<Texture>(4, 4, Color::White(), std::string(name));
  }
  slot = texture;
  return texture;
}

std::shared_ptr<Texture> Texture::White() {
  // One object for all callers, so a change to its pixels or settings shows everywhere it is used.
  static auto white = std::make_shared<Texture>(4, 4, Color::White(), "White");
  return white;
}

std::shared_ptr<Texture> Texture::Clear() {
  static auto clear = std::make_shared<Texture>(4, 4, Color::Clear(), "Clear");
  return clear;
}

Color Texture::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
  // Answered from the alpha directly, since going through Resident would turn the texture into
  // full pixels.
  if (!alpha_.empty()) return {1, 1, 1, alpha_[static_cast<std::size_t>(y) * width_ + x] / 255.f};
  const glm::u8vec4 p = Resident()[static_cast<std::size_t>(y) * width_ + x];
  return {p.r / 255.f, p.g / 255.f, p.b / 255.f, p.a / 255.f};
}

// Outside the picture this does nothing. The version stays as it is, so the rows still have to be
// applied.
void Texture::SetPixel(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  TakeOwnPixels();
  pixels_[static_cast<std::size_t>(y) * width_ + x] =
      glm::u8vec4(ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a));
}

bool Texture::WritePng(const std::filesystem::path& file) const {
  // Rows are stored from the bottom and PNG wants the top first. The flag is global to the writer,
  // so it is set before each write.
  stbi_flip_vertically_on_write(1);
  return stbi_write_png(file.c_str(), width_, height_, 4, Resident().data(), width_ * 4) != 0;
}

std::vector<uint8_t> Texture::EncodePng() const {
  std::vector<uint8_t> bytes;
  stbi_flip_vertically_on_write(1);
  // Appends, as the writer may hand over its output in several pieces.
  const auto append = [](void* out, void* data, int size) {
    auto* to = static_cast<std::vector<uint8_t>*>(out);
    to->insert(to->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
  };
  if (stbi_write_png_to_func(append, &bytes, width_, height_, 4, Resident().data(), width_ * 4) ==
      0)
    bytes.clear();
  return bytes;
}

// Drops the contents in every form, so the new size starts out clear. Apply comes last, when the
// new height is set.
void Texture::Reshape(int width, int height) {
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
  file_.clear();
  onGpuAlone_ = false;
  std::vector<Block>().swap(blocks_);
  std::vector<glm::u8vec4>().swap(pixels_);  // clear, made when first asked for
  std::vector<uint8_t>().swap(alpha_);
  Apply();
}

RenderTexture::RenderTexture(int width, int height, int depthBits, std::string name)
    : Texture(1, 1, Color::Clear(), std::move(name)), depthBits_(depthBits) {
  // The base is made at 1 by 1 and resized here, so no full-size fill is ever allocated.
  Reshape(width, height);  // the pixels live on the GPU: none here until read back
  mipmaps = false;
  wrap = TextureWrap::Clamp;
  filter = TextureFilter::Bilinear;
}

// The colour texture is queued by the base destructor, which runs after this one.
RenderTexture::~RenderTexture() {
  GpuGarbage::Queue(GpuGarbage::Kind::Framebuffer, target_.framebuffer, target_.context);
  GpuGarbage::Queue(GpuGarbage::Kind::Renderbuffer, target_.depth, target_.context);
}

void RenderTexture::Resize(int width, int height, int depthBits) {
  depthBits_ = depthBits;
  Reshape(width, height);
}

}  // namespace brisvane
