/*
 * Translates events of the arena, offline, arsenal, box, store, achievement and video managers,
 * and of the tutorial, into FlurryMgr records. Subscribe holds the one table that ties each event
 * to its handler, and serves both registering and unregistering. The handlers keep no state
 * between calls: each one filters its arguments where needed, picks a name id and passes the
 * values on. Values in an arena record are told apart by position only, so their order is part of
 * what is reported.
 */
#include "game/services/analytics/flurry_control.h"

#include "game/model/managers/arsenal_mgr.h"
#include "game/model/managers/box_mgr.h"
#include "game/model/managers/match_event_mgrs.h"
#include "game/model/managers/store_mgr.h"
#include "game/services/analytics/flurry_mgr.h"
#include "game/services/video/video_mgr.h"
#include "game/single/tutorial_info_mgr.h"

namespace brisvane {
namespace {

using Arena = FlurryArenaNameID;
using Offline = FlurryOfflineGameNameID;
using VideoValue = FlurryVideoValueID;
constexpr int32_t kOpenBox = 1, kOpenBoxImm = 2;  // State::BoxTimeOpenType
// Item types as the purchase events deliver them; the purchase handlers below use them to decide
// which record, if any, a purchase makes.
constexpr int32_t kBullet = 6, kStoreCoin = 200, kStoreGem = 201, kStoreSpecialOffer = 203,
                  kStoreBox = 204;
// Both ends belong to the range.
constexpr int32_t kGiftPackFirst = 150, kGiftPackLast = 152;

// Arena values travel as floats, and a braced list refuses an implicit int to float conversion.
// Whole numbers stay exact up to 16777216; larger ids could be rounded.
float F(int32_t value) { return static_cast<float>(value); }

// The click and success values of a common video's kind, and of an incentive's.
std::pair<VideoValue, VideoValue> Values(Item::ItemId::Video video) {
  switch (video) {
    case Item::ItemId::Video::Gold: return {VideoValue::GetGold_Click, VideoValue::GetGold_Success};
    case Item::ItemId::Video::Diamond:
      return {VideoValue::GetDiamind_Click, VideoValue::GetDiamind_Success};
    default: return {VideoValue::GetChest_Click, VideoValue::GetChest_Success};
  }
}
// The overload is chosen by the enum type, so common videos and incentives never mix. Here the
// fallback is entering an arena.
std::pair<VideoValue, VideoValue> Values(Item::ItemId::VideoIncentive kind) {
  switch (kind) {
    case Item::ItemId::VideoIncentive::ReduceVsTime:
      return {VideoValue::ReduceTime_Click, VideoValue::ReduceTime_Success};
    case Item::ItemId::VideoIncentive::DailyBonus:
      return {VideoValue::Daily_Click, VideoValue::Daily_Success};
    default: return {VideoValue::EnterArena_Click, VideoValue::EnterArena_Success};
  }
}

}  // namespace

// The newest component takes over the static reference that Instance() reads.
void FlurryControl::OnCreated() { instance = Ref<FlurryControl>(this); }

// m_FlurryData is null until this has run.
void FlurryControl::OnStarted() { m_FlurryData = RWData::Load<FlurryData>(FlurryData::prefsKey); }

void FlurryControl::RegisterListener() { Subscribe(true); }
void FlurryControl::UnRegisterListener() { Subscribe(false); }

// Using one list for both directions gives every registration a removal with the same method. No
// flag remembers the current state, so callers must pair the calls themselves.
void FlurryControl::Subscribe(bool on) {
  auto& arena = Mgr::ArenaMgr::Instance();
  auto& offline = Mgr::OfflineMgr::Instance();
  auto& arsenal = Mgr::ArsenalMgr::Instance();
  auto& box = Mgr::BoxMgr::Instance();
  auto& store = Mgr::StoreMgr::Instance();
  auto& ach = Mgr::AchMgr::Instance();
  auto& video = Mgr::VideoMgr::Instance();
// Pastes the event name into the method name: Unlock_FullCup becomes
// RegisterOnUnlock_FullCupListener, or UnRegisterOnUnlock_FullCupListener when on is false. A new
// event therefore needs both methods on its manager.
#define BRISVANE_SUBSCRIBE(source, Name, handler)                        \
  (on ? source.RegisterOn##Name##Listener(this, &FlurryControl::handler) \
      : source.UnRegisterOn##Name##Listener(this, &FlurryControl::handler))
  BRISVANE_SUBSCRIBE(arena, Unlock_FullCup, Arena_Unlock_FullCup);
  BRISVANE_SUBSCRIBE(arena, EnterGame, Arena_OnEnterGame);
  BRISVANE_SUBSCRIBE(arena, CompleteGame, Arena_OnCompleteGame);
  BRISVANE_SUBSCRIBE(arena, SingleScore, Arena_OnSingleScore);
  BRISVANE_SUBSCRIBE(arena, TotalScore, Arena_OnTotalScore);
  BRISVANE_SUBSCRIBE(offline, EnterOfflineGame, Offline_EnterOfflineGame);
  BRISVANE_SUBSCRIBE(offline, CompleteOfflineGame, Offline_CompleteOfflineGame);
  BRISVANE_SUBSCRIBE(arsenal, Attribute, Attribute);
  BRISVANE_SUBSCRIBE(arsenal, WeaponState, Arsenal_Unlock);
  BRISVANE_SUBSCRIBE(box, VsBoxGet, Box_VsBox_GetCount);
  BRISVANE_SUBSCRIBE(box, VsBoxOpenGet, Box_VsBox_Open);
  // PurchaseSuccess has two handlers, this one and Store_OnPurchase further down. They accept
  // different item types, so one purchase is never recorded twice.
  BRISVANE_SUBSCRIBE(store, PurchaseSuccess, Box_ComBox_OnPurchase);
  BRISVANE_SUBSCRIBE(store, ClickDaily, Store_OnDailyClick);
  BRISVANE_SUBSCRIBE(store, ClickGold, Store_OnGoldClick);
  BRISVANE_SUBSCRIBE(store, ClickDiamond, Store_OnDiamondClick);
  BRISVANE_SUBSCRIBE(store, ClickBullet, Store_OnBulletClick);
  BRISVANE_SUBSCRIBE(store, PurchaseSuccess, Store_OnPurchase);
  BRISVANE_SUBSCRIBE(store, SuperPopShow, SuperSale_OnPopShow);
  BRISVANE_SUBSCRIBE(store, PurchaseSuccessSuperSale, SuperSale_OnPurchase);
  BRISVANE_SUBSCRIBE(ach, ClaimAch, Ach_OnClickGetAchReward);
  BRISVANE_SUBSCRIBE(video, ShowVideo, Video_OnShowVideo);
  BRISVANE_SUBSCRIBE(video, ShowVideoSuccess, Video_OnShowVideoSuccess);
  BRISVANE_SUBSCRIBE(video, ShowVideoIncentive, Video_OnShowVideoIncentive);
  BRISVANE_SUBSCRIBE(video, ShowVideoIncentiveSuccess, Video_OnShowVideoIncentiveSuccess);
#undef BRISVANE_SUBSCRIBE
  // The tutorial takes a callable instead of a method pointer. The lambda is a new object on each
  // call, so the owner passed first is what stays the same between switching on and off. The
  // captured reference is tested before use, in case the component is gone when a step completes.
  TutorialInfoMgr::Do_OnCompleteTutorialStep(
      this,
      [self = Ref<FlurryControl>(this)](const std::string& step, const std::string& subStep) {
        if (self) self->Guide_CompleteStep(step, subStep);
      },
      on);
}

// The flags are independent: arena 3 with both set makes two records, and with neither set makes
// none.
void FlurryControl::Arena_Unlock_FullCup(int32_t arenaId, bool unlocked, bool fullCup) {
  if (unlocked) FlurryMgr::FlurryRecordArena(Arena::Unlock, {F(arenaId)});
  if (fullCup) FlurryMgr::FlurryRecordArena(Arena::FullCup, {F(arenaId)});
}

// One entry makes four records: the entry itself, counted apart for AI and real opponents, then
// wind, range and equipment. The arena id leads each list, so arena 3 with gun quality 2 and sight
// quality 1 gives equipment {3, 2, 1}.
void FlurryControl::Arena_OnEnterGame(int32_t arenaId, bool isAI, float windExceed,
                                      float rangeExceed, int32_t gunQuality, int32_t sightQuality) {
  FlurryMgr::FlurryRecordArena(
      isAI ? Arena::With_AI_EnterGame_Times : Arena::With_RealPeason_EnterGame_Times, {F(arenaId)});
  FlurryMgr::FlurryRecordArena(Arena::Wind_Exceed, {F(arenaId), windExceed});
  FlurryMgr::FlurryRecordArena(Arena::Range_Exceed, {F(arenaId), rangeExceed});
  FlurryMgr::FlurryRecordArena(Arena::EquipmentInfo, {F(arenaId), F(gunQuality), F(sightQuality)});
}

// A win is recorded in addition to the completion, not instead of it, so wins are a subset of
// completed games. A loss makes only the completion record.
void FlurryControl::Arena_OnCompleteGame(int32_t arenaId, bool isAI, bool won) {
  if (won)
    FlurryMgr::FlurryRecordArena(
        isAI ? Arena::With_AI_WinGame_Times : Arena::With_RealPeason_WinTimes_Times, {F(arenaId)});
  FlurryMgr::FlurryRecordArena(
      isAI ? Arena::With_AI_CompleteGame_Times : Arena::With_RealPeason_CompleteGame_Times,
      {F(arenaId)});
}

// The isOwn flag is ignored, so scores of either side are recorded alike. The shot number sits
// fifth in the list, before the score.
void FlurryControl::Arena_OnSingleScore(int32_t arenaId, bool /*isOwn*/, int32_t targetId,
                                        int32_t carrierId, int32_t posIndex, int32_t shootNum,
                                        int32_t score) {
  FlurryMgr::FlurryRecordArena(
      Arena::Target_Pos_SingleScore,
      {F(arenaId), F(targetId), F(carrierId), F(posIndex), F(shootNum), F(score)});
}

// Same layout as the single score without the shot number, so the score moves from sixth to fifth
// place.
void FlurryControl::Arena_OnTotalScore(int32_t arenaId, bool /*isOwn*/, int32_t targetId,
                                       int32_t carrierId, int32_t posIndex, int32_t score) {
  FlurryMgr::FlurryRecordArena(Arena::Target_Pos_TotalScore,
                               {F(arenaId), F(targetId), F(carrierId), F(posIndex), F(score)});
}

// Sends the first-entry and the plain entry event each time; whether this is the stage's first
// entry is not decided here. A -1 fills the places for which an event has no value.
void FlurryControl::Offline_EnterOfflineGame(int32_t stageId, int32_t gunQuality,
                                             int32_t sightQuality) {
  FlurryMgr::FlurryRecordOfflineGame(Offline::FirstEnterTimes, stageId, -1, -1);
  FlurryMgr::FlurryRecordOfflineGame(Offline::EnterTimes, stageId, -1, -1);
  FlurryMgr::FlurryRecordOfflineGame(Offline::EquipmentInfo, stageId, gunQuality, sightQuality);
}

void FlurryControl::Offline_CompleteOfflineGame(int32_t stageId, int32_t stars) {
  // Finishing without a star is not a win and leaves no record. Stage 5 with 2 stars sends (5, 2,
  // -1) under both win names.
  if (stars <= 0) return;
  FlurryMgr::FlurryRecordOfflineGame(Offline::FirstWinTimes, stageId, stars, -1);
  FlurryMgr::FlurryRecordOfflineGame(Offline::WinTimes, stageId, stars, -1);
}

void FlurryControl::Attribute(float range, float accuracy, float speed, float zoom, float stamina,
                              float stability) {
  using A = FlurryAttributeNameID;
  // Pairs each argument with its name id. All six are plain floats, so a swapped pair would
  // compile and report wrong values silently.
  const std::pair<A, float> values[] = {{A::Range, range},     {A::Accuracy, accuracy},
                                        {A::Speed, speed},     {A::ZoomIn, zoom},
                                        {A::Stamina, stamina}, {A::Stability, stability}};
  for (const auto& [name, value] : values) FlurryMgr::FlurryRecordAttribute(name, value);
}

// Listens to the arsenal's WeaponState event, and each call counts as an unlock.
void FlurryControl::Arsenal_Unlock(int32_t itemType, int32_t itemId) {
  FlurryMgr::FlurryRecordArsenal(FlurryArsenalNameID::Unlock, itemType, itemId);
}

void FlurryControl::Box_VsBox_GetCount(int32_t boxId) {
  FlurryMgr::FlurryRecordBox(FlurryBoxNameID::VsBox_GetCount, boxId);
}

// Open types other than 1 and 2 are dropped, even when byVideo is set. The video record comes on
// top of the normal one: type 2 with byVideo gives VsBox_Open_Imm and VsBox_Open_Video.
void FlurryControl::Box_VsBox_Open(int32_t boxId, int32_t openType, bool byVideo) {
  if (openType != kOpenBox && openType != kOpenBoxImm) return;
  FlurryMgr::FlurryRecordBox(
      openType == kOpenBox ? FlurryBoxNameID::VsBox_Open_Normal : FlurryBoxNameID::VsBox_Open_Imm,
      boxId);
  if (byVideo) FlurryMgr::FlurryRecordBox(FlurryBoxNameID::VsBox_Open_Video, boxId);
}

// Only store boxes pass; other goods are left to Store_OnPurchase.
void FlurryControl::Box_ComBox_OnPurchase(int32_t itemType, int32_t id, int32_t /*count*/) {
  if (itemType == kStoreBox) FlurryMgr::FlurryRecordBox(FlurryBoxNameID::StoreBox_Purchase, id);
}

// Each kind of click has an event of its own, so these four handlers need no filter, unlike the
// shared purchase event.
void FlurryControl::Store_OnDailyClick(int32_t id) {
  FlurryMgr::FlurryRecordStore(FlurryStoreNameID::StoreDaily_Click, id);
}
void FlurryControl::Store_OnGoldClick(int32_t id) {
  FlurryMgr::FlurryRecordStore(FlurryStoreNameID::StoreGold_Click, id);
}
void FlurryControl::Store_OnDiamondClick(int32_t id) {
  FlurryMgr::FlurryRecordStore(FlurryStoreNameID::StoreDiamond_Click, id);
}
void FlurryControl::Store_OnBulletClick(int32_t id) {
  FlurryMgr::FlurryRecordStore(FlurryStoreNameID::StoreBullet_Click, id);
}

// Each case is the purchase side of one of the click records above; a special offer counts as the
// daily one. Store boxes and unknown types fall to the default and are not recorded here.
void FlurryControl::Store_OnPurchase(int32_t itemType, int32_t id, int32_t /*count*/) {
  using S = FlurryStoreNameID;
  switch (itemType) {
    case kBullet: return FlurryMgr::FlurryRecordStore(S::StoreBullet_Purchase, id);
    case kStoreCoin: return FlurryMgr::FlurryRecordStore(S::StoreGold_Purchase, id);
    case kStoreGem: return FlurryMgr::FlurryRecordStore(S::StoreDiamond_Purchase, id);
    case kStoreSpecialOffer: return FlurryMgr::FlurryRecordStore(S::StoreDaily_Purchase, id);
    default: return;
  }
}

void FlurryControl::SuperSale_OnPopShow(int32_t id) {
  FlurryMgr::FlurryRecordSuperSale(FlurrySuperSaleNameID::Pop_Show, id);
}

// Gift packs 150, 151 and 152 pass, while 149 and 153 do not. The origin must be exactly 1 for the
// popup or 0 for the store; another value is dropped instead of being counted as a store purchase.
void FlurryControl::SuperSale_OnPurchase(int32_t itemType, int32_t id, int32_t /*count*/,
                                         int32_t fromPopup) {
  if (itemType < kGiftPackFirst || itemType > kGiftPackLast) return;
  if (fromPopup != 0 && fromPopup != 1) return;
  FlurryMgr::FlurryRecordSuperSale(
      fromPopup == 1 ? FlurrySuperSaleNameID::Pop_Purchase : FlurrySuperSaleNameID::Store_Purchase,
      id);
}

void FlurryControl::Ach_OnClickGetAchReward(int32_t achId) {
  FlurryMgr::FlurryRecordAchievement(FlurryAchievementNameID::GetReward, achId);
}

void FlurryControl::Guide_CompleteStep(const std::string& step, const std::string& subStep) {
  FlurryMgr::FlurryRecordGuide(step, subStep);
}

// Common videos report the reward id they are given, under the click value of their kind.
void FlurryControl::Video_OnShowVideo(Item::ItemId::Video video, int32_t rewardId) {
  FlurryMgr::FlurryRecordVideo(Values(video).first, rewardId);
}
void FlurryControl::Video_OnShowVideoSuccess(Item::ItemId::Video video, int32_t rewardId) {
  FlurryMgr::FlurryRecordVideo(Values(video).second, rewardId);
}
// For incentives the reported id is the reward item's m_Id; the incentive id is not passed on.
void FlurryControl::Video_OnShowVideoIncentive(Item::ItemId::VideoIncentive kind,
                                               int32_t /*incentiveId*/, UserItem::ComItem item) {
  FlurryMgr::FlurryRecordVideo(Values(kind).first, item.m_Id);
}
void FlurryControl::Video_OnShowVideoIncentiveSuccess(Item::ItemId::VideoIncentive kind,
                                                      int32_t /*incentiveId*/,
                                                      UserItem::ComItem item) {
  FlurryMgr::FlurryRecordVideo(Values(kind).second, item.m_Id);
}

}  // namespace brisvane
