/*
 * Declares sets of named integers through BRISVANE_ENUM and holds no state or functions of its
 * own. Every enumerator has its number written out, so inserting or moving a name leaves the other
 * values as they were. Several sets reuse a name, such as Normal, Ok, Single or eu_normal, which
 * works only while each set keeps its names in its own scope, so uses must be qualified with the
 * enumeration. The same word can also carry different numbers in two sets, so a value should be
 * converted by name and not cast from one set to another.
 */
#pragma once
// The enumerations that every part of the game shares: modes, room, match and turn states, the
// server's result codes, and crate, mail, notice, account and payment kinds. Their numbers travel
// in messages and saved records, so they never change; names are spelt as peers and logs expect.

#include "engine/core/enum_names.h"

namespace brisvane::State {

// The sets below do not share one meaning for zero. WinnerPlayer 0 is WinnerP1 and GameResult 0 is
// Win, so a zeroed field reads as a result; success is 0 in ResponseResult but 1 in ConsumeResult;
// PartType and GiftPkgShowType start at 1. Some sets have gaps: EuGameEndReason starts at -1 and
// skips 4, and PayReasone goes from 201 to 203, so they cannot index an array directly.
// AlterBaseInfoFlag is a plain list, not bits: 0 | 1 gives only_alter_avater, not
// alter_name_avater. LocalTimeOut is the largest signed 32-bit number, so a narrower field cannot
// hold a ResponseResult.
BRISVANE_ENUM(EnterGameMode, NetworkMode = 0, OfflineMode = 1)
BRISVANE_ENUM(GameMode, Round = 0, Timing = 1, Single = 2)
BRISVANE_ENUM(GetNetDataState, Getting = 0, GetSuccess = 1, GetFailed = 2)
BRISVANE_ENUM(RoomState, RunningNone = 0, RunningPrepare = 1, RunningPlaying = 2, RunningOver = 3,
              RunningClose = 4, RunningWaitPlayerReady = 5)
BRISVANE_ENUM(RecoverState, None = 0, Recovering = 1)
BRISVANE_ENUM(MatchState, MatchNone = 0, Matching = 1, MatchConfirm = 2, MatchComplete = 3)
BRISVANE_ENUM(PlayerPosition, Left = 0, Right = 1, Center = 2)
BRISVANE_ENUM(PlayerTurn, TurnP1 = 0, TurnP2 = 1)
BRISVANE_ENUM(PlayerState, PlayNone = 0, PlayRunning = 1, PlayWaitNext = 2, PlayOver = 3)
BRISVANE_ENUM(WinnerPlayer, WinnerP1 = 0, WinnerP2 = 1, WinnerNone = 2)
BRISVANE_ENUM(ChangeTurnReason, Normal = 0, TimeOver = 1)
BRISVANE_ENUM(RematchState, RematchNone = 0, RematchAgree = 1, RematchReject = 2)
BRISVANE_ENUM(ResponseResult, Ok = 0, ErrorInvalid = 1, ErrorDb = 2, ErrorNotOwn = 3,
              ErrorCanNotUpgrade = 4, ErrorTopLimit = 5, ErrorNotEnough = 6, ErrorConsumed = 7,
              ErrorNotSell = 8, ErrorNotUnLock = 9, ErrorRewarded = 10, ErrorTooLength = 11,
              ErrorNotCond = 12, ErrorNameHasExisted = 13, ErrorHasGainFreeTicket = 14,
              ErrorNotRecvedVeriData = 15, AutoShiftEndlessBulletId = 100,
              ErrPlayerPlayRunning = 1001, ErrPlayerPidNull = 1002, ErrRoomPidNull = 2001,
              ErrRecvReadyStartRqtAndWaitOthersEnter = 2002, ErrThirdAccount = 4001,
              ErrThirdAccountInvalidType = 4002, ErrThirdAccountLinkedToAnother = 4003,
              ErrThirdAccountTokenInvalid = 4004, ErrCurAccountHasLinked = 4005,
              ErrThirdAccountNotLinked = 4006,
              // Never sent: the client's own code for a request that got no answer in time.
              LocalTimeOut = 2147483647)
BRISVANE_ENUM(EuGameEndReason, eu_none = -1, eu_normal = 0, eu_quit_game_p1 = 1,
              eu_quit_game_p2 = 2, eu_enter_room_timeout = 3, eu_room_crash = 5,
              eu_enter_room_timeout_p1 = 6, eu_enter_room_timeout_p2 = 7)
BRISVANE_ENUM(GameResult, Win = 0, Lose = 1, Draw = 2)
BRISVANE_ENUM(NetWorkState, Connected = 0, Connecting = 1, ConnectFail = 2)
BRISVANE_ENUM(BattleState, Alive = 0, DieHead = 1, DieBody = 2)
BRISVANE_ENUM(PartType, Sight = 1, SupportPlate = 2, Handle = 3, Muzzle = 4, NULL_ = 5)
BRISVANE_ENUM(BulletAccessMode, Umlimited = 0, Purchase = 1, DailyLogin = 2, Chest = 3,
              SuperSale = 4)
BRISVANE_ENUM(ConsumeResult, OK = 1, ShortageDiamond = 2, ShortageGold = 3, Error = 4)
BRISVANE_ENUM(ReplaceState, Item_Replace_No = 0, Item_Replace_Yes = 1)
BRISVANE_ENUM(BoxTimeState, Box_None = 0, Box_UnOpen = 1, Box_Opening = 2, Box_Opened = 3,
              Box_CanOpen = 100)
BRISVANE_ENUM(BoxTimeOpenType, Open_Box_PrePare = 0, Open_Box_Open = 1, Open_Box_Imm_Open = 2)
BRISVANE_ENUM(AchState, Invalid = 0, Effective = 1, Active = 2, Visual = 3)
BRISVANE_ENUM(ScreenResponseType, Normal = 0, TurnOpponent = 1, WaitNetResponse = 2, GameOver = 3)
BRISVANE_ENUM(MailHandleType, mail_handle_read = 0, mail_handle_get_reward = 1,
              mail_handle_delete = 2)
BRISVANE_ENUM(MailDeleteType, mail_delete_client = 0, mail_delete_system = 1,
              mail_delete_reward = 2)
BRISVANE_ENUM(MailState, mail_state_unread = 0, mail_state_read = 1, mail_state_reward = 2)
BRISVANE_ENUM(MailType, mail_type_common = 0, mail_type_friend_gift = 1)
BRISVANE_ENUM(EuUpdateState, eu_normal = 0, eu_optional = 1, eu_force = 2)
BRISVANE_ENUM(NoticeType, notice_type_maintain = 0, notice_type_pre_maintain = 1,
              notice_type_common = 2)
BRISVANE_ENUM(NoticeShowType, notice_show_type_dlg = 0, notice_show_type_ldlg = 1,
              notice_show_type_scroll_txt = 2)
BRISVANE_ENUM(NoticeDoneType, notice_done_type_none = 0, notice_done_type_close_dlg = 1,
              notice_done_type_exit_game = 2)
BRISVANE_ENUM(GiftPkgShowType, only_dlg = 1, only_store = 2, store_add_dlg = 3)
BRISVANE_ENUM(GiftPkgUIType, only_single = 0, only_multiple_pm = 1, only_multiple_art = 2)
BRISVANE_ENUM(EuThirdAccountType, eu_third_type_social = 0, eu_third_type_mail = 1,
              eu_third_type_phone = 2)
BRISVANE_ENUM(EuSocialType, eu_social_type_facebook = 0, eu_social_type_google = 1, eu_nil = 2)
BRISVANE_ENUM(SecuredMode, Add = 0, Recovery = 1)
BRISVANE_ENUM(MainUIMode, Home = 0, Single = 1, MatchField = 2)
BRISVANE_ENUM(LinkRewardState, link_reward_state_nil = 0, link_reward_state_will_reward = 1,
              link_reward_state_rewarded = 2)
BRISVANE_ENUM(AlterBaseInfoFlag, only_alter_name = 0, only_alter_avater = 1, alter_name_avater = 2,
              alter_roleId = 3, alter_skinId = 4, alter_roleId_skinId = 5,
              alter_name_roleId_skinId = 6)
BRISVANE_ENUM(AlterNameState, Ok = 0, Null = 1, NoChange = 2, TooLong = 3, NonFormat = 4,
              ContainSwearWord = 5, Repeat = 6)
BRISVANE_ENUM(ChatMsgType, chat_msg_type_text = 0, chat_msg_type_expression = 1)
BRISVANE_ENUM(PayReasone, pay_reason_none = 0, pay_reason_buy_bullet = 201,
              pay_reason_buy_chest = 203, pay_reason_open_chest = 204,
              pay_reason_buy_coin_none = 301, pay_reason_buy_coin_upgrade = 302,
              pay_reason_buy_coin_match = 303, pay_reason_buy_coin_specialoffer = 305)
BRISVANE_ENUM(ClientUpgradeState, cv_state_noraml = 0, cv_state_update_no_force = 1,
              cv_state_update_force = 2)
BRISVANE_ENUM(AlterAvatarBehaviour, Default = 0, AlterSocialAvatar = 1)
BRISVANE_ENUM(DlPriority, dl_priority_0 = 0, dl_priority_1 = 1, dl_priority_2 = 2,
              dl_priority_3 = 3)

}  // namespace brisvane::State
