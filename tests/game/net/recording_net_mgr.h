/*
 * Overrides request methods of NetMgr so that a call leaves a trace in public fields instead of a
 * message. Some requests raise a counter, others append arguments to a vector in call order. A
 * test calls Install first, lets the game code run, then reads the fields through the reference it
 * got back. Nothing here resets a field, so counts add up over the recorder's life.
 */
#pragma once
// A front object that records the requests the game makes, installed before first use.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/net/messages/net_mgr.h"
#include "game/net/tavrin_net_work.h"

namespace brisvane::testing {

class RecordingNetMgr : public NetMgr {
 public:
  // Installs a recorder as the front object; the holder keeps it.
  static RecordingNetMgr& Install() {
    auto recorder = std::make_unique<RecordingNetMgr>();
    // The reference is taken before the pointer is moved away; the move hands over ownership but
    // leaves the object where it is, so the reference stays good.
    RecordingNetMgr& kept = *recorder;
    // A refused installation throws, so a test cannot go on with a recorder that the game does not
    // call.
    if (!TavrinNetWork::SetNetMgr(std::move(recorder)))
      throw std::logic_error("front object in use");
    return kept;
  }

  void SendUpdateSettingStatus() override { ++settingStatus; }
  void ReadyToPlay() override { ++ready; }
  void SendChangeTurn(State::ChangeTurnReason reason, int32_t roundNum) override {
    changeTurns.emplace_back(reason, roundNum);
  }
  void SendGameResultRequest() override { ++gameResults; }
  // The direction is dropped; only the shot number is recorded.
  void SendPlayerDir(glm::vec3 /*dir*/, int32_t shootNum) override { aimShots.push_back(shootNum); }
  void SendSceneDataRequest(glm::vec3 targetInitPos, glm::vec3 playerInitEuler,
                            int32_t maxVerticalDis,
                            const std::vector<wire::CCTargetSubObject>& listData,
                            const std::vector<TargetInfo>& listTargetInfo) override;
  void SendRoomStatusRequest() override { ++roomStatus; }
  void SendUpdateSingleLevelRequest(const std::vector<UserItem::SingleLevelItem>& items) override;
  void SendUpdateBaseInfoRequest(const std::string& name, int32_t roleId, int32_t roleSkinId,
                                 int32_t opFlag) override {
    baseInfo.push_back({name, roleId, roleSkinId, opFlag});
  }

  void SendGetUserInfoRequest(const std::string& targetId) override {
    userInfo.push_back(targetId);
  }
  void SendMulMatchInfoRequest() override { ++mulMatchInfo; }
  void SendGetLeaderboardRequest() override { ++leaderboard; }
  void SendGetWorldLeaderboardRewardRequest() override { ++leaderboardReward; }
  void SendShowWorldLeaderboardResultRequest() override { ++leaderboardShown; }

  void SendRematchRequest(RematchState state) override { rematch.push_back(state); }
  void SendRecoverRequest() override { ++recover; }
  void LeaveRoom() override { ++leaveRoom; }
  void SendMatchCancel() override { ++matchCancel; }

  // The push_back in the source file fills this by position, so the order of the fields must match
  // it.
  struct SceneData {
    glm::vec3 point, angles;
    int32_t maxVerticalDis;
    size_t carrierNodes, faces;
  };
  int ready = 0;
  int gameResults = 0;
  std::vector<int32_t> aimShots;  // the shot number of each aim report
  std::vector<std::pair<State::ChangeTurnReason, int32_t>> changeTurns;
  std::vector<SceneData> sceneData;
  struct BaseInfo {
    std::string name;
    int32_t roleId, roleSkinId, opFlag;
  };
  int settingStatus = 0;
  int roomStatus = 0;
  std::vector<std::pair<int32_t, int32_t>> singleLevels;  // (level id, stars) per item sent
  // Counts calls, not items: one request with three levels adds 1 here and three pairs above.
  int singleLevelRequests = 0;
  std::vector<BaseInfo> baseInfo;
  std::vector<RematchState> rematch;
  int recover = 0;
  int leaveRoom = 0;
  int matchCancel = 0;
  std::vector<std::string> userInfo;  // the target of each profile request
  int mulMatchInfo = 0, leaderboard = 0, leaderboardReward = 0, leaderboardShown = 0;
};

}  // namespace brisvane::testing
