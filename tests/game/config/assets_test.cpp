/*
 * Tests the loading layer, from bundle files up to the sprite and atlas helpers, against small
 * files made on the spot. Tests that load by name first point Paths at a fresh ScratchDir, and
 * expected failures are read back through a LogCapture. The roots and the loader's caches are
 * process-wide, so each test counts on starting from a reset state. Where caching is tested, the
 * order of writing, loading and deleting a file is itself the proof.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/audio/audio_clip.h"
#include "engine/core/paths.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/ui_sprite.h"
#include "game/config/assets/asset_bundle.h"
#include "game/config/assets/assets_file_data_mgr.h"
#include "game/config/assets/scene_holders.h"
#include "game/config/assets/texture_util.h"
#include "game/config/config_test_util.h"
#include "game/config/load_file_util.h"

namespace brisvane {
namespace {

using testing::LogCapture;
using testing::ScratchDir;

TEST(AssetBundle, KeepsNamedFilesAndRefusesBrokenOnes) {
  ScratchDir dir;
  std::string path = (dir.Path() / "a.assetbundle").string();
  // The length is given because the first byte is zero, at which a plain C string would end.
  std::string binary("\x00\n\xff", 3);
  AssetBundle::Write(path, {{"Target_Paper", "<Node/>"}, {"raw.bin", binary}, {"empty", ""}});
  std::shared_ptr<AssetBundle> bundle = AssetBundle::Open(path);
  ASSERT_TRUE(bundle);
  // Names come back sorted by their bytes, capitals before small letters, and not in the order
  // written.
  EXPECT_EQ(bundle->Names(), (std::vector<std::string>{"Target_Paper", "empty", "raw.bin"}));
  EXPECT_EQ(bundle->Read("raw.bin"), binary);
  EXPECT_EQ(bundle->Read("empty"), "");
  // A name that is not there gives no value at all, unlike the empty file above, which gives an
  // empty text.
  EXPECT_FALSE(bundle->Read("none"));

  LogCapture log;
  std::string good = std::string(AssetBundle::kSignature) + "a\n3\nabc";
  // After the signature, an entry is a name line, a length line and that many bytes. The broken
  // ones are, in turn: no text, another signature, a body one byte short, a negative length, a
  // length that is no number, an empty name and a name used twice.
  for (std::string bad :
       {std::string(""), std::string("BRISVANE BUNDLE 2\n"), good.substr(0, good.size() - 1),
        std::string(AssetBundle::kSignature) + "a\n-1\n",
        std::string(AssetBundle::kSignature) + "a\nx\n",
        std::string(AssetBundle::kSignature) + "\n0\n", good + "a\n0\n"}) {
    EXPECT_FALSE(AssetBundle::Parse(bad)) << bad;
  }
  EXPECT_TRUE(AssetBundle::Parse(good));
  EXPECT_FALSE(AssetBundle::Open((dir.Path() / "none.assetbundle").string()));
  EXPECT_FALSE(log.Errors().empty());
}

TEST(AssetsFileDataMgr, OpensEachQuarnBundleOnce) {
  ScratchDir data;
  Paths::SetDataRoot(data.Path());
  std::string file = (data.Path() / "Quarn/Range__quarn.assetbundle").string();
  std::filesystem::create_directories(data.Path() / "Quarn");
  AssetBundle::Write(file, {{"x", "1"}});
  AssetsFileDataMgr::LoadQuarn("Range");
  std::shared_ptr<AssetBundle> first = AssetsFileDataMgr::Bundle("Range__quarn");
  ASSERT_TRUE(first);
  // With the file gone, the loads below can succeed only from the kept bundle; opening it again
  // would find nothing.
  std::filesystem::remove(file);
  AssetsFileDataMgr::LoadQuarn("Range__quarn");
  AssetsFileDataMgr::LoadFilePack("Range__quarn");
  EXPECT_EQ(AssetsFileDataMgr::Bundle("Range__quarn"), first);

  LogCapture log;
  AssetsFileDataMgr::LoadQuarn("Missing");
  EXPECT_FALSE(AssetsFileDataMgr::Bundle("Missing__quarn"));
  // The file appears only after the first failed load, so the second load shows that the failure
  // was kept too.
  AssetBundle::Write((data.Path() / "Quarn/Missing__quarn.assetbundle").string(), {{"x", "1"}});
  AssetsFileDataMgr::LoadQuarn("Missing");
  EXPECT_FALSE(AssetsFileDataMgr::Bundle("Missing__quarn")) << "a missing bundle is kept as none";
  AssetsFileDataMgr::LoadFilePack("../../escape");
  // A name that climbs out of the data folder gives no bundle.
  EXPECT_FALSE(AssetsFileDataMgr::Bundle("../../escape"));
  EXPECT_EQ(AssetsFileDataMgr::QuarnAssetsPath(), data.Path().string() + "/Quarn/");
}

TEST(AssetsFileDataMgr, CachesSoundsAndLogsMissingOnes) {
  ScratchDir content;
  Paths::SetContentRoot(content.Path());
  // A PCM WAV file: one channel, 16 bits, 8000 Hz, four samples.
  std::string wav(
      "RIFF\x2c\0\0\0WAVEfmt "
      "\x10\0\0\0\x01\0\x01\0\x40\x1f\0\0\x80\x3e\0\0\x02\0\x10\0data\x08\0\0\0",
      44);
  // Eight bytes of data at two bytes a sample make the four frames expected below. The header
  // agrees: its data size is 8 and its RIFF size is 0x2c = 44, which is 36 + 8.
  wav += std::string(8, '\x01');
  std::string file = content.Write("Sounds/Audio/Click.wav", wav);
  std::shared_ptr<AudioClip> clip = AssetsFileDataMgr::LoadAudio("Click");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->Frames(), 4);
  // The second load must return the same clip without its file, which shows that it comes from the
  // cache.
  std::filesystem::remove(file);
  EXPECT_EQ(AssetsFileDataMgr::LoadAudio("Click"), clip);
  LogCapture log;
  EXPECT_FALSE(AssetsFileDataMgr::LoadAudio("Nowhere"));
  EXPECT_TRUE(log.Has("AudioClip Nowhere Non-Existent"));
}

TEST(AssetsFileDataMgr, BuildsScreensAndTemplatesUnderTheirFolders) {
  ScratchDir content;
  Paths::SetContentRoot(content.Path());
  content.Write("Templates/UIPanel/UIPause.xml",
                "<Node layer=\"5\"><Node name=\"PanelSubPause\"/></Node>");
  content.Write("Templates/Pfb/SmokeEffect.xml", "<Node/>");
  // The caller gives the bare name: LoadUIAsset adds the UIPanel folder and LoadPfb the Pfb
  // folder.
  Ref<Node> panel = AssetsFileDataMgr::LoadUIAsset("UIPause");
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->Layer(), 5);
  EXPECT_TRUE(panel->Find("PanelSubPause"));
  EXPECT_TRUE(AssetsFileDataMgr::LoadPfb("SmokeEffect"));
  LogCapture log;
  EXPECT_FALSE(AssetsFileDataMgr::LoadUIAsset("UINothing"));
  EXPECT_FALSE(AssetsFileDataMgr::LoadModle("Nothing"));
  EXPECT_FALSE(AssetsFileDataMgr::LoadTex("Nothing"));
  EXPECT_FALSE(AssetsFileDataMgr::LoadMat("Nothing"));
  EXPECT_FALSE(log.Errors().empty());
}

TEST(TextureUtil, PictureNamesAndTints) {
  ScratchDir content;
  // A table has a free first line, then its row count, the header and the rows, so the count of 1
  // must match the single picture below it.
  content.WriteTable("Cfg/PictureCfg.csv", {"", "1", "m_Id,m_Name,", "100,Icon_Gun_AWM,"});
  Paths::SetContentRoot(content.Path());
  LoadFileUtil::Offline_LoadFiles();
  LogCapture log;
  EXPECT_EQ(TextureUtil::GetTextureName(100), "Icon_Gun_AWM");
  EXPECT_EQ(TextureUtil::GetTextureName(5), "");
  EXPECT_TRUE(log.Has("PictureCfg Id 5 Non-Existent"));
  EXPECT_EQ(*TextureUtil::TextureColor(TextureUtil::TextureColorType::Gray), Color::Black());
  // The tint comes as a pointer so that an unknown kind can answer with none.
  EXPECT_EQ(TextureUtil::TextureColor(static_cast<TextureUtil::TextureColorType>(9)), nullptr);

  Node node("Icon");
  UISprite* sprite = node.AddComponent<UISprite>();
  TextureUtil::SetSpriteName(sprite, 100);
  TextureUtil::SetTextureColor(sprite, TextureUtil::TextureColorType::Gray);
  EXPECT_EQ(sprite->SpriteName(), "Icon_Gun_AWM");
  EXPECT_EQ(sprite->GetColor(), Color::Black());
  // An unknown kind leaves the sprite as it is, so the black set above remains.
  TextureUtil::SetTextureColor(sprite, static_cast<TextureUtil::TextureColorType>(9));
  EXPECT_EQ(sprite->GetColor(), Color::Black());
  // A null sprite is logged with the key that was asked for, and the call returns.
  TextureUtil::SetSpriteName(nullptr, 100);
  EXPECT_TRUE(log.Has("TextureUtil Sprite is null  spriteName_Key = 100"));
}

TEST(PrintAtlas, NamesSpritesWithoutAnAtlasAndThoseOnTheCrates) {
  Node& root = *Scenes::Current().CreateNode("Screen");
  PrintAtlas* print = root.AddComponent<PrintAtlas>();
  // The root has an atlas other than the crates', so no line is expected for its own sprite.
  root.AddComponent<UISprite>()->SetAtlas("Common");
  for (const char* name : {"Crate", "Bare"}) Scenes::Current().CreateNode(name)->SetParent(&root);
  root.Find("Crate")->AddComponent<UISprite>()->SetAtlas("Crates");
  root.Find("Bare")->AddComponent<UISprite>();
  LogCapture log;
  print->SearchAtlas();
  EXPECT_TRUE(log.Has("SearchAtlas Screen"));
  EXPECT_TRUE(log.Has("Bare atlas is null"));
  // Has compares whole lines, so the three blanks between the two names count.
  EXPECT_TRUE(log.Has("Screen   Crate"));
  EXPECT_FALSE(log.Has("Common"));
}

}  // namespace
}  // namespace brisvane
