/*
 * Turns short asset names into paths and hands back loaded objects, or null when there is nothing
 * to load. Templates are built as new nodes, animations and atlases are copied for the caller, and
 * sounds are shared from a cache. Pack bundles take a separate path: LoadQuarn or LoadFilePack
 * opens one into a map, and Bundle later finds it there without touching the disk.
 */
#include "game/config/assets/assets_file_data_mgr.h"

#include <filesystem>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/motion/animation_clip.h"
#include "engine/render/assets/material.h"
#include "engine/render/assets/mesh.h"
#include "engine/render/assets/texture.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/widgets/ui_atlas.h"
#include "game/config/file_info.h"

namespace brisvane {

// The transparent comparer lets both maps be searched with a string_view without building a
// string. Nothing here locks them, so calls that use them must not overlap across threads.
std::map<std::string, std::shared_ptr<AssetBundle>, std::less<>>
    AssetsFileDataMgr::map_LoadAssetBundle;
std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> AssetsFileDataMgr::map_AudioClip;

namespace {
// Joined as text because `rest` begins with a slash; the path operator would take that as an
// absolute path on POSIX and drop the root.
std::string Data(std::string_view rest) { return Paths::DataRoot().string() + std::string(rest); }
std::string Join(std::string_view folder, std::string_view name) {
  return std::string(folder) + std::string(name);
}
}  // namespace

std::string AssetsFileDataMgr::AnimationPath() { return Data("/Anim/Anim.assetbundle"); }
std::string AssetsFileDataMgr::AudioAssetsPath() { return Data("/Audio/Audio.assetbundle"); }
std::string AssetsFileDataMgr::UIAssetsPath() { return Data("/Pfb/UIPanel.assetbundle"); }
std::string AssetsFileDataMgr::PfbAssetsPath() { return Data("/Pfb/"); }
std::string AssetsFileDataMgr::MatAssetsPath() { return Data("/Mat/"); }
std::string AssetsFileDataMgr::TexAssetsPath() { return Data("/Tex/"); }
std::string AssetsFileDataMgr::AtlasAssetsPath() { return Data("/Atlas/"); }
std::string AssetsFileDataMgr::QuarnAssetsPath() { return Data("/Quarn/"); }
std::string AssetsFileDataMgr::ModleAssetsPath() { return Data("/Model/"); }

Ref<Node> AssetsFileDataMgr::LoadUIAsset(std::string_view assetName) {
  return Scenes::Instantiate(Join("UIPanel/", assetName));
}

Ref<Node> AssetsFileDataMgr::LoadPfb(std::string_view pfbName) {
  return Scenes::Instantiate(Join("Pfb/", pfbName));
}

std::shared_ptr<Mesh> AssetsFileDataMgr::LoadModle(std::string_view modleName) {
  Ref<Node> model = Scenes::Instantiate(Join("Modle/", modleName));
  if (!model) return nullptr;
  // Only the first renderer found is considered; if it has no mesh, the result is null.
  Ref<MeshRenderer> renderer = model->GetComponentInChildren<MeshRenderer>(true);
  std::shared_ptr<Mesh> mesh;
  if (renderer && renderer->mesh) {
    // The mesh is copied before the tree is destroyed, so the caller may change it without
    // touching the template's own.
    mesh = std::make_shared<Mesh>(renderer->mesh->Name());
    mesh->Append(*renderer->mesh);
    mesh->MarkChanged();
  }
  // The instance is thrown away whether or not it had a mesh, or it would stay behind.
  DestroyNow(model.Get());
  return mesh;
}

// The engine stands in a plain texture or material for a missing file; callers here want none.
std::shared_ptr<Texture> AssetsFileDataMgr::LoadTex(std::string_view texName) {
  std::string name = Join("Tex/", texName);
  // The file checked must be the one the loader uses: "sky" is looked for as Textures/Tex/sky.png,
  // but loaded as "Tex/sky" without folder or extension.
  if (!std::filesystem::is_regular_file(Paths::Content("Textures/" + name + ".png"))) {
    Log::Missing("texture", name);
    return nullptr;
  }
  return Texture::Load(name);
}

std::shared_ptr<Material> AssetsFileDataMgr::LoadMat(std::string_view matName) {
  std::string name = Join("Mat/", matName);
  if (!std::filesystem::is_regular_file(Paths::Content("Materials/" + name + ".mat"))) {
    Log::Missing("material", name);
    return nullptr;
  }
  return Material::Load(name);
}

std::shared_ptr<AudioClip> AssetsFileDataMgr::LoadAudio(std::string_view audioName) {
  // Every caller gets the same clip object, so a change made through one is seen by the others.
  if (auto it = map_AudioClip.find(audioName); it != map_AudioClip.end()) return it->second;
  std::shared_ptr<AudioClip> clip = AudioClip::Load(Join("Audio/", audioName));
  if (!clip) {
    Log::Error("AudioClip {} Non-Existent", audioName);
    return nullptr;
  }
  map_AudioClip.emplace(std::string(audioName), clip);
  return clip;
}

std::shared_ptr<AnimationClip> AssetsFileDataMgr::LoadAnimation(std::string_view animName) {
  std::shared_ptr<AnimationClip> clip = AnimationClip::Load(Join("Anim/", animName));
  return clip ? clip->Copy() : nullptr;
}

std::shared_ptr<UIAtlas> AssetsFileDataMgr::LoadAtlas(std::string_view atlasName) {
  std::shared_ptr<UIAtlas> atlas = UIAtlas::Load(atlasName);
  return atlas ? std::make_shared<UIAtlas>(*atlas) : nullptr;
}

void AssetsFileDataMgr::LoadQuarn(std::string_view name) {
  std::string full(name);
  // "map1" is opened and stored as "map1__quarn", so Bundle must be asked for the full name;
  // "map1" alone finds nothing.
  if (full.find("__quarn") == std::string::npos) full += "__quarn";
  OpenBundle(full);
}

void AssetsFileDataMgr::LoadFilePack(std::string_view quarnPfbName) {
  // Tested here as well as in OpenBundle so that the name is logged on the first request only.
  // Unlike LoadQuarn, the name is used exactly as given.
  if (map_LoadAssetBundle.contains(quarnPfbName)) return;
  Log::Info("{}", quarnPfbName);
  OpenBundle(std::string(quarnPfbName));
}

void AssetsFileDataMgr::OpenBundle(const std::string& name) {
  if (map_LoadAssetBundle.contains(name)) return;
  // The name becomes part of a path, so it is checked before any file is opened. The null entry
  // makes a repeated request return at the test above, without a second error.
  if (!FileInfo::IsSafeName(name)) {
    Log::Error("refused bundle name \"{}\": it leaves its folder", name);
    map_LoadAssetBundle.emplace(name, nullptr);
    return;
  }
  // Open returns null on failure, and that is stored too. Nothing in this class removes entries,
  // so a file that arrives later under the same name is not picked up until the process restarts.
  map_LoadAssetBundle.emplace(name, AssetBundle::Open(QuarnAssetsPath() + name + ".assetbundle"));
}

std::shared_ptr<AssetBundle> AssetsFileDataMgr::Bundle(std::string_view name) {
  auto it = map_LoadAssetBundle.find(name);
  // Null can mean never requested, refused, or failed to open.
  return it == map_LoadAssetBundle.end() ? nullptr : it->second;
}

}  // namespace brisvane
