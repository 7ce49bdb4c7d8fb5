#pragma once
// A small range for the battle tests: tables and templates of targets and carriers written into a
// scratch content folder, the classes registered, and the fake clocks of the scene fixture.
//   Target_Paper: one face "Rings" with boundaries at 0.1, 0.2 and 0.3 m scoring 10, 9, 8.
//   Target_Wide:  the same boundaries scoring 10, 9, 8 and 5 outside the last.
//   Target_Two:   "Rings" at x 0 and "Bull" (0.05, 0.15 m: 10, 7) at x 0.5, on a metal frame.
//   Target_Broken: "Rings" and a ring set that the table lacks.

#include <string>

#include "engine/core/paths.h"
#include "engine/scene/scene_fixture.h"
#include "game/battle/battle_classes.h"
#include "game/config/config_test_util.h"
#include "game/config/load_file_util.h"

namespace brisvane::testing {

class RangeTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    Classes::RegisterEngine();
    RegisterBattleClasses();
    Paths::SetContentRoot(content_.Path());
    Table("TargetsCfg.csv", "m_Id,m_Name,m_RoundId",
          {"1,Paper,31", "2,Wide,32", "3,Two,31_33", "4,Broken,31_39"});
    Table("RoundCfg.csv", "m_Id,m_Name,m_MatId,m_RoundNumber,m_RoundIndex",
          {"31,Rings,0,10#9#8,0#1#2", "32,Rings,0,10#9#8#5,0#1#2#3", "33,Bull,0,10#7,0#1"});
    Table("BulletCfg.csv", "m_Id,m_Name,m_Antiwind", {"6001,Match,40"});
    Table("TargetsCarrierCfg.csv", "m_Id,m_Name", {"7,Carrier_Stand", "8,Carrier_Pendulum"});
    // A square face 1 m across facing the shooter, its centre marker and the boundary markers.
    content_.Write("Templates/Pfb/Round_Rings.xml", R"(<Node layer="10" tag="TargetRound">
  <ExtrudeShape outline="-0.5 -0.5, 0.5 -0.5, 0.5 0.5, -0.5 0.5" depth="0.02"/>
  <MeshCollider/>
  <Node name="Mark"><Node position="0.3 0 0"/><Node position="0.1 0 0"/><Node position="-0.2 0 0"/></Node>
</Node>)");
    content_.Write("Templates/Pfb/Round_Bull.xml", R"(<Node layer="10" tag="TargetRound">
  <ExtrudeShape outline="-0.2 -0.2, 0.2 -0.2, 0.2 0.2, -0.2 0.2" depth="0.02"/>
  <MeshCollider/>
  <Node name="Mark"><Node position="0.05 0 0"/><Node position="-0.15 0 0"/></Node>
</Node>)");
    for (std::string name : {"Paper", "Wide", "Broken"}) {
      content_.Write("Templates/Pfb/Target_" + name + ".xml", R"(<Node>
  <RoundTarget centerParent="Center" playerBulletHole="Holes" centerPosList="0 0 0, 0.5 0 0"/>
  <Node name="Center"/><Node name="Holes"/>
</Node>)");
    }
    content_.Write("Templates/Pfb/Target_Two.xml", R"(<Node>
  <RoundTarget centerParent="Center" centerPosList="0 0 0, 0.5 0 -0.001" Target_Material="Woodiness"/>
  <Node name="Center"/>
  <Node name="Frame" layer="16" position="0 -0.8 0.05"><BoxShape size="1 0.4 0.05"/><BoxCollider size="1 0.4 0.05"/></Node>
</Node>)");
    content_.Write("Templates/Pfb/Carrier_Stand.xml", R"(<Node>
  <CarrierStatic/><Node name="Anchor" position="0 1.5 0"/><Node name="AimPos" position="0 1.5 0"/>
</Node>)");
    content_.Write("Templates/Pfb/Carrier_Pendulum.xml", R"(<Node>
  <CarrierPendulum/><Node name="Pivot" position="0 3 0"><Node name="Arm"><Node name="Anchor" position="0 -1.5 0"/></Node></Node>
</Node>)");
    LoadFileUtil::Offline_LoadFiles();
  }

  void Table(const std::string& name, const std::string& header,
             const std::vector<std::string>& rows) {
    std::vector<std::string> lines{"test", std::to_string(rows.size()), header + ","};
    for (const std::string& row : rows) lines.push_back(row + ",");
    content_.WriteTable("Cfg/" + name, lines);
  }

  ScratchDir content_;
};

}  // namespace brisvane::testing
