#include "seeds.h"

#include <fmt/format.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/io/tokenizer.h>
#include <google/protobuf/text_format.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>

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

namespace brisvane::drive {
namespace {

namespace fs = std::filesystem;
namespace pb = google::protobuf;

// The player's id in a match's records when the player has none yet.
constexpr std::string_view kOfflineSelfId = "1000042";

// The Seed message and the wire's, from the descriptor set that the build writes beside the
// executables: the game's own records are lite and know no text.
class SeedSchema {
 public:
  static const SeedSchema& Get() {
    static const SeedSchema schema;
    return schema;
  }
  const pb::Descriptor& Seed() const { return *seed_; }
  std::unique_ptr<pb::Message> New() const {
    return std::unique_ptr<pb::Message>(factory_.GetPrototype(seed_)->New());
  }

 private:
  SeedSchema() {
    const fs::path file = Startup::ExecutablePath().parent_path() / "drive-seed.desc";
    std::ifstream input(file, std::ios::binary);
    pb::FileDescriptorSet set;
    if (!input || !set.ParseFromIstream(&input))
      throw SeedError(fmt::format("the seeds' schema {} cannot be read", file.string()));
    for (const pb::FileDescriptorProto& proto : set.file())
      if (pool_.BuildFile(proto) == nullptr)
        throw SeedError(
            fmt::format("the seeds' schema {} is broken at {}", file.string(), proto.name()));
    seed_ = pool_.FindMessageTypeByName("brisvane.drive.Seed");
    if (seed_ == nullptr) throw SeedError("the seeds' schema has no brisvane.drive.Seed");
  }

  pb::DescriptorPool pool_;
  mutable pb::DynamicMessageFactory factory_{&pool_};
  const pb::Descriptor* seed_ = nullptr;
};

class Collector : public pb::io::ErrorCollector {
 public:
  void AddError(int line, pb::io::ColumnNumber column, const std::string& message) override {
    if (first.empty()) first = fmt::format("line {}:{}: {}", line + 1, column + 1, message);
  }
  std::string first;
};

// A nested record of the text, decoded by the game's own codec: a required field left out throws.
template <class T>
T Decode(const pb::Message& record) {
  return T::ParseFrom(std::string_view(record.SerializePartialAsString()));
}

SeedUpdate ReadUpdate(const pb::Message& update) {
  const pb::Reflection& reflection = *update.GetReflection();
  const pb::OneofDescriptor& oneof = *update.GetDescriptor()->FindOneofByName("record");
  const pb::FieldDescriptor* field = reflection.GetOneofFieldDescriptor(update, &oneof);
  if (field == nullptr) throw SeedError("an update holds no record");
  const std::string& name = field->name();
  if (field->type() != pb::FieldDescriptor::TYPE_MESSAGE) {
    if (name == "wait_response") return WaitResponse{reflection.GetInt32(update, field)};
  } else {
    const pb::Message& record = reflection.GetMessage(update, field);
    const pb::Reflection& fields = *record.GetReflection();
    const pb::Descriptor& type = *record.GetDescriptor();
    auto sub = [&](std::string_view fieldName) -> const pb::Message& {
      return fields.GetMessage(record, type.FindFieldByName(std::string(fieldName)));
    };
    auto int32 = [&](std::string_view fieldName) {
      return fields.GetInt32(record, type.FindFieldByName(std::string(fieldName)));
    };
    if (name == "base_data") return Decode<wire::CCBaseData>(record);
    if (name == "asset_data") return Decode<wire::CCAssetData>(record);
    if (name == "arena_status") return Decode<wire::CCArenaStatus>(record);
    if (name == "version_inf") return Decode<wire::CCVersionInf>(record);
    if (name == "user_account") return Decode<wire::CCUserAccount>(record);
    if (name == "current_promotion") return CurrentPromotion{Decode<wire::CCPromotionItem>(record)};
    if (name == "store_special")
      return StoreSpecialUpdate{Decode<wire::CCStoreSpecialStatus>(record)};
    if (name == "match_found") return MatchFound{Decode<wire::CCRoomStatus>(record)};
    if (name == "rematch_offer") return RematchOffer{int32("arena_id")};
    if (name == "leaderboard")
      return LeaderboardUpdate{Decode<wire::CCGetLeaderboardResponse>(sub("response"))};
    if (name == "mul_match_info") return Decode<wire::CCMulMatchInfoResponse>(record);
    if (name == "user_info") return Decode<wire::CCGetUserInfoResponse>(record);
    if (name == "leaderboard_status") return Decode<wire::CCLeaderboardStatus>(record);
    if (name == "promotions") {
      PromotionsUpdate promotions;
      const pb::FieldDescriptor* items = type.FindFieldByName("items");
      for (int i = 0; i < fields.FieldSize(record, items); ++i)
        promotions.items.push_back(
            Decode<wire::CCPromotionItem>(fields.GetRepeatedMessage(record, items, i)));
      return promotions;
    }
    if (name == "opened_crate") {
      auto response = wire::CCOpenBoxResponse::CreateBuilder();
      response.SetResult(0);
      const pb::FieldDescriptor* rewards = type.FindFieldByName("rewards");
      for (int i = 0; i < fields.FieldSize(record, rewards); ++i)
        response.AddRitems(
            Decode<wire::CCRewardItem>(fields.GetRepeatedMessage(record, rewards, i)));
      return OpenedCrate{Decode<wire::CCItem>(sub("crate")), response.Build()};
    }
    if (name == "ach_status") return Decode<wire::CCGetAchStatusResponse>(record);
    if (name == "mails") return Decode<wire::CCGetMailsResponse>(record);
    if (name == "daily_login") return Decode<wire::CCDailyLoginRewardStatus>(record);
    if (name == "video_rewards") return Decode<wire::CCVideoRewardStatus>(record);
    if (name == "link_reward") return Decode<wire::CCLinkThirdRewardStatus>(record);
    if (name == "rewards") {
      RewardsUpdate rewards;
      const pb::FieldDescriptor* items = type.FindFieldByName("items");
      for (int i = 0; i < fields.FieldSize(record, items); ++i)
        rewards.items.push_back(
            Decode<wire::CCRewardItem>(fields.GetRepeatedMessage(record, items, i)));
      return rewards;
    }
    if (name == "crates") {
      CratesUpdate crates;
      const pb::FieldDescriptor* boxes = type.FindFieldByName("time_boxes");
      for (int i = 0; i < fields.FieldSize(record, boxes); ++i)
        crates.boxes.push_back(
            Decode<wire::CCTimeBoxItem>(fields.GetRepeatedMessage(record, boxes, i)));
      if (fields.HasField(record, type.FindFieldByName("acc_win")))
        crates.accWin = Decode<wire::CCAccWinStatus>(sub("acc_win"));
      if (fields.HasField(record, type.FindFieldByName("free_supply")))
        crates.freeSupply = Decode<wire::CCCycleTimeRewardStatus>(sub("free_supply"));
      auto has = [&](std::string_view fieldName) {
        return fields.HasField(record, type.FindFieldByName(std::string(fieldName)));
      };
      if (has("info_mode")) {
        crates.infoMode = fields.GetString(record, type.FindFieldByName("info_mode"));
        if (!TryParseEnum<UICrateInfo::BoxInfoMode>(*crates.infoMode))
          throw SeedError(fmt::format("\"{}\" is no crate dialog mode", *crates.infoMode));
      }
      if (has("world_rank"))
        crates.worldRank = fields.GetInt64(record, type.FindFieldByName("world_rank"));
      if (has("common_crate")) crates.commonCrate = int32("common_crate");
      return crates;
    }
    if (name == "match_end") {
      const std::string mode = fields.GetString(record, type.FindFieldByName("game_mode"));
      std::optional<State::GameMode> parsed = TryParseEnum<State::GameMode>(mode);
      if (!parsed) throw SeedError(fmt::format("\"{}\" is no game mode", mode));
      return MatchEnd{int32("arena_id"), *parsed, Decode<wire::CCRoomStatus>(sub("room_status")),
                      Decode<wire::CCGameResultStatus>(sub("game_result"))};
    }
  }
  throw SeedError(fmt::format("the driver cannot apply a {} update", name));
}

int64_t Now() { return TimeUtil::CurrentTimeMills_Server(); }

// The player's id in a match, given one if the player has none yet.
std::string SelfId() {
  PlayerData& player = GameData::Instance().PlayerData();
  if (player.BaseItem().m_Id.empty()) player.BaseItem().m_Id = std::string(kOfflineSelfId);
  return player.BaseItem().m_Id;
}

// P1 is the player's seat: its id and name, where the seed leaves them out, are the player's, and
// it carries the social account the player has linked.
wire::CCRoomStatus WithSelf(const wire::CCRoomStatus& room) {
  const wire::CCBaseData& given = room.P1Data().BaseData();
  wire::CCBaseData::Builder base = given.ToBuilder();
  if (!given.HasId()) base.SetId(SelfId());
  if (!given.HasName()) base.SetName(GameData::Instance().PlayerData().name());
  const UserItem::UserBaseItem& me = GameData::Instance().PlayerData().BaseItem();
  if (!given.HasSocialId() && me.IsBindFackbook()) base.SetSocialId(me.m_SocialId);
  return room.ToBuilder().SetP1Data(room.P1Data().ToBuilder().SetBaseData(base)).Build();
}

void ResetRematch(int32_t arenaId) {
  GameStateMgr& state = GameData::Instance().GameStateManager();
  state.SetArenaId(arenaId);
  state.SetCurRematchState(State::RematchState::RematchNone);
}

struct Apply {
  NetData& net;

  void operator()(const wire::CCBaseData& base) { net.UpdateBaseData(&base); }
  void operator()(const wire::CCAssetData& assets) { net.UpdateAssertData(&assets); }
  void operator()(const wire::CCArenaStatus& status) { net.UpdateArenaStatus(&status); }
  void operator()(const wire::CCUserAccount& account) { net.UpdateUserAccount(&account); }
  void operator()(const PromotionsUpdate& promotions) {
    const int64_t now = Now();
    std::vector<wire::CCPromotionItem> items;
    for (const wire::CCPromotionItem& item : promotions.items)
      items.push_back(item.ToBuilder()
                          .SetStartTime(now + item.StartTime())
                          .SetEndTime(now + item.EndTime())
                          .Build());
    net.UpdatePromotion(items, false);
  }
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
    const int64_t now = Now();
    auto assets = wire::CCAssetData::CreateBuilder();
    for (const wire::CCTimeBoxItem& box : crates.boxes)
      assets.AddTimeBoxes(box.ToBuilder().SetOt(now + box.Ot()).Build());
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
    if (UIWaitResponse* overlay = UIWaitResponse::Instance()) overlay->RequestMsg(wait.msgId);
  }
  void operator()(const MatchFound& found) {
    auto data = std::make_shared<PlaySceneData>();
    GameData::Instance().playSceneData = data;
    data->OnGetRoomState(WithSelf(found.room));
    GameData::Instance().GameStateManager().SetG_euMatchState(State::MatchState::MatchComplete);
  }
  void operator()(const RematchOffer& offer) {
    ResetRematch(offer.arenaId);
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
    if (account.m_Id.empty()) account.m_Id = self;
    auto response = board.response.ToBuilder();
    response.SetEndTime(Now() + board.response.EndTime());
    std::vector<wire::CCWorldLeaderboardItem> items;
    for (const wire::CCWorldLeaderboardItem& item : board.response.WorldItemsList())
      items.push_back(item.HasId() ? item
                                   : item.ToBuilder()
                                         .SetId(self)
                                         .SetName(GameData::Instance().PlayerData().name())
                                         .Build());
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
    if (!end.result.HasAuthorId()) result.SetAuthorId(self);
    auto match = std::make_shared<PlaySceneData>();
    match->SetRoomStatus(WithSelf(end.room));
    match->SetGameResult(result.Build());
    GameData::Instance().playSceneData = match;
  }
};

}  // namespace

fs::path SeedFolder() { return Startup::ExecutablePath().parent_path() / "drive-seeds"; }

std::vector<fs::path> SeedFiles(const fs::path& folder) {
  std::vector<fs::path> files;
  if (fs::is_directory(folder))
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
      if (entry.path().extension() == ".txtpb") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

Seed ParseSeed(const std::string& name, const std::string& text) {
  const SeedSchema& schema = SeedSchema::Get();
  std::unique_ptr<pb::Message> message = schema.New();
  Collector errors;
  pb::TextFormat::Parser parser;
  parser.RecordErrorsTo(&errors);
  if (!parser.ParseFromString(text, message.get()))
    throw SeedError(
        fmt::format("{}: {}", name, errors.first.empty() ? "not a seed" : errors.first));
  const pb::Reflection& reflection = *message->GetReflection();
  const pb::FieldDescriptor* updates = schema.Seed().FindFieldByName("update");
  Seed seed{name, reflection.GetString(*message, schema.Seed().FindFieldByName("shows")), {}};
  for (int i = 0; i < reflection.FieldSize(*message, updates); ++i) {
    try {
      seed.updates.push_back(ReadUpdate(reflection.GetRepeatedMessage(*message, updates, i)));
    } catch (const std::exception& e) {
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
  Seed seed = ParseSeed(file.filename().string(), text.str());
  seed.name = file.stem().string();
  return seed;
}

void ApplySeed(const Seed& seed, NetData& net) {
  for (const SeedUpdate& update : seed.updates) std::visit(Apply{net}, update);
}

}  // namespace brisvane::drive
