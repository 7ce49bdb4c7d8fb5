#pragma once
// The blackboard through which screens, managers and the battle hand each other what the player
// is doing: the chosen stage, match mode and arena tier, what is being bought, edited or read,
// what was typed, which pop-ups were shown, the end of rematch and code waits. Never saved; the
// enter mode is offline unless the front object in place lets the run be entered online (the
// shipped one never does).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "game/config/config_item.h"
#include "game/frame/base/state.h"

namespace brisvane {

class Material;

namespace UserItem {
class PromotionItem;
}  // namespace UserItem
namespace UserItem {
class UserWeaponItem;
}  // namespace UserItem

class InteractData {
 public:
  InteractData();
  ~InteractData();

  // Read while unset (negative), it becomes the current level of the offline progress.
  int32_t CurrentStageId();
  void SetCurrentStageId(int32_t id) { currentStageId = id; }
  int32_t NotEnough_BulletId() const { return notEnough_BulletId; }
  void SetNotEnough_BulletId(int32_t id) { notEnough_BulletId = id; }
  const std::string& Input_Name() const { return input_Name; }
  void SetInput_Name(std::string name) { input_Name = std::move(name); }
  // Unchosen (negative), the tier the player has reached.
  int32_t RoundArenaTier() const;
  int32_t TimingArenaTier() const;
  // The tier of the chosen mode: Timing's for Timing, Round's otherwise.
  int32_t Match_ArenaTier() const;
  // Takes the arena's tier for its room type.
  void SetMatch_ArenalId(int32_t arenaId);
  const std::string& PlayerInfoTargetId() const { return playerInfoTargetId; }
  void SetPlayerInfoTargetId(std::string id) { playerInfoTargetId = std::move(id); }
  Color PayingLabelColor() const { return payingLabColor; }
  // The flowing-light material of a paying player's name, made once from the packaged
  // "font_flow_light__mat"; none when that material is missing.
  const std::shared_ptr<Material>& PayingMat();
  // True within seven days after the given payment, on the server clock.
  bool IsShowPayingEffect(int64_t lastBillTime) const;
  int32_t CurrentBoxTimeLocalId() const { return currentBoxTimeLocalId; }
  void SetCurrentBoxTimeLocalId(int32_t id) { currentBoxTimeLocalId = id; }
  int32_t Purchase_UserStoreSpecialOfferId() const { return purchase_UserStoreSpecialOfferId; }
  void SetPurchase_UserStoreSpecialOfferId(int32_t id) { purchase_UserStoreSpecialOfferId = id; }
  int32_t Purchase_UserStoreBoxId() const { return purchase_UserStoreBoxId; }
  void SetPurchase_UserStoreBoxId(int32_t id) { purchase_UserStoreBoxId = id; }
  int32_t Purchase_BulletId() const { return purchase_BulletId; }
  void SetPurchase_BulletId(int32_t id) { purchase_BulletId = id; }
  // The loadout being edited: made on first read as a copy of the equipped one; setting copies.
  UserItem::UserWeaponItem& m_SelectedWeaponItem();
  void SetM_SelectedWeaponItem(const UserItem::UserWeaponItem& loadout);
  State::GameMode Match_GameMode() const { return match_GameMode; }
  void SetMatch_GameMode(State::GameMode mode) { match_GameMode = mode; }
  bool IsClickedBulletNotEnough() const { return isClickedBulletNotEnough; }
  void SetIsClickedBulletNotEnough(bool on) { isClickedBulletNotEnough = on; }
  int64_t Open_ExmailItemId() const { return open_ExmailItemId; }
  void SetOpen_ExmailItemId(int64_t id) { open_ExmailItemId = id; }
  const std::optional<std::string>& Input_Email() const { return input_Email; }
  void SetInput_Email(std::optional<std::string> text) { input_Email = std::move(text); }
  const std::optional<std::string>& Input_Phone() const { return input_Phone; }
  void SetInput_Phone(std::optional<std::string> text) { input_Phone = std::move(text); }
  const std::optional<std::string>& Input_VertCode() const { return input_VertCode; }
  void SetInput_VertCode(std::optional<std::string> text) { input_VertCode = std::move(text); }
  const std::optional<std::string>& Input_PhoneNumber() const { return input_PhoneNumber; }
  void SetInput_PhoneNumber(std::optional<std::string> text) {
    input_PhoneNumber = std::move(text);
  }
  State::SecuredMode SecuredMode() const { return securedMode; }
  void SetSecuredMode(State::SecuredMode mode) { securedMode = mode; }
  State::EnterGameMode EnterGameMode() const;
  // Stores the mode when the front object allows online play, else offline, and tells the
  // listeners what was stored.
  void SetEnterGameMode(State::EnterGameMode mode);
  template <class C>
  bool UnRegisterOnchangeEnterGameModeListener(C* owner, void (C::*method)(State::EnterGameMode)) {
    return owner && method && onchangeEnterGameMode.Remove(owner, method);
  }
  State::MainUIMode MainUIMode() const { return mainUIMode; }
  void SetMainUIMode(State::MainUIMode mode) { mainUIMode = mode; }
  bool IsNewMatch() const { return isNewMatch; }
  void SetIsNewMatch(bool on) { isNewMatch = on; }
  bool IsAutoEquipBullet() const { return isAutoEquipBullet; }
  void SetIsAutoEquipBullet(bool on) { isAutoEquipBullet = on; }
  bool IsloadingPopGiftPkg() const { return isloadingPopGiftPkg; }
  void SetIsloadingPopGiftPkg(bool on) { isloadingPopGiftPkg = on; }
  bool IsloadingPopDailyBonus() const { return isloadingPopDailyBonus; }
  void SetIsloadingPopDailyBonus(bool on) { isloadingPopDailyBonus = on; }
  // The promotion shown or being bought; none until one is chosen.
  UserItem::PromotionItem* Current_PromotionItem() const { return current_PromotionItem.get(); }
  void SetCurrent_PromotionItem(std::unique_ptr<UserItem::PromotionItem> item);
  bool IsShowRankAward() const { return isShowRankAward; }
  void SetIsShowRankAward(bool on) { isShowRankAward = on; }
  bool IsClickOk_UIPlayerProfile() const { return isClickOk_UIPlayerProfile; }
  void SetIsClickOk_UIPlayerProfile(bool on) { isClickOk_UIPlayerProfile = on; }
  bool IsClickOk_UIRate() const { return isClickOk_UIRate; }
  void SetIsClickOk_UIRate(bool on) { isClickOk_UIRate = on; }
  int64_t Token_Valid_EndTime() const { return token_Valid_EndTime; }
  void SetToken_Valid_EndTime(int64_t time) { token_Valid_EndTime = time; }
  bool IsClickOk_UIRecover() const { return isClickOk_UIRecover; }
  void SetIsClickOk_UIRecover(bool on) { isClickOk_UIRecover = on; }
  int64_t RematchEndTime() const { return rematchEndTime; }
  void SetRematchEndTime(int64_t time) { rematchEndTime = time; }
  int64_t WaitRematchEndTime() const { return waitRematchEndTime; }
  void SetWaitRematchEndTime(int64_t time) { waitRematchEndTime = time; }
  bool IsGoEnterOffline() const { return isGoEnterOffline; }
  void SetIsGoEnterOffline(bool on) { isGoEnterOffline = on; }
  // The table item whose details the information pop-up shows; none until a card sets it.
  const std::optional<ComItem>& M_ConItem_CommonView() const { return m_ConItem_CommonView; }
  void SetM_ConItem_CommonView(std::optional<ComItem> item) { m_ConItem_CommonView = item; }

  // Clears what a reload of the game must not keep.
  void ResetState();

  // The opponent's shown and robot names, kept stable through one match.
  std::string Oppo_UsingName;
  std::string Oppo_UsingRobotName;
  std::string StrManualContent;
  bool m_IsTriggerOffline = false;
  static constexpr int64_t _7_day_time = 604800000;  // ms

 private:
  int32_t currentStageId = -1;
  int32_t notEnough_BulletId = -1;
  std::string input_Name;
  int32_t roundArenaTier = -1;
  int32_t timingArenaTier = -1;
  std::string playerInfoTargetId;
  Color payingLabColor{196.0f / 255, 196.0f / 255, 0, 1};
  int32_t currentBoxTimeLocalId = 0;
  int32_t purchase_UserStoreSpecialOfferId = 0;
  int32_t purchase_UserStoreBoxId = 0;
  int32_t purchase_BulletId = 0;
  std::unique_ptr<UserItem::UserWeaponItem> User_SelectedWeaponItem;
  State::GameMode match_GameMode = State::GameMode::Round;
  bool isClickedBulletNotEnough = false;
  int64_t open_ExmailItemId = 0;
  std::optional<std::string> input_Email;
  std::optional<std::string> input_Phone;
  std::optional<std::string> input_VertCode;
  std::optional<std::string> input_PhoneNumber;
  State::SecuredMode securedMode = State::SecuredMode::Add;
  State::MainUIMode mainUIMode = State::MainUIMode::Home;
  bool isNewMatch = false;
  bool isAutoEquipBullet = false;
  bool isloadingPopGiftPkg = false;
  bool isloadingPopDailyBonus = false;
  std::unique_ptr<UserItem::PromotionItem> current_PromotionItem;
  bool isShowRankAward = false;
  bool isClickOk_UIPlayerProfile = false;
  bool isClickOk_UIRate = false;
  int64_t token_Valid_EndTime = 0;
  bool isClickOk_UIRecover = false;
  int64_t rematchEndTime = 0;
  int64_t waitRematchEndTime = 0;
  bool isGoEnterOffline = false;
  State::EnterGameMode enterGameMode = State::EnterGameMode::OfflineMode;
  Event<State::EnterGameMode> onchangeEnterGameMode;
  std::optional<ComItem> m_ConItem_CommonView;
  std::shared_ptr<Material> payingMat;
  bool payingMatMade = false;
  // Owns the step that moves the paying material's light.
  Object payingFlow;
};

}  // namespace brisvane
