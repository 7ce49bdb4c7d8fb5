#include "engine/render/assets/shader.h"

#include <fstream>
#include <sstream>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/render/assets/shader_sources.h"
#include "engine/render/gpu_garbage.h"

namespace brisvane {

namespace {

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::shared_ptr<Shader> Builtin(std::string_view name) {
  for (const ShaderSource& s : BuiltinShaders()) {
    if (s.name != name) continue;
    auto shader = std::make_shared<Shader>(std::string(name), s.vertex, s.fragment);
    shader->renderQueue = s.queue;
    shader->blend = s.blend;
    shader->cullBack = s.cullBack;
    shader->depthWrite = s.depthWrite;
    shader->lit = s.lit;
    shader->castsShadows = s.castsShadows;
    return shader;
  }
  return nullptr;
}

}  // namespace

const std::array<const char*, ShaderFeature::Count> ShaderFeature::kNames = {
    "MAIN_TEXTURE", "METALLIC", "SHADOWS", "FOG", "NEAR_SHADOWS"};

Shader::Shader(std::string name, std::string vertex, std::string fragment)
    : name_(std::move(name)), vertex_(std::move(vertex)), fragment_(std::move(fragment)) {
  // The test is a plain text search, so a feature counts when a source spells it exactly "#ifdef
  // NAME"; "#if defined(NAME)" would be missed. "#ifdef NEAR_SHADOWS" does not match the search
  // for SHADOWS. The built-in "Unlit" gets 4 + 16 = 20 from its vertex source alone.
  for (int bit = 0; bit < ShaderFeature::Count; ++bit) {
    const std::string test = std::string("#ifdef ") + ShaderFeature::kNames[bit];
    if (vertex_.find(test) != std::string::npos || fragment_.find(test) != std::string::npos)
      features_ |= 1u << bit;
  }
  // The records of the sources in use, by the sources: a record lives as long as its last shader.
  static std::unordered_map<std::string, std::weak_ptr<Gpu>> records;
  // The zero byte marks where the vertex source ends, so that "ab" with "c" and "a" with "bc" are
  // different keys.
  std::string sources = vertex_ + '\0' + fragment_;
  if (auto it = records.find(sources); it != records.end()) gpu_ = it->second.lock();
  if (gpu_) return;
  std::erase_if(records, [](const auto& entry) { return entry.second.expired(); });
  gpu_ = std::make_shared<Gpu>();
  records[std::move(sources)] = gpu_;
}

// The weak pointers in the records do not count here, so a count of 1 means that no other shader
// draws with these programs.
Shader::~Shader() {
  if (gpu_.use_count() > 1) return;
  for (uint32_t program : gpu_->programs)
    if (program != 0) GpuGarbage::Queue(GpuGarbage::Kind::Program, program, gpu_->context);
}

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
  static std::unordered_map<std::string, std::shared_ptr<Shader>> cache;
  auto& slot = cache[std::string(name)];
  if (slot) return slot;
  slot = Builtin(name);
  if (slot) return slot;
  const std::string base = "Shaders/" + std::string(name);
  auto vertex = ReadFile(Paths::Content(base + ".vert"));
  auto fragment = ReadFile(Paths::Content(base + ".frag"));
  if (vertex && fragment) {
    // Content shaders draw like the built-in lit one unless they say otherwise in a first-line
    // comment: "// queue 3000 blend alpha unlit nocull nodepthwrite noshadows".
    slot = std::make_shared<Shader>(std::string(name), *vertex, *fragment);
    std::istringstream words(fragment->substr(0, fragment->find('\n')));
    std::string word;
    while (words >> word) {
      if (word == "queue") words >> slot->renderQueue;
      if (word == "alpha") slot->blend = BlendMode::Alpha;
      if (word == "additive") slot->blend = BlendMode::Additive;
      if (word == "unlit") slot->lit = false;
      if (word == "nocull") slot->cullBack = false;
      if (word == "nodepthwrite") slot->depthWrite = false;
      if (word == "noshadows") slot->castsShadows = false;
    }
    return slot;
  }
  Log::Missing("shader", name);
  auto fallback = Builtin("Unlit");
  // With the same sources as "Unlit" it shares that shader's programs. The member defaults match
  // the built-in's settings except for lit.
  slot = std::make_shared<Shader>(std::string(name), fallback->VertexSource(),
                                  fallback->FragmentSource());
  slot->lit = false;
  return slot;
}

}  // namespace brisvane
