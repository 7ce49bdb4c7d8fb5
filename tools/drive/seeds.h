#pragma once
// The gallery's named sets of records. A seed is a file under tools/drive/seeds/, NAME.txtpb,
// in protobuf's text format of the Seed message (seed.proto): the records a set hands the game as
// the server would, each through the same NetData update (or handler) that the response dispatch
// calls, so that a panel opened after it shows them as it would online. A new set is a new file,
// read when a script names it: no build.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "game/frame/base/state.h"
#include "game/wire/login.wire.h"
#include "game/wire/match.wire.h"
#include "game/wire/player_data.wire.h"
#include "game/wire/rewards.wire.h"
#include "game/wire/social.wire.h"

namespace brisvane {
class NetData;
}

namespace brisvane::drive {

// A seed file that cannot be read, is not a Seed, or holds a record the game could not take.
class SeedError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct PromotionsUpdate {
  std::vector<wire::CCPromotionItem> items;  // times in ms from the moment the seed is applied
};
struct StoreSpecialUpdate {
  wire::CCStoreSpecialStatus status;  // its refresh time in ms from the moment the seed is applied
};
struct CurrentPromotion {
  wire::CCPromotionItem item;  // its end time in ms from the moment the seed is applied
};
struct CratesUpdate {
  std::vector<wire::CCTimeBoxItem> boxes;  // times in ms from the moment the seed is applied
  std::optional<wire::CCAccWinStatus> accWin;
  std::optional<wire::CCCycleTimeRewardStatus> freeSupply;
  std::optional<std::string> infoMode;
  std::optional<int64_t> worldRank;
  std::optional<int32_t> commonCrate;
};
struct WaitResponse {
  int32_t msgId;
};
struct MatchFound {
  wire::CCRoomStatus room;
};
struct RematchOffer {
  int32_t arenaId;
};
struct MatchEnd {
  int32_t arenaId;
  State::GameMode mode;
  wire::CCRoomStatus room;
  wire::CCGameResultStatus result;
};

struct OpenedCrate {
  wire::CCItem crate;
  wire::CCOpenBoxResponse response;
};
struct RewardsUpdate {
  std::vector<wire::CCRewardItem> items;
};
struct LeaderboardUpdate {
  wire::CCGetLeaderboardResponse response;  // end_time in ms from the moment the seed is applied
};

using SeedUpdate =
    std::variant<wire::CCBaseData, wire::CCAssetData, wire::CCArenaStatus, PromotionsUpdate,
                 wire::CCVersionInf, WaitResponse, MatchFound, RematchOffer, MatchEnd, OpenedCrate,
                 wire::CCUserAccount, StoreSpecialUpdate, wire::CCGetAchStatusResponse,
                 wire::CCGetMailsResponse, wire::CCDailyLoginRewardStatus,
                 wire::CCVideoRewardStatus, wire::CCLinkThirdRewardStatus, RewardsUpdate,
                 CurrentPromotion, LeaderboardUpdate, wire::CCMulMatchInfoResponse,
                 wire::CCGetUserInfoResponse, wire::CCLeaderboardStatus, CratesUpdate>;

struct Seed {
  std::string name;   // the file's stem
  std::string shows;  // what the set gives, for the usage message
  std::vector<SeedUpdate> updates;
};

// The seeds' folder: drive-seeds beside the executable, a link to tools/drive/seeds.
std::filesystem::path SeedFolder();
// Every seed file's path in the folder, by name.
std::vector<std::filesystem::path> SeedFiles(const std::filesystem::path& folder);
// Reads a seed file whole, every record decoded as the game decodes the server's. Throws SeedError
// naming the file and line.
Seed LoadSeed(const std::filesystem::path& file);
// Reads a seed from text; `name` stands for the file in messages.
Seed ParseSeed(const std::string& name, const std::string& text);
// Hands the game the seed's records in order.
void ApplySeed(const Seed& seed, NetData& net);

}  // namespace brisvane::drive
