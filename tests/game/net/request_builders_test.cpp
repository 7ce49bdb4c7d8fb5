// The request builders: each request's message id, time-out and whole record, from one table, with
// no token, receipt, verification code or e-mail address in the log; and the time-out table.
#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/scene_fixture.h"
#include "game/battle/play/game_mgr.h"
#include "game/battle/play/play_scene_data.h"
#include "game/config/config_test_util.h"
#include "game/frame/game_data.h"
#include "game/frame/game_state_mgr.h"
#include "game/frame/records/setting_data.h"
#include "game/model/player_data.h"
#include "game/model/records/progress_records.h"
#include "game/net/messages/net_mgr.h"
#include "game/net/messages/send_msg_handle.h"
#include "game/net/startup/net_sm.h"
#include "game/net/startup/sm_states.h"
#include "game/net/transport/net_message.h"
#include "game/net/transport/waitting_response_message.h"
#include "game/wire/messages.wire.h"

namespace brisvane::testing {
namespace {

namespace w = wire;
using Flag = MStateMachine::State_;
using Bytes = std::vector<uint8_t>;

// The account id that SetUp stores and that the expected records carry.
constexpr std::string_view kPlayer = "p-77";

// What the builders hand the front object.
class WireNetMgr : public NetMgr {
 public:
  // One entry for each call of Request, in the order of the calls.
  struct Sent {
    int32_t msgCode;
    Bytes content;
    std::optional<int32_t> timeOut;  // none: sent without one
  };
  // The overloads record differently on purpose of the check: a time-out passed as -1 is kept as
  // -1, while the overload without one leaves the optional empty. The aim row relies on this, as
  // it expects no time-out at all.
  void Request(Msg msgCode, const Bytes& content, int32_t time_out) override {
    sent.push_back({static_cast<int32_t>(msgCode), content, time_out});
  }
  void Request(Msg msgCode, const Bytes& content) override {
    sent.push_back({static_cast<int32_t>(msgCode), content, std::nullopt});
  }
  // Reports a connection although the tests open none, so a builder that asks first still goes on
  // to its Request.
  bool CheckNetConnect(int32_t) override { return true; }
  std::vector<Sent> sent;
};

// A check that the bytes are exactly the expected record.
using Check = std::function<std::string(const Bytes&)>;
// An empty result means a match; otherwise the result holds both records as text, which the failed
// expectation then prints.
template <class T>
Check Is(const T& expected) {
  // The expected record is captured by value because the check outlives the temporary it is built
  // from: it is kept in the static table and run later.
  return [expected](const Bytes& bytes) -> std::string {
    // The bytes are parsed back and compared as a record, so the check looks at field values and
    // not at the encoding.
    const T actual = T::ParseFrom(bytes);
    return actual.Equals(expected)
               ? ""
               : "sent " + actual.ToString() + "\nwanted " + expected.ToString();
  };
}

// The arguments stand in the same order as in the builders: type, id, number. The buy row's 3,
// 1004, 1 thus reads alike on both sides.
w::CCItem Item(int32_t type, int32_t id, int64_t num) {
  return w::CCItem::CreateBuilder().SetType(type).SetId(id).SetNum(num).Build();
}
// Takes the values as they should stand in the message. In the shot row a camera x of 0.5 is
// expected as 500000 and an aim x of 0.000001 as 1, while the aim and scene data rows expect their
// coordinates unscaled. The scaled values used here are small enough for a float to hold exactly.
w::CCVector3 V(float x, float y, float z) {
  return w::CCVector3::CreateBuilder().SetX(x).SetY(y).SetZ(z).Build();
}
// The rows call this with 1 and 2 where the builder gets eu_third_type_mail and eu_nil, which pins
// the numbers those two enumerators have in the message.
w::CCThirdAccountItem Third(int32_t type, int32_t sub, std::string id, std::string token) {
  return w::CCThirdAccountItem::CreateBuilder()
      .SetType(type)
      .SetSubType(sub)
      .SetId(id)
      .SetToken(token)
      .Build();
}
// For requests that carry the player id and nothing else. The whole record is compared, so a
// builder that fills a further field fails as well as one that forgets the id.
template <class T>
Check IdOnly() {
  return Is(T::CreateBuilder().SetId(std::string(kPlayer)).Build());
}

// One builder call and what must come of it. The time-out is optional to match Sent::timeOut, so a
// row can ask for a call that passes none.
struct Row {
  const char* name;
  std::function<void(SendMsgHandle&)> send;
  int32_t msgCode;
  std::optional<int32_t> timeOut;
  Check check;
};

// The table is built on the first call and shared afterwards. The string p is a local of each
// call: the expected records take its text while the table is built, and no row's lambda may
// capture it by reference, since it is gone when the rows run.
const std::vector<Row>& Rows() {
  const std::string p(kPlayer);
  static const std::vector<Row> rows = {
      {"heartbeat", [](SendMsgHandle& s) { s.HeartbeatRequest(); }, 1, -1,
       [](const Bytes& b) { return w::CCHeartbeatRequest::ParseFrom(b).HasRequestTime() ? "" : "no time"; }},
      {"check rs", [](SendMsgHandle& s) { s.SendCheckRsRequest(); }, 2, -1,
       Is(w::CCCheckRsAndVersionRequest::CreateBuilder().SetClientVersion("1.6.0").Build())},
      {"server time", [](SendMsgHandle& s) { s.SendServerTimeRequest(); }, 9, -1, IdOnly<w::CCServerTimeRequest>()},
      {"quit", [](SendMsgHandle& s) { s.SendQuitGameRequest(); }, 12, -1, IdOnly<w::CCQuitGameRequest>()},
      {"focus", [](SendMsgHandle& s) { s.SendAppFocusRequest(true); }, 13, -1,
       Is(w::CCApplicationFocusRequest::CreateBuilder().SetId(p).SetFocus(true).Build())},
      {"user data", [](SendMsgHandle& s) { s.SendUserDataRequest(); }, 14, -1, IdOnly<w::CCUserDataRequest>()},
      {"asset data", [](SendMsgHandle& s) { s.SendAssetDataRequest(); }, 15, -1, IdOnly<w::CCAssetDataRequest>()},
      {"user info", [](SendMsgHandle& s) { s.SendGetUserInfoRequest("t-9"); }, 16, -1,
       Is(w::CCGetUserInfoRequest::CreateBuilder().SetId(p).SetTgtId("t-9").Build())},
      {"buy", [](SendMsgHandle& s) {
         // Receipt and payload both contain SECRET, the word the test later looks for in the log.
         // The arguments end up in different places: the first three in the item, the next four in
         // the bill data and the last as the reason.
         s.SendBuyItemRequest(3, 1004, 1, "sku.rifle", "com.brisvane", "receipt-SECRET", "payload-SECRET", 201);
       }, 17, 0,
       Is(w::CCBuyItemRequest::CreateBuilder().SetId(p).SetItem(Item(3, 1004, 1))
              .SetBillData(w::CCBillData::CreateBuilder().SetProductId("sku.rifle").SetPackageName("com.brisvane")
                               .SetToken("receipt-SECRET").SetPayload("payload-SECRET"))
              .SetReason(201).Build())},
      {"refresh offer", [](SendMsgHandle& s) { s.SendRefreshStoreSpeicalOfferRequest(); }, 18, -1,
       IdOnly<w::CCRefreshStoreSpeicalOfferRequest>()},
      {"open box", [](SendMsgHandle& s) { s.SendOpenBoxRequest(7, 2, 1); }, 19, 0,
       Is(w::CCOpenBoxRequest::CreateBuilder().SetId(p).SetItem(Item(7, 2, 1)).Build())},
      {"time box", [](SendMsgHandle& s) { s.SendHandleTimeBoxRequest(8, 3, 1, 2, 4); }, 20, 0,
       Is(w::CCHandleTimeBoxRequest::CreateBuilder().SetId(p).SetItem(Item(8, 3, 1)).SetOpType(2).SetLocId(4).Build())},
      {"equip", [](SendMsgHandle& s) { s.SendEquipWeaponRequest(3, 1004, 1); }, 21, -1,
       Is(w::CCEquipWeaponRequest::CreateBuilder().SetId(p).SetItem(Item(3, 1004, 1)).Build())},
      {"upgrade", [](SendMsgHandle& s) { s.SendUpgradeWeaponRequest(3, 1004, 1); }, 22, 0,
       Is(w::CCUpgradeWeaponRequest::CreateBuilder().SetId(p).SetItem(Item(3, 1004, 1)).Build())},
      {"acc win status", [](SendMsgHandle& s) { s.SendGetAccWinRewardStatusRequest(); }, 23, -1,
       IdOnly<w::CCGetAccWinRewardStatusRequest>()},
      {"acc win", [](SendMsgHandle& s) { s.SendGetAccWinRewardRequest(); }, 24, 0, IdOnly<w::CCGetAccWinRewardRequest>()},
      {"cycle status", [](SendMsgHandle& s) { s.SendGetCycleTimeRewardStatusRequest(); }, 25, -1,
       IdOnly<w::CCGetCycleTimeRewardStatusRequest>()},
      {"cycle", [](SendMsgHandle& s) { s.SendGetCycleTimeRewardRequest(); }, 26, 0, IdOnly<w::CCGetCycleTimeRewardRequest>()},
      {"leaderboard", [](SendMsgHandle& s) { s.SendGetLeaderboardRequest(); }, 27, -1, IdOnly<w::CCGetLeaderboardRequest>()},
      {"world reward", [](SendMsgHandle& s) { s.SendGetWorldLeaderboardRewardRequest(); }, 28, 5,
       IdOnly<w::CCGetWorldLeaderboardRewardRequest>()},
      {"world result", [](SendMsgHandle& s) { s.SendShowWorldLeaderboardResultRequest(); }, 29, -1,
       IdOnly<w::CCShowWorldLeaderboardResultRequest>()},
      {"daily", [](SendMsgHandle& s) { s.SendGetDailyLoginRewardRequest(); }, 30, 0, IdOnly<w::CCGetDailyLoginRewardRequest>()},
      {"ach status", [](SendMsgHandle& s) { s.SendGetAchStatusRequest(); }, 31, -1, IdOnly<w::CCGetAchStatusRequest>()},
      {"ach reward", [](SendMsgHandle& s) { s.SendGetAchRewardRequest(12); }, 32, 0,
       Is(w::CCGetAchRewardRequest::CreateBuilder().SetId(p).SetAchId(12).Build())},
      {"mul match", [](SendMsgHandle& s) { s.SendMulMatchInfoRequest(); }, 33, -1, IdOnly<w::CCMulMatchInfoRequest>()},
      {"promotion", [](SendMsgHandle& s) { s.SendPromotionRequest(); }, 34, -1, IdOnly<w::CCGetPromotionRequest>()},
      {"video", [](SendMsgHandle& s) { s.SendVideoRewardRequest(5, "vc-SECRET"); }, 35, 0,
       Is(w::CCGetVideoRewardRequest::CreateBuilder().SetId(p).SetRewardId(5).SetVideoCode("vc-SECRET").Build())},
      {"incentive", [](SendMsgHandle& s) { s.SendIncentiveRewardRequest(4, "vc-SECRET", 0, 1, 20); }, 36, 0,
       Is(w::CCGetVideoIncentiveRewardRequest::CreateBuilder().SetId(p).SetIncentiveId(4)
              .SetVideoCode("vc-SECRET").SetItem(Item(0, 1, 20)).Build())},
      {"incentive without item", [](SendMsgHandle& s) { s.SendIncentiveRewardRequest(4, "vc-SECRET", -1, 1, 20); }, 36, 0,
       Is(w::CCGetVideoIncentiveRewardRequest::CreateBuilder().SetId(p).SetIncentiveId(4).SetVideoCode("vc-SECRET").Build())},
      {"mails", [](SendMsgHandle& s) { s.SendGetMailsRequest(); }, 37, 0, IdOnly<w::CCGetMailsRequest>()},
      {"handle mails", [](SendMsgHandle& s) {
         // The two enumerators must arrive as 1 and 0, and the mail ids in the order given, 9
         // before 8.
         s.SendHandleMailsRequest(State::MailHandleType::mail_handle_get_reward, State::MailType::mail_type_common, {9, 8});
       }, 38, 3,
       Is(w::CCHandleMailsRequest::CreateBuilder().SetId(p).SetHandleType(1).SetMailType(0).AddMailIds(9).AddMailIds(8).Build())},
      {"handle no mails", [](SendMsgHandle& s) {
         // An empty id list does not hold the request back; it goes out with handle type 0 and no
         // mail ids.
         s.SendHandleMailsRequest(State::MailHandleType::mail_handle_read, State::MailType::mail_type_common, {});
       }, 38, 3, Is(w::CCHandleMailsRequest::CreateBuilder().SetId(p).SetHandleType(0).SetMailType(0).Build())},
      {"link", [](SendMsgHandle& s) {
         // The address becomes the item's id and the token its token. Both are marked for the log
         // search, the address by its domain and the token by SECRET.
         s.SendLinkThirdAccountRequest(State::EuThirdAccountType::eu_third_type_mail, State::EuSocialType::eu_nil,
                                       "me@example.org", "tok-SECRET");
       }, 40, 0,
       Is(w::CCLinkThirdAccountRequest::CreateBuilder().SetId(p).SetItem(Third(1, 2, "me@example.org", "tok-SECRET")).Build())},
      {"restore", [](SendMsgHandle& s) {
         // The verification code travels in the item's token field, the same place the link
         // request uses for its token.
         s.SendRestoreAccountRequest(State::EuThirdAccountType::eu_third_type_mail, State::EuSocialType::eu_nil,
                                     "me@example.org", "code-SECRET");
       }, 41, 0,
       Is(w::CCRestoreAccountRequest::CreateBuilder().SetId(p).SetItem(Third(1, 2, "me@example.org", "code-SECRET")).Build())},
      {"third token", [](SendMsgHandle& s) {
         // There is no token to pass here, so the expected item has an empty one; the last
         // argument arrives as the IsLink flag.
         s.SendGetThirdTokenRequest(State::EuThirdAccountType::eu_third_type_mail, State::EuSocialType::eu_nil,
                                    "me@example.org", true);
       }, 42, 0,
       Is(w::CCGetThirdTokenRequest::CreateBuilder().SetId(p).SetIsLink(true).SetItem(Third(1, 2, "me@example.org", "")).Build())},
      {"sync", [](SendMsgHandle& s) { s.SendSyncUserAccountRequest(); }, 43, -1, IdOnly<w::CCSyncUserAccountRequest>()},
      {"link reward", [](SendMsgHandle& s) { s.SendLinkThirdAccountRewardRequest(); }, 44, 0,
       IdOnly<w::CCGainLinkThirdAccountRewardRequest>()},
      {"base info", [](SendMsgHandle& s) { s.SendUpdateBaseInfoRequest("Ridgeline", 2, 5, 1); }, 45, -1,
       Is(w::CCUpdateBaseInfoRequest::CreateBuilder().SetId(p).SetName("Ridgeline").SetRoleId(2).SetRoleSkinId(5).SetOpFlag(1).Build())},
      {"promotion item", [](SendMsgHandle& s) { s.SendUpdatePromotionItemRequest(151, 3, 2); }, 46, -1,
       Is(w::CCUpdatePromotionItemRequest::CreateBuilder().SetId(p)
              .SetItem(w::CCPromotionItem::CreateBuilder().SetType(151).SetId(3).SetStartTime(0).SetEndTime(0).SetClientShowCnt(2))
              .Build())},
      {"support", [](SendMsgHandle& s) { s.SendSupportEmail("Help", "me@example.org", "My rifle is stuck"); }, 47, 1,
       Is(w::CCSupportRequest::CreateBuilder().SetId(p).SetTitle("Help").SetContent("My rifle is stuck").SetEmailAddr("me@example.org").Build())},
      {"login", [](SendMsgHandle& s) { s.Login(); }, 100, -1,
       [](const Bytes& b) -> std::string {
         // The login is checked field by field rather than against a whole record, because for the
         // extra data the row asks only that it is there.
         const auto login = w::CCLoginRequest::ParseFrom(b);
         // Id and token come from the account that SetUp fills, not from arguments. On a mismatch
         // the whole record is returned as the message.
         return login.Id() == kPlayer && login.Token() == "tok-SECRET" && login.ClientVersion() == "1.6.0" &&
                        login.HasExtraData() && login.VersionType() == 2
                    ? "" : login.ToString();
       }},
      {"create account", [](SendMsgHandle& s) { s.CreateAccount(); }, 101, -1,
       Is(w::CCCreateAccountRequest::CreateBuilder().Build())},
      {"require", [](SendMsgHandle& s) { s.GetRequireDataRequest(); }, 102, -1, IdOnly<w::CCRequireDataRequest>()},
      {"match", [](SendMsgHandle& s) { s.SendMatchRequest(0, 7001); }, 206, 8,
       Is(w::CCMatchRequest::CreateBuilder().SetRoomType(0).SetArenaId(7001).Build())},
      {"confirm", [](SendMsgHandle& s) { s.SendMatchConfirm(0, 7001); }, 207, 1,
       Is(w::CCMatchConfirm::CreateBuilder().SetId(p).SetRoomType(0).SetArenaId(7001).Build())},
      {"active", [](SendMsgHandle& s) { s.SendMatchActive(); }, 208, -1,
       Is(w::CCMatchActive::CreateBuilder().SetId(p).SetRoomType(1).SetArenaId(7003).Build())},
      {"cancel", [](SendMsgHandle& s) { s.SendMatchCancel(1, 7003); }, 209, 1,
       Is(w::CCMatchCancelRequest::CreateBuilder().SetId(p).SetRoomType(1).SetArenaId(7003).Build())},
      {"rematch", [](SendMsgHandle& s) { s.SendRematchRequest(State::RematchState::RematchAgree); }, 210, 1,
       Is(w::CCRematchRequest::CreateBuilder().SetId(p).SetState(1).Build())},
      {"recover", [](SendMsgHandle& s) { s.SendRecoverRequest(); }, 211, 1, IdOnly<w::CCRecoverRequest>()},
      {"shot", [](SendMsgHandle& s) { s.SendShootInfoRequest({0.5f, 0, -1.25f}, 2, {0.000001f, 1, 0}, 900, 3); }, 501, 0,
       Is(w::CCShootResultRequest::CreateBuilder().SetCamPos(V(500000, 0, -1250000)).SetRoundNum(2).SetShootNum(3)
              .SetAimDir(V(1, 1000000, 0)).SetDurationTime(900).Build())},
      {"aim", [](SendMsgHandle& s) { s.SendPlayerDir({0.25f, 0.5f, 1}, 3); }, 502, std::nullopt,
       Is(w::CCPlayerDirRequest::CreateBuilder().SetDir(V(0.25f, 0.5f, 1)).SetShootNum(3).Build())},
      {"chat", [](SendMsgHandle& s) { s.SendPlayerChatRequest(123456, 1, 4); }, 503, 2,
       Is(w::CCChatRequest::CreateBuilder().SetChatInfo(w::CCChatInfo::CreateBuilder().SetId(p).SetTime(123456).SetMsgType(1).SetMsgId(4)).Build())},
      {"turn", [](SendMsgHandle& s) { s.SendChangeTurnRequest(State::ChangeTurnReason::TimeOver, 3); }, 504, -1,
       Is(w::CCChangeTurnRequest::CreateBuilder().SetId(p).SetReason(1).SetRoundNum(3).Build())},
      {"ready", [](SendMsgHandle& s) { s.SendReadyToPlay(); }, 506, 0, IdOnly<w::CCReadyToPlayRequest>()},
      {"room", [](SendMsgHandle& s) { s.SendRoomStatusRequest(); }, 507, 1, IdOnly<w::CCRoomStatusRequest>()},
      {"result", [](SendMsgHandle& s) { s.SendGameResultRequest(); }, 508, 1, IdOnly<w::CCGameResultRequest>()},
      {"result shown", [](SendMsgHandle& s) { s.SendGameResultViewRequest(); }, 509, -1, IdOnly<w::CCGameResultShowRequest>()},
      {"leave", [](SendMsgHandle& s) { s.SendLeaveRoomRequest(); }, 510, 1,
       Is(w::CCLeaveRoomRequest::CreateBuilder().SetId(p).SetMatchId("m-5").Build())},
      {"scene data", [](SendMsgHandle& s) {
         // The first list must come out as the ring numbers 10 and 9, the second as the ring
         // indexes 0 and 1.
         TargetProperties::TargetInfo face({10, 9}, {0, 1});
         // Radii are repeated fields in the message, so two of them here mean two AddRadius calls
         // in the expected record, in the same order.
         face.radius = {0.1f, 0.2f};
         face.center = {0, 1.5f, 0};
         // The part is expected back unchanged among the construct objects, while each face is
         // translated into a CCTargetProperties.
         std::vector<w::CCTargetSubObject> parts{w::CCTargetSubObject::CreateBuilder().SetMoveType(3).Build()};
         std::vector<TargetProperties::TargetInfo> faces{face};
         // Position and angles go out as given: 300 stays 300, without the factor of a million
         // that the shot request applies.
         s.SendSceneDataRequest({0, 1, 300}, {0, 90, 0}, 400, parts, faces);
       }, 511, 0,
       Is(w::CCPVPSceneDataRequest::CreateBuilder().SetSceneMaxVerticalDis(400).SetTargetInitPos(V(0, 1, 300))
              .SetPlayerInitEuler(V(0, 90, 0)).AddTargetConstructObjects(w::CCTargetSubObject::CreateBuilder().SetMoveType(3))
              .AddTargetProperties(w::CCTargetProperties::CreateBuilder().AddRadius(0.1f).AddRadius(0.2f)
                                       .AddRingNumber(10).AddRingNumber(9).AddRingIndex(0).AddRingIndex(1).SetCenter(V(0, 1.5f, 0)))
              .Build())},
      {"levels", [](SendMsgHandle& s) {
         // The second level has no stars and must still be sent, with a star count of 0, rather
         // than be skipped.
         std::vector<UserItem::SingleLevelItem> levels{{4, 3}, {5, 0}};
         s.SendUpdateSingleLevelRequest(levels);
       }, 512, 1,
       Is(w::CCUpdateSingleLevelItemRequest::CreateBuilder().SetId(p)
              .AddItemDatas(w::CCLevelItemData::CreateBuilder().SetLevelId(4).SetStarCnt(3))
              .AddItemDatas(w::CCLevelItemData::CreateBuilder().SetLevelId(5).SetStarCnt(0)).Build())},
      {"level shots", [](SendMsgHandle& s) { s.SendSingleLevelShootRequest(4, 5); }, 513, -1,
       Is(w::CCSingleLevelShootRequest::CreateBuilder().SetId(p).SetLevelId(4).SetShootCnt(5).Build())},
      {"player state", [](SendMsgHandle& s) { s.SendPlayerStateRequest(); }, 600, -1, IdOnly<w::CCPlayerStateRequest>()},
      {"settings", [](SendMsgHandle& s) { s.SendUpdateSettingStatus(); }, 601, 3,
       Is(w::CCUpdateSettingRequest::CreateBuilder().SetId(p)
              .SetSettingStatus(w::CCSettingStatus::CreateBuilder().SetAlterAvatarBehaviour(1).SetAlterName(false)
                                    .SetTutorialOpenBox(true).SetTutorialUpgrade(true).SetTutorialEquip(true)
                                    .SetTutorialBuySpecialoffer(false).SetTutorialMatch(true).SetTutorialShoot(true))
              .Build())},
      {"social ids", [](SendMsgHandle& s) { s.SendGetRandomSocialIdsRequest(); }, 602, 3, IdOnly<w::CCGetRandomSocialIdsRequest>()},
  };
  return rows;
}

// Fills the shared game data that the builders read for themselves, so that a row needs to pass
// only the arguments of its call.
class RequestBuildersTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    auto& account = GameData::Instance().PlayerData().Account();
    // The id and token have to be set before a row runs: the records carry the id, and a login
    // with an empty token sends nothing.
    account.m_Id = kPlayer;
    account.m_Token = "tok-SECRET";
    GameStateMgr& state = GameData::Instance().GameStateManager();
    // Read by the active row, whose builder takes no arguments and must send 1 and 7003. The match
    // and confirm rows pass 0 and 7001, so a builder that used the stored values in place of its
    // arguments would be noticed.
    state.SetRoomType(1);
    state.SetArenaId(7003);
    auto scene = std::make_shared<PlaySceneData>();
    // The leave request takes its match id from this room status, so its row expects m-5.
    scene->SetRoomStatus(w::CCRoomStatus::CreateBuilder().SetMatchId("m-5").Build());
    GameData::Instance().playSceneData = scene;
    SettingData& settings = GameData::Instance().SettingData();
    settings.alterAvatarBehaviour = 1;
    // One flag covers equipping and upgrading, yet the message has a field for each: the settings
    // row expects both true. The special offer flag is not set here and is expected false.
    settings.complete_tutorial_open_box = settings.complete_tutorial_equip_upgrade = true;
    settings.complete_tutorial_match = settings.complete_tutorial_shoot = true;
  }
  // Declared before the builders, which are given a reference to it: members are built in this
  // order and destroyed in reverse, so the front object outlives its user.
  WireNetMgr net_;
  SendMsgHandle builders_{net_};
};

TEST_F(RequestBuildersTest, EveryBuilderSendsItsIdTimeOutAndRecordAndLogsNoSecret) {
  LogCapture log;
  // The rows share one fixture and one log, so a builder that changes the game data affects the
  // rows after it.
  for (const Row& row : Rows()) {
    SCOPED_TRACE(row.name);
    // Emptied for each row, so that the count below belongs to this builder alone.
    net_.sent.clear();
    row.send(builders_);
    // Stops the test when a builder sends nothing, since the next lines read the first entry. A
    // builder that sends twice fails here too.
    ASSERT_EQ(net_.sent.size(), 1u);
    EXPECT_EQ(net_.sent[0].msgCode, row.msgCode);
    EXPECT_EQ(net_.sent[0].timeOut, row.timeOut);
    EXPECT_EQ(row.check(net_.sent[0].content), "");
  }
  // The log is searched once after all rows, so it covers every builder's lines. The token,
  // receipt, payload and codes share the word SECRET, and the addresses share one domain.
  for (const std::string& line : log.All()) {
    EXPECT_EQ(line.find("SECRET"), std::string::npos) << line;
    EXPECT_EQ(line.find("@example.org"), std::string::npos) << line;
  }
}

TEST_F(RequestBuildersTest, GuardedBuildersSendNothing) {
  GameStateMgr& state = GameData::Instance().GameStateManager();
  // The three pairs are a room type below the range, one above it, and a negative arena with a
  // room type that is accepted elsewhere. Each has one bad value only, so every guard is tried by
  // itself.
  for (auto [room, arena] : {std::pair{-1, 7003}, {2, 7003}, {1, -1}}) {
    // Cancel gets the pair as arguments, while the active message reads it from the game state,
    // which is why the state is set before that call.
    builders_.SendMatchCancel(room, arena);
    state.SetRoomType(room);
    state.SetArenaId(arena);
    builders_.SendMatchActive();
  }
  // Nothing is cleared between the pairs, so a single message from any of the six calls would show
  // here.
  EXPECT_TRUE(net_.sent.empty());
  // Without a token there is no login: start-up creates an account first.
  GameData::Instance().PlayerData().Account().m_Token.clear();
  builders_.Login();
  EXPECT_TRUE(net_.sent.empty());
  // The refused login also has to leave its mark on the start-up: both the account step and the
  // login step read FAILED afterwards. The states are reached through NetSM itself, without an
  // instance.
  EXPECT_EQ(NetSM::cAccountState().state, Flag::FAILED);
  EXPECT_EQ(NetSM::loginState().state, Flag::FAILED);
  // With no battle data the leave request names no match.
  GameData::Instance().playSceneData.reset();
  // Unlike the calls above this one is not held back: the request still goes out, and only its
  // match id is left unset.
  builders_.SendLeaveRoomRequest();
  ASSERT_EQ(net_.sent.size(), 1u);
  EXPECT_FALSE(w::CCLeaveRoomRequest::ParseFrom(net_.sent[0].content).HasMatchId());
}

// Despite the 1000 in its name the function multiplies by 1000000: 0.5 becomes 500000.
TEST(RoundExpand1000, ScalesByAMillionRoundsAndSaturates) {
  EXPECT_EQ(SendMsgHandle::RoundExpand1000(0.5f), 500000);
  // The product is about -1.6 and must be rounded to -2; cutting off the fraction would give -1.
  EXPECT_EQ(SendMsgHandle::RoundExpand1000(-0.0000016f), -2);
  EXPECT_EQ(SendMsgHandle::RoundExpand1000(0), 0);
  // 5000 times a million is 5000000000, beyond the largest int32_t, 2147483647, so the result
  // stops at that limit. Values from about 2147.5 upwards reach it.
  EXPECT_EQ(SendMsgHandle::RoundExpand1000(5000.0f), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(SendMsgHandle::RoundExpand1000(-1e30f), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(SendMsgHandle::RoundExpand1000(std::numeric_limits<float>::infinity()),
            std::numeric_limits<int32_t>::max());
  // NaN compares false with both limits and has no defined conversion to an integer, so it needs a
  // result of its own, 0.
  EXPECT_EQ(SendMsgHandle::RoundExpand1000(std::nanf("")), 0);
}

// A timed-out request is sent again, or not, by its id and the battle's state.
TEST_F(RequestBuildersTest, TimeOutsResendByTheirTable) {
  // The battle state is the one in force when the time-out is handled, not when the request was
  // made.
  struct Case {
    int32_t msgCode;
    EuCameraState battle;
    bool resent;
  };
  // The same id can go either way: a shot (501) is repeated while the battle runs but not once it
  // is over, and the ready message (506) is repeated in the ready state but not during play. The
  // first four ids are tried in one state each.
  const Case cases[] = {
      {102, EuCameraState::eu_ready_state, true},   {507, EuCameraState::eu_ready_state, true},
      {510, EuCameraState::eu_over_state, true},    {512, EuCameraState::eu_over_state, true},
      {501, EuCameraState::eu_gaming_state, true},  {501, EuCameraState::eu_playing_ui_anim, true},
      {501, EuCameraState::eu_over_state, false},   {506, EuCameraState::eu_ready_state, true},
      {506, EuCameraState::eu_gaming_state, false}, {508, EuCameraState::eu_gaming_state, false},
      {511, EuCameraState::eu_gaming_state, false}, {601, EuCameraState::eu_ready_state, false},
      {17, EuCameraState::eu_ready_state, false},   {211, EuCameraState::eu_ready_state, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.msgCode);
    WaittingResponseMessageMgr tracker;
    // Has to be set before OnTimeOut, which decides by it.
    GameData::Instance().SetG_euGameState(c.battle);
    auto request = std::make_shared<RequestMessage>(c.msgCode, Bytes{}, 1);
    // The waiting entry is put together by hand, because the recording front object only stores
    // requests and tracks none.
    auto waiting =
        std::make_shared<WaittingResponseMessage>(builders_, tracker, net_.SocketMgr(), request);
    // The queue belongs to the fixture's front object and is shared by all cases, so the growth is
    // measured and not the total. A repeat goes straight to this queue and does not show up in
    // net_.sent.
    const size_t before = net_.SocketMgr().SendQueueCount();
    builders_.OnTimeOut(*waiting);
    EXPECT_EQ(net_.SocketMgr().SendQueueCount() - before, c.resent ? 1u : 0u);
    // A repeated request must be under the tracker's care again so that its answer is awaited; one
    // that is given up must not be.
    EXPECT_EQ(waiting->Managed(), c.resent);
  }
}

// A result request left unanswered by a match is asked again while that match's battle lasts; once
// a rematch has built a new battle, the old request dies, so an answer cannot end the new match
// with the old result.
TEST_F(RequestBuildersTest, AResultRequestOfAnEarlierMatchIsNotSentIntoTheNext) {
  // The state stays the same to the end of the test, so the refusal further down can come only
  // from the change of battle.
  GameData::Instance().SetG_euGameState(EuCameraState::eu_over_state);
  // Each call makes a new node with its own GameMgr, which stands for a new battle.
  auto battle = [this] { return NewNode("GameMgr")->AddComponent<GameMgr>(); };
  GameMgr* first = battle();
  // Has to come after the battle is built: the builder notes which battle the request belongs to.
  // The message itself lands in net_.sent, not in the socket's queue.
  builders_.SendGameResultRequest();
  WaittingResponseMessageMgr tracker;
  auto waiting = std::make_shared<WaittingResponseMessage>(
      builders_, tracker, net_.SocketMgr(), std::make_shared<RequestMessage>(508, Bytes{}, 1));
  size_t before = net_.SocketMgr().SendQueueCount();
  builders_.OnTimeOut(*waiting);
  EXPECT_EQ(net_.SocketMgr().SendQueueCount() - before, 1u);
  EXPECT_TRUE(waiting->Managed());

  // The old battle is destroyed at once, before the next is built; the pointer to it must not be
  // used after this.
  DestroyNow(&first->GetNode());
  battle();
  before = net_.SocketMgr().SendQueueCount();
  builders_.OnTimeOut(*waiting);
  // Nothing new in the queue: the request timed out in a battle other than the one it was sent
  // for.
  EXPECT_EQ(net_.SocketMgr().SendQueueCount() - before, 0u);

  // The new match's own request is asked again.
  builders_.SendGameResultRequest();
  // The same waiting entry now stands for the new request. It is sent again because the builder's
  // call just above renewed the link to the current battle; the entry itself has no part in that.
  // The count is taken anew so that only the repeat is measured.
  before = net_.SocketMgr().SendQueueCount();
  builders_.OnTimeOut(*waiting);
  EXPECT_EQ(net_.SocketMgr().SendQueueCount() - before, 1u);
}

}  // namespace
}  // namespace brisvane::testing
