// Feeds bytes, read as the server's frames, to both of the client's dispatches: whatever the
// server sends, nothing may throw or touch memory it should not.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/loop.h"
#include "game/frame/game_data.h"
#include "game/frame/game_state_mgr.h"
#include "game/net/messages/rec_msg_handler_global.h"
#include "game/net/messages/rec_msg_handler_play_scene.h"
#include "game/net/tavrin_net_work.h"
#include "game/net/transport/frame_reader.h"
#include "game/net/transport/net_message.h"

using namespace brisvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = (Log::SetSink([](LogChannel, std::string_view) {}), true);
  (void)quiet;
  static RecMsgHandler_Global lobby(TavrinNetWork::NetMgr());
  static RecMsgHandler_PlayScene battle(TavrinNetWork::NetMgr());
  // The first byte sets the match state, so that the matchmaking handlers take every branch.
  if (size > 0) {
    GameData::Instance().GameStateManager().SetG_euMatchState(
        static_cast<State::MatchState>(data[0] % 4));
  }
  std::span<const uint8_t> rest(data, size);
  FrameReader reader([&](std::span<uint8_t> buffer, std::string&) -> ptrdiff_t {
    const size_t n = std::min(buffer.size(), rest.size());
    std::copy_n(rest.begin(), n, buffer.begin());
    rest = rest.subspan(n);
    return static_cast<ptrdiff_t>(n);
  });
  NetMessage message;
  while (reader.Next(message) == FrameReader::Result::Message) {
    lobby.HandleMessage(message);
    battle.HandleMessage(message);
  }
  // What the handlers started (a scene load's steps on the persistent runner) goes as it would
  // when the game quits, before the process's singletons.
  Loop::Shutdown();
  return 0;
}
