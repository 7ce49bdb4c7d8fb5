#include "engine/render/renderer.h"

#include <GLES3/gl3.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <limits>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/assets/mip_chain.h"
#include "engine/render/assets/model.h"
#include "engine/render/assets/rgb565.h"
#include "engine/render/assets/shader_sources.h"
#include "engine/render/frustum.h"
#include "engine/render/gpu_garbage.h"
#include "engine/render/occlusion.h"
#include "engine/render/shadow_cache.h"

namespace brisvane {

namespace {

struct StringHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// The texture unit of the near shadow map; the shadow map takes 1 and a material's others 2.
constexpr int kNearShadowUnit = 3;

// Metal is the rifles' and the bullets': few pixels, which take both maps wherever they could
// take shadows, rather than a program of the driver's for each. Where the near map is not shown,
// the taps fall back to the far one as they do in the other programs.
constexpr uint32_t kMetalShadows = ShaderFeature::Shadows | ShaderFeature::NearShadows;

// The uv's place among the vertex attributes.
constexpr GLuint kUvAttribute = 2;

// A vertex for the programs that read no uv, in 24 bytes.
struct UvlessVertex {
  glm::vec3 position;
  uint32_t normal;
  uint16_t color[4];

  static UvlessVertex From(const Vertex& v) {
    const PackedVertex p = PackedVertex::From(v);
    return {p.position, p.normal, {p.color[0], p.color[1], p.color[2], p.color[3]}};
  }
};
static_assert(sizeof(UvlessVertex) == 24);

// Uniform places of one linked program; named ones are looked up once and kept.
struct ProgramInfo {
  GLint model = -1, viewProj = -1, lightViewProj = -1, normalMatrix = -1, cameraPos = -1;
  GLint mainTexST = -1, color = -1, mainTex = -1, shadowMap = -1, inverseViewProj = -1;
  GLint sunDir = -1, sunColor = -1, skyAmbient = -1, groundAmbient = -1, skyTop = -1,
        skyHorizon = -1, fogColor = -1, fogParams = -1, shadowParams = -1;
  GLint nearLightViewProj = -1, nearShadowMap = -1, nearShadowParams = -1;
  std::unordered_map<std::string, GLint, StringHash, std::equal_to<>> named;
  uint64_t viewStamp = 0;  // the view whose uniforms it holds
  bool readsUv = true;     // whether the uv attribute is active in it
  // u_ShadowParams as last sent: its strength is 0 for the draws that lie outside the map.
  glm::vec4 shadowSent{0};
  // The shader record and feature set it was compiled for, and the scene that last drew with it:
  // a new scene's preparation releases the programs it will not use.
  Shader::Gpu* owner = nullptr;
  uint32_t features = 0;
  uint32_t used = 0;
  // The named floats the last material sent: a material that leaves one out gets 0, not the
  // value of whatever was drawn before it with the same program.
  std::vector<GLint> floatsSent;
  GLint Named(const std::string& name, GLuint program) {
    auto it = named.find(name);
    if (it == named.end())
      it = named.emplace(name, glGetUniformLocation(program, name.c_str())).first;
    return it->second;
  }
};

// A draw that may go into the far map: its place in the frame's draws, and its key in the cache
// and box in the world.
struct Caster {
  uint32_t item;
  ShadowCache::Drawn drawn;
};

struct SortEntry {
  uint64_t key;
  float distance;
  uint32_t index;
};

struct State {
  bool started = false;
  // Mesa's llvmpipe takes a derivative within each row and column of a 2x2 block of pixels,
  // which lets the block share its shadow taps.
  bool fineDerivatives = false;
  // It also bins triangles on the thread that sends them and shades them on its own threads only
  // once they are flushed, a batch at a time. A frame sent whole is binned whole and then shaded;
  // flushed whenever the last batch is done, it is shaded in part while the rest is binned. The
  // driver makes a scene for each batch still being shaded, and keeps it: waiting for the last
  // one, change of target included, holds that to one beside the batch being binned.
  bool shadesWhenFlushed = false;
  GLsync shading = nullptr;  // the last batch flushed
  uint64_t unflushed = 0;    // triangles sent since
  glm::ivec2 screen{0}, screenOrigin{0};
  Environment environment;
  RenderSettings settings;
  DrawStats stats;
  std::unordered_map<GLuint, ProgramInfo> programs;
  std::shared_ptr<Shader> sky, depth, unlit;
  GLuint emptyArray = 0, shadowMap = 0, shadowTarget = 0;
  ShadowCache shadowCache;
  // The near map: a finer one around the first metres of the view, where the shooter and what
  // stands by the firing point cast. Its casters that stand still are drawn into a layer of their
  // own while they and the light stand; each frame that anything in it moves, the layer is copied
  // into the near map and the moving ones are drawn over it, and a frame in which nothing moves
  // reads the layer itself.
  GLuint nearMap = 0, nearTarget = 0, stillMap = 0, stillTarget = 0;
  GLuint nearRead = 0;  // which of the two the views read
  int nearSize = 0;
  bool nearShown = false;  // whether the last one drawn covers any of its view
  Sphere nearBall;
  glm::mat4 nearLight{1};
  ShadowCache stillCache;             // the still layer's light and casters
  std::vector<uint32_t> nearCasters;  // the frame's draws in the near light's view
  std::vector<uint64_t> nearKeys, stillKeys;
  // The moving casters as the near map holds them over the still layer, when it does: a frame
  // in which none of them has moved by a visible part of a texel since leaves the map as it is.
  struct Moving {
    uint32_t item;  // the frame's draw
    const Mesh* mesh;
    uint64_t version;  // with the mesh's index count, as the caches know a mesh
    std::size_t indices;
    glm::mat4 model;
  };
  std::vector<Moving> moving, movingNow;
  bool movingHeld = false;
  // The far map's casters, those of them whose shadows a view sees, and all in its light's view.
  std::vector<Caster> present;  // every caster in the far map's light
  std::vector<uint64_t> seenKeys, presentKeys;
  std::vector<ShadowCache::Drawn> drawnCasters;
  std::vector<Frustum> shadowViews;      // the volumes of the views the far map is drawn for
  std::vector<glm::vec3> shadowCorners;  // the corners of their parts that take shadows
  int shadowSize = 0;
  uint64_t viewStamp = 0;
  uint32_t scene = 0;  // counts the scenes prepared, for ProgramInfo::used
  // A shadow map drawn once for every view of the frame, when one ball holds them all.
  bool sharedShadow = false;
  glm::mat4 sharedLight{1}, sharedNearLight{1};
  std::vector<SortEntry> visible;
  // The draws each kind of target has had since the scene's programs were made, by program,
  // material and kind: what a warming view still needs to have drawn.
  std::unordered_set<uint64_t> warmed;
  std::vector<DiscOcclusion> occlusions;  // a view's occluders, of a capacity set at the start
  std::vector<Caster> casters;
  std::vector<Bounds> bounds;
  // Vertices and indices packed for an upload: kept for the meshes remade every frame, let go
  // after a large one.
  std::vector<PackedVertex> packed;
  std::vector<UvlessVertex> packedUvless;
  std::vector<uint16_t> packedIndices;
  // The vertex arrays whose vertices leave uv out, and those of them that a draw reading uv found
  // after their mesh let its data go.
  std::unordered_set<GLuint> uvless, uvLost;
  // The corners of a round view, at the near plane in clip space: drawn into its depth first,
  // they fail every later draw there.
  std::unique_ptr<Mesh> roundMask;
  GpuGarbage::Names garbage;
  // What is bound, so that unchanged state is not sent again.
  GLuint boundProgram = 0;
  const Material* boundMaterial = nullptr;
  int blend = -1, cull = -1, depthWrite = -1;
};

State& S() {
  static State state;
  return state;
}

// GL state made in an earlier context is gone with it: such a record starts again from nothing.
template <class G>
G& Fresh(G& gpu) {
  const uint32_t context = GpuGarbage::Context();
  if (gpu.context != context) {
    gpu = {};
    gpu.context = context;
  }
  return gpu;
}

void Uniform(GLint at, glm::vec2 v) {
  if (at >= 0) glUniform2fv(at, 1, glm::value_ptr(v));
}
void Uniform(GLint at, glm::vec3 v) {
  if (at >= 0) glUniform3fv(at, 1, glm::value_ptr(v));
}
void Uniform(GLint at, glm::vec4 v) {
  if (at >= 0) glUniform4fv(at, 1, glm::value_ptr(v));
}
void Uniform(GLint at, const glm::mat4& m) {
  if (at >= 0) glUniformMatrix4fv(at, 1, GL_FALSE, glm::value_ptr(m));
}
glm::vec4 Vec(Color c) { return {c.r, c.g, c.b, c.a}; }

GLuint Compile(GLenum kind, const std::string& source, uint32_t features, std::string& log) {
  std::string text = ShaderPrelude();
  if (S().fineDerivatives) text += "#define QUAD_TAPS\n";
  for (int bit = 0; bit < ShaderFeature::Count; ++bit)
    if (features & (1u << bit)) text += std::string("#define ") + ShaderFeature::kNames[bit] + "\n";
  text += source;
  const char* data = text.c_str();
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &data, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char buffer[2048] = {};
    glGetShaderInfoLog(shader, sizeof buffer, nullptr, buffer);
    log += buffer;
  }
  return shader;
}

ProgramInfo& Info(GLuint program) {
  auto [it, added] = S().programs.try_emplace(program);
  ProgramInfo& p = it->second;
  if (added) {
    auto at = [program](const char* name) { return glGetUniformLocation(program, name); };
    p.model = at("u_Model");
    p.viewProj = at("u_ViewProj");
    p.lightViewProj = at("u_LightViewProj");
    p.normalMatrix = at("u_NormalMatrix");
    p.cameraPos = at("u_CameraPos");
    p.mainTexST = at("u_MainTex_ST");
    p.color = at("u_Color");
    p.mainTex = at("_MainTex");
    p.shadowMap = at("u_ShadowMap");
    p.inverseViewProj = at("u_InverseViewProj");
    p.sunDir = at("u_SunDir");
    p.sunColor = at("u_SunColor");
    p.skyAmbient = at("u_SkyAmbient");
    p.groundAmbient = at("u_GroundAmbient");
    p.skyTop = at("u_SkyTop");
    p.skyHorizon = at("u_SkyHorizon");
    p.fogColor = at("u_FogColor");
    p.fogParams = at("u_FogParams");
    p.shadowParams = at("u_ShadowParams");
    p.nearLightViewProj = at("u_NearLightViewProj");
    p.nearShadowMap = at("u_NearShadowMap");
    p.nearShadowParams = at("u_NearShadowParams");
  }
  return p;
}

// Whether a linked program reads the uv attribute: the driver lists as active only the
// attributes that reach its output, so a lit program without a main texture reads none.
bool ReadsUv(GLuint program) {
  GLint count = 0, longest = 0;
  glGetProgramiv(program, GL_ACTIVE_ATTRIBUTES, &count);
  glGetProgramiv(program, GL_ACTIVE_ATTRIBUTE_MAX_LENGTH, &longest);
  std::string name(static_cast<std::size_t>(std::max(longest, 1)), '\0');
  for (GLint i = 0; i < count; ++i) {
    GLint size = 0;
    GLenum type = 0;
    glGetActiveAttrib(program, static_cast<GLuint>(i), longest, nullptr, &size, &type, name.data());
    if (glGetAttribLocation(program, name.c_str()) == static_cast<GLint>(kUvAttribute)) return true;
  }
  return false;
}

// The program of a shader with a set of its features, compiled at first use. One that fails is
// logged by name once and drawn with the plain unlit program from then on.
GLuint ProgramOf(const Shader& shader, uint32_t features = 0) {
  features &= shader.Features();
  Shader::Gpu& gpu = Fresh(shader.GpuState());
  if (gpu.programs[features] != 0) return gpu.programs[features];
  if (gpu.failed) return ProgramOf(*S().unlit);
  std::string log;
  const GLuint vertex = Compile(GL_VERTEX_SHADER, shader.VertexSource(), features, log);
  const GLuint fragment = Compile(GL_FRAGMENT_SHADER, shader.FragmentSource(), features, log);
  const GLuint program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  glLinkProgram(program);
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    char buffer[2048] = {};
    glGetProgramInfoLog(program, sizeof buffer, nullptr, buffer);
    log += buffer;
    glDeleteProgram(program);
    gpu.failed = true;
    Log::Missing("shader", shader.Name());
    Log::Error("shader {} does not build: {}", shader.Name(), log);
    return ProgramOf(*S().unlit);
  }
  gpu.programs[features] = program;
  glUseProgram(program);
  ProgramInfo& info = Info(program);
  info.owner = &gpu;
  info.features = features;
  info.readsUv = ReadsUv(program);
  if (info.mainTex >= 0) glUniform1i(info.mainTex, 0);
  if (info.shadowMap >= 0) glUniform1i(info.shadowMap, 1);
  if (info.nearShadowMap >= 0) glUniform1i(info.nearShadowMap, kNearShadowUnit);
  S().boundProgram = program;
  S().boundMaterial = nullptr;  // its uniforms are all still to be sent
  return program;
}

constexpr std::size_t kKeptPackedVertices = 1 << 16;

// What the draws that upload a mesh read of it. A mesh that every draw so far leaves the uv of
// goes without; the first that reads it sends the mesh again with it, and from then on it keeps
// it. Kept: the layout it has, the whole one for a mesh not yet sent.
enum class UvUse { Unread, Read, Kept };

// Points a vertex array's attributes into its buffer, with or without uv. Without, the attribute
// reads the constant that no program using such an array reads.
void SetLayout(bool uv) {
  struct Attribute {
    GLuint at;
    GLint size;
    GLenum type;
    GLboolean normalised;
    std::size_t offset, uvlessOffset;
  };
  static constexpr Attribute kAttributes[] = {
      {0, 3, GL_FLOAT, GL_FALSE, offsetof(PackedVertex, position),
       offsetof(UvlessVertex, position)},
      {1, 4, GL_INT_2_10_10_10_REV, GL_TRUE, offsetof(PackedVertex, normal),
       offsetof(UvlessVertex, normal)},
      {kUvAttribute, 2, GL_FLOAT, GL_FALSE, offsetof(PackedVertex, uv), 0},
      {3, 4, GL_HALF_FLOAT, GL_FALSE, offsetof(PackedVertex, color), offsetof(UvlessVertex, color)},
  };
  const GLsizei stride = uv ? sizeof(PackedVertex) : sizeof(UvlessVertex);
  for (const Attribute& a : kAttributes) {
    if (!uv && a.at == kUvAttribute) {
      glDisableVertexAttribArray(a.at);
      continue;
    }
    glEnableVertexAttribArray(a.at);
    glVertexAttribPointer(a.at, a.size, a.type, a.normalised, stride,
                          reinterpret_cast<void*>(uv ? a.offset : a.uvlessOffset));
  }
}

// Packs a mesh's vertices into the buffer bound, which grows anew when they no longer fit.
template <class V>
void SendVertices(const Mesh& mesh, std::vector<V>& packed, Mesh::Gpu& gpu) {
  packed.resize(mesh.vertices.size());
  std::transform(mesh.vertices.begin(), mesh.vertices.end(), packed.begin(), V::From);
  const std::size_t bytes = packed.size() * sizeof(V);
  if (bytes > gpu.vertexCapacity) {
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), packed.data(), GL_STATIC_DRAW);
    gpu.vertexCapacity = bytes;
  } else if (bytes > 0) {
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), packed.data());
  }
  if (packed.capacity() > kKeptPackedVertices) std::vector<V>().swap(packed);
}

// Binds a mesh's vertex array, sending its data first when it changed or lacks the uv that the
// draw reads. False when there is nothing to draw: a mesh that let its data go in an earlier
// context, or without the uv that a later draw reads.
bool Upload(const Mesh& mesh, UvUse use = UvUse::Kept) {
  State& s = S();
  Mesh::Gpu& gpu = Fresh(mesh.GpuState());
  const bool sent = gpu.array != 0;
  const auto withUv = [&] { return !sent || !s.uvless.contains(gpu.array); };
  if (sent && gpu.version == mesh.Version() && (use != UvUse::Read || withUv())) {
    glBindVertexArray(gpu.array);
    return true;
  }
  const bool hadUv = withUv();
  const bool lacksUv = use == UvUse::Read && !hadUv;
  if (mesh.Released()) {
    if (lacksUv && s.uvLost.insert(gpu.array).second)
      Log::Error(
          "mesh {} was sent without uv and has let its data go: a draw that reads them "
          "is left out",
          mesh.Name());
    return false;
  }
  const bool uv = sent ? hadUv || use == UvUse::Read : use != UvUse::Unread;
  if (!sent) {
    glGenVertexArrays(1, &gpu.array);
    glGenBuffers(1, &gpu.vertexBuffer);
    glGenBuffers(1, &gpu.indexBuffer);
    glBindVertexArray(gpu.array);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
  } else {
    glBindVertexArray(gpu.array);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
  }
  if (!sent || uv != hadUv) SetLayout(uv);
  if (uv) {
    s.uvless.erase(gpu.array);
    SendVertices(mesh, s.packed, gpu);
  } else {
    s.uvless.insert(gpu.array);
    SendVertices(mesh, s.packedUvless, gpu);
  }
  // Indices in half the room where every vertex has a 16-bit number.
  std::vector<uint16_t>& shorts = s.packedIndices;
  gpu.shortIndices = mesh.vertices.size() <= 65536;
  const void* indices = mesh.indices.data();
  std::size_t indexBytes = mesh.indices.size() * sizeof(uint32_t);
  if (gpu.shortIndices) {
    shorts.assign(mesh.indices.begin(), mesh.indices.end());
    indices = shorts.data();
    indexBytes = shorts.size() * sizeof(uint16_t);
  }
  if (indexBytes > gpu.indexCapacity) {
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexBytes), indices,
                 GL_STATIC_DRAW);
    gpu.indexCapacity = indexBytes;
  } else if (indexBytes > 0) {
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(indexBytes), indices);
  }
  gpu.version = mesh.Version();
  if (shorts.capacity() > 3 * kKeptPackedVertices) std::vector<uint16_t>().swap(shorts);
  mesh.Uploaded();
  return true;
}

// The type of the indices a mesh's last upload sent.
GLenum IndexType(const Mesh& mesh) {
  return mesh.GpuState().shortIndices ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
}

void SetSampling(const Texture& texture) {
  const GLint wrap = texture.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  const bool mips = texture.mipmaps && !texture.IsRenderTarget();
  GLint min = GL_LINEAR, mag = GL_LINEAR;
  if (texture.filter == TextureFilter::Point) min = mag = GL_NEAREST;
  if (mips) {
    min = texture.filter == TextureFilter::Point      ? GL_NEAREST_MIPMAP_NEAREST
          : texture.filter == TextureFilter::Bilinear ? GL_LINEAR_MIPMAP_NEAREST
                                                      : GL_LINEAR_MIPMAP_LINEAR;
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
}

// Makes the colour texture and depth buffer of a render texture when its size changed. The frame
// buffer bound before stays bound: a material may sample a target that nothing has drawn into yet.
void PrepareTarget(const RenderTexture& target) {
  Texture::Gpu& gpu = Fresh(target.GpuState());
  RenderTexture::Target& t = Fresh(target.TargetState());
  if (t.framebuffer != 0 && t.version == target.Version()) return;
  GLint bound = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
  if (gpu.texture == 0) glGenTextures(1, &gpu.texture);
  glBindTexture(GL_TEXTURE_2D, gpu.texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, target.Width(), target.Height(), 0, GL_RGBA,
               GL_UNSIGNED_BYTE, nullptr);
  SetSampling(target);
  if (t.framebuffer == 0) glGenFramebuffers(1, &t.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gpu.texture, 0);
  if (target.DepthBits() > 0) {
    if (t.depth == 0) glGenRenderbuffers(1, &t.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
    glRenderbufferStorage(GL_RENDERBUFFER,
                          target.DepthBits() > 16 ? GL_DEPTH_COMPONENT24 : GL_DEPTH_COMPONENT16,
                          target.Width(), target.Height());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
  t.version = gpu.version = target.Version();
}

std::vector<uint8_t> AlphaOf(const glm::u8vec4* pixels, std::size_t count) {
  std::vector<uint8_t> alpha(count);
  for (std::size_t i = 0; i < count; ++i) alpha[i] = pixels[i].a;
  return alpha;
}

// The ways a texture's levels go to the GPU, and what a texel of each costs the driver.
struct Format {
  GLenum internal, format, type;
  int bytes;
};
constexpr Format kRgba8{GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, 4};
constexpr Format kRgb565{GL_RGB565, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, 2};
constexpr Format kR8{GL_R8, GL_RED, GL_UNSIGNED_BYTE, 1};

// Opaque colour whose every texel 5-6-5 holds as it is goes at 16 bits, looking the same.
const Format& ColourFormat(std::span<const glm::u8vec4> texels) {
  return rgb565::AllExact(texels) ? kRgb565 : kRgba8;
}

// The bytes a texture of that size holds on the GPU, with its levels if it has them.
std::size_t HeldBytes(glm::ivec2 size, bool mipmaps, const Format& format) {
  std::size_t bytes = static_cast<std::size_t>(size.x) * size.y * format.bytes;
  while (mipmaps && (size.x > 1 || size.y > 1)) {
    size = HalfSize(size.x, size.y);
    bytes += static_cast<std::size_t>(size.x) * size.y * format.bytes;
  }
  return bytes;
}

// Sends level `n` whole, or rows first to last - 1 of level 0 when `rows` is not empty (the
// texels then start at row first). RGBA texels sent as 5-6-5 go as the nearest of each.
template <class Texel>
void SendLevel(int n, glm::ivec2 size, const Format& format, std::span<const Texel> texels,
               Texture::Rows rows = {}) {
  std::vector<uint16_t> packed;
  const void* data = texels.data();
  if constexpr (std::is_same_v<Texel, glm::u8vec4>) {
    if (format.type == GL_UNSIGNED_SHORT_5_6_5) {
      packed.resize(texels.size());
      std::ranges::transform(texels, packed.begin(), rgb565::Pack);
      data = packed.data();
    }
  }
  if (rows.Empty())
    glTexImage2D(GL_TEXTURE_2D, n, format.internal, size.x, size.y, 0, format.format, format.type,
                 data);
  else
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.first, size.x, rows.last - rows.first, format.format,
                    format.type, data);
}

// Sends the levels below level 0, down to one texel, each made from the one above at 8 bits a
// channel: levels sent at 16 bits take the nearest 5-6-5 of each mean, within half a step.
template <class Texel>
void SendMips(std::span<const Texel> top, glm::ivec2 size, const Format& format) {
  std::vector<Texel> level;
  for (int n = 1; size.x > 1 || size.y > 1; ++n) {
    level = HalfLevel(n == 1 ? top : std::span<const Texel>(level), size.x, size.y);
    size = HalfSize(size.x, size.y);
    SendLevel(n, size, format, std::span<const Texel>(level));
  }
}

// Sends a texture's pixels halved `halvings` times, always whole.
void SendHalved(const Texture& texture, Texture::Gpu& gpu) {
  const glm::ivec2 size = texture.HalvedSize();
  const std::span<const glm::u8vec4> level(texture.Halved());
  const Format& format = ColourFormat(level);
  SendLevel(0, size, format, level);
  if (texture.mipmaps) SendMips(level, size, format);
  gpu.texelBytes = format.bytes;
  gpu.bytes = HeldBytes(size, texture.mipmaps, format);
}

// Sends a texture's pixels whole, or rows first to last - 1 of them into the level 0 that the GPU
// holds already; then its mip levels, if it has them. Rows that the GPU's 16-bit copy cannot hold
// as they are send the texture whole again, at 8 bits a channel.
void SendPixels(const Texture& texture, Texture::Rows rows, Texture::Gpu& gpu) {
  if (texture.halvings > 0 && !texture.alphaOnly && (texture.Width() > 1 || texture.Height() > 1))
    return SendHalved(texture, gpu);
  const glm::ivec2 size(texture.Width(), texture.Height());
  auto read = [&](Texture::Rows sent) {
    // The rows read: the levels below need every one, a strip alone only its own.
    const bool every = sent.Empty() || texture.mipmaps;
    return Texture::Rows{every ? 0 : sent.first, every ? size.y : sent.last};
  };
  auto span = [&]<class Texel>(const Texel* texels, Texture::Rows from) {
    return std::span<const Texel>(texels + static_cast<std::size_t>(from.first) * size.x,
                                  static_cast<std::size_t>(from.last - from.first) * size.x);
  };
  auto send = [&]<class Texel>(std::span<const Texel> texels, Texture::Rows from,
                               const Format& format) {
    SendLevel(0, size, format,
              rows.Empty()
                  ? texels
                  : texels.subspan(static_cast<std::size_t>(rows.first - from.first) * size.x),
              rows);
    if (texture.mipmaps) SendMips(texels, size, format);
    gpu.texelBytes = format.bytes;
    gpu.bytes = HeldBytes(size, texture.mipmaps, format);
  };
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (texture.alphaOnly) {
    const Texture::Rows from = read(rows);
    if (const uint8_t* kept = texture.KeptAlpha()) {
      send(span(kept, from), from, kR8);
    } else {
      const std::vector<uint8_t> alpha =
          AlphaOf(texture.Pixels() + from.first * size.x,
                  static_cast<std::size_t>(from.last - from.first) * size.x);
      send(std::span<const uint8_t>(alpha), from, kR8);
    }
  } else {
    if (!rows.Empty() && gpu.texelBytes == kRgb565.bytes &&
        !rgb565::AllExact(span(texture.Pixels(), read(rows))))
      rows = {};
    const Texture::Rows from = read(rows);
    const std::span<const glm::u8vec4> texels = span(texture.Pixels(), from);
    send(texels, from,
         rows.Empty()                      ? ColourFormat(texels)
         : gpu.texelBytes == kRgb565.bytes ? kRgb565
                                           : kRgba8);
  }
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

void SetSwizzle(bool alpha) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, alpha ? GL_ONE : GL_RED);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, alpha ? GL_ONE : GL_GREEN);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, alpha ? GL_ONE : GL_BLUE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, alpha ? GL_RED : GL_ALPHA);
}

// A texture whose alpha lives on the GPU alone: made clear when it must be taken whole, then
// sent the blocks written since its last upload.
void SendBlocks(const Texture& texture, Texture::Gpu& gpu) {
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (gpu.texture == 0 || texture.NeedsWhole(gpu.version)) {
    if (gpu.texture == 0) glGenTextures(1, &gpu.texture);
    glBindTexture(GL_TEXTURE_2D, gpu.texture);
    const int width = texture.Width(), height = texture.Height();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
    // Cleared a strip at a time, so that the sheet is never held whole here.
    const int strip = std::max(1, (1 << 16) / width);
    const std::vector<uint8_t> clear(static_cast<std::size_t>(width) * strip, 0);
    for (int y = 0; y < height; y += strip)
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, width, std::min(strip, height - y), GL_RED,
                      GL_UNSIGNED_BYTE, clear.data());
    SetSwizzle(true);
    SetSampling(texture);
    gpu.texelBytes = kR8.bytes;
    gpu.bytes = HeldBytes({width, height}, false, kR8);
  } else {
    glBindTexture(GL_TEXTURE_2D, gpu.texture);
  }
  for (const Texture::Block& block : texture.WrittenBlocks())
    glTexSubImage2D(GL_TEXTURE_2D, 0, block.x, block.y, block.w, block.h, GL_RED, GL_UNSIGNED_BYTE,
                    block.alpha.data());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  gpu.version = texture.Version();
  texture.Uploaded();
}

void Bind(const Texture* texture, int unit) {
  glActiveTexture(GL_TEXTURE0 + unit);
  if (texture == nullptr) texture = Texture::White().get();
  Texture::Gpu& gpu = Fresh(texture->GpuState());
  if (texture->IsRenderTarget()) {
    // A target is made at its first drawing, at the size it has by then: until that it reads as
    // clear, as it would cleared, and takes nothing on the GPU.
    const auto& target = static_cast<const RenderTexture&>(*texture);
    if (Fresh(target.TargetState()).framebuffer == 0) return Bind(Texture::Clear().get(), unit);
    PrepareTarget(target);
    glBindTexture(GL_TEXTURE_2D, gpu.texture);
    return;
  }
  if (gpu.texture != 0 && gpu.version == texture->Version()) {
    glBindTexture(GL_TEXTURE_2D, gpu.texture);
    return;
  }
  if (texture->OnGpuAlone()) return SendBlocks(*texture, gpu);
  const Texture::Rows rows = gpu.texture != 0 && texture->halvings == 0
                                 ? texture->ChangedRowsSince(gpu.version)
                                 : Texture::Rows{};
  if (gpu.texture == 0) glGenTextures(1, &gpu.texture);
  glBindTexture(GL_TEXTURE_2D, gpu.texture);
  SendPixels(*texture, rows, gpu);
  if (!rows.Empty()) {
    gpu.version = texture->Version();
    texture->Uploaded();
    return;
  }
  SetSwizzle(texture->alphaOnly);
  SetSampling(*texture);
  gpu.version = texture->Version();
  texture->Uploaded();
}

void SetBlend(BlendMode mode) {
  const int value = static_cast<int>(mode);
  if (S().blend == value) return;
  S().blend = value;
  if (mode == BlendMode::Opaque) {
    glDisable(GL_BLEND);
  } else {
    glEnable(GL_BLEND);
    if (mode == BlendMode::Alpha)
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    else
      glBlendFunc(GL_SRC_ALPHA, GL_ONE);
  }
}

void SetCull(bool on) {
  if (S().cull == on) return;
  S().cull = on;
  if (on)
    glEnable(GL_CULL_FACE);
  else
    glDisable(GL_CULL_FACE);
}

void SetDepthWrite(bool on) {
  if (S().depthWrite == on) return;
  S().depthWrite = on;
  glDepthMask(on ? GL_TRUE : GL_FALSE);
}

void ResetBindings() {
  State& s = S();
  s.boundProgram = 0;
  s.boundMaterial = nullptr;
  s.blend = s.cull = s.depthWrite = -1;
}

// Draws with program from here on, its material to be set again if it was not bound, and marks it
// used by this scene.
ProgramInfo& UseProgram(GLuint program) {
  State& s = S();
  if (program != s.boundProgram) {
    glUseProgram(program);
    s.boundProgram = program;
    s.boundMaterial = nullptr;
  }
  ProgramInfo& info = Info(program);
  info.used = s.scene;
  return info;
}

void ForgetBatch() {
  State& s = S();
  if (s.shading != nullptr) glDeleteSync(s.shading);
  s.shading = nullptr;
  s.unflushed = 0;
}

// Flushes what was sent, as a change of target does, and keeps the batch to wait on.
void EndBatch() {
  State& s = S();
  if (!s.shadesWhenFlushed) return;
  ForgetBatch();
  s.shading = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

// Draws into another target from here on: what was sent goes as a batch of its own.
void BindTarget(GLuint framebuffer, GLenum which = GL_FRAMEBUFFER) {
  EndBatch();
  glBindFramebuffer(which, framebuffer);
}

// Hands what was sent so far to the shading threads once the last batch is shaded and this one
// is worth a batch: fewer triangles cost more in the batch's own work than they would overlap.
constexpr uint64_t kBatchTriangles = 4000;
void FlushIfShaded(uint64_t triangles) {
  State& s = S();
  if (!s.shadesWhenFlushed) return;
  s.unflushed += triangles;
  if (s.unflushed < kBatchTriangles) return;
  if (s.shading != nullptr && glClientWaitSync(s.shading, 0, 0) == GL_TIMEOUT_EXPIRED) return;
  EndBatch();
}

// A depth texture of the shadow map's size and kind, and the frame buffer that draws into it.
void MakeDepthTarget(GLuint& map, GLuint& target, int size) {
  if (map == 0) glGenTextures(1, &map);
  glBindTexture(GL_TEXTURE_2D, map);
  // 16 bits: the depth bias is many times its step, and the map is half the size of 24 in 32.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT,
               GL_UNSIGNED_SHORT, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  if (target == 0) glGenFramebuffers(1, &target);
  glBindFramebuffer(GL_FRAMEBUFFER, target);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, map, 0);
}

// The two maps are made when a view first draws shadows, not before: the interface alone needs
// none, and they are among the largest things the GPU holds.
void EnsureShadowMap() {
  State& s = S();
  const int size = std::clamp(s.settings.shadowMapSize, 256, 4096);
  if (s.shadowMap != 0 && s.shadowSize == size) return;
  MakeDepthTarget(s.shadowMap, s.shadowTarget, size);
  s.nearSize = std::max(size / 4, 256);
  MakeDepthTarget(s.nearMap, s.nearTarget, s.nearSize);
  MakeDepthTarget(s.stillMap, s.stillTarget, s.nearSize);
  s.shadowSize = size;
  s.shadowCache.Clear();
  s.stillCache.Clear();
  s.movingHeld = false;
}

void ReleaseShadowMaps() {
  State& s = S();
  for (GLuint* map : {&s.shadowMap, &s.nearMap, &s.stillMap}) glDeleteTextures(1, map);
  for (GLuint* target : {&s.shadowTarget, &s.nearTarget, &s.stillTarget})
    glDeleteFramebuffers(1, target);
  s.shadowMap = s.shadowTarget = s.nearMap = s.nearTarget = s.stillMap = s.stillTarget = 0;
  s.nearRead = 0;
  s.shadowSize = s.nearSize = 0;
  s.nearShown = false;
  s.movingHeld = false;
  s.shadowCache.Clear();
  s.stillCache.Clear();
}

using Corners = std::array<glm::vec3, 8>;

// The corners of the part of a view's volume that takes shadows.
Corners ShadowCorners(const View& view, float shadowDistance) {
  const glm::mat4 inverse = glm::inverse(view.projection * view.view);
  // Depth of the shadow distance in the projection's terms.
  const glm::vec4 clip = view.projection * glm::vec4(0, 0, shadowDistance, 1);
  const float farDepth = std::clamp(clip.z / clip.w, -1.f, 1.f);
  Corners corners;
  for (int i = 0; i < 8; ++i) {
    const glm::vec4 p =
        inverse * glm::vec4(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? farDepth : -1, 1);
    corners[i] = glm::vec3(p) / p.w;
  }
  return corners;
}

// The ball around a view's corners, in whole metres.
Sphere BallAround(const Corners& corners) {
  Sphere sphere;
  for (glm::vec3 c : corners) sphere.center += c / 8.f;
  for (glm::vec3 c : corners)
    sphere.radius = std::max(sphere.radius, glm::length(c - sphere.center));
  sphere.radius = std::ceil(sphere.radius);
  return sphere;
}

// The ball around the part of a view's volume that takes shadows.
Sphere ShadowSphere(const View& view, float shadowDistance) {
  return BallAround(ShadowCorners(view, shadowDistance));
}

// Metres behind the ball, for casters between it and the sun.
constexpr float kBack = 150;

// An orthographic view from the sun around a ball, moved in whole texels so that shadow edges do
// not crawl as the camera turns. Its depth reaches `deeper` metres past the ball, away from the
// sun, and as much less towards it.
glm::mat4 LightMatrix(Sphere sphere, int size, float deeper = 0) {
  const Environment& env = S().environment;
  const float radius = sphere.radius;
  const glm::vec3 sun = glm::normalize(env.sunDirection);
  const glm::vec3 up = std::abs(sun.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
  glm::mat4 lightView = glm::lookAt(glm::vec3(0), -sun, up);
  const float texel = 2 * radius / static_cast<float>(size);
  glm::vec3 local = glm::vec3(lightView * glm::vec4(sphere.center, 1));
  local.x = std::floor(local.x / texel) * texel;
  local.y = std::floor(local.y / texel) * texel;
  return glm::orthoLH_NO(local.x - radius, local.x + radius, local.y - radius, local.y + radius,
                         local.z - radius - kBack + deeper, local.z + radius + deeper) *
         lightView;
}

// Metres that a receiving point moves along its normal before it looks up the shadow map: a
// texel and a half, which keeps lit faces clean of acne.
float NormalBias(const glm::mat4& light, int size) {
  const float texel = 1.f / static_cast<float>(std::max(size, 1));
  const glm::vec3 axis(light[0][0], light[1][0], light[2][0]);
  return 2.f / std::max(glm::length(axis), 1e-6f) * texel * 1.5f;
}

// The lowest and highest of a box's corners in an orthographic light's clip space.
std::pair<glm::vec3, glm::vec3> ClipBox(const Bounds& box, const glm::mat4& light) {
  glm::vec3 low(1e9f), high(-1e9f);
  for (int i = 0; i < 8; ++i) {
    const glm::vec3 corner(i & 1 ? box.max.x : box.min.x, i & 2 ? box.max.y : box.min.y,
                           i & 4 ? box.max.z : box.min.z);
    const glm::vec3 p(light * glm::vec4(corner, 1));  // orthographic: w stays 1
    low = glm::min(low, p);
    high = glm::max(high, p);
  }
  return {low, high};
}

// A draw's box in the world: the one it came with, or its mesh's moved by its matrix.
Bounds WorldBounds(const DrawItem& item) {
  return item.bounds.empty ? item.mesh->GetBounds().Transformed(item.model) : item.bounds;
}

bool CastsShadow(const DrawItem& item) {
  return item.mesh != nullptr && item.material != nullptr && item.mesh->IndexCount() != 0 &&
         item.castShadows && item.material->GetShader()->castsShadows;
}

// Where a draw's ball spans fewer pixels in radius than this, its coarse mesh, within a hundredth
// of its size of the full one, strays from it by a quarter of a pixel at most.
constexpr float kCoarsePixels = 25;

// The mesh a view draws for an item: its coarse one where the item is that small in the view, as
// a target's face far down the range is to the eye but not through the scope's lens.
const Mesh& ShownMesh(const DrawItem& item, const View& view, float rows, const Bounds& bounds,
                      float distance) {
  const Mesh& mesh = *item.mesh;
  if (!mesh.coarse) return mesh;
  const float radius = glm::length(bounds.Extents());
  const glm::mat4& p = view.projection;
  // A perspective view sees the ball no larger than from its nearest point.
  const float scale = p[2][3] == 0 ? 1.f : 1.f / std::max(distance - radius, 1e-3f);
  float across = radius, limit = kCoarsePixels;
  if (mesh.coarseRadius > 0) {
    const glm::mat3 m(item.model);
    across =
        mesh.coarseRadius * std::max({glm::length(m[0]), glm::length(m[1]), glm::length(m[2])});
    limit = mesh.coarsePixels;
  }
  const float pixels = across * scale * std::abs(p[1][1]) * rows * 0.5f;
  return pixels < limit ? *mesh.coarse : mesh;
}

// Readies drawing depth from the sun into a map of that size; the depth program's uniforms.
ProgramInfo& BeginDepthPass(const glm::mat4& light, int size) {
  State& s = S();
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, size, size);
  SetDepthWrite(true);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Slope only: a unit of a 16-bit map is centimetres deep, and the receivers' bias covers it.
  glPolygonOffset(1.5f, 0.f);
  SetBlend(BlendMode::Opaque);
  SetCull(false);
  ProgramInfo& info = UseProgram(ProgramOf(*s.depth));
  Uniform(info.viewProj, light);
  return info;
}

// The features a material's draws take wherever they lie: its main texture, its metal and the
// scene's fog.
uint32_t MaterialFeatures(const Material& material) {
  uint32_t features = S().environment.fogStrength > 0 ? ShaderFeature::Fog : 0u;
  if (material.mainTexture) features |= ShaderFeature::MainTexture;
  if (material.GetFloat("_Metallic") > 0) features |= ShaderFeature::Metallic;
  return features;
}

// What a caster's mesh goes with when the depth pass sends it before any view has drawn it:
// what the programs made so far for its material read, whatever their shadows; the whole layout
// where there are none yet.
UvUse CasterUse(const DrawItem& item) {
  const Mesh& mesh = *item.mesh;
  const Mesh::Gpu& sent = mesh.GpuState();
  if (sent.array != 0 && sent.context == GpuGarbage::Context() && sent.version == mesh.Version())
    return UvUse::Kept;
  const Shader& shader = *item.material->GetShader();
  const uint32_t base = MaterialFeatures(*item.material) & shader.Features();
  const Shader::Gpu& gpu = Fresh(shader.GpuState());
  namespace F = ShaderFeature;
  constexpr uint32_t kShadowParts = F::Shadows | F::NearShadows;
  bool made = false;
  for (uint32_t features = 0; features < gpu.programs.size(); ++features) {
    if (gpu.programs[features] == 0 || (features & ~kShadowParts) != base) continue;
    if (Info(gpu.programs[features]).readsUv) return UvUse::Read;
    made = true;
  }
  return made && !gpu.failed ? UvUse::Unread : UvUse::Read;
}

void DrawCaster(ProgramInfo& info, const DrawItem& item, int& count) {
  if (!Upload(*item.mesh, CasterUse(item))) return;
  Uniform(info.model, item.model);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(item.mesh->IndexCount()), IndexType(*item.mesh),
                 nullptr);
  ++count;
}

// The near map's light around the ball of the view's first metres, which it also keeps; a
// matrix that takes nothing in when there are none. Its depth reaches the ball's radius past the
// ball, so that the shadows that the shooter and the rifle cast on the ground beneath them are
// read there whole.
glm::mat4 NearLight(const View& view, float distance) {
  State& s = S();
  const float nearDistance = std::min(distance, s.settings.nearShadowDistance);
  s.nearShown = nearDistance > 0;
  if (!s.nearShown) return s.nearLight = glm::mat4(1);
  s.nearBall = ShadowSphere(view, nearDistance);
  return s.nearLight = LightMatrix(s.nearBall, s.nearSize, s.nearBall.radius);
}

// Whether every receiver that a caster's shadow falls on reads it from the near map: the caster
// stands inside the near map's square, far enough from its edge that no receiver reading the far
// map there samples the far texels it would cover (a receiver's bias, filter and taps reach a few
// texels of either map), and at least the ball's radius before the map's deepest point.
bool NearOnly(const Bounds& box, float farTexel) {
  const State& s = S();
  if (!s.nearShown) return false;
  const float radius = s.nearBall.radius;
  const float nearTexel = 2 * radius / static_cast<float>(s.nearSize);
  const float margin = 1 - (4 * farTexel + 3 * nearTexel) / radius;
  const float deepest = 1 - 2 * radius / (2 * radius + kBack);
  const auto [low, high] = ClipBox(box, s.nearLight);
  return low.x > -margin && low.y > -margin && high.x < margin && high.y < margin && low.z > -1 &&
         high.z < deepest;
}

// Whether a view could see a receiver that takes a caster's shadow from the far map: whether the
// caster's box, swept along the sun's rays through the map's depth, reaches into a view's volume
// grown by the texels that a receiver's bias, filter and taps reach.
bool ShadowSeen(const Bounds& box, const glm::vec3& ray, float length, float margin) {
  const glm::vec3 center = box.Center(), extents = box.Extents();
  return std::ranges::any_of(S().shadowViews, [&](const Frustum& view) {
    return std::ranges::none_of(view.planes, [&](const glm::vec4& plane) {
      const glm::vec3 normal(plane);
      const float nearest = glm::dot(normal, center) + plane.w +
                            glm::dot(glm::abs(normal), extents) +
                            std::max(0.f, length * glm::dot(normal, ray));
      return nearest + margin < 0;
    });
  });
}

// The texels of a map under that light that the boxes' shadows may cover, grown by two texels:
// x, y, width and height.
glm::ivec4 TexelRect(std::span<const Bounds> boxes, const glm::mat4& light, int size) {
  glm::vec2 low(1e9f), high(-1e9f);
  for (const Bounds& box : boxes) {
    const auto [boxLow, boxHigh] = ClipBox(box, light);
    low = glm::min(low, glm::vec2(boxLow));
    high = glm::max(high, glm::vec2(boxHigh));
  }
  const auto texel = [size](float clip, float (*round)(float), int grow) {
    const float at =
        round((clip * 0.5f + 0.5f) * static_cast<float>(size)) + static_cast<float>(grow);
    return static_cast<int>(std::clamp(at, 0.f, static_cast<float>(size)));
  };
  const glm::ivec2 from(texel(low.x, std::floor, -2), texel(low.y, std::floor, -2));
  const glm::ivec2 to(texel(high.x, std::ceil, 2), texel(high.y, std::ceil, 2));
  return {from, glm::max(to - from, glm::ivec2(0))};
}

// Whether a box's shadow may cover a texel of the rect.
bool Covers(const Bounds& box, const glm::mat4& light, int size, const glm::ivec4& rect) {
  const auto [low, high] = ClipBox(box, light);
  const glm::vec2 from = (glm::vec2(low) * 0.5f + 0.5f) * static_cast<float>(size);
  const glm::vec2 to = (glm::vec2(high) * 0.5f + 0.5f) * static_cast<float>(size);
  return from.x <= static_cast<float>(rect.x + rect.z) && to.x >= static_cast<float>(rect.x) &&
         from.y <= static_cast<float>(rect.y + rect.w) && to.y >= static_cast<float>(rect.y);
}

// The far map, drawn again only when its light or its casters change: the ones whose shadows the
// near map alone shows, or that no view sees, are left out of it. A caster that comes into sight,
// as one does when a view turns or narrows a little, as the eye's does as the scope comes up, or
// when one joins it, as the lens's, is drawn over the map as it stands, and where one that a view
// sees moves, as a rival shooter across the range does, the map is cleared and drawn again over
// the texels it stood on alone, which gives the depths a fresh drawing would.
void DrawShadows(std::span<const DrawItem> items, const glm::mat4& light) {
  State& s = S();
  const Frustum frustum = Frustum::FromMatrix(light);
  const float texel = NormalBias(light, s.shadowSize) / 1.5f;
  const glm::vec3 ray = -glm::normalize(s.environment.sunDirection);
  const float depth = texel * static_cast<float>(s.shadowSize) + kBack;  // the map's, in metres
  s.casters.clear();
  s.present.clear();
  s.seenKeys.clear();
  s.presentKeys.clear();
  for (uint32_t i = 0; i < items.size(); ++i) {
    const DrawItem& item = items[i];
    if (!CastsShadow(item)) continue;
    const Bounds bounds = WorldBounds(item);
    if (!frustum.Intersects(bounds)) continue;
    const uint64_t key = ShadowCache::Key(*item.mesh, item.model);
    s.presentKeys.push_back(key);
    s.present.push_back({i, {key, bounds}});
    if (NearOnly(bounds, texel) || !ShadowSeen(bounds, ray, depth, 4 * texel)) continue;
    s.seenKeys.push_back(key);
    s.casters.push_back({i, {key, bounds}});
  }
  using Change = ShadowCache::Change;
  const auto seenAt = [&](const Bounds& box) { return ShadowSeen(box, ray, depth, 4 * texel); };
  // Passed by reference, so that the std::function holds no copy on the heap.
  const Change change = s.shadowCache.Update(light, s.seenKeys, s.presentKeys, std::cref(seenAt));
  if (change == Change::None) return;
  // What the map takes now: all of them when it is drawn again, else those it lacks.
  if (change != Change::Redraw) {
    std::erase_if(s.casters,
                  [&](const Caster& caster) { return s.shadowCache.Took(caster.drawn.key); });
  }
  s.drawnCasters.clear();
  for (const Caster& caster : s.casters) s.drawnCasters.push_back(caster.drawn);
  ProgramInfo& info = BeginDepthPass(light, s.shadowSize);
  BindTarget(s.shadowTarget);
  if (change == Change::Mend) {
    const glm::ivec4 rect = TexelRect(s.shadowCache.Went(), light, s.shadowSize);
    glEnable(GL_SCISSOR_TEST);
    glScissor(rect.x, rect.y, rect.z, rect.w);
    glClear(GL_DEPTH_BUFFER_BIT);
    for (const Caster& caster : s.present) {
      if (s.shadowCache.Took(caster.drawn.key) &&
          Covers(caster.drawn.box, light, s.shadowSize, rect))
        DrawCaster(info, items[caster.item], s.stats.shadowDrawCalls);
    }
    glDisable(GL_SCISSOR_TEST);
    s.shadowCache.Mended(s.drawnCasters);
  } else if (change == Change::Add) {
    s.shadowCache.Added(s.drawnCasters);
  } else {
    s.shadowCache.Drew(light, s.drawnCasters);
    glClear(GL_DEPTH_BUFFER_BIT);
  }
  for (const Caster& caster : s.casters)
    DrawCaster(info, items[caster.item], s.stats.shadowDrawCalls);
  glDisable(GL_POLYGON_OFFSET_FILL);
}

// How far a moving caster may stray from where the near map drew it, in the map's texels, before
// it is drawn again: the shooter's breath takes him that far only every few frames, and a shadow
// that lags him by a quarter of a texel, a few millimetres, is a lag that nobody sees.
constexpr float kMovingSlack = 0.25f;

// Whether the moving casters are the ones the near map holds, none of them further than `slack`
// metres from where it was drawn: the farthest corner of its box from where the matrix it was
// drawn with put it, which bounds how far any point of it went.
bool MovingHeld(std::span<const State::Moving> held, std::span<const State::Moving> now,
                float slack) {
  return std::ranges::equal(held, now, [slack](const State::Moving& a, const State::Moving& b) {
    if (a.mesh != b.mesh || a.version != b.version || a.indices != b.indices) return false;
    const Bounds& box = a.mesh->GetBounds();
    const glm::mat4 change = b.model - a.model;
    for (int corner = 0; corner < 8; ++corner) {
      const glm::vec4 at((corner & 1) ? box.max.x : box.min.x, (corner & 2) ? box.max.y : box.min.y,
                         (corner & 4) ? box.max.z : box.min.z, 1);
      if (glm::length(glm::vec3(change * at)) > slack) return false;
    }
    return true;
  });
}

// The near map: every caster in its light's view (they are few: the shooter, the rifle, the
// firing point). Those that have stood still for a while make the still layer, drawn again only
// when the light moves, one of them moves or goes, or another comes to stand; the ones that move,
// as the shooter does as he breathes, are drawn over a copy of it whenever one of them has moved
// by more than a little of a texel.
void DrawNearShadows(std::span<const DrawItem> items) {
  State& s = S();
  if (!s.nearShown) return;
  const Frustum frustum = Frustum::FromMatrix(s.nearLight);
  s.nearCasters.clear();
  s.nearKeys.clear();
  for (uint32_t i = 0; i < items.size(); ++i) {
    const DrawItem& item = items[i];
    if (!CastsShadow(item) || !frustum.Intersects(WorldBounds(item))) continue;
    s.nearCasters.push_back(i);
    s.nearKeys.push_back(ShadowCache::Key(*item.mesh, item.model));
  }
  ShadowCache& cache = s.stillCache;
  const bool stands = cache.Holds(s.nearLight, {}, s.nearKeys) &&
                      std::ranges::none_of(s.nearKeys, [&](uint64_t key) {
                        return !cache.Took(key) && cache.StoodStill(key);
                      });
  ProgramInfo* info = nullptr;
  if (!stands) {
    s.stillKeys.clear();
    for (uint64_t key : s.nearKeys)
      if (cache.StoodStill(key)) s.stillKeys.push_back(key);
    cache.Drew(s.nearLight, s.stillKeys);
    info = &BeginDepthPass(s.nearLight, s.nearSize);
    BindTarget(s.stillTarget);
    glClear(GL_DEPTH_BUFFER_BIT);
    for (std::size_t i = 0; i < s.nearCasters.size(); ++i)
      if (cache.Took(s.nearKeys[i]))
        DrawCaster(*info, items[s.nearCasters[i]], s.stats.nearShadowDrawCalls);
  }
  s.nearRead = s.stillMap;
  s.movingNow.clear();
  for (std::size_t i = 0; i < s.nearCasters.size(); ++i) {
    const DrawItem& item = items[s.nearCasters[i]];
    if (!cache.Took(s.nearKeys[i]))
      s.movingNow.push_back(
          {s.nearCasters[i], item.mesh, item.mesh->Version(), item.mesh->IndexCount(), item.model});
  }
  if (s.movingNow.empty()) {
    s.movingHeld = false;
    if (info != nullptr) glDisable(GL_POLYGON_OFFSET_FILL);
    return;
  }
  const float texel = 2 * s.nearBall.radius / static_cast<float>(s.nearSize);
  if (stands && s.movingHeld && MovingHeld(s.moving, s.movingNow, kMovingSlack * texel)) {
    s.nearRead = s.nearMap;
    return;
  }
  std::swap(s.moving, s.movingNow);
  s.movingHeld = true;
  if (info == nullptr) info = &BeginDepthPass(s.nearLight, s.nearSize);
  BindTarget(s.stillTarget, GL_READ_FRAMEBUFFER);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, s.nearTarget);
  glBlitFramebuffer(0, 0, s.nearSize, s.nearSize, 0, 0, s.nearSize, s.nearSize, GL_DEPTH_BUFFER_BIT,
                    GL_NEAREST);
  BindTarget(s.nearTarget);
  for (const State::Moving& caster : s.moving)
    DrawCaster(*info, items[caster.item], s.stats.nearShadowDrawCalls);
  s.nearRead = s.nearMap;
  glDisable(GL_POLYGON_OFFSET_FILL);
}

// The part of a view whose pixels could read a shadow map: its volume cut off past the last
// depth at which any of it lies over the map's square nearer than the map's far end, which is
// where the lit shaders read the map, and the box around what is left. A scope's view starts by
// the shooter but shows nothing of its first metres, so that a draw it shows far off takes no
// near taps though its box reaches into the near map's volume, and one past the far map's square,
// as a distant target is, takes no shadow at all. The whole view for a view with no perspective
// or one that reaches the square to its far plane.
struct ViewPart {
  Frustum volume;
  Bounds box;  // empty for the whole view
  bool Intersects(const Bounds& bounds, float margin) const {
    if (!box.empty && (glm::any(glm::lessThan(bounds.max + margin, box.min)) ||
                       glm::any(glm::greaterThan(bounds.min - margin, box.max))))
      return false;
    return volume.Intersects(bounds, margin);
  }
};

ViewPart PartOverMap(const View& view, const glm::mat4& viewProj, const glm::mat4& light) {
  ViewPart part{Frustum::FromMatrix(viewProj), {}};
  const glm::mat4& p = view.projection;
  if (p[2][3] == 0) return part;
  const float nearClip = -p[3][2] / (p[2][2] + 1), farClip = -p[3][2] / (p[2][2] - 1);
  if (!(nearClip > 0 && farClip > nearClip)) return part;
  const glm::mat4 inverse = glm::inverse(viewProj);
  auto corner = [&](int i, float depth) {
    const glm::vec4 c =
        inverse * glm::vec4(i & 1 ? 1 : -1, i & 2 ? 1 : -1, p[2][2] + p[3][2] / depth, 1);
    return glm::vec3(c) / c.w;
  };
  // The box in the map's clip space of the view's section at a depth.
  auto section = [&](float depth, glm::vec3& low, glm::vec3& high) {
    low = glm::vec3(std::numeric_limits<float>::max());
    high = -low;
    for (int i = 0; i < 4; ++i) {
      const glm::vec3 c(light * glm::vec4(corner(i, depth), 1));  // orthographic: w stays 1
      low = glm::min(low, c);
      high = glm::max(high, c);
    }
  };
  // Slabs a seventh or so deeper than the last; each is the hull of its two sections. The square
  // is taken a tenth wider than it is, past the texel or two that a receiver's bias moves it.
  constexpr int kSlabs = 64;
  constexpr float kWide = 1.1f;
  const float ratio = std::pow(farClip / nearClip, 1.f / kSlabs);
  float reach = 0, depth = nearClip;
  glm::vec3 low, high, nextLow, nextHigh;
  section(depth, low, high);
  for (int slab = 0; slab < kSlabs; ++slab) {
    const float next = slab + 1 == kSlabs ? farClip : depth * ratio;
    section(next, nextLow, nextHigh);
    const glm::vec3 a = glm::min(low, nextLow), b = glm::max(high, nextHigh);
    if (a.x < kWide && b.x > -kWide && a.y < kWide && b.y > -kWide && a.z < kWide) reach = next;
    low = nextLow;
    high = nextHigh;
    depth = next;
  }
  if (reach >= farClip) return part;
  // The view's depth of a point is the view matrix's third row; the cut keeps what is nearer.
  const glm::vec4 row(view.view[0][2], view.view[1][2], view.view[2][2], view.view[3][2]);
  const glm::vec4 cut = glm::vec4(-glm::vec3(row), reach - row.w);
  part.volume.planes[5] = cut / glm::length(glm::vec3(cut));
  for (int i = 0; i < 8; ++i)
    part.box.Encapsulate(corner(i & 3, i & 4 ? std::max(reach, nearClip) : nearClip));
  return part;
}

// The far map's filter: one linear tap where a texel covers a pixel or two, as it does in the
// standing view; four taps half a texel apart where the view magnifies it, as a scope does,
// which spreads an edge over two texels so that it is soft, not stepped. In the map's units.
float FarSpread(const View& view, const glm::mat4& light) {
  const State& s = S();
  const float rows =
      static_cast<float>(view.target != nullptr ? view.target->Height() : s.screen.y) * view.rect.w;
  const float shadowDistance =
      view.shadowDistance >= 0 ? view.shadowDistance : s.environment.shadowDistance;
  // Metres a pixel spans halfway along the shadowed part of the view, and a texel of the map.
  const float pixel = shadowDistance / (std::abs(view.projection[1][1]) * std::max(rows, 1.f));
  const float texel = NormalBias(light, s.shadowSize) / 1.5f;
  const float mapTexel = 1.f / static_cast<float>(std::max(s.shadowSize, 1));
  return texel > 3 * pixel ? 0.5f * mapTexel : 0.f;
}

// The square from -1 to 1 less the circle in it, in triangles between the two, at depth -1: the
// circle's polygon lies outside the circle, so that nothing of the circle is masked.
std::unique_ptr<Mesh> MakeRoundMask() {
  constexpr int kSides = 64;  // a multiple of 4, with a vertex on each axis
  constexpr float kPi = 3.14159265f;
  const float outward = 1.f / std::cos(kPi / kSides);
  auto mesh = std::make_unique<Mesh>("Round Mask");
  auto add = [&mesh](glm::vec2 p) {
    mesh->vertices.push_back({glm::vec3(p, -1.f)});
    return static_cast<uint32_t>(mesh->vertices.size() - 1);
  };
  // Each side of the polygon makes a triangle with the square's corner of its quarter: the fan
  // of a quarter reaches from the arc to the corner, its ends just past the square's edges.
  for (int quarter = 0; quarter < 4; ++quarter) {
    const float cornerAngle = kPi / 4 + quarter * kPi / 2;
    const glm::vec2 cornerPoint(std::cos(cornerAngle) > 0 ? 1.f : -1.f,
                                std::sin(cornerAngle) > 0 ? 1.f : -1.f);
    const uint32_t corner = add(cornerPoint);
    const int first = quarter * kSides / 4, last = first + kSides / 4;
    for (int side = first; side < last; ++side) {
      const float a = side * 2 * kPi / kSides, b = (side + 1) * 2 * kPi / kSides;
      const uint32_t p = add(outward * glm::vec2(std::cos(a), std::sin(a)));
      const uint32_t q = add(outward * glm::vec2(std::cos(b), std::sin(b)));
      mesh->indices.insert(mesh->indices.end(), {corner, p, q});
    }
  }
  mesh->RecalculateBounds();
  return mesh;
}

// A draw by program, material and the kind of target it goes to, which are what decide the
// driver's variants of the program (the target's formats, the material's textures and blending).
uint64_t WarmKey(GLuint program, const Material* material, const RenderTexture* target) {
  const uint64_t kind = target == nullptr ? 0 : target->DepthBits() > 16 ? 1 : 2;
  return (std::hash<const void*>{}(material)*31 + program) * 3 + kind;
}

// The new draws a warming view sends in a frame, its round mask and sky among them: a variant
// takes the driver some milliseconds.
constexpr int kWarmDraws = 1;

// Fills the depth of a round view's corners before anything draws there.
void MaskCorners() {
  State& s = S();
  if (!s.roundMask) s.roundMask = MakeRoundMask();
  if (!Upload(*s.roundMask)) return;
  ProgramInfo& info = UseProgram(ProgramOf(*s.depth));
  info.viewStamp = 0;  // its view uniforms are the mask's own
  Uniform(info.viewProj, glm::mat4(1));
  Uniform(info.model, glm::mat4(1));
  SetBlend(BlendMode::Opaque);
  SetCull(false);
  SetDepthWrite(true);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  glDepthFunc(GL_ALWAYS);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(s.roundMask->IndexCount()),
                 IndexType(*s.roundMask), nullptr);
  glDepthFunc(GL_LEQUAL);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

// Whether the scene's lit draws take shadows at all: the settings and the light allow them.
bool SceneShadows() {
  return S().settings.shadows != ShadowQuality::Off && S().environment.shadowStrength > 0;
}

void SetViewUniforms(ProgramInfo& info, const View& view, const glm::mat4& viewProj,
                     const glm::mat4& light, const glm::mat4& nearLight, float shadowStrength) {
  if (info.viewStamp == S().viewStamp) return;
  info.viewStamp = S().viewStamp;
  const Environment& env = S().environment;
  Uniform(info.viewProj, viewProj);
  Uniform(info.lightViewProj, light);
  Uniform(info.cameraPos, view.position);
  Uniform(info.sunDir, glm::normalize(env.sunDirection));
  Uniform(info.sunColor, env.sunColor);
  Uniform(info.skyAmbient, env.skyAmbient);
  Uniform(info.groundAmbient, env.groundAmbient);
  Uniform(info.skyTop, env.skyTop);
  Uniform(info.skyHorizon, env.skyHorizon);
  Uniform(info.fogColor, env.fogColor);
  Uniform(info.fogParams, glm::vec3(env.fogStart, env.fogEnd, env.fogStrength));
  info.shadowSent =
      glm::vec4(shadowStrength, FarSpread(view, light), 0.0005f, NormalBias(light, S().shadowSize));
  Uniform(info.shadowParams, info.shadowSent);
  Uniform(info.nearLightViewProj, nearLight);
  // Points within a texel and a half of the near map's edge take the far map, so that the near
  // one's filter never reads past its edge; with no near map, none take it.
  const float nearTexel = 1.f / static_cast<float>(std::max(S().nearSize, 1));
  Uniform(info.nearShadowParams,
          glm::vec2(S().nearShown ? 1.5f * nearTexel : 1.f, NormalBias(nearLight, S().nearSize)));
  if (info.inverseViewProj >= 0) Uniform(info.inverseViewProj, glm::inverse(viewProj));
}

void SetMaterial(ProgramInfo& info, GLuint program, const Material& material) {
  Bind(material.mainTexture.get(), 0);
  Uniform(info.color, Vec(material.color));
  Uniform(info.mainTexST, glm::vec4(material.textureScale, material.textureOffset));
  for (const GLint at : info.floatsSent) glUniform1f(at, 0);
  info.floatsSent.clear();
  for (const auto& [name, value] : material.Floats()) {
    const GLint at = info.Named(name, program);
    if (at < 0) continue;
    glUniform1f(at, value);
    info.floatsSent.push_back(at);
  }
  for (const auto& [name, value] : material.Colors())
    Uniform(info.Named(name, program), Vec(value));
  int unit = 2;
  for (const auto& [name, texture] : material.Textures()) {
    const GLint at = info.Named(name, program);
    if (at < 0) continue;
    Bind(texture.get(), unit);
    glUniform1i(at, unit++);
  }
  glActiveTexture(GL_TEXTURE0);
}

}  // namespace

bool Renderer::Start(int width, int height) {
  State& s = S();
  const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  if (version == nullptr ||
      std::string_view(version).find("OpenGL ES 3") == std::string_view::npos) {
    Log::Error("drawing needs OpenGL ES 3.0; the context gives {}", version ? version : "none");
    return false;
  }
  static uint32_t contexts = 0;
  GpuGarbage::SetContext(++contexts);
  s.screen = {width, height};
  // A software renderer cannot afford multisampling.
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  const std::string_view name = renderer != nullptr ? renderer : "";
  if (name.find("llvmpipe") != name.npos || name.find("softpipe") != name.npos ||
      name.find("Software") != name.npos)
    s.settings.antiAliasing = 0;
  s.fineDerivatives = s.shadesWhenFlushed = name.find("llvmpipe") != name.npos;
  s.sky = Shader::Find("Sky");
  s.depth = Shader::Find("Depth");
  s.unlit = Shader::Find("Unlit");
  glGenVertexArrays(1, &s.emptyArray);
  glFrontFace(GL_CCW);
  glCullFace(GL_BACK);
  glDepthFunc(GL_LEQUAL);
  s.visible.reserve(1024);
  s.occlusions.reserve(4);
  s.casters.reserve(1024);
  s.drawnCasters.reserve(1024);
  s.shadowCorners.reserve(16 * 8);
  s.present.reserve(1024);
  s.bounds.reserve(1024);
  // The vertex arrays of an earlier context are gone with it.
  s.uvless.clear();
  s.uvLost.clear();
  s.started = true;
  ResetBindings();
  return true;
}

bool Renderer::Started() { return S().started; }

void Renderer::Stop() {
  State& s = S();
  if (!s.started) return;
  BeginFrame();
  for (auto& [program, info] : s.programs) glDeleteProgram(program);
  s.programs.clear();
  ReleaseShadowMaps();
  ForgetBatch();
  glDeleteVertexArrays(1, &s.emptyArray);
  s.emptyArray = 0;
  s.started = false;
  GpuGarbage::SetContext(0);
}

void Renderer::SetScreenSize(int width, int height) { S().screen = {width, height}; }
void Renderer::SetScreenArea(int x, int y, int width, int height) {
  S().screenOrigin = {x, y};
  S().screen = {width, height};
}
glm::ivec2 Renderer::ScreenSize() { return S().screen; }
Environment& Renderer::Env() { return S().environment; }
RenderSettings& Renderer::Settings() { return S().settings; }
const DrawStats& Renderer::Stats() { return S().stats; }

void Renderer::BeginFrame() {
  State& s = S();
  s.stats = {};
  s.sharedShadow = false;
  DeleteDead();
}

void Renderer::DeleteDead() {
  State& s = S();
  if (!s.started) return;
  GpuGarbage::Take(s.garbage);
  auto& names = s.garbage.byKind;
  using K = GpuGarbage::Kind;
  auto list = [&](K kind) -> std::vector<uint32_t>& { return names[static_cast<int>(kind)]; };
  auto count = [](const std::vector<uint32_t>& v) { return static_cast<GLsizei>(v.size()); };
  if (!list(K::Buffer).empty()) glDeleteBuffers(count(list(K::Buffer)), list(K::Buffer).data());
  if (!list(K::VertexArray).empty()) {
    for (uint32_t array : list(K::VertexArray)) {
      s.uvless.erase(array);
      s.uvLost.erase(array);
    }
    glDeleteVertexArrays(count(list(K::VertexArray)), list(K::VertexArray).data());
  }
  if (!list(K::Texture).empty()) glDeleteTextures(count(list(K::Texture)), list(K::Texture).data());
  if (!list(K::Framebuffer).empty())
    glDeleteFramebuffers(count(list(K::Framebuffer)), list(K::Framebuffer).data());
  if (!list(K::Renderbuffer).empty())
    glDeleteRenderbuffers(count(list(K::Renderbuffer)), list(K::Renderbuffer).data());
  if (!list(K::Program).empty()) s.warmed.clear();
  for (uint32_t program : list(K::Program)) {
    s.programs.erase(program);
    glDeleteProgram(program);
  }
}

void Renderer::PrepareScene(std::span<const DrawItem> items) {
  State& s = S();
  if (!s.started) return;
  ++s.scene;
  s.shadowCache.Clear();
  s.stillCache.Clear();
  s.warmed.clear();
  // Where a draw lands in the shadow maps depends on the view, so every set of shadows is made:
  // the first look through a lens then compiles nothing. The interface's widgets draw over every
  // scene with the plain transparent shader.
  std::vector<std::pair<const Shader*, uint32_t>> wanted{
      {s.sky.get(), 0},
      {s.depth.get(), 0},
      {s.unlit.get(), 0},
      {Shader::Find("UnlitTransparent").get(), 0}};
  const Environment& env = s.environment;
  const bool shadows = SceneShadows();
  const uint32_t fog = env.fogStrength > 0 ? ShaderFeature::Fog : 0u;
  bool anyShadowed = false, anyLit = false;
  // Each mesh's programs, which tell whether any of its draws reads its uv.
  std::vector<std::tuple<const Mesh*, const Shader*, uint32_t>> drawn;
  for (const DrawItem& item : items) {
    if (item.mesh == nullptr || item.material == nullptr || item.mesh->IndexCount() == 0) continue;
    const Material& material = *item.material;
    const Shader& shader = *material.GetShader();
    anyLit = anyLit || shader.lit;
    const uint32_t base = MaterialFeatures(material);
    // A draw that may take shadows takes a shadowed program wherever it lies (see Render).
    const bool shadowed = shadows && item.receiveShadows && shader.lit;
    anyShadowed = anyShadowed || shadowed;
    namespace F = ShaderFeature;
    const bool metal = (base & F::Metallic) != 0;
    for (uint32_t shadow : {0u, F::Shadows, F::Shadows | F::NearShadows})
      if ((shadow != 0) == shadowed && (!metal || shadow == 0 || shadow == kMetalShadows)) {
        const uint32_t features = (base | shadow) & shader.Features();
        wanted.emplace_back(&shader, features);
        drawn.emplace_back(item.mesh, &shader, features);
        if (item.mesh->coarse) drawn.emplace_back(item.mesh->coarse.get(), &shader, features);
      }
  }
  // Particle systems draw nothing until they emit, as at a shot: a world's particle program is
  // made with the rest, not in that frame, where the compiler would make its built-ins again.
  if (anyLit) {
    const Shader& particles = *Shader::Find("Particles");
    wanted.emplace_back(&particles, fog & particles.Features());
  }
  // A scene that takes no shadows gives the maps back; the next that does makes them again.
  if (!anyShadowed) ReleaseShadowMaps();
  std::sort(wanted.begin(), wanted.end());
  wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
  // The programs the scene before used alone go first, so that theirs and this scene's are never
  // held at once.
  for (const auto& [shader, features] : wanted) {
    const GLuint program = Fresh(shader->GpuState()).programs[features];
    if (program != 0) Info(program).used = s.scene;
  }
  for (auto it = s.programs.begin(); it != s.programs.end();) {
    ProgramInfo& info = it->second;
    if (info.used == s.scene || info.owner == nullptr) {
      ++it;
      continue;
    }
    info.owner->programs[info.features] = 0;
    glDeleteProgram(it->first);
    it = s.programs.erase(it);
  }
#ifdef __GLIBC__
  malloc_trim(0);
#endif
  for (const auto& [shader, features] : wanted) Info(ProgramOf(*shader, features)).used = s.scene;
  // The compiler's built-in functions take megabytes; a later compile makes them again.
  glReleaseShaderCompiler();
#ifdef __GLIBC__
  malloc_trim(0);
#endif
  // A mesh that none of the scene's draws reads the uv of goes without them.
  std::unordered_map<const Mesh*, bool> readsUv;
  for (const auto& [mesh, shader, features] : drawn)
    readsUv[mesh] |= Info(ProgramOf(*shader, features)).readsUv;
  const auto upload = [&](const Mesh& mesh) {
    Upload(mesh, readsUv[&mesh] ? UvUse::Read : UvUse::Unread);
  };
  for (const DrawItem& item : items) {
    if (item.mesh == nullptr || item.material == nullptr || item.mesh->IndexCount() == 0) continue;
    upload(*item.mesh);
    if (item.mesh->coarse) upload(*item.mesh->coarse);
    Bind(item.material->mainTexture.get(), 0);
    for (const auto& [name, texture] : item.material->Textures()) Bind(texture.get(), 2);
  }
  glBindVertexArray(0);
  glActiveTexture(GL_TEXTURE0);
  ResetBindings();
  // The scene's meshes are on the GPU: the models they were built from need not stay.
  Model::ReleaseUnheld();
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

void Renderer::Render(const View& view, std::span<const DrawItem> items) {
  State& s = S();
  if (!s.started) return;
  if (!view.warm) ++s.stats.views;
  ++s.viewStamp;
  ResetBindings();
  const glm::mat4 viewProj = view.projection * view.view;
  const Frustum frustum = Frustum::FromMatrix(viewProj);
  const Environment& env = s.environment;
  const float shadowDistance = view.shadowDistance >= 0 ? view.shadowDistance : env.shadowDistance;

  // Cull, and sort opaque draws by queue and front to back, so that what stands in front hides the
  // rest before it is shaded; transparent ones back to front.
  s.visible.clear();
  s.occlusions.clear();
  s.bounds.resize(items.size());
  bool anyLit = false;
  for (uint32_t i = 0; i < items.size(); ++i) {
    const DrawItem& item = items[i];
    if (item.mesh == nullptr || item.material == nullptr || item.mesh->IndexCount() == 0) continue;
    if ((view.cullingMask & (1u << (item.layer & 31))) == 0) continue;
    s.bounds[i] = WorldBounds(item);
    const Shader& shader = *item.material->GetShader();
    if (!frustum.Intersects(s.bounds[i])) {
      ++s.stats.culled;
      continue;
    }
    anyLit = anyLit || shader.lit;
    const int queue = item.material->RenderQueue();
    const float distance = glm::length(s.bounds[i].Center() - view.position);
    uint64_t key = static_cast<uint64_t>(std::clamp(queue, 0, 0xffff)) << 48;
    if (queue >= RenderQueue::Transparent) {
      key |= static_cast<uint64_t>(static_cast<uint32_t>(item.sortingOrder + 0x8000) & 0xffff)
             << 32;
    }
    s.visible.push_back({key, distance, i});
    if (item.occluder && queue < RenderQueue::Transparent && shader.blend == BlendMode::Opaque &&
        shader.depthWrite && s.occlusions.size() < s.occlusions.capacity()) {
      DiscOcclusion occlusion;
      if (occlusion.Set(item.mesh->GetBounds(), item.model, viewProj, item.occluderReach))
        s.occlusions.push_back(occlusion);
    }
  }
  // What an occluder hides is not drawn; what is not wholly behind it is.
  if (!s.occlusions.empty()) {
    std::erase_if(s.visible, [&](const SortEntry& entry) {
      const bool hidden = std::ranges::any_of(s.occlusions, [&](const DiscOcclusion& occlusion) {
        return occlusion.Hides(s.bounds[entry.index], viewProj);
      });
      s.stats.culled += hidden;
      return hidden;
    });
    s.occlusions.clear();
  }
  std::sort(s.visible.begin(), s.visible.end(), [](const SortEntry& a, const SortEntry& b) {
    if (a.key != b.key) return a.key < b.key;
    const bool transparent = (a.key >> 48) >= RenderQueue::Transparent;
    return transparent ? a.distance > b.distance : a.distance < b.distance;
  });

  const bool shadows = anyLit && s.settings.shadows != ShadowQuality::Off &&
                       env.shadowStrength > 0 && shadowDistance > 0;
  glm::mat4 light(1), nearLight(1);
  if (shadows && s.sharedShadow) {
    light = s.sharedLight;
    nearLight = s.sharedNearLight;
  } else if (shadows && view.warm) {
    // The light it would take drawn alone, and the near one of the view drawn last; no map.
    EnsureShadowMap();
    light = LightMatrix(ShadowSphere(view, shadowDistance), s.shadowSize);
    nearLight = s.nearLight;
  } else if (shadows) {
    EnsureShadowMap();
    const Corners corners = ShadowCorners(view, shadowDistance);
    light = LightMatrix(s.shadowCache.Hold(BallAround(corners), corners), s.shadowSize);
    nearLight = NearLight(view, shadowDistance);
    s.shadowViews.assign(1, frustum);
    glEnable(GL_DEPTH_TEST);
    DrawShadows(items, light);
    DrawNearShadows(items);
  }
  // What each draw needs of its shader; a part it would not show is left out.
  const Frustum shadowVolume = Frustum::FromMatrix(light),
                nearVolume = Frustum::FromMatrix(nearLight);
  const float shadowReach = NormalBias(light, s.shadowSize);
  const float nearReach = NormalBias(nearLight, s.nearSize);
  const bool near = shadows && s.nearShown;
  const ViewPart shadowPart = shadows ? PartOverMap(view, viewProj, light) : ViewPart{frustum, {}};
  const ViewPart nearPart = near ? PartOverMap(view, viewProj, nearLight) : ViewPart{frustum, {}};
  // In a scene with shadows, a draw that could take them and lies outside the map keeps the
  // plain shadowed program with the strength at 0, which leaves each pixel as it would be
  // without: the driver holds a program fewer for a tap a pixel. `shaded` says it is in the map.
  const bool sceneShadows = SceneShadows();
  auto featuresOf = [&](const DrawItem& item, const Bounds& bounds, bool& shaded) {
    const Material& material = *item.material;
    uint32_t features = 0;
    if (material.mainTexture) features |= ShaderFeature::MainTexture;
    const bool metal = material.GetFloat("_Metallic") > 0;
    if (metal) features |= ShaderFeature::Metallic;
    shaded = false;
    if (item.receiveShadows && material.GetShader()->lit) {
      shaded = shadows && shadowVolume.Intersects(bounds, shadowReach) &&
               shadowPart.Intersects(bounds, shadowReach);
      if (shaded || sceneShadows) features |= metal ? kMetalShadows : ShaderFeature::Shadows;
      if (shaded && near && nearVolume.Intersects(bounds, nearReach) &&
          nearPart.Intersects(bounds, nearReach))
        features |= ShaderFeature::NearShadows;
    }
    // Every draw of a fogged scene takes the fog, which leaves a pixel nearer than its start as
    // it was: a program without it would cost the driver as much memory again for each.
    if (env.fogStrength > 0) features |= ShaderFeature::Fog;
    return features;
  };

  // The target and its clearing.
  glm::ivec2 size = s.screen, origin = s.screenOrigin;
  if (view.target != nullptr) {
    PrepareTarget(*view.target);
    BindTarget(view.target->TargetState().framebuffer);
    size = {view.target->Width(), view.target->Height()};
    origin = {0, 0};
  } else {
    BindTarget(0);
  }
  const glm::ivec4 rect(origin.x + view.rect.x * size.x, origin.y + view.rect.y * size.y,
                        view.rect.z * size.x, view.rect.w * size.y);
  glViewport(rect.x, rect.y, rect.z, rect.w);
  glEnable(GL_SCISSOR_TEST);
  // A warming view's draws cover no pixel.
  glScissor(rect.x, rect.y, view.warm ? 0 : rect.z, view.warm ? 0 : rect.w);
  SetDepthWrite(true);
  const ClearMode clear = view.warm ? ClearMode::Nothing : view.clear;
  if (clear == ClearMode::SolidColor) {
    glClearColor(view.background.r, view.background.g, view.background.b, view.background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  } else if (clear != ClearMode::Nothing) {
    glClear(GL_DEPTH_BUFFER_BIT);
  }
  glEnable(GL_DEPTH_TEST);
  // Whether the view sends a draw: a warming one only one that no view has sent into its kind of
  // target yet, while its frame's share lasts.
  int warmLeft = kWarmDraws;
  auto sends = [&](GLuint program, const Material* material) {
    const uint64_t key = WarmKey(program, material, view.target);
    if (view.warm && (warmLeft == 0 || s.warmed.contains(key))) return false;
    if (view.warm) --warmLeft;
    s.warmed.insert(key);
    return true;
  };
  if (view.round && sends(ProgramOf(*s.depth), nullptr)) MaskCorners();
  // The sky lies at the far plane and goes after the opaque draws that write depth, so that it is
  // shaded only where they left the background showing; before anything that blends or leaves
  // the depth unwritten, which must see it beneath.
  bool skyDue = view.clear == ClearMode::Skybox;
  auto drawSky = [&] {
    skyDue = false;
    if (!sends(ProgramOf(*s.sky), nullptr)) return;
    SetBlend(BlendMode::Opaque);
    SetDepthWrite(false);
    ProgramInfo& info = UseProgram(ProgramOf(*s.sky));
    SetViewUniforms(info, view, viewProj, light, nearLight, 0);
    glBindVertexArray(s.emptyArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
  };

  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, s.shadowMap);
  glActiveTexture(GL_TEXTURE0 + kNearShadowUnit);
  glBindTexture(GL_TEXTURE_2D, s.nearRead);
  glActiveTexture(GL_TEXTURE0);
  s.boundProgram = 0;
  for (const SortEntry& entry : s.visible) {
    const DrawItem& item = items[entry.index];
    if (!view.warm) FlushIfShaded(item.mesh->TriangleCount());
    const Material& material = *item.material;
    const Shader& shader = *material.GetShader();
    if (skyDue && ((entry.key >> 48) >= RenderQueue::Transparent ||
                   shader.blend != BlendMode::Opaque || !shader.depthWrite))
      drawSky();
    bool shaded = false;
    const GLuint program = ProgramOf(shader, featuresOf(item, s.bounds[entry.index], shaded));
    if (!sends(program, &material)) continue;
    ProgramInfo& info = UseProgram(program);
    SetViewUniforms(info, view, viewProj, light, nearLight, shadows ? env.shadowStrength : 0);
    if (const float strength = shaded ? env.shadowStrength : 0.f;
        info.shadowParams >= 0 && info.shadowSent.x != strength) {
      info.shadowSent.x = strength;
      Uniform(info.shadowParams, info.shadowSent);
    }
    if (s.boundMaterial != &material) {
      SetMaterial(info, program, material);
      s.boundMaterial = &material;
    }
    SetBlend(shader.blend);
    SetCull(shader.cullBack);
    SetDepthWrite(shader.depthWrite);
    const Mesh& mesh =
        ShownMesh(item, view, static_cast<float>(rect.w), s.bounds[entry.index], entry.distance);
    if (!Upload(mesh, info.readsUv ? UvUse::Read : UvUse::Unread)) continue;
    Uniform(info.model, item.model);
    if (info.normalMatrix >= 0) {
      const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(item.model)));
      glUniformMatrix3fv(info.normalMatrix, 1, GL_FALSE, glm::value_ptr(normal));
    }
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(mesh.IndexCount()), IndexType(mesh), nullptr);
    if (!view.warm) {
      ++s.stats.drawCalls;
      s.stats.triangles += mesh.TriangleCount();
    }
  }
  if (skyDue) drawSky();
  glBindVertexArray(0);
  glDisable(GL_SCISSOR_TEST);
  SetDepthWrite(true);
  SetBlend(BlendMode::Opaque);
}

void Renderer::ShareShadows(std::span<const View> views, std::span<const DrawItem> items) {
  State& s = S();
  s.sharedShadow = false;
  if (!s.started || views.size() < 2 || s.settings.shadows == ShadowQuality::Off ||
      s.environment.shadowStrength <= 0)
    return;
  // One ball around the views' balls; shared only when it is not much larger than the largest.
  Sphere all, largest;
  const View* widest = nullptr;
  float widestDistance = 0;
  bool first = true;
  s.shadowViews.clear();
  s.shadowCorners.clear();
  for (const View& view : views) {
    const float distance =
        view.shadowDistance >= 0 ? view.shadowDistance : s.environment.shadowDistance;
    if (distance <= 0 || view.warm) continue;
    s.shadowViews.push_back(Frustum::FromMatrix(view.projection * view.view));
    const Corners corners = ShadowCorners(view, distance);
    s.shadowCorners.insert(s.shadowCorners.end(), corners.begin(), corners.end());
    const Sphere ball = BallAround(corners);
    if (ball.radius > largest.radius) {
      largest = ball;
      widest = &view;
      widestDistance = distance;
    }
    if (first) {
      all = ball;
      first = false;
      continue;
    }
    const float gap = glm::length(ball.center - all.center);
    if (gap + ball.radius <= all.radius) continue;
    if (gap + all.radius <= ball.radius) {
      all = ball;
      continue;
    }
    const float radius = (gap + all.radius + ball.radius) * 0.5f;
    all.center += (ball.center - all.center) * ((radius - all.radius) / gap);
    all.radius = radius;
  }
  if (first || all.radius > largest.radius * 1.25f) return;
  EnsureShadowMap();
  s.sharedLight = LightMatrix(s.shadowCache.Hold(all, s.shadowCorners), s.shadowSize);
  // The near map follows the widest view, whose first metres show the shooter.
  s.sharedNearLight = NearLight(*widest, widestDistance);
  glEnable(GL_DEPTH_TEST);
  DrawShadows(items, s.sharedLight);
  DrawNearShadows(items);
  s.sharedShadow = true;
}

void Renderer::Finish() {
  State& s = S();
  if (!s.started) return;
  glFinish();
  ForgetBatch();
}

void Renderer::Prepare(const Texture& texture) {
  if (S().started) Bind(&texture, 0);
}

void Renderer::Prepare(const Mesh& mesh) {
  if (S().started) Upload(mesh);
}

void Renderer::ReadPixels(const RenderTexture* source, Texture& into) {
  State& s = S();
  if (!s.started) return;
  glm::ivec2 size = s.screen, origin = s.screenOrigin;
  if (source != nullptr) {
    origin = {0, 0};
    PrepareTarget(*source);
    glBindFramebuffer(GL_FRAMEBUFFER, source->TargetState().framebuffer);
    size = {source->Width(), source->Height()};
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
  if (into.Width() != size.x || into.Height() != size.y) into.Reshape(size.x, size.y);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(origin.x, origin.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, into.Pixels());
  into.Apply();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

glm::mat4 PerspectiveProjection(float fovDegrees, float aspect, float nearClip, float farClip) {
  return glm::perspectiveLH_NO(glm::radians(fovDegrees), aspect, nearClip, farClip);
}

glm::mat4 OrthographicProjection(float halfHeight, float aspect, float nearClip, float farClip) {
  return glm::orthoLH_NO(-halfHeight * aspect, halfHeight * aspect, -halfHeight, halfHeight,
                         nearClip, farClip);
}

}  // namespace brisvane
