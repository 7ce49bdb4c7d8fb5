#pragma once
// Loads screens, templates, clips, materials, meshes, textures and sounds by name from the content
// folder, each kind under a fixed sub-folder, and opens the asset bundles that resource packs
// leave in the data folder. Sounds and opened bundles are cached for the life of the process.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "game/config/assets/asset_bundle.h"

namespace brisvane {

class AnimationClip;
class UIAtlas;

class Node;
class Mesh;
class Material;
class Texture;
class AudioClip;

class AssetsFileDataMgr {
 public:
  // Where the bundles of each kind lie below the data folder; only the quarn folder is read.
  static std::string AnimationPath();
  static std::string AudioAssetsPath();
  static std::string UIAssetsPath();
  static std::string PfbAssetsPath();
  static std::string MatAssetsPath();
  static std::string TexAssetsPath();
  static std::string AtlasAssetsPath();
  static std::string QuarnAssetsPath();
  static std::string ModleAssetsPath();

  // A new instance of the template "UIPanel/" + name, or none.
  static Ref<Node> LoadUIAsset(std::string_view assetName);
  // A new instance of the template "Pfb/" + name, or none.
  static Ref<Node> LoadPfb(std::string_view pfbName);
  // A copy of the first mesh of the template "Modle/" + name, or none. Models are composed in
  // templates, so the mesh is taken from the built tree, which is then thrown away.
  static std::shared_ptr<Mesh> LoadModle(std::string_view modleName);
  static std::shared_ptr<Texture> LoadTex(std::string_view texName);
  static std::shared_ptr<Material> LoadMat(std::string_view matName);
  // Cached by name; a missing clip is logged and not cached.
  static std::shared_ptr<AudioClip> LoadAudio(std::string_view audioName);
  // A private copy of the clip "Anim/" + name, which the caller may give events of its own.
  static std::shared_ptr<AnimationClip> LoadAnimation(std::string_view animName);
  // A copy of the widget atlas of that name (atlases are packed at build time).
  static std::shared_ptr<UIAtlas> LoadAtlas(std::string_view atlasName);
  // Opens QuarnAssetsPath() + name + "__quarn.assetbundle" once ("__quarn" is added unless the
  // name holds it); a missing bundle is kept as none, so later calls do nothing.
  static void LoadQuarn(std::string_view name);
  static void LoadFilePack(std::string_view quarnPfbName);
  // The bundle opened under that name, or none.
  static std::shared_ptr<AssetBundle> Bundle(std::string_view name);

 private:
  static void OpenBundle(const std::string& name);
  static std::map<std::string, std::shared_ptr<AssetBundle>, std::less<>> map_LoadAssetBundle;
  static std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> map_AudioClip;
};

}  // namespace brisvane
