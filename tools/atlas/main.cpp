// Packs sprite pictures into one atlas: brisvane-atlas OUT_PNG OUT_ATLAS SCALE (SVG PNG)...
// Each PNG was rasterised from its SVG at SCALE pixels per layout pixel; the SVG may name its
// nine-slice borders in layout pixels as data-slice="left right bottom top" on its root element.
// The sheet packs sprites on shelves, tallest first, in the width that leaves it smallest, each
// ringed by a copy of its edge pixels so that filtering never reaches a neighbour.
//
// brisvane-atlas --flat PNG moves every colour of an opaque picture of flat colours to the nearest
// that the GPU holds at 16 bits a texel (5-6-5), in place: its flat areas and its edges' ramps then
// look the same there at half the memory.

#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/render/assets/rgb565.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Picture {
  std::string name;
  int width = 0, height = 0;
  std::vector<unsigned char> pixels;  // RGBA, top row first
  int border[4] = {0, 0, 0, 0};       // sheet pixels: left, right, bottom, top
  int x = 0, y = 0;                   // in the sheet, top left, y down
};

constexpr int kPad = 2;
// A sheet's sides are whole multiples of this, so that its rows stay aligned in every format the
// GPU may keep it in, and no longer than the least that GL ES 3.0 devices take.
constexpr int kRound = 4, kMaxSide = 2048;
int RoundUp(int n) { return (n + kRound - 1) / kRound * kRound; }

bool ReadBorders(const std::filesystem::path& svg, float scale, int border[4]) {
  std::ifstream in(svg);
  if (!in) return false;
  std::stringstream text;
  text << in.rdbuf();
  std::smatch match;
  std::string s = text.str();
  static const std::regex slice(R"re(data-slice\s*=\s*"([^"]*)")re");
  if (std::regex_search(s, match, slice)) {
    std::istringstream values(match[1].str());
    for (int i = 0; i < 4; ++i) {
      float v = 0;
      values >> v;
      border[i] = static_cast<int>(std::lround(v * scale));
    }
  }
  return true;
}

int Pack(int argc, char** argv) {
  if (argc < 4 || (argc - 4) % 2 != 0) {
    std::fprintf(stderr, "usage: brisvane-atlas OUT_PNG OUT_ATLAS SCALE (SVG PNG)...\n");
    return 2;
  }
  const float scale = std::stof(argv[3]);
  std::vector<Picture> pictures;
  for (int i = 4; i < argc; i += 2) {
    Picture p;
    std::filesystem::path svg = argv[i];
    p.name = svg.stem().string();
    if (!ReadBorders(svg, scale, p.border)) {
      std::fprintf(stderr, "%s: cannot be read\n", argv[i]);
      return 1;
    }
    int channels = 0;
    unsigned char* data = stbi_load(argv[i + 1], &p.width, &p.height, &channels, 4);
    if (data == nullptr) {
      std::fprintf(stderr, "%s: not a PNG\n", argv[i + 1]);
      return 1;
    }
    p.pixels.assign(data, data + static_cast<std::size_t>(p.width) * p.height * 4);
    stbi_image_free(data);
    pictures.push_back(std::move(p));
  }
  std::sort(pictures.begin(), pictures.end(), [](const Picture& a, const Picture& b) {
    return a.height != b.height ? a.height > b.height : a.name < b.name;
  });
  // Shelves, tallest first, in the width that leaves the smallest sheet: a sheet is as large as
  // what it holds, in whole rows of four pixels either way, not the next power of two.
  int widest = 0;
  for (const Picture& p : pictures) widest = std::max(widest, p.width + 2 * kPad);
  auto shelve = [&](int width) {
    int x = 0, y = 0, shelf = 0;
    for (Picture& p : pictures) {
      const int w = p.width + 2 * kPad, h = p.height + 2 * kPad;
      if (x + w > width) {
        x = 0;
        y += shelf;
        shelf = 0;
      }
      p.x = x + kPad;
      p.y = y + kPad;
      x += w;
      shelf = std::max(shelf, h);
    }
    return RoundUp(y + shelf);
  };
  int width = 0, sheetHeight = 0;
  for (int w = RoundUp(widest); w <= kMaxSide; w += kRound) {
    const int h = shelve(w);
    const long area = static_cast<long>(w) * h, best = static_cast<long>(width) * sheetHeight;
    if (h <= kMaxSide && (width == 0 || area < best ||
                          (area == best && std::max(w, h) < std::max(width, sheetHeight)))) {
      width = w;
      sheetHeight = h;
    }
  }
  if (width == 0) {
    std::fprintf(stderr, "%s: the sprites do not fit in %d x %d\n", argv[1], kMaxSide, kMaxSide);
    return 1;
  }
  shelve(width);
  std::vector<unsigned char> sheet(static_cast<std::size_t>(width) * sheetHeight * 4, 0);
  std::ostringstream atlas;
  atlas << "scale " << scale << "\n";
  for (const Picture& p : pictures) {
    for (int y = -kPad; y < p.height + kPad; ++y) {
      for (int x = -kPad; x < p.width + kPad; ++x) {
        int sx = std::clamp(x, 0, p.width - 1), sy = std::clamp(y, 0, p.height - 1);
        const unsigned char* from = &p.pixels[(static_cast<std::size_t>(sy) * p.width + sx) * 4];
        unsigned char* to = &sheet[(static_cast<std::size_t>(p.y + y) * width + p.x + x) * 4];
        std::copy(from, from + 4, to);
      }
    }
    // Rectangles from the sheet's bottom left, as drawing counts.
    atlas << p.name << ' ' << p.x << ' ' << sheetHeight - p.y - p.height << ' ' << p.width << ' '
          << p.height;
    if (p.border[0] + p.border[1] + p.border[2] + p.border[3] > 0)
      atlas << ' ' << p.border[0] << ' ' << p.border[1] << ' ' << p.border[2] << ' ' << p.border[3];
    atlas << '\n';
  }
  // Rows left unfiltered: sprites' flat runs compress as well so, and the game, which reads a
  // sheet in the frame that first shows one of its sprites, decodes them well over twice as fast.
  stbi_write_force_png_filter = 0;
  if (stbi_write_png(argv[1], width, sheetHeight, 4, sheet.data(), width * 4) == 0) {
    std::fprintf(stderr, "%s: cannot be written\n", argv[1]);
    return 1;
  }
  std::ofstream out(argv[2]);
  out << atlas.str();
  return out ? 0 : 1;
}

int Flatten(const char* png) {
  int width = 0, height = 0, channels = 0;
  unsigned char* data = stbi_load(png, &width, &height, &channels, 4);
  if (data == nullptr) {
    std::fprintf(stderr, "%s: not a PNG\n", png);
    return 1;
  }
  std::vector<glm::u8vec4> pixels(reinterpret_cast<const glm::u8vec4*>(data),
                                  reinterpret_cast<const glm::u8vec4*>(data) + width * height);
  stbi_image_free(data);
  for (glm::u8vec4& c : pixels) {
    if (c.a != 255) {
      std::fprintf(stderr, "%s: not opaque\n", png);
      return 1;
    }
    c = brisvane::rgb565::Nearest(c);
  }
  if (stbi_write_png(png, width, height, 4, pixels.data(), width * 4) == 0) {
    std::fprintf(stderr, "%s: cannot be written\n", png);
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    if (argc == 3 && std::string_view(argv[1]) == "--flat") return Flatten(argv[2]);
    return Pack(argc, argv);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "brisvane-atlas: %s\n", error.what());
    return 1;
  }
}
