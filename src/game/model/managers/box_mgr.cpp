/*
 * Keeps the flags of the timed box slots and runs the showing of opened crates. BoxMgr passes
 * successful box replies to listeners along with the slot's ad flag. CrateOpenMgr queues crates
 * with their rewards, oldest first, and when the current result is Ok starts a routine that waits
 * for the main screen before enabling the opening panel.
 */
#include "game/model/managers/box_mgr.h"

#include "game/config/config_file_data_mgr.h"
#include "game/frame/base/scene_name_util.h"
#include "game/frame/game_data.h"
#include "game/frame/time/mono_helper.h"
#include "game/model/player_asset_data.h"
#include "game/net/messages/net_mgr.h"
#include "game/net/net_data.h"
#include "game/ui/ui_mgr.h"
#include "game/wire/player_data.wire.h"

namespace brisvane::Mgr {

void BoxMgr::Handle_TimeBoxResponse(const wire::CCHandleTimeBoxResponse& response) {
  if (response.Result() != 0) return;
  int32_t slot = Clamp(response.TimeBoxItem().LocId());
  int32_t openType = response.OpType();
  // Raised before the flag is cleared, so listeners still receive the slot's ad flag as it stood.
  // Only the two opening types clear it; after any other type it stays for a later reply.
  onVsBoxOpen.Raise(response.TimeBoxItem().Id(), openType, isVsBoxAds[slot]);
  if (openType == static_cast<int32_t>(State::BoxTimeOpenType::Open_Box_Open) ||
      openType == static_cast<int32_t>(State::BoxTimeOpenType::Open_Box_Imm_Open)) {
    isVsBoxAds[slot] = false;
  }
}

void BoxMgr::UpdateVsBoxNew(int32_t slot, int32_t oldState, int32_t newState) {
  if (!InRange(slot) || isVsBoxNew[slot]) return;
  constexpr int32_t kEmpty = static_cast<int32_t>(State::BoxTimeState::Box_None);
  if (oldState == kEmpty && newState != kEmpty) {
    isVsBoxNew[slot] = true;
    isMainMenuNewBox = true;
  }
}

bool CrateOpenMgr::IsOpenCrateShowState() const {
  return SceneNameUtil::IsMianUI() && !isGetRewardWindowState;
}

void CrateOpenMgr::To_OnGetRewardWindowClose() {
  isGetRewardWindowState = false;
  onGetRewardWindowClose.Raise();
}

void CrateOpenMgr::SendRefreshCycleTimeMsg() {
  NetDataStateEvent& fresh = Game_NetData().Event_CCGetCycleTimeRewardResponse;
  if (fresh.Real_NetDataState() == NetDataState::RUNNING) return;
  m_NetMgr().SendGetCycleTimeRewardStatusRequest();
  fresh.Handle_Request();
}

void CrateOpenMgr::RequestMsg(int32_t msgCode) {
  (void)msgCode;
  // Every request resets the result, whatever its code, so an earlier Ok cannot make
  // UpdateUICrateOpen show the screen.
  currentResponseResult = State::ResponseResult::ErrorInvalid;
}

void CrateOpenMgr::AddCrateOpenItem(const UserItem::ComItem& box,
                                    std::shared_ptr<std::vector<UserItem::RewardItem>> rewards) {
  if (!queue_CrateOpenItem) queue_CrateOpenItem.emplace();
  queue_CrateOpenItem->push_back({box, std::move(rewards)});
}

const CrateOpenMgr::CrateOpenItem* CrateOpenMgr::GetCrateOpenItem() const {
  if (!queue_CrateOpenItem || queue_CrateOpenItem->empty()) return nullptr;
  return &queue_CrateOpenItem->front();
}

std::optional<CrateOpenMgr::CrateOpenItem> CrateOpenMgr::RemoveCrateOpenItem() {
  if (!queue_CrateOpenItem || queue_CrateOpenItem->empty()) return std::nullopt;
  CrateOpenItem oldest = std::move(queue_CrateOpenItem->front());
  // The pop destroys the element GetCrateOpenItem points to, so a pointer taken from there must
  // not be used afterwards.
  queue_CrateOpenItem->pop_front();
  return oldest;
}

void CrateOpenMgr::UpdateUICrateOpen() {
  if (currentResponseResult != State::ResponseResult::Ok) return;
  if (UIMgr* mgr = UIMgr::Instance(); mgr != nullptr && mgr->IsShowing(UIPanelType::UIOpenCrate))
    return;
  MonoHelper::MyStartCoroutine(WaitToShowCrateScreen(this));
}

Routine CrateOpenMgr::WaitToShowCrateScreen(CrateOpenMgr* self) {
  while (!self->IsOpenCrateShowState()) co_await Seconds(0);
  if (UIMgr* mgr = UIMgr::Instance())
    mgr->EnablePanel(UIPanelType::UIOpenCrate, UIPanelMode::Panel);
  co_await Seconds(0);
}

// Asks to open one crate from the first position that holds any: with counts 0, 0 and 3, position
// 2 is used. The first position without an item ends the search, and then nothing is sent.
void CrateOpenMgr::UpdateOpenCrate() {
  PlayerAssetData& assets = Game_PlayerAssetData();
  for (int32_t position = 0;; ++position) {
    const UserItem::ComBoxItem* box = assets.GetComBox(position);
    if (!box) return;
    if (box->m_Num > 0) {
      currentOpenBoxItem.UpdateData(box->m_Type, box->m_Id, 1);
      m_NetMgr().SendOpenBoxRequest(box->m_Type, box->m_Id, 1);
      return;
    }
  }
}

}  // namespace brisvane::Mgr
