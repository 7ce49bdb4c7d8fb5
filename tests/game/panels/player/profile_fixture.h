#pragma once
// The lobby's home page in the main scene, offline, with a recording front object: the player's
// information, profile and the leaderboard dialogs open through the scene's panel manager, and
// the server's answers are handed to the game as the dispatch would hand them.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/config/config_file_data_mgr.h"
#include "game/config/config_test_util.h"
#include "game/config/file_info.h"
#include "game/frame/time/time_util.h"
#include "game/front/front_fixture.h"
#include "game/model/interact_data.h"
#include "game/model/player_data.h"
#include "game/net/net_data.h"
#include "game/net/recording_net_mgr.h"
#include "game/panels/menu/front_chooser.h"
#include "game/ui/ui_mgr.h"
#include "game/wire/social.wire.h"

namespace brisvane::testing {

class ProfileTest : public FrontTest {
 protected:
  ProfileTest() : net(RecordingNetMgr::Install()) {}

  void SetUp() override {
    FrontTest::SetUp();
    FrontChooser::Choose(FrontEnd::Lobby);
    GameData::Instance().InteractData().SetMainUIMode(State::MainUIMode::Home);
    GameData::Instance().PlayerData().BaseItem().m_Id = "1000042";
    OpenMenu();
  }
  template <class T>
  T* Shown() {
    for (const Ref<T>& panel : Scenes::FindObjectsOfType<T>())
      if (!panel->isDisabled) return panel.Get();
    return nullptr;
  }
  template <class T>
  T* Open(UIPanelType type) {
    UIMgr::Instance()->EnablePanel(type, UIPanelMode::SubPanel_Cache);
    Frames(30);
    return Shown<T>();
  }
  void Close(UIPanelType type) {
    UIMgr::Instance()->DisablePanel(type, false);
    Frames(30);
  }
  // Replaces a table with these rows, as if the packaged file held them.
  static void LoadTable(const std::string& name, const std::string& header,
                        const std::vector<std::string>& rows) {
    ScratchDir dir;
    std::vector<std::string> lines{"test", std::to_string(rows.size()), header + ","};
    for (const std::string& row : rows) lines.push_back(row + ",");
    dir.WriteTable(name + ".csv", lines);
    ConfigFileInfo info;
    info.Name = name + ".csv";
    info.Folder = dir.Path().string();
    GameData::Instance().ConfigFileMgr().LoadCfgFile(info);
  }
  // The leaderboard's answer: the names given from the top, the player at selfRank (or nowhere).
  static void AnswerLeaderboard(const std::vector<std::string>& names, int selfRank,
                                int64_t endsInMs = 86'400'000) {
    auto response = wire::CCGetLeaderboardResponse::CreateBuilder()
                        .SetResult(0)
                        .SetSelfWorldRank(selfRank)
                        .SetEndTime(TimeUtil::CurrentTimeMills_Server() + endsInMs);
    int64_t score = 3000;
    for (const std::string& name : names)
      response.AddWorldItems(wire::CCWorldLeaderboardItem::CreateBuilder()
                                 .SetId(name == "self" ? "1000042" : "p-" + name)
                                 .SetName(name)
                                 .SetScore(score -= 10));
    GameData::Instance().NetData().UpdateGetLeaderboardResponse(response.Build());
  }

 public:
  // The node under root whose path ends with `tail` ("Infos/Info 5/Score"); fails the test
  // when there is none.
  static Node& Under(Component& root, std::string_view tail) {
    Node* found = Search(root.GetNode(), tail);
    if (found == nullptr) throw std::logic_error("no node " + std::string(tail));
    return *found;
  }

 protected:
  RecordingNetMgr& net;

 private:
  static bool EndsWith(const Node& node, std::string_view tail) {
    const Node* at = &node;
    while (true) {
      const size_t slash = tail.rfind('/');
      const std::string_view last = slash == tail.npos ? tail : tail.substr(slash + 1);
      if (at == nullptr || at->Name() != last) return false;
      if (slash == tail.npos) return true;
      tail = tail.substr(0, slash);
      at = at->Parent();
    }
  }
  static Node* Search(Node& node, std::string_view tail) {
    if (EndsWith(node, tail)) return &node;
    for (int k = 0; k < node.ChildCount(); ++k)
      if (Node* found = Search(*node.Child(k), tail)) return found;
    return nullptr;
  }
};

}  // namespace brisvane::testing
