#include "engine/widgets/ui_atlas.h"

#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/convert.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/host/startup.h"
#include "engine/render/assets/texture.h"
#include "engine/scene/input.h"
#include "engine/scene/scene_graph.h"
#include "engine/widgets/ui_root.h"

namespace brisvane {

namespace {
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}
}  // namespace

std::shared_ptr<UIAtlas> UIAtlas::Parse(std::string name, std::string_view description,
                                        std::shared_ptr<Texture> sheet) {
  auto atlas = std::make_shared<UIAtlas>();
  atlas->name_ = std::move(name);
  atlas->sheet_ = std::move(sheet);
  std::size_t start = 0;
  while (start <= description.size()) {
    std::size_t end = description.find('\n', start);
    if (end == std::string_view::npos) end = description.size();
    std::vector<std::string_view> w = Words(description.substr(start, end - start));
    start = end + 1;
    if (w.empty() || w[0].starts_with('#')) continue;
    if (w[0] == "scale" && w.size() == 2) {
      atlas->scale_ = ParseFloat(w[1]);
      continue;
    }
    // name x y width height [left right bottom top]
    if (w.size() != 5 && w.size() != 9) throw ConvertError("an atlas line has 5 or 9 words");
    UISpriteData s;
    s.name = std::string(w[0]);
    int* fields[] = {&s.x,          &s.y,           &s.width,        &s.height,
                     &s.borderLeft, &s.borderRight, &s.borderBottom, &s.borderTop};
    for (std::size_t i = 1; i < w.size(); ++i) *fields[i - 1] = ParseInt(w[i]);
    atlas->sprites_[s.name] = s;
  }
  return atlas;
}

namespace {
struct Cached {
  std::shared_ptr<UIAtlas> atlas;
  uint32_t scene = 0;  // the count of scene loads when it was last asked for
};
std::map<std::string, Cached, std::less<>>& Cache() {
  static std::map<std::string, Cached, std::less<>> cache;
  return cache;
}
}  // namespace

namespace {
// Screen pixels a layout pixel, as the interface draws on the screen as it stands.
float ScreenPixelsPerUnit() {
  const int height = Input::ScreenHeight();
  return height > 0 ? static_cast<float>(height) /
                          UIRoot::LayoutSize(Input::ScreenWidth(), Input::ScreenHeight()).y
                    : 1.0f;
}

void Fit(UIAtlas& atlas, float pixelsPerUnit) {
  Texture& sheet = *atlas.Sheet();
  const int halvings = UIAtlas::HalvingsFor(atlas.Scale(), pixelsPerUnit);
  if (sheet.halvings == halvings) return;
  sheet.halvings = halvings;
  sheet.Apply();
}
}  // namespace

int UIAtlas::HalvingsFor(float scale, float screenPixelsPerUnit) {
  int halvings = 0;
  // A sheet pixel or more for each screen pixel after one more halving.
  while (halvings < 4 && scale / static_cast<float>(2 << halvings) >= screenPixelsPerUnit * 0.999f)
    ++halvings;
  return halvings;
}

void UIAtlas::FitSheets() {
  static float fitted = 0;
  const float pixelsPerUnit = ScreenPixelsPerUnit();
  if (pixelsPerUnit == fitted) return;
  fitted = pixelsPerUnit;
  for (auto& [name, cached] : Cache())
    if (cached.atlas) Fit(*cached.atlas, pixelsPerUnit);
}

void UIAtlas::ReleaseUnused() {
  static uint32_t swept = 0;
  const uint32_t scene = SceneGraph::LoadCount();
  if (scene == swept) return;
  swept = scene;
  std::erase_if(Cache(), [&](const auto& entry) {
    const Cached& cached = entry.second;
    // A copy of an atlas shares its sheet: the sheet is let go only when the cache alone has it.
    return cached.scene + 1 < scene && cached.atlas && cached.atlas.use_count() == 1 &&
           cached.atlas->Sheet().use_count() == 1;
  });
}

std::shared_ptr<UIAtlas> UIAtlas::Load(std::string_view name) {
  auto& cache = Cache();
  if (auto it = cache.find(name); it != cache.end()) {
    it->second.scene = SceneGraph::LoadCount();
    return it->second.atlas;
  }
  // Generated files sit beside the content of an installation, or beside a build's executables.
  std::filesystem::path dir = Paths::ContentRoot().parent_path() / "generated" / "Atlases";
  std::error_code error;
  if (!std::filesystem::exists(dir, error))
    dir = Startup::ExecutablePath().parent_path() / "generated" / "Atlases";
  std::ifstream in(dir / (std::string(name) + ".atlas"));
  auto sheet = Texture::OpenPng(dir / (std::string(name) + ".png"), std::string(name));
  std::shared_ptr<UIAtlas> atlas;
  if (in && sheet) {
    std::stringstream text;
    text << in.rdbuf();
    try {
      sheet->mipmaps = false;
      sheet->wrap = TextureWrap::Clamp;
      sheet->filter = TextureFilter::Bilinear;
      atlas = Parse(std::string(name), text.str(), sheet);
      Fit(*atlas, ScreenPixelsPerUnit());
      // Read now, as the GPU takes it: loading is the time for it, and a halved sheet never
      // holds its whole picture here.
      sheet->Halved();
    } catch (const ConvertError& error) {
      Log::Error("atlas '{}' is broken: {}", name, error.what());
    }
  }
  if (!atlas) Log::Error("missing atlas '{}'", name);
  cache.emplace(std::string(name), Cached{atlas, SceneGraph::LoadCount()});
  return atlas;
}

const UISpriteData* UIAtlas::Find(std::string_view sprite) const {
  auto it = sprites_.find(std::string(sprite));
  return it == sprites_.end() ? nullptr : &it->second;
}

void FieldTraits<std::shared_ptr<UIAtlas>>::Read(std::shared_ptr<UIAtlas>& value,
                                                 FieldReader& reader) {
  const std::string_view name = Trim(reader.Text());
  value = name.empty() ? nullptr : UIAtlas::Load(name);
}

}  // namespace brisvane
