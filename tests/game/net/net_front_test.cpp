/*
 * Pins down the shared front object through which the game reaches the network. The default one
 * accepts calls without connecting, while a recorder installed in its place receives them instead.
 * Which object is in use is settled once per process, by whichever comes first: a call to
 * TavrinNetWork::NetMgr() or an object handed in. The delayed event list is tested by itself.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <memory>

#include "engine/scene/scene.h"
#include "game/config/config_test_util.h"
#include "game/net/messages/delay_event_manager.h"
#include "game/net/messages/net_mgr.h"
#include "game/net/net_data_state_event.h"
#include "game/net/recording_net_mgr.h"
#include "game/net/tavrin_net_work.h"

namespace brisvane {
namespace {

using testing::LogCapture;

TEST(NetMgr, TheShippedFrontObjectDoesNothingAndSaysSo) {
  LogCapture log;
  NetMgr& net = TavrinNetWork::NetMgr();
  EXPECT_EQ(&net, &TavrinNetWork::NetMgr());
  // The NetMgr() call above has already put the default object in use, so a replacement is
  // refused.
  EXPECT_FALSE(TavrinNetWork::SetNetMgr(std::make_unique<NetMgr>())) << "already in use";
  EXPECT_FALSE(net.IsConnected_WithoutLogin());
  EXPECT_FALSE(net.IsConnected_WithLogined());
  EXPECT_FALSE(net.IsInTestServer());
  EXPECT_FALSE(net.IsInLocalServer());
  EXPECT_EQ(net.M_NetSM(), nullptr);
  EXPECT_EQ(net.M_NetQualityMgr(), nullptr);
  net.SendRematchRequest(State::RematchState::RematchAgree);
  net.SendRematchRequest(State::RematchState::RematchReject);
  net.SendSingleLevelShootRequest(3, 2);
  net.Request(wire::Msg::MSG_RECOVER_REQUEST, {1, 2, 3}, 1);
  net.Connect();
  net.ConnectFailed();
  int rematch = 0;
  // Agreeing and rejecting log the same line, so the exact matches are counted: two calls, two
  // lines.
  for (const std::string& line : log.All()) rematch += line == "Send Rematch request ";
  EXPECT_EQ(rematch, 2);
  EXPECT_TRUE(log.Has("***  Connect Fail ***"));
}

TEST(NetMgr, AFrontObjectHandedInFirstTakesTheCalls) {
  // Installing comes before the first NetMgr() call here, because an object already in use is not
  // replaced.
  testing::RecordingNetMgr& recorder = testing::RecordingNetMgr::Install();
  EXPECT_EQ(&TavrinNetWork::NetMgr(), &recorder);
  TavrinNetWork::NetMgr().SendUpdateSettingStatus();
  EXPECT_EQ(recorder.settingStatus, 1);
}

TEST(DelayEventManager, EventsThatFireTogetherLeaveInOnePass) {
  DelayEventManager events;
  int fired = 0;
  events.AddDelayEvent([&] { ++fired; }, 0);
  events.AddDelayEvent([&] { ++fired; }, 0);
  events.AddDelayEvent([&] { ++fired; }, 1000);
  // Stops as soon as one event is left, after three passes at most; the one with the delay of 1000
  // must be the one that stays.
  for (int pass = 0; pass < 3 && events.delayEvents().size() > 1; ++pass) events.Update();
  EXPECT_EQ(fired, 2);
  EXPECT_EQ(events.delayEvents().size(), 1u);
  events.Init();
  EXPECT_TRUE(events.delayEvents().empty());
}

}  // namespace
}  // namespace brisvane

namespace brisvane::testing {
namespace {

// Counts the entries under /proc/self/fd, which exists on Linux only. The iterator's own
// descriptor is in each count, so it cancels out when two counts are compared.
size_t OpenFiles() {
  return static_cast<size_t>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                                           std::filesystem::directory_iterator()));
}

// Whatever the game asks of the shipped front object, no socket is opened and nothing is queued.
TEST(NetMgr, TheShippedFrontObjectOpensNoSocket) {
  NetMgr& net = TavrinNetWork::NetMgr();
  // Taken after the front object exists, so that only descriptors opened by the calls below can
  // make a difference.
  const size_t before = OpenFiles();
  net.Init();
  net.Connect();
  net.CheckRs();
  net.CreateAccount();
  net.Login();
  net.CheckRequire();
  net.HeartbeatRequest();
  net.GetServerTime();
  net.SendMatchEnterRequest(0, 7001);
  net.SendBuyItemRequest(3, 1004, 1, "com.brisvane", "sku", "receipt", "payload", 0);
  net.SendSupportEmail("title", "me@example.org", "text");
  net.SendPlayerDir({0, 0, 1}, 1);
  net.ReadyToPlay();
  net.LeaveRoom();
  net.QuitGame();
  // Thirty updates give work that was put off a chance to show itself before the counts are
  // compared.
  for (int frame = 0; frame < 30; ++frame) net.Update();
  EXPECT_EQ(OpenFiles(), before);
  EXPECT_EQ(net.SocketMgr().State(), ConnectState::NONE);
  EXPECT_EQ(net.SocketMgr().SendQueueCount(), 0u);
  EXPECT_EQ(net.SocketMgr().Links(), 0u);
}

}  // namespace
}  // namespace brisvane::testing
