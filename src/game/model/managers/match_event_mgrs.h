#pragma once
// Four small managers of match events and badges. ArenaMgr relays what the battle and the match
// screens report (a match found, entered, scored and finished) with the current arena, target,
// carrier and position, reports arenas unlocked or full of cups, and remembers per arena whether
// the out-of-range hint was shown. OfflineMgr reports the start and end of a single-player stage.
// AchMgr counts the missions to claim; MailMgr the unread mails and unclaimed attachments.

#include <cstdint>
#include <string>
#include <string_view>

#include "game/frame/base_mgr.h"
#include "game/model/managers/listeners.h"

namespace brisvane::Mgr {

class ArenaMgr : public BaseMgr<ArenaMgr> {
  // (arena id, against the computer, wind beyond the bullet's resistance, range excess, gun
  // quality, sight quality)
  BRISVANE_LISTENERS(EnterGame, onEnterGame, int32_t, bool, float, float, int32_t, int32_t)
  // (arena id, against the computer, won)
  BRISVANE_LISTENERS(CompleteGame, onCompleteGame, int32_t, bool, bool)
  // (arena id, own shot, target id, carrier id, position, shot number, score)
  BRISVANE_LISTENERS(SingleScore, onSingleScore, int32_t, bool, int32_t, int32_t, int32_t, int32_t,
                     int32_t)
  // (arena id, own side, target id, carrier id, position, total score)
  BRISVANE_LISTENERS(TotalScore, onTotalScore, int32_t, bool, int32_t, int32_t, int32_t, int32_t)
  // (arena id, against the computer)
  BRISVANE_LISTENERS(MatchSuccess, onMatchSuccess, int32_t, bool)

 public:
  static constexpr std::string_view Arena_RangeExceedHint_Key = "Arena_RangeExceedHint_Key";

  // (arena id, unlocked, cups full)
  template <class C>
  bool RegisterOnUnlock_FullCupListener(C* owner, void (C::*method)(int32_t, bool, bool)) {
    return onUnlock_FullCup.Register(owner, method);
  }
  // Answers true for no listener too.
  template <class C>
  bool UnRegisterOnUnlock_FullCupListener(C* owner, void (C::*method)(int32_t, bool, bool)) {
    onUnlock_FullCup.UnRegister(owner, method);
    return true;
  }

  void SetGameInfo(int32_t arenaId, bool isAI, int32_t targetId, int32_t carrierId,
                   int32_t positionIndex);
  void OnEnterGame(float wind, float rangeExcess);
  void OnSingleScore(bool isOwn, int32_t shootNum, int32_t score) {
    onSingleScore.Raise(m_ArenaId, isOwn, m_TargetId, m_CarrierId, m_PositionIndex, shootNum,
                        score);
  }
  void OnTotalScore(bool isOwn, int32_t score) {
    onTotalScore.Raise(m_ArenaId, isOwn, m_TargetId, m_CarrierId, m_PositionIndex, score);
  }
  void OnCompleteGame(bool won) { onCompleteGame.Raise(m_ArenaId, m_IsAI, won); }
  void OnMatchSuccess(int32_t arenaId, bool isAI) { onMatchSuccess.Raise(arenaId, isAI); }
  void OnRefreshArenaState();
  void SetArenaRangeExceedHint(int32_t arenaId);
  bool IsCompleteArenaRangeExceedHint(int32_t arenaId) const;

 private:
  static std::string HintKey(int32_t arenaId);

  Listeners<int32_t, bool, bool> onUnlock_FullCup;
  int32_t m_ArenaId = 7001;
  bool m_IsAI = false;
  int32_t m_TargetId = -1;
  int32_t m_CarrierId = -1;
  int32_t m_PositionIndex = -1;
};

class OfflineMgr : public BaseMgr<OfflineMgr> {
  // (stage id, gun quality, sight quality)
  BRISVANE_LISTENERS(EnterOfflineGame, onEnterOfflineGame, int32_t, int32_t, int32_t)
  // (stage id, stars)
  BRISVANE_LISTENERS(CompleteOfflineGame, onCompleteOfflineGame, int32_t, int32_t)

 public:
  // Nothing when the equipped gun or sight has no row.
  void OnEnterOfflineGame(int32_t stageId);
  void OnCompleteOfflineGame(int32_t stageId, int32_t stars) {
    onCompleteOfflineGame.Raise(stageId, stars);
  }
};

class AchMgr : public BaseMgr<AchMgr> {
  BRISVANE_LISTENERS(ClaimAch, onClaimAch, int32_t)

 public:
  void SendMsg();
  int32_t GetCompletedAndNoRewarded();
  void OnClaimAch(int32_t achId) { onClaimAch.Raise(achId); }
};

class MailMgr : public BaseMgr<MailMgr> {
 public:
  void SendMsg();
  int32_t GetMail_UnRead();
  int32_t GetMail_HasAttachment();
};

}  // namespace brisvane::Mgr
