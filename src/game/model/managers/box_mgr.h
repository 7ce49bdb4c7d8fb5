#pragma once
// Crates outside the crate screens. BoxMgr keeps a new-crate badge and an advert-watched flag for
// each of the four timed-crate slots and announces crates won and handled on the server.
// CrateOpenMgr asks the server to open the first common crate owned, queues each opened crate with
// its rewards, and opens the crate-opening screen once the main menu shows and no reward window
// is open.

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/routine.h"
#include "game/frame/base/state.h"
#include "game/frame/base_mgr.h"
#include "game/model/managers/listeners.h"
#include "game/model/records/reward_records.h"
#include "game/model/records/user_items.h"

namespace brisvane {
class ButtonBase;
namespace wire {
class CCHandleTimeBoxResponse;
}
}  // namespace brisvane

namespace brisvane::Mgr {

class BoxMgr : public BaseMgr<BoxMgr> {
  BRISVANE_LISTENERS(VsBoxGet, onVsBoxGet, int32_t)
  // (crate id, State::BoxTimeOpenType, advert used)
  BRISVANE_LISTENERS(VsBoxOpenGet, onVsBoxOpen, int32_t, int32_t, bool)

 public:
  static constexpr int32_t kSlots = 4;

  void OnVsBoxGet(int32_t boxId) { onVsBoxGet.Raise(boxId); }
  void OnVsBoxOpen(int32_t boxId, int32_t openType, bool ads) {
    onVsBoxOpen.Raise(boxId, openType, ads);
  }
  // The slot id is clamped into 0..3.
  void SetVsBoxAds(int32_t slot) { isVsBoxAds[Clamp(slot)] = true; }
  void Handle_TimeBoxResponse(const wire::CCHandleTimeBoxResponse& response);
  // A slot that was empty and now holds a crate shows the badge until it is reset.
  void UpdateVsBoxNew(int32_t slot, int32_t oldState, int32_t newState);
  bool GetVsBoxNew(int32_t slot) const { return InRange(slot) && isVsBoxNew[slot]; }
  void ResetVsBoxNew(int32_t slot) {
    if (InRange(slot)) isVsBoxNew[slot] = false;
  }
  void ResetAllVsBoxNew() { isVsBoxNew.fill(false); }
  bool GetIsMainMenuNewBox() const { return isMainMenuNewBox; }
  void ResetIsMainMenuNewBox() { isMainMenuNewBox = false; }
  bool GetVsBoxAds(int32_t slot) const { return isVsBoxAds[Clamp(slot)]; }

 private:
  static int32_t Clamp(int32_t slot) { return slot < 0 ? 0 : slot >= kSlots ? kSlots - 1 : slot; }
  static bool InRange(int32_t slot) { return slot >= 0 && slot < kSlots; }

  std::array<bool, kSlots> isVsBoxAds{};
  std::array<bool, kSlots> isVsBoxNew{};
  bool isMainMenuNewBox = false;
};

class CrateOpenMgr : public BaseMgr<CrateOpenMgr> {
 public:
  // One opened crate waiting to be shown.
  struct CrateOpenItem {
    UserItem::ComItem m_OpenBoxItem;
    std::shared_ptr<std::vector<UserItem::RewardItem>> m_OpenBox_RewardItems;
  };

  UserItem::ComItem currentOpenBoxItem;

  bool IsGetRewardWindowState() const { return isGetRewardWindowState; }
  void SetIsGetRewardWindowState(bool open) { isGetRewardWindowState = open; }
  bool IsOpenCrateShowState() const;
  // Forgets the manager: the next use makes a new one, with nothing queued. Nothing may touch
  // this one afterwards.
  void Dispose() { Forget(); }
  State::ResponseResult CurrentResponseResult() const { return currentResponseResult; }

  void To_OnClickCrateVs(ButtonBase* button, int32_t slot, int32_t state) {
    onClickCrateVs.Raise(button, slot, state);
  }
  void To_OnGetRewardWindowClose();
  void To_OnOpenCrateWindowClose() { onOpenCrateWindowClose.Raise(); }

  void SendRefreshCycleTimeMsg();
  // A request is under way; the message code is not used.
  void RequestMsg(int32_t msgCode);
  void Handle_OpenTimeBox(State::ResponseResult result) { currentResponseResult = result; }
  void Handle_OpenBox(State::ResponseResult result) { currentResponseResult = result; }

  void AddCrateOpenItem(const UserItem::ComItem& box,
                        std::shared_ptr<std::vector<UserItem::RewardItem>> rewards);
  // The oldest entry, left queued; nothing when none is queued.
  const CrateOpenItem* GetCrateOpenItem() const;
  std::optional<CrateOpenItem> RemoveCrateOpenItem();

  // Opens the crate screen, in a later frame if need be, after a successful crate request.
  void UpdateUICrateOpen();
  // Asks the server to open one of the first common crates owned.
  void UpdateOpenCrate();

  // Add (true) or remove (false) a listener; false for no listener.
  // (button, slot id, State::BoxTimeState)
  template <class C>
  bool Do_OnClickCrateVs(C* owner, void (C::*method)(ButtonBase*, int32_t, int32_t),
                         bool isRegister) {
    return Do(onClickCrateVs, owner, method, isRegister);
  }
  template <class C>
  bool Do_OnGetRewardWindowClose(C* owner, void (C::*method)(), bool isRegister) {
    return Do(onGetRewardWindowClose, owner, method, isRegister);
  }
  template <class C>
  bool Do_OnOpenCrateWindowClose(C* owner, void (C::*method)(), bool isRegister) {
    return Do(onOpenCrateWindowClose, owner, method, isRegister);
  }

 private:
  static Routine WaitToShowCrateScreen(CrateOpenMgr* self);
  template <class L, class C, class M>
  static bool Do(L& listeners, C* owner, M method, bool isRegister) {
    return isRegister ? listeners.Register(owner, method) : listeners.UnRegister(owner, method);
  }

  Listeners<ButtonBase*, int32_t, int32_t> onClickCrateVs;
  Listeners<> onGetRewardWindowClose;
  Listeners<> onOpenCrateWindowClose;

  std::optional<std::deque<CrateOpenItem>> queue_CrateOpenItem;
  State::ResponseResult currentResponseResult = State::ResponseResult::LocalTimeOut;
  bool isGetRewardWindowState = false;
};

}  // namespace brisvane::Mgr
