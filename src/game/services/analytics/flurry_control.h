/*
 * Declares a scene component whose public handlers match the signatures of the managers' events,
 * so that Subscribe can hand out pointers to them. RegisterListener and UnRegisterListener switch
 * the whole set at once. Creation publishes the component through a static reference, and start
 * loads its record, so the record is available later than Instance().
 */
#pragma once
// The analytics component: listens to the feature managers' events and turns them into analytics
// events, keeping the once-only flags in its record. Nothing subscribes it in this build
// (RegisterListener has no caller), and the sink does nothing, so it stays silent.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "game/model/item.h"
#include "game/model/records/user_items.h"
#include "game/services/analytics/flurry_data.h"

namespace brisvane {

class FlurryControl : public Component {
 public:
  static void Describe(Class<FlurryControl>&) {}
  // The living component, or null; it makes none.
  static FlurryControl* Instance() { return instance.Get(); }

  // Registers this object with every source in one go. Follow it with UnRegisterListener before
  // registering again, as nothing here tracks whether it is on.
  void RegisterListener();
  void UnRegisterListener();

  // From here on, parameter lists must follow the events they are subscribed to; changing one
  // means changing the manager's event too. Arguments a handler does not use stay in the list for
  // that reason.
  void Arena_Unlock_FullCup(int32_t arenaId, bool unlocked, bool fullCup);
  void Arena_OnEnterGame(int32_t arenaId, bool isAI, float windExceed, float rangeExceed,
                         int32_t gunQuality, int32_t sightQuality);
  void Arena_OnCompleteGame(int32_t arenaId, bool isAI, bool won);
  void Arena_OnSingleScore(int32_t arenaId, bool isOwn, int32_t targetId, int32_t carrierId,
                           int32_t posIndex, int32_t shootNum, int32_t score);
  void Arena_OnTotalScore(int32_t arenaId, bool isOwn, int32_t targetId, int32_t carrierId,
                          int32_t posIndex, int32_t score);
  void Offline_EnterOfflineGame(int32_t stageId, int32_t gunQuality, int32_t sightQuality);
  void Offline_CompleteOfflineGame(int32_t stageId, int32_t stars);
  void Attribute(float range, float accuracy, float speed, float zoom, float stamina,
                 float stability);
  void Arsenal_Unlock(int32_t itemType, int32_t itemId);
  void Box_VsBox_GetCount(int32_t boxId);
  // openType is 1 for a normal and 2 for an immediate opening; other values make no record.
  void Box_VsBox_Open(int32_t boxId, int32_t openType, bool byVideo);
  void Box_ComBox_OnPurchase(int32_t itemType, int32_t id, int32_t count);
  void Store_OnDailyClick(int32_t id);
  void Store_OnGoldClick(int32_t id);
  void Store_OnDiamondClick(int32_t id);
  void Store_OnBulletClick(int32_t id);
  void Store_OnPurchase(int32_t itemType, int32_t id, int32_t count);
  void SuperSale_OnPopShow(int32_t id);
  // fromPopup is 1 for the popup and 0 for the store; other values make no record.
  void SuperSale_OnPurchase(int32_t itemType, int32_t id, int32_t count, int32_t fromPopup);
  void Ach_OnClickGetAchReward(int32_t achId);
  void Guide_CompleteStep(const std::string& step, const std::string& subStep);
  void Video_OnShowVideo(Item::ItemId::Video video, int32_t rewardId);
  void Video_OnShowVideoSuccess(Item::ItemId::Video video, int32_t rewardId);
  void Video_OnShowVideoIncentive(Item::ItemId::VideoIncentive kind, int32_t incentiveId,
                                  UserItem::ComItem item);
  void Video_OnShowVideoIncentiveSuccess(Item::ItemId::VideoIncentive kind, int32_t incentiveId,
                                         UserItem::ComItem item);

  // Owned by the component and null before OnStarted.
  std::unique_ptr<FlurryData> m_FlurryData;

 protected:
  void OnCreated() override;
  void OnStarted() override;

 private:
  void Subscribe(bool on);
  // One reference for the whole class; inline lets it be defined here without a definition in the
  // source file.
  static inline Ref<FlurryControl> instance;
};

}  // namespace brisvane
