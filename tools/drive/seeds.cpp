/*
 * Reads seeds, which are texts that describe updates to the game's data, and applies them to the
 * running game. ParseSeed sends the text through a separate reader process, which returns it as
 * protobuf wire bytes; Fields splits the seed's own records and ReadUpdate decodes each update
 * into one alternative of SeedUpdate. ApplySeed later visits the updates in their order with
 * Apply, which passes them to NetData or writes them to the game's shared state. Reading changes
 * no game state, so a seed that fails to parse leaves the game as it was. Several times in a seed
 * are offsets, and become clock times when the seed is applied.
 */
#include "seeds.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <google/protobuf/io/coded_stream.h>
#include <pthread.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string_view>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/host/startup.h"
#include "game/battle/play/play_scene_data.h"
#include "game/frame/game_data.h"
#include "game/frame/game_state_mgr.h"
#include "game/frame/time/time_util.h"
#include "game/model/interact_data.h"
#include "game/model/item.h"
#include "game/model/managers/box_mgr.h"
#include "game/model/managers/version_mgr.h"
#include "game/model/player_com_data.h"
#include "game/model/player_data.h"
#include "game/model/records/offer_records.h"
#include "game/net/net_data.h"
#include "game/panels/crates/ui_crate_info.h"
#include "game/panels/loading/ui_wait_response.h"

extern char** environ;

namespace brisvane::drive {
namespace {

namespace fs = std::filesystem;

// The player's id in a match's records when the player has none yet.
constexpr std::string_view kOfflineSelfId = "1000042";

// The field numbers of seed.proto's own records.
enum UpdateField : int {
  // The wire bytes carry these numbers and no names, so they must agree with seed.proto. A new
  // kind of update needs a number here, a case in ReadUpdate and an overload in Apply.
  kBaseData = 1,
  kAssetData = 2,
  kArenaStatus = 3,
  kPromotions = 4,
  kVersionInf = 5,
  kWaitResponse = 6,
  kMatchFound = 7,
  kRematchOffer = 8,
  kMatchEnd = 9,
  kOpenedCrate = 10,
  kUserAccount = 11,
  kStoreSpecial = 12,
  kCurrentPromotion = 13,
  kAchStatus = 20,
  kMails = 21,
  kDailyLogin = 22,
  kVideoRewards = 23,
  kLinkReward = 24,
  kRewards = 25,
  kLeaderboard = 30,
  kMulMatchInfo = 31,
  kUserInfo = 32,
  kLeaderboardStatus = 33,
  kCrates = 41,
};
// From here on the numbers belong to separate records, each with its own numbering, so the same
// number means different fields in different records.
constexpr int kSeedShows = 1, kSeedUpdate = 2;
constexpr int kItems = 1;  // Promotions and Rewards
constexpr int kOpenedCrateCrate = 1, kOpenedCrateRewards = 2;
constexpr int kLeaderboardResponse = 1;
constexpr int kRematchArenaId = 1;
constexpr int kMatchEndArenaId = 1, kMatchEndGameMode = 2, kMatchEndRoomStatus = 3,
              kMatchEndGameResult = 4;
constexpr int kCratesTimeBoxes = 1, kCratesAccWin = 2, kCratesFreeSupply = 3, kCratesInfoMode = 4,
              kCratesWorldRank = 5, kCratesCommonCrate = 6;

// One record of seed.proto's own as its fields' values in the order of the bytes, each a varint
// or a length-delimited run. The seeds' reader has checked the text against the schema, so each
// field carries the type that seed.proto gives it.
class Fields {
 public:
  // The values are views into the given bytes, not copies, so the bytes must outlive this object
  // and any view taken from it.
  explicit Fields(std::string_view bytes) {
    google::protobuf::io::CodedInputStream input(reinterpret_cast<const uint8_t*>(bytes.data()),
                                                 static_cast<int>(bytes.size()));
    // ReadTag returns 0 at the end of the bytes, but also at a tag it cannot read. The position
    // check after the loop tells the two apart when reading stops short of the end.
    while (const uint32_t tag = input.ReadTag()) {
      // The low three bits of a tag are the wire type and the rest is the field number: a tag of
      // 18 is field 2 with type 2, a length-delimited run.
      Value value{static_cast<int>(tag >> 3), 0, {}};
      bool read = false;
      switch (tag & 7) {
        case 0: read = input.ReadVarint64(&value.varint); break;
        case 2: {
          // The length is checked against the bytes still left before the view is cut, so a run
          // that claims more than there is counts as unreadable instead of being cut short.
          uint32_t length = 0;
          read = input.ReadVarint32(&length) &&
                 length <= bytes.size() - static_cast<size_t>(input.CurrentPosition());
          if (read) {
            value.bytes = bytes.substr(static_cast<size_t>(input.CurrentPosition()), length);
            input.Skip(static_cast<int>(length));
          }
          break;
        }
        // Fixed-width numbers and groups end here and make the seed fail, so a float, double or
        // fixed field in one of these records would need a case of its own.
        default: break;
      }
      if (!read) throw SeedError("the seeds' reader wrote bytes that are no seed");
      values_.push_back(value);
    }
    if (input.CurrentPosition() != static_cast<int>(bytes.size()))
      throw SeedError("the seeds' reader wrote bytes that are no seed");
  }

  // The field's bytes, empty where it is left out (a record of defaults).
  std::string_view Bytes(int number) const {
    const Value* value = Last(number);
    return value == nullptr ? std::string_view() : value->bytes;
  }
  // Tells a field given as zero or empty from one left out, which Bytes and Int cannot do.
  bool Has(int number) const { return Last(number) != nullptr; }
  // A negative int32 or int64 is written as a varint of 64 bits in two's complement, so the cast
  // restores the sign: all 64 bits set reads as -1.
  int64_t Int(int number) const {
    const Value* value = Last(number);
    return value == nullptr ? 0 : static_cast<int64_t>(value->varint);
  }
  // Keeps the order of the bytes, which is the order of a repeated field's entries. It suits
  // length-delimited fields; a varint entry would give an empty view.
  std::vector<std::string_view> All(int number) const {
    std::vector<std::string_view> all;
    for (const Value& value : values_)
      if (value.number == number) all.push_back(value.bytes);
    return all;
  }
  // The number of the last field present: the one a oneof holds.
  int LastNumber() const { return values_.empty() ? 0 : values_.back().number; }

 private:
  struct Value {
    int number;
    uint64_t varint;
    std::string_view bytes;
  };
  // Searches from the back because protobuf lets the last of several values win for a field that
  // is not repeated.
  const Value* Last(int number) const {
    for (auto it = values_.rbegin(); it != values_.rend(); ++it)
      if (it->number == number) return &*it;
    return nullptr;
  }
  std::vector<Value> values_;
};

// A nested record, decoded by the game's own codec: a required field left out throws.
template <class T>
T Decode(std::string_view bytes) {
  return T::ParseFrom(bytes);
}

// An absent field gives an empty list, and the first entry that fails to decode ends the whole
// list with its exception.
template <class T>
std::vector<T> DecodeAll(const Fields& fields, int number) {
  std::vector<T> all;
  for (std::string_view bytes : fields.All(number)) all.push_back(Decode<T>(bytes));
  return all;
}

// The record's field number alone decides how its bytes are read. Game messages are decoded
// directly, while seed.proto's own records are first split by Fields.
SeedUpdate ReadUpdate(std::string_view bytes) {
  const Fields update(bytes);
  const int number = update.LastNumber();
  if (number == 0) throw SeedError("an update holds no record");
  const std::string_view record = update.Bytes(number);
  switch (number) {
    // This field is a plain varint, so its value comes from the update itself; record is empty
    // here.
    case kWaitResponse: return WaitResponse{static_cast<int32_t>(update.Int(number))};
    case kBaseData: return Decode<wire::CCBaseData>(record);
    case kAssetData: return Decode<wire::CCAssetData>(record);
    case kArenaStatus: return Decode<wire::CCArenaStatus>(record);
    case kVersionInf: return Decode<wire::CCVersionInf>(record);
    case kUserAccount: return Decode<wire::CCUserAccount>(record);
    case kCurrentPromotion: return CurrentPromotion{Decode<wire::CCPromotionItem>(record)};
    case kStoreSpecial: return StoreSpecialUpdate{Decode<wire::CCStoreSpecialStatus>(record)};
    case kMatchFound: return MatchFound{Decode<wire::CCRoomStatus>(record)};
    case kRematchOffer:
      return RematchOffer{static_cast<int32_t>(Fields(record).Int(kRematchArenaId))};
    case kLeaderboard:
      return LeaderboardUpdate{
          Decode<wire::CCGetLeaderboardResponse>(Fields(record).Bytes(kLeaderboardResponse))};
    case kMulMatchInfo: return Decode<wire::CCMulMatchInfoResponse>(record);
    case kUserInfo: return Decode<wire::CCGetUserInfoResponse>(record);
    case kLeaderboardStatus: return Decode<wire::CCLeaderboardStatus>(record);
    case kPromotions:
      return PromotionsUpdate{DecodeAll<wire::CCPromotionItem>(Fields(record), kItems)};
    case kOpenedCrate: {
      const Fields fields(record);
      // The seed gives just the crate and its rewards. The answer the game expects around them is
      // built here, with a result of 0.
      auto response = wire::CCOpenBoxResponse::CreateBuilder();
      response.SetResult(0);
      for (const wire::CCRewardItem& reward :
           DecodeAll<wire::CCRewardItem>(fields, kOpenedCrateRewards))
        response.AddRitems(reward);
      return OpenedCrate{Decode<wire::CCItem>(fields.Bytes(kOpenedCrateCrate)), response.Build()};
    }
    case kAchStatus: return Decode<wire::CCGetAchStatusResponse>(record);
    case kMails: return Decode<wire::CCGetMailsResponse>(record);
    case kDailyLogin: return Decode<wire::CCDailyLoginRewardStatus>(record);
    case kVideoRewards: return Decode<wire::CCVideoRewardStatus>(record);
    case kLinkReward: return Decode<wire::CCLinkThirdRewardStatus>(record);
    case kRewards: return RewardsUpdate{DecodeAll<wire::CCRewardItem>(Fields(record), kItems)};
    case kCrates: {
      const Fields fields(record);
      CratesUpdate crates;
      crates.boxes = DecodeAll<wire::CCTimeBoxItem>(fields, kCratesTimeBoxes);
      // The parts of this record are optional, and each is set only when the seed gives it. Apply
      // then leaves alone whatever was left out, and a rank of 0 still counts as given.
      if (fields.Has(kCratesAccWin))
        crates.accWin = Decode<wire::CCAccWinStatus>(fields.Bytes(kCratesAccWin));
      if (fields.Has(kCratesFreeSupply))
        crates.freeSupply = Decode<wire::CCCycleTimeRewardStatus>(fields.Bytes(kCratesFreeSupply));
      if (fields.Has(kCratesInfoMode)) {
        crates.infoMode = std::string(fields.Bytes(kCratesInfoMode));
        // Checked while reading, so that a wrong name is reported with its update. Apply parses
        // the same text again and relies on this check when it dereferences the result.
        if (!TryParseEnum<UICrateInfo::BoxInfoMode>(*crates.infoMode))
          throw SeedError(fmt::format("\"{}\" is no crate dialog mode", *crates.infoMode));
      }
      if (fields.Has(kCratesWorldRank)) crates.worldRank = fields.Int(kCratesWorldRank);
      if (fields.Has(kCratesCommonCrate))
        crates.commonCrate = static_cast<int32_t>(fields.Int(kCratesCommonCrate));
      return crates;
    }
    case kMatchEnd: {
      const Fields fields(record);
      const std::string mode(fields.Bytes(kMatchEndGameMode));
      std::optional<State::GameMode> parsed = TryParseEnum<State::GameMode>(mode);
      if (!parsed) throw SeedError(fmt::format("\"{}\" is no game mode", mode));
      return MatchEnd{static_cast<int32_t>(fields.Int(kMatchEndArenaId)), *parsed,
                      Decode<wire::CCRoomStatus>(fields.Bytes(kMatchEndRoomStatus)),
                      Decode<wire::CCGameResultStatus>(fields.Bytes(kMatchEndGameResult))};
    }
    default: break;
  }
  throw SeedError(fmt::format("the driver cannot apply an update of field {}", number));
}

// Runs the seeds' reader beside the executable over the text: the Seed's wire bytes, or throws
// with the reader's reason.
std::string SeedWire(const std::string& text) {
  const std::string reader = (Startup::ExecutablePath().parent_path() / "drive-seed-wire").string();
  int in[2], out[2];
  // Close-on-exec keeps the original pipe ends out of the reader; the copies made by dup2 on its
  // standard input and output do not carry the flag. If the reader inherited the writing end of
  // its own input, it would never see that input end.
  if (pipe2(in, O_CLOEXEC) != 0) throw SeedError("the seeds' reader cannot be started");
  if (pipe2(out, O_CLOEXEC) != 0) {
    close(in[0]);
    close(in[1]);
    throw SeedError("the seeds' reader cannot be started");
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  char* argv[] = {const_cast<char*>(reader.c_str()), nullptr};
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, reader.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  // The reader's ends are closed on this side as well. With out[1] still open here the read loop
  // below would never reach the end, and with in[0] open a write to a dead reader would not fail.
  close(in[0]);
  close(out[1]);
  if (spawned != 0) {
    close(in[1]);
    close(out[0]);
    throw SeedError(
        fmt::format("the seeds' reader {} cannot be run: {}", reader, std::strerror(spawned)));
  }
  // The reader reads all its input before it writes, so the text goes first, whole. A reader that
  // dies early closes the pipe: the write fails, and the signal it raises is taken here.
  sigset_t pipeSignal, before;
  sigemptyset(&pipeSignal);
  sigaddset(&pipeSignal, SIGPIPE);
  // Blocked for this thread alone, so a SIGPIPE from the write below stays pending instead of
  // ending the driver.
  pthread_sigmask(SIG_BLOCK, &pipeSignal, &before);
  for (size_t sent = 0; sent < text.size();) {
    const ssize_t n = write(in[1], text.data() + sent, text.size() - sent);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const timespec now{0, 0};
      // Takes the pending signal without waiting, as the timeout is zero. This must come before
      // the old mask returns, or the signal would be delivered then. If the caller had SIGPIPE
      // blocked already, it is left pending.
      if (!sigismember(&before, SIGPIPE)) sigtimedwait(&pipeSignal, nullptr, &now);
      break;
    }
    sent += static_cast<size_t>(n);
  }
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
  // Closing the input is what tells the reader that the text is complete.
  close(in[1]);
  std::string bytes;
  char buffer[1 << 16];
  for (;;) {
    const ssize_t n = read(out[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    bytes.append(buffer, static_cast<size_t>(n));
  }
  close(out[0]);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  // Exit status 0 means that the output is the wire bytes, and 1 that it is the reason for
  // refusing the text. Any other end, a signal among them, gives the general message.
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return bytes;
  if (WIFEXITED(status) && WEXITSTATUS(status) == 1) throw SeedError(bytes);
  throw SeedError(fmt::format("the seeds' reader {} failed", reader));
}

int64_t Now() { return TimeUtil::CurrentTimeMills_Server(); }

// The player's id in a match, given one if the player has none yet.
std::string SelfId() {
  PlayerData& player = GameData::Instance().PlayerData();
  // The id is stored in the player's data and not just returned, so later updates and the game
  // itself see the same one.
  if (player.BaseItem().m_Id.empty()) player.BaseItem().m_Id = std::string(kOfflineSelfId);
  return player.BaseItem().m_Id;
}

// P1 is the player's seat: its id and name, where the seed leaves them out, are the player's, and
// it carries the social account the player has linked.
wire::CCRoomStatus WithSelf(const wire::CCRoomStatus& room) {
  // Presence decides, not content: an id or name that the seed gives as an empty string is kept.
  // The room is copied through builders, so the seed stays unchanged and can be applied again.
  const wire::CCBaseData& given = room.P1Data().BaseData();
  wire::CCBaseData::Builder base = given.ToBuilder();
  if (!given.HasId()) base.SetId(SelfId());
  if (!given.HasName()) base.SetName(GameData::Instance().PlayerData().name());
  const UserItem::UserBaseItem& me = GameData::Instance().PlayerData().BaseItem();
  if (!given.HasSocialId() && me.IsBindFackbook()) base.SetSocialId(me.m_SocialId);
  return room.ToBuilder().SetP1Data(room.P1Data().ToBuilder().SetBaseData(base)).Build();
}

// Shared by a rematch offer and a match's end, both of which set the arena and start with no
// rematch under way.
void ResetRematch(int32_t arenaId) {
  GameStateMgr& state = GameData::Instance().GameStateManager();
  state.SetArenaId(arenaId);
  state.SetCurRematchState(State::RematchState::RematchNone);
}

// The visitor for SeedUpdate. std::visit needs a matching call for each alternative, so a new one
// without an overload here does not compile.
struct Apply {
  NetData& net;

  void operator()(const wire::CCBaseData& base) { net.UpdateBaseData(&base); }
  void operator()(const wire::CCAssetData& assets) { net.UpdateAssertData(&assets); }
  void operator()(const wire::CCArenaStatus& status) { net.UpdateArenaStatus(&status); }
  void operator()(const wire::CCUserAccount& account) { net.UpdateUserAccount(&account); }
  void operator()(const PromotionsUpdate& promotions) {
    // One reading of the clock serves the whole list, so the items keep their distances from each
    // other. With now at 1000000, a start of -5000 and an end of 60000 become 995000 and 1060000.
    const int64_t now = Now();
    std::vector<wire::CCPromotionItem> items;
    for (const wire::CCPromotionItem& item : promotions.items)
      items.push_back(item.ToBuilder()
                          .SetStartTime(now + item.StartTime())
                          .SetEndTime(now + item.EndTime())
                          .Build());
    net.UpdatePromotion(items, false);
  }
  // Unlike the list of promotions, this single item goes straight into InteractData and not
  // through NetData; its times are offsets in the same way.
  void operator()(const CurrentPromotion& current) {
    const int64_t now = Now();
    const wire::CCPromotionItem item = current.item.ToBuilder()
                                           .SetStartTime(now + current.item.StartTime())
                                           .SetEndTime(now + current.item.EndTime())
                                           .Build();
    GameData::Instance().InteractData().SetCurrent_PromotionItem(
        std::make_unique<UserItem::PromotionItem>(item));
  }
  void operator()(const StoreSpecialUpdate& special) {
    const wire::CCStoreSpecialStatus status =
        special.status.ToBuilder().SetRefreshTime(Now() + special.status.RefreshTime()).Build();
    net.UpdateStoreSpecialStatus(&status, true);
  }
  void operator()(const CratesUpdate& crates) {
    // Each part is handled on its own, and all the times among them are counted from this one
    // moment.
    const int64_t now = Now();
    auto assets = wire::CCAssetData::CreateBuilder();
    for (const wire::CCTimeBoxItem& box : crates.boxes)
      assets.AddTimeBoxes(box.ToBuilder().SetOt(now + box.Ot()).Build());
    // Without boxes the asset update is left out altogether, so a seed that gives just another
    // part of the record sends no asset data.
    if (!crates.boxes.empty()) {
      const wire::CCAssetData built = assets.Build();
      net.UpdateAssertData(&built);
    }
    if (crates.accWin) {
      const wire::CCAccWinStatus status =
          crates.accWin->ToBuilder().SetRefreshTime(now + crates.accWin->RefreshTime()).Build();
      net.UpdateAccWinStatus(&status);
    }
    if (crates.freeSupply) {
      const wire::CCCycleTimeRewardStatus status =
          crates.freeSupply->ToBuilder()
              .SetRefreshTime(now + crates.freeSupply->RefreshTime())
              .Build();
      net.UpdateCycleTimeRewardStatus(&status);
    }
    if (crates.infoMode)
      UICrateInfo::SetBoxInfoMode(*TryParseEnum<UICrateInfo::BoxInfoMode>(*crates.infoMode));
    if (crates.worldRank)
      GameData::Instance().PlayerComData().LocelLeaderboardState().m_SelfWorldRank =
          *crates.worldRank;
    if (crates.commonCrate)
      GameData::Instance().InteractData().SetM_ConItem_CommonView(
          ComItem{static_cast<int32_t>(Item::ItemType::VsBox), *crates.commonCrate, 1});
  }
  void operator()(const wire::CCVersionInf& version) {
    Mgr::VersionMgr::Instance().Handle_VersionInf(version);
  }
  void operator()(const WaitResponse& wait) {
    // The message is dropped when there is no overlay at the moment the seed is applied.
    if (UIWaitResponse* overlay = UIWaitResponse::Instance()) overlay->RequestMsg(wait.msgId);
  }
  void operator()(const MatchFound& found) {
    auto data = std::make_shared<PlaySceneData>();
    // The match state changes last, after the scene data is in place and holds the room, so code
    // that acts on MatchComplete finds a room to read.
    GameData::Instance().playSceneData = data;
    data->OnGetRoomState(WithSelf(found.room));
    GameData::Instance().GameStateManager().SetG_euMatchState(State::MatchState::MatchComplete);
  }
  void operator()(const RematchOffer& offer) {
    ResetRematch(offer.arenaId);
    // The end is worked out from the game's own waiting time; the seed's offer carries just the
    // arena.
    GameData::Instance().InteractData().SetRematchEndTime(
        Now() + GameData::Instance().GameStateManager().RematchWaitTime());
  }
  // As the opening's answer is handled: the crate asked for, the answer's result, its rewards.
  void operator()(const OpenedCrate& opened) {
    Mgr::CrateOpenMgr& crates = Mgr::CrateOpenMgr::Instance();
    crates.currentOpenBoxItem.UpdateData(opened.crate.Type(), opened.crate.Id(),
                                         static_cast<int32_t>(opened.crate.Num()));
    crates.Handle_OpenBox(State::ResponseResult::Ok);
    net.UpdateOpenBoxResponse(opened.response);
  }
  void operator()(const wire::CCGetAchStatusResponse& status) {
    net.UpdateGetAchStatusResponse(status);
  }
  void operator()(const wire::CCGetMailsResponse& mails) { net.UpdateGetMailsResponse(mails); }
  void operator()(const wire::CCDailyLoginRewardStatus& daily) {
    net.UpdateDailyLoginRewardStatus(&daily);
  }
  void operator()(const wire::CCVideoRewardStatus& videos) { net.UpdateVideoRewardStatus(&videos); }
  void operator()(const wire::CCLinkThirdRewardStatus& link) {
    net.UpdateLinkThirdRewardStatus(&link);
  }
  void operator()(const RewardsUpdate& rewards) { net.UpdateRewardItem(rewards.items); }
  void operator()(const LeaderboardUpdate& board) {
    // Online the account and the base record carry the same id, which finds the player's rows.
    const std::string self = SelfId();
    UserItem::UserAccountItem& account = GameData::Instance().PlayerData().Account();
    // An account id that is already there is kept, even where it differs from the player's id.
    if (account.m_Id.empty()) account.m_Id = self;
    auto response = board.response.ToBuilder();
    response.SetEndTime(Now() + board.response.EndTime());
    // A row without an id stands for the player and gets the player's id and name; the others pass
    // unchanged. The rows are gathered in a list of their own so that their order holds when the
    // response is filled again.
    std::vector<wire::CCWorldLeaderboardItem> items;
    for (const wire::CCWorldLeaderboardItem& item : board.response.WorldItemsList())
      items.push_back(item.HasId() ? item
                                   : item.ToBuilder()
                                         .SetId(self)
                                         .SetName(GameData::Instance().PlayerData().name())
                                         .Build());
    // The builder began as a copy of the response, so without this the old rows would stay in
    // front of the new ones.
    response.ClearWorldItems();
    for (const wire::CCWorldLeaderboardItem& item : items) response.AddWorldItems(item);
    net.UpdateGetLeaderboardResponse(response.Build());
  }
  void operator()(const wire::CCMulMatchInfoResponse& info) {
    net.UpdateMulMatchInfoResponse(info);
  }
  void operator()(const wire::CCGetUserInfoResponse& info) { net.UpdateGetUserInfoResponse(info); }
  void operator()(const wire::CCLeaderboardStatus& status) {
    net.UpdateLeaderboardStatus(&status, true);
  }
  void operator()(const MatchEnd& end) {
    const std::string self = SelfId();
    ResetRematch(end.arenaId);
    GameData::Instance().GameStateManager().SetGameMode(end.mode);
    auto result = end.result.ToBuilder();
    // A result that names no author gets the player's id, the same one that WithSelf gives to a P1
    // without an id.
    if (!end.result.HasAuthorId()) result.SetAuthorId(self);
    auto match = std::make_shared<PlaySceneData>();
    match->SetRoomStatus(WithSelf(end.room));
    match->SetGameResult(result.Build());
    // The shared pointer is replaced once the new match has both its room and its result, so the
    // game's data never points to a half-filled one.
    GameData::Instance().playSceneData = match;
  }
};

}  // namespace

fs::path SeedFolder() { return Startup::ExecutablePath().parent_path() / "drive-seeds"; }

std::vector<fs::path> SeedFiles(const fs::path& folder) {
  std::vector<fs::path> files;
  // A folder that does not exist gives an empty list, not an error.
  if (fs::is_directory(folder))
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
      if (entry.path().extension() == ".txtpb") files.push_back(entry.path());
  // Directory iteration has no set order; sorting makes the list the same on each run.
  std::sort(files.begin(), files.end());
  return files;
}

// Every error thrown on from here starts with the name, whether the reader refused the text or an
// update could not be decoded.
Seed ParseSeed(const std::string& name, const std::string& text) {
  std::string bytes;
  try {
    bytes = SeedWire(text);
  } catch (const SeedError& e) {
    throw SeedError(fmt::format("{}: {}", name, e.what()));
  }
  // Holds views into bytes, which therefore has to stay unchanged until the updates are decoded.
  // The Seed takes its own copy of the shows text.
  const Fields message(bytes);
  Seed seed{name, std::string(message.Bytes(kSeedShows)), {}};
  const std::vector<std::string_view> updates = message.All(kSeedUpdate);
  for (size_t i = 0; i < updates.size(); ++i) {
    try {
      seed.updates.push_back(ReadUpdate(updates[i]));
    } catch (const std::exception& e) {
      // Updates are counted from 1 in messages, so the second one that fails reads as "update 2".
      throw SeedError(fmt::format("{}: update {}: {}", name, i + 1, e.what()));
    }
  }
  if (seed.updates.empty()) throw SeedError(fmt::format("{}: the seed has no update", name));
  return seed;
}

Seed LoadSeed(const fs::path& file) {
  std::ifstream input(file);
  if (!input) throw SeedError(fmt::format("{} cannot be read", file.string()));
  std::ostringstream text;
  text << input.rdbuf();
  // Errors name the whole file, while the finished seed goes by the stem: "store.txtpb" fails
  // under that name but loads as "store".
  Seed seed = ParseSeed(file.filename().string(), text.str());
  seed.name = file.stem().string();
  return seed;
}

void ApplySeed(const Seed& seed, NetData& net) {
  // The order matters, as an update sees what earlier ones left: a base record that sets the
  // player's id has to come before a match that fills P1 from it. An exception midway leaves the
  // earlier updates applied.
  for (const SeedUpdate& update : seed.updates) std::visit(Apply{net}, update);
}

}  // namespace brisvane::drive
