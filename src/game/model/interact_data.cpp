/*
 * Keeps the choices that screens share: stage, arena tiers, game mode, selected loadout and
 * promotion. A choice not yet made is negative or null, and its getter then falls back on the
 * player's own data. The enter mode also passes through the network check, both when set and when
 * read.
 */
#include "game/model/interact_data.h"

#include "engine/core/clock.h"
#include "engine/render/assets/material.h"
#include "engine/scene/loop.h"
#include "game/config/assets/assets_file_data_mgr.h"
#include "game/config/config_file_data_mgr.h"

#include "game/frame/game_data.h"
#include "game/frame/time/time_util.h"
#include "game/model/offline_data.h"
#include "game/model/player_com_data.h"
#include "game/model/player_data.h"
#include "game/model/records/offer_records.h"
#include "game/model/records/user_items.h"
#include "game/net/tavrin_net_work.h"

namespace brisvane {

InteractData::InteractData() = default;
// Defined where the item types are complete, which the unique_ptr members need in order to delete
// what they own.
InteractData::~InteractData() = default;

int32_t InteractData::CurrentStageId() {
  // Looked up on the first read and then kept, so a later rise of the highest level does not move
  // the stage by itself.
  if (currentStageId < 0)
    currentStageId = GameData::Instance().OfflineData().GetCurrentMaxLevelId();
  return currentStageId;
}

int32_t InteractData::RoundArenaTier() const {
  // The fallback is not stored, so it follows the player's data until a tier is chosen. Tier 0 is
  // a real choice; only negative values mean none.
  return roundArenaTier < 0 ? GameData::Instance().PlayerComData().RoundArenaTier()
                            : roundArenaTier;
}

int32_t InteractData::TimingArenaTier() const {
  return timingArenaTier < 0 ? GameData::Instance().PlayerComData().TimingArenaTier()
                             : timingArenaTier;
}

int32_t InteractData::Match_ArenaTier() const {
  return match_GameMode == State::GameMode::Timing ? TimingArenaTier() : RoundArenaTier();
}

// Takes the id of an arena row, not a tier. A row of room type 1 and tier 3 sets the timing tier
// to 3 and leaves the round tier alone; an unknown id or another room type changes nothing.
void InteractData::SetMatch_ArenalId(int32_t arenaId) {
  const ArenaCfg* arenas = GameData::Instance().ConfigFileMgr().ArenaCfg();
  if (arenas == nullptr) return;
  CfgRow<ArenaCfgItem> row = (*arenas)[arenaId];
  if (!row) return;
  if (row->m_RoomType == 1) {
    timingArenaTier = row->m_Tier;
  } else if (row->m_RoomType == 0) {
    roundArenaTier = row->m_Tier;
  }
}

const std::shared_ptr<Material>& InteractData::PayingMat() {
  if (!payingMatMade) {
    // Set before the load, so a failed load is not tried again and the result stays null.
    payingMatMade = true;
    if (std::shared_ptr<Material> packaged = AssetsFileDataMgr::LoadMat("font_flow_light__mat")) {
      // Works on a clone, so the settings made here do not reach the packaged material.
      payingMat = packaged->Clone();
      payingMat->SetFloat("_IsOpenFlowLight", 1.1f);
      // The bands flow on the real clock, in every scene and in the bullet time alike.
      Loop::AddSystem(FrameStep::Clips, &payingFlow,
                      [material = std::weak_ptr<Material>(payingMat)] {
                        // The weak pointer keeps the frame system from holding the material alive;
                        // once it is gone, the step does nothing.
                        if (std::shared_ptr<Material> m = material.lock())
                          m->SetFloat("_FlowTime", static_cast<float>(Time::RealTime()));
                      });
    }
  }
  return payingMat;
}

bool InteractData::IsShowPayingEffect(int64_t lastBillTime) const {
  // The bound is strict: a purchase exactly _7_day_time old no longer counts.
  return TimeUtil::CurrentTimeMills_Server() - lastBillTime < _7_day_time;
}

UserItem::UserWeaponItem& InteractData::m_SelectedWeaponItem() {
  // Starts as a copy of the equipped loadout, so that trying out weapons does not alter what is
  // equipped.
  if (!User_SelectedWeaponItem)
    User_SelectedWeaponItem = std::make_unique<UserItem::UserWeaponItem>(
        GameData::Instance().PlayerData().m_EquippedWeaponItem().Copy());
  return *User_SelectedWeaponItem;
}

void InteractData::SetM_SelectedWeaponItem(const UserItem::UserWeaponItem& loadout) {
  if (User_SelectedWeaponItem) {
    // Updated in place, so references handed out by m_SelectedWeaponItem stay valid.
    User_SelectedWeaponItem->UpdateData(loadout);
  } else {
    User_SelectedWeaponItem = std::make_unique<UserItem::UserWeaponItem>(loadout.Copy());
  }
}

State::EnterGameMode InteractData::EnterGameMode() const {
  return TavrinNetWork::AllowsNetworkMode() ? enterGameMode : State::EnterGameMode::OfflineMode;
}

void InteractData::SetEnterGameMode(State::EnterGameMode mode) {
  enterGameMode = TavrinNetWork::AllowsNetworkMode() ? mode : State::EnterGameMode::OfflineMode;
  // Fires on every call, even when the mode is unchanged, and passes the mode after the network
  // check.
  onchangeEnterGameMode.Fire(enterGameMode);
}

void InteractData::SetCurrent_PromotionItem(std::unique_ptr<UserItem::PromotionItem> item) {
  current_PromotionItem = std::move(item);
}

void InteractData::ResetState() {
  // Goes through the setter so that listeners hear of it; they run before the fields below are
  // reset.
  SetEnterGameMode(State::EnterGameMode::OfflineMode);
  mainUIMode = State::MainUIMode::Home;
  match_GameMode = State::GameMode::Round;
  isNewMatch = false;
  isloadingPopGiftPkg = false;
  isloadingPopDailyBonus = false;
  isShowRankAward = false;
  input_Email = "";
  input_Phone = "";
  input_VertCode = "";
  input_PhoneNumber = "";
  isGoEnterOffline = false;
  input_Name.clear();
  roundArenaTier = -1;
  timingArenaTier = -1;
}

}  // namespace brisvane
