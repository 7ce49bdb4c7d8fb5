/*
 * Builds a complete scratch content folder for each test and loads it through the game's own table
 * and template code. SetUp registers the component classes that the templates name, points the
 * content root at the folder, writes tables, materials and templates, and loads the tables last.
 * Tests then create parts with Make, which reports a failed load as a test failure, and search the
 * logged errors with Logged. Rows and templates refer to each other by id, name or node path, so a
 * rename has to be made on both sides.
 */
#pragma once
// A small arsenal for the battle-view tests, written into a scratch content folder: the starting
// gun 1000 and gun 1003, a sight of each kind, one of each other part, a bullet, and materials
// named after what they dress.
//   Gun_Test:  a GunBase with a magazine, bolt and stock, a "Sight" child and four mount points.
//   Sight_Zoom: a zooming sight with every lens node; Sight_Plain: a Single sight.
//   Muzzle_Test: a muzzle whose "Muzzle Position" is 0.2 m ahead of its model.

#include <string>
#include <vector>

#include "engine/core/paths.h"
#include "engine/scene/scene_fixture.h"
#include "game/battle/battle_classes.h"
#include "game/battle_view/battle_view_classes.h"
#include "game/config/assets/assets_file_data_mgr.h"
#include "game/config/config_test_util.h"
#include "game/config/load_file_util.h"
#include "game/services/audio_sound_ctrl.h"

namespace brisvane::testing {

class GunTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    Classes::RegisterEngine();
    RegisterBattleClasses();
    RegisterBattleViewClasses();
    // Registered here by name because the AudioSoundCtrl template below uses it as an element.
    Classes::Register<AudioSoundCtrl>("AudioSoundCtrl");
    Paths::SetContentRoot(content_.Path());
    // magazine#power#range#accuracy per level
    Table("GunCfg.csv", "m_Id,m_Name,m_Attributes,m_MatId",
          {"1000,Start,5#60#60#40__6#70#80#50,1#2#3#4", "1003,Two,3#90#100#30,1#2"});
    // Levels are split by a double underscore, as in the gun table: sight 4000 has 1 at its first
    // level and 2 at its second.
    Table("SightCfg.csv", "m_Id,m_MatId,m_LensMatId,m_Attributes",
          {"4000,1,2,1__2", "4003,3,4,4__8"});
    Table("SupportPlateCfg.csv", "m_Id,m_MatId,m_Attributes", {"4200,1,50__100"});
    Table("HandleCfg.csv", "m_Id,m_MatId,m_Attributes", {"4400,2,20__40"});
    Table("MuzzleCfg.csv", "m_Id,m_MatId,m_Attributes", {"4600,3,7__9"});
    Table("BulletCfg.csv", "m_Id,m_Name,m_Antiwind,m_ModelId", {"5010,Match,40,9"});
    // The bullet row's m_ModelId 9 is the key of this row, which turns it into a name.
    Table("ModelCfg.csv", "m_Id,m_Name", {"9,Round_Test"});
    Table("MaterialCfg.csv", "m_Id,m_Name", {"1,Body", "2,Magazine", "3,Bolt", "4,Stock"});
    // The first four names match the MaterialCfg rows above and must stay equal to them;
    // SightLenMat has no row and exists only as a file.
    for (std::string name : {"Body", "Magazine", "Bolt", "Stock", "SightLenMat"})
      content_.Write("Materials/Mat/" + name + ".mat", "shader Lit\n");
    // The sound player, silent here: the gun's clips play their sounds through it.
    content_.Write("Templates/Pfb/AudioSoundCtrl.xml", "<Node><AudioSoundCtrl/></Node>");
    // The part attributes hold the names of child nodes, so renaming a child below means changing
    // its attribute as well. The gunName is AWM although the component is a plain GunBase with one
    // bolt.
    content_.Write("Templates/Pfb/Gun_Test.xml", R"(<Node>
  <GunBase gunName="AWM" m_fFovBeforeAim="6" magzine="Magazine" bolt="Bolt" qiangtuo="Stock"
      tSightPosition="SightPosition" tCheekpiecePosition="CheekPosition"
      tHandlePosition="HandlePosition" tMuzzlePosition="MuzzlePosition"
      bulletShellLocalPos="0.05 0 0"/>
  <MeshRenderer/>
  <Node name="Magazine"><MeshRenderer/></Node>
  <Node name="Bolt"><MeshRenderer/></Node>
  <Node name="Stock"><MeshRenderer/></Node>
  <Node name="Sight" position="0 0.1 0"/>
  <Node name="SightPosition" position="0 0.05 0"/>
  <Node name="CheekPosition" position="0 0.04 -0.4"/>
  <Node name="HandlePosition" position="0 -0.07 0.4"/>
  <Node name="MuzzlePosition" position="0 0 0.8"/>
</Node>)");
    // The single lens, the crosshair and the arrow target start inactive while the near and far
    // lenses start active, so a test can see which of them the code switches.
    content_.Write("Templates/Pfb/Sight_Zoom.xml", R"(<Node>
  <Sight Type="Quadrupled"/>
  <Node name="Model" position="0 1 0">
    <Node name="Sight"><MeshRenderer/></Node>
    <Node name="SightCenter" position="0 0.07 0.16"/>
    <Node name="MainCameraPosition" position="0 0.07 -0.24"/>
    <Node name="SightLenNear"><MeshRenderer/></Node>
    <Node name="SightLenFar"><MeshRenderer/></Node>
    <Node name="SightLen" active="false"><MeshRenderer/></Node>
    <Node name="Crosshair" active="false"/>
    <Node name="ArrowTarget" active="false"/>
  </Node>
</Node>)");
    content_.Write("Templates/Pfb/Sight_Plain.xml", R"(<Node>
  <Sight/>
  <Node name="Model"><Node name="Sight"><MeshRenderer/></Node><Node name="SightCenter"/></Node>
</Node>)");
    content_.Write("Templates/Pfb/SmokeEffect.xml", "<Node/>");
    content_.Write("Templates/Pfb/SightCam.xml", R"(<Node><Camera fieldOfView="60"/></Node>)");
    content_.Write("Templates/Pfb/ScopeEyepiece.xml", R"(<Node>
  <Node name="Edge" position="0.68 0 0"/><Node name="ArrowTarget" active="false"/>
</Node>)");
    content_.Write(
        "Templates/Pfb/Cheekpiece_Test.xml",
        R"(<Node><Cheekpiece/><Node name="Model" position="1 1 1"><MeshRenderer/></Node></Node>)");
    content_.Write("Templates/Pfb/Handle_Test.xml",
                   R"(<Node><Handle/><Node name="Model"><MeshRenderer/></Node></Node>)");
    content_.Write("Templates/Pfb/Muzzle_Test.xml", R"(<Node><Muzzle/>
  <Node name="Model"><MeshRenderer/><Node name="Muzzle Position" position="0 0 0.2"/></Node>
</Node>)");
    // Slug and shell are given as paths from the root, because both sit one level down under Pose.
    content_.Write("Templates/Pfb/Bullet_Test.xml",
                   R"(<Node><BulletBase bulletSlug="Pose/Slug" bulletShell="Pose/Shell"/>
  <Node name="Pose"><Node name="Slug"><Node name="Body"/></Node><Node name="Shell"><BulletShellFlip/></Node></Node>
</Node>)");
    // Comes after all the tables are written, since it reads them from the content root.
    LoadFileUtil::Offline_LoadFiles();
  }

  // Writes a table in the layout the loader reads: a title line, the number of rows, the header,
  // then the rows. The header and each row get a closing comma here, so callers leave it off. The
  // model table becomes "test", "1", "m_Id,m_Name," and "9,Round_Test,".
  void Table(const std::string& name, const std::string& header,
             const std::vector<std::string>& rows) {
    std::vector<std::string> lines{"test", std::to_string(rows.size()), header + ","};
    for (const std::string& row : rows) lines.push_back(row + ",");
    content_.WriteTable("Cfg/" + name, lines);
  }

  // Loads a template and returns the component of type T on its root node. A template that does
  // not load is recorded as a failure and gives null; the check is an EXPECT because an ASSERT
  // cannot be used in a function that returns a value. Callers that go on to use the pointer
  // should check it first.
  template <class T>
  T* Make(const std::string& templateName) {
    Ref<Node> node = AssetsFileDataMgr::LoadPfb(templateName);
    EXPECT_TRUE(node) << templateName;
    return node ? node->GetComponent<T>().Get() : nullptr;
  }

  // Looks for the text anywhere within a logged error, so a test can match on a stable fragment.
  // An empty text matches as soon as one error exists.
  bool Logged(std::string_view text) const {
    for (const std::string& e : errors)
      if (e.find(text) != std::string::npos) return true;
    return false;
  }

  ScratchDir content_;
};

}  // namespace brisvane::testing
