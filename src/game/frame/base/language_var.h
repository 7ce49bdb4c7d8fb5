/*
 * Puts fixed strings between the screens and the language table, so that the compiler catches a
 * misspelt constant, though it cannot catch a misspelt value. There is no logic, state or order of
 * calls here. Each constant is a view of a string literal, which lives as long as the program, so
 * a view can be kept or copied without owning anything. Being inline, the constants can be
 * included by many sources and still be one object each. What has to be kept in step is the value,
 * which must equal the table's key letter for letter, odd spellings included.
 */
#pragma once
// The keys of the localised texts that screens look up in the language table. A key is its
// constant's name, except for the few whose texts are spelt otherwise in the table. Info_Load_Tip_,
// Info_Mode_Arena_ and Info_Chat_Text_ are prefixes to which a number is appended.

#include <string_view>

namespace brisvane::LanguageVar {

// Window titles
inline constexpr std::string_view Title_Info = "Title_Info";
// Info_Bullet_NotEnough, among the messages, has the same ending. The first word is part of the
// key, so the title and the message are two table entries and either can be reworded alone.
inline constexpr std::string_view Title_Bullet_NotEnough = "Title_Bullet_NotEnough";
inline constexpr std::string_view Title_FreeBonus = "Title_FreeBonus";
inline constexpr std::string_view Title_Setting = "Title_Setting";
inline constexpr std::string_view Title_SecuredAccount = "Title_SecuredAccount";
inline constexpr std::string_view Title_RecoveryMethod = "Title_RecoveryMethod";
// The value has UI before SecuredEmail, which the name leaves out. A key typed from the name,
// Title_SecuredEmail_Add, would ask for a different entry, so go through the constant.
inline constexpr std::string_view Title_SecuredEmail_Add = "Title_UISecuredEmail_Add";
// This has the same extra UI, while the phone pair below has none. Swapping Phone for Email in
// Title_SecuredPhone_Recovery gives Title_SecuredEmail_Recovery, which is this constant's name but
// not its value.
inline constexpr std::string_view Title_SecuredEmail_Recovery = "Title_UISecuredEmail_Recovery";
inline constexpr std::string_view Title_SecuredPhone_Add = "Title_SecuredPhone_Add";
inline constexpr std::string_view Title_SecuredPhone_Recovery = "Title_SecuredPhone_Recovery";
inline constexpr std::string_view Title_Hint = "Title_Hint";
inline constexpr std::string_view Title_Network_Error = "Title_Network_Error";
inline constexpr std::string_view Title_Pause = "Title_Pause";
inline constexpr std::string_view Title_Rematch = "Title_Rematch";
inline constexpr std::string_view Title_Rematch_Reject = "Title_Rematch_Reject";
inline constexpr std::string_view Title_Get_Reward = "Title_Get_Reward";
// Name and value share this spelling. Renaming the constant only affects the code that uses it,
// which the compiler will point out, but the value can change only together with the table's key.
inline constexpr std::string_view Title_Player_Infomation = "Title_Player_Infomation";
inline constexpr std::string_view Title_Player_ChallageCup = "Title_Player_ChallageCup";
inline constexpr std::string_view Title_Player_MatchScore = "Title_Player_MatchScore";
inline constexpr std::string_view Title_SecuredSuccess = "Title_SecuredSuccess";
inline constexpr std::string_view Title_RankAward = "Title_RankAward";
inline constexpr std::string_view Title_Reconnect = "Title_Reconnect";
// The titles pair Classic with Timing, while the tab labels pair BT_Tab_ModeRound with
// BT_Tab_ModeTiming. A mode's suffix therefore cannot be carried over from one group to the other.
inline constexpr std::string_view Title_Mode_Classic = "Title_Mode_Classic";
inline constexpr std::string_view Title_Mode_Timing = "Title_Mode_Timing";
// The messages that match in wording have an extra word in the middle:
// Info_Currency_NotEnough_Gold, not Info_NotEnough_Gold. Replacing Title with Info in this key
// does not lead to the message.
inline constexpr std::string_view Title_NotEnough_Gold = "Title_NotEnough_Gold";
inline constexpr std::string_view Title_NotEnough_Diamond = "Title_NotEnough_Diamond";
inline constexpr std::string_view Title_BulletBase_Purchase = "Title_BulletBase_Purchase";
inline constexpr std::string_view Title_BulletBase_Info = "Title_BulletBase_Info";
inline constexpr std::string_view Title_BulletCom_Store = "Title_BulletCom_Store";
inline constexpr std::string_view Title_BulletCom_Arsenal = "Title_BulletCom_Arsenal";
inline constexpr std::string_view Title_Mail_Window = "Title_Mail_Window";
inline constexpr std::string_view Title_Mission = "Title_Mission";
inline constexpr std::string_view Title_Performance_Information = "Title_Performance_Information";
inline constexpr std::string_view Title_Rank = "Title_Rank";
inline constexpr std::string_view Title_Recover = "Title_Recover";
// The value begins with Titel, so searching the table for Title_InBox does not find the entry.
// Search for Titel_InBox instead.
inline constexpr std::string_view Title_InBox = "Titel_InBox";
// The key ends in _Shop, which the name drops. The other Title_Store_ constants below have no such
// ending, so it is not a rule for the group.
inline constexpr std::string_view Title_Store_Daily = "Title_Store_Daily_Shop";
inline constexpr std::string_view Title_Store_Box = "Title_Store_Box";
inline constexpr std::string_view Title_Store_Bullet = "Title_Store_Bullet";
inline constexpr std::string_view Title_Store_Diamond = "Title_Store_Diamond";
inline constexpr std::string_view Title_Store_Gold = "Title_Store_Gold";
// The three WeaponPopover1 values serve a second set of names as well: the WeaponPopover2
// constants below hold the same strings. Rewording one of these table entries changes the title
// under both names.
inline constexpr std::string_view Title_WeaponPopover1_Info = "Title_WeaponPopover1_Info";
inline constexpr std::string_view Title_WeaponPopover1_Upgrade = "Title_WeaponPopover1_Upgrade";
inline constexpr std::string_view Title_WeaponPopover1_Purchase = "Title_WeaponPopover1_Purchase";
// The WeaponPopover2 names point at WeaponPopover1 keys, so the values cannot tell the two apart:
// comparing Title_WeaponPopover2_Info with Title_WeaponPopover1_Info gives true. Separate wording
// would take a new table entry and a new value here, while code that uses the constant could stay
// as it is.
inline constexpr std::string_view Title_WeaponPopover2_Info = "Title_WeaponPopover1_Info";
inline constexpr std::string_view Title_WeaponPopover2_Upgrade = "Title_WeaponPopover1_Upgrade";
inline constexpr std::string_view Title_WeaponPopover2_Purchase = "Title_WeaponPopover1_Purchase";
inline constexpr std::string_view Title_Rate = "Title_Rate";
inline constexpr std::string_view Title_Rate_Five_Star = "Title_Rate_Five_Star";
inline constexpr std::string_view Title_Purchase_Success = "Title_Purchase_Success";
inline constexpr std::string_view Title_Version_Update = "Title_Version_Update";
inline constexpr std::string_view Title_Rank_League = "Title_Rank_League";
inline constexpr std::string_view Title_Social = "Title_Social";
// Spelt ContaceUs in both name and value, whereas BT_ContactUs and the Info_ContactUs_ keys have
// ContactUs. Do not derive this key from those.
inline constexpr std::string_view Title_ContaceUs = "Title_ContaceUs";

// Button labels
inline constexpr std::string_view BT_Confirm = "BT_Confirm";
// Labels close in meaning still have keys of their own, such as BT_NoThanks, BT_No and
// BT_Not_Really, so each can be translated separately. Putting one in another's place compiles but
// shows a different table entry.
inline constexpr std::string_view BT_NoThanks = "BT_NoThanks";
inline constexpr std::string_view BT_WatchVideo = "BT_WatchVideo";
inline constexpr std::string_view BT_Claim = "BT_Claim";
inline constexpr std::string_view BT_Double = "BT_Double";
inline constexpr std::string_view BT_Tab_FreeGift = "BT_Tab_FreeGift";
inline constexpr std::string_view BT_Tab_DailyBonus = "BT_Tab_DailyBonus";
// The capitals are part of the value. String views compare case-sensitively, so BT_Off would be
// another key.
inline constexpr std::string_view BT_OFF = "BT_OFF";
inline constexpr std::string_view BT_ON = "BT_ON";
inline constexpr std::string_view BT_Link_Your_Account = "BT_Link_Your_Account";
inline constexpr std::string_view BT_Recover_Existing_Account = "BT_Recover_Existing_Account";
// The Add and Recovery_With labels come in the same three kinds: Facebook, Email and Phone. A
// further kind that follows this pattern would take one label of each sort, along with its own
// family of account messages in the Info_ group.
inline constexpr std::string_view BT_Add_Your_Facebook = "BT_Add_Your_Facebook";
inline constexpr std::string_view BT_Add_Your_Email = "BT_Add_Your_Email";
inline constexpr std::string_view BT_Add_Your_Phone = "BT_Add_Your_Phone";
inline constexpr std::string_view BT_Recovery_With_Facebook = "BT_Recovery_With_Facebook";
inline constexpr std::string_view BT_Recovery_With_Email = "BT_Recovery_With_Email";
inline constexpr std::string_view BT_Recovery_With_Phone = "BT_Recovery_With_Phone";
inline constexpr std::string_view BT_Recovery_Guest_Account = "BT_Recovery_Guest_Account";
inline constexpr std::string_view BT_Send_SMS = "BT_Send_SMS";
inline constexpr std::string_view BT_Send_Email = "BT_Send_Email";
inline constexpr std::string_view BT_Secure_Your_Account = "BT_Secure_Your_Account";
inline constexpr std::string_view BT_Send_Again = "BT_Send_Again";
inline constexpr std::string_view BT_OK = "BT_OK";
inline constexpr std::string_view BT_Yes = "BT_Yes";
inline constexpr std::string_view BT_No = "BT_No";
inline constexpr std::string_view BT_Start = "BT_Start";
inline constexpr std::string_view BT_Tab_Prize = "BT_Tab_Prize";
inline constexpr std::string_view BT_Tab_Rules = "BT_Tab_Rules";
inline constexpr std::string_view BT_Continue = "BT_Continue";
inline constexpr std::string_view BT_Resume = "BT_Resume";
inline constexpr std::string_view BT_Setting = "BT_Setting";
inline constexpr std::string_view BT_Quit = "BT_Quit";
// BT_Leave below is a complete key as well as the beginning of this one. Keys have to be matched
// whole, because a test on the beginning alone would confuse the two.
inline constexpr std::string_view BT_Leave_Game = "BT_Leave_Game";
inline constexpr std::string_view BT_Leave = "BT_Leave";
inline constexpr std::string_view BT_Rematch = "BT_Rematch";
inline constexpr std::string_view BT_New_Match = "BT_New_Match";
inline constexpr std::string_view BT_Tab_Guns = "BT_Tab_Guns";
inline constexpr std::string_view BT_Tab_Accessories = "BT_Tab_Accessories";
inline constexpr std::string_view BT_Select = "BT_Select";
inline constexpr std::string_view BT_Selected = "BT_Selected";
inline constexpr std::string_view BT_Upgrade = "BT_Upgrade";
inline constexpr std::string_view BT_Upgrade_Max = "BT_Upgrade_Max";
// BT_Buy and BT_Purchase are two entries, not two names for one, and only BT_Buy has a past form,
// BT_Bought, beside it.
inline constexpr std::string_view BT_Buy = "BT_Buy";
inline constexpr std::string_view BT_Bought = "BT_Bought";
inline constexpr std::string_view BT_Purchase = "BT_Purchase";
inline constexpr std::string_view BT_Unlock = "BT_Unlock";
// The value begins with Btn_ and not BT_. Code that picks out button keys by the BT_ prefix would
// pass over this one, and over Bt_Collect below as well.
inline constexpr std::string_view BT_Open = "Btn_Open";
inline constexpr std::string_view BT_Start_Shoot = "BT_Start_Shoot";
// The t of the prefix is small here but a capital in BT_Collected. Adding "ed" to this value gives
// Bt_Collected, which is not the key that the next constant holds.
inline constexpr std::string_view BT_Collect = "Bt_Collect";
inline constexpr std::string_view BT_Collected = "BT_Collected";
inline constexpr std::string_view BT_Delete = "BT_Delete";
inline constexpr std::string_view BT_Offline = "BT_Offline";
inline constexpr std::string_view BT_Arsenal = "BT_Arsenal";
inline constexpr std::string_view BT_Home = "BT_Home";
inline constexpr std::string_view BT_Store = "BT_Store";
inline constexpr std::string_view BT_Social = "BT_Social";
inline constexpr std::string_view BT_Tab_ModeRound = "BT_Tab_ModeRound";
inline constexpr std::string_view BT_Tab_ModeTiming = "BT_Tab_ModeTiming";
inline constexpr std::string_view BT_Entry_Fee = "BT_Entry_Fee";
inline constexpr std::string_view BT_Free_Enter = "BT_Free_Enter";
inline constexpr std::string_view BT_Cancel = "BT_Cancel";
inline constexpr std::string_view BT_Claimed = "BT_Claimed";
inline constexpr std::string_view BT_Next_Stage = "BT_Next_Stage";
inline constexpr std::string_view BT_Try_Again = "BT_Try_Again";
inline constexpr std::string_view BT_Not_Really = "BT_Not_Really";
inline constexpr std::string_view BT_Yeah = "BT_Yeah";
inline constexpr std::string_view BT_Info = "BT_Info";
inline constexpr std::string_view BT_Achievement = "BT_Achievement";
inline constexpr std::string_view BT_Later = "BT_Later";
inline constexpr std::string_view BT_Update = "BT_Update";
inline constexpr std::string_view BT_Get_From_Chest = "BT_Get_From_Chest";
// Name and value both have Leauge, while Title_Rank_League and Info_Rank_League_Rules have League.
// A search for one spelling misses the keys with the other.
inline constexpr std::string_view BT_Tab_Leauge = "BT_Tab_Leauge";
inline constexpr std::string_view BT_SendCode = "BT_SendCode";
inline constexpr std::string_view BT_ContactUs = "BT_ContactUs";
inline constexpr std::string_view BT_Play_In_Offline = "BT_Play_In_Offline";
inline constexpr std::string_view BT_Retry = "BT_Retry";
inline constexpr std::string_view BT_Reconnect = "BT_Reconnect";
inline constexpr std::string_view BT_Connect = "BT_Connect";
inline constexpr std::string_view BT_Agree = "BT_Agree";
inline constexpr std::string_view BT_Reject = "BT_Reject";
inline constexpr std::string_view BT_Check = "BT_Check";

// Captions
inline constexpr std::string_view Topic_Music = "Topic_Music";
inline constexpr std::string_view Topic_Sounds = "Topic_Sounds";
// Notifiction is the spelling on both sides, so the name still equals its key. Changing the value
// without the table would make the lookup miss.
inline constexpr std::string_view Topic_Notifiction = "Topic_Notifiction";
inline constexpr std::string_view Topic_UnlinkedAccount = "Topic_UnlinkedAccount";
inline constexpr std::string_view Topic_LinkedAccount = "Topic_LinkedAccount";
inline constexpr std::string_view Topic_CountryOrRegionCode = "Topic_CountryOrRegionCode";
inline constexpr std::string_view Topic_MobileNumber = "Topic_MobileNumber";
inline constexpr std::string_view Topic_EmailAddress = "Topic_EmailAddress";
inline constexpr std::string_view Topic_EmailSendTo = "Topic_EmailSendTo";
inline constexpr std::string_view Topic_PhoneSendTo = "Topic_PhoneSendTo";
inline constexpr std::string_view Topic_EnterVertCode = "Topic_EnterVertCode";
inline constexpr std::string_view Topic_Rewards = "Topic_Rewards";
inline constexpr std::string_view Topic_LastScore = "Topic_LastScore";
inline constexpr std::string_view Topic_BestScore = "Topic_BestScore";
// The words for money differ from group to group: Cash and Coin here, Gold and Diamond in the
// NotEnough titles and messages, Coins and Gems in the Info_FreeGift_ messages. They are parts of
// keys and cannot be exchanged for one another.
inline constexpr std::string_view Topic_Cash = "Topic_Cash";
inline constexpr std::string_view Topic_Coin = "Topic_Coin";
inline constexpr std::string_view Topic_Mode_Match_Info = "Topic_Mode_Match_Info";
inline constexpr std::string_view Topic_Free_Cash = "Topic_Free_Cash";
inline constexpr std::string_view Topic_Free_Coin = "Topic_Free_Coin";
// The Topic_Weapon_ captions carry no number, and constant names do not exist at run time. Code
// that picks a caption by kind of part therefore has to name each constant, in a switch or a table
// of its own.
inline constexpr std::string_view Topic_Weapon_Gun = "Topic_Weapon_Gun";
inline constexpr std::string_view Topic_Weapon_Bullet = "Topic_Weapon_Bullet";
inline constexpr std::string_view Topic_Weapon_Sight = "Topic_Weapon_Sight";
inline constexpr std::string_view Topic_Weapon_SupportPlate = "Topic_Weapon_SupportPlate";
inline constexpr std::string_view Topic_Weapon_Handle = "Topic_Weapon_Handle";
inline constexpr std::string_view Topic_Weapon_Muzzle = "Topic_Weapon_Muzzle";
inline constexpr std::string_view Topic_Card = "Topic_Card";
// Null is a quality with a text of its own, not a missing key. The value is an ordinary string of
// characters, so testing it for emptiness does not single it out.
inline constexpr std::string_view Topic_CardQuality_Null = "Topic_CardQuality_Null";
inline constexpr std::string_view Topic_CardQuality_Normal = "Topic_CardQuality_Normal";
inline constexpr std::string_view Topic_CardQuality_Rare = "Topic_CardQuality_Rare";
inline constexpr std::string_view Topic_CardQuality_Epic = "Topic_CardQuality_Epic";
inline constexpr std::string_view Topic_Contains = "Topic_Contains";
inline constexpr std::string_view Topic_Winner_Crate = "Topic_Winner_Crate";
inline constexpr std::string_view Topic_Free_Crate = "Topic_Free_Crate";
inline constexpr std::string_view Topic_Tap_To_Start = "Topic_Tap_To_Start";
inline constexpr std::string_view Topic_Tap_To_Unlock = "Topic_Tap_To_Unlock";
inline constexpr std::string_view Topic_Tap_To_Continue = "Topic_Tap_To_Continue";
// Refrash here, but Refresh in the Info_Store_ keys that also end in _In. The spelling belongs to
// the key, so one cannot serve as a pattern for the other.
inline constexpr std::string_view Topic_Winner_Refrash_In = "Topic_Winner_Refrash_In";
inline constexpr std::string_view Topic_Free_Open_After = "Topic_Free_Open_After";
inline constexpr std::string_view Topic_Free_Open_Crate = "Topic_Free_Open_Crate";
inline constexpr std::string_view Topic_Day = "Topic_Day";
inline constexpr std::string_view Topic_Tour = "Topic_Tour";
inline constexpr std::string_view Topic_You_Get = "Topic_You_Get";
inline constexpr std::string_view Topic_Rank_No = "Topic_Rank_No";
inline constexpr std::string_view Topic_Rank_Player = "Topic_Rank_Player";
inline constexpr std::string_view Topic_Rank_Cup = "Topic_Rank_Cup";
inline constexpr std::string_view Topic_Free = "Topic_Free";
inline constexpr std::string_view Topic_New = "Topic_New";
inline constexpr std::string_view Topic_Wins = "Topic_Wins";
inline constexpr std::string_view Topic_Magazine = "Topic_Magazine";
inline constexpr std::string_view Topic_Round = "Topic_Round";
inline constexpr std::string_view Topic_Score = "Topic_Score";
inline constexpr std::string_view Topic_Dis = "Topic_Dis";
inline constexpr std::string_view Topic_Wind = "Topic_Wind";
inline constexpr std::string_view Topic_NoRanking = "Topic_NoRanking";
inline constexpr std::string_view Topic_Vibrator = "Topic_Vibrator";
inline constexpr std::string_view Topic_Finish = "Topic_Finish";

// Messages and descriptions
inline constexpr std::string_view Info_Bullet_NotEnough = "Info_Bullet_NotEnough";
// Topic_Tap_To_Continue, among the captions, ends in the same words. Both constants have the same
// type, so using the wrong one compiles and simply shows the other entry's text.
inline constexpr std::string_view Info_Tap_To_Continue = "Info_Tap_To_Continue";
inline constexpr std::string_view Info_Add_Account_To_Secured = "Info_Add_Account_To_Secured";
inline constexpr std::string_view Info_Recovery_Account = "Info_Recovery_Account";
inline constexpr std::string_view Info_Or = "Info_Or";
// Four Enter_Your_ prompts combine phone or e-mail with Add or Recovery. The phone keys end in
// MobilePhone and the e-mail keys in Email, so two words change between the kinds:
// SecuredPhone_Add goes with Enter_Your_MobilePhone, and SecuredEmail_Add with Enter_Your_Email.
inline constexpr std::string_view Info_SecuredPhone_Add_Enter_Your_MobilePhone =
    "Info_SecuredPhone_Add_Enter_Your_MobilePhone";
inline constexpr std::string_view Info_SecuredPhone_Recovery_Enter_Your_MobilePhone =
    "Info_SecuredPhone_Recovery_Enter_Your_MobilePhone";
inline constexpr std::string_view Info_SecuredEmail_Add_Enter_Your_Email =
    "Info_SecuredEmail_Add_Enter_Your_Email";
inline constexpr std::string_view Info_SecuredEmail_Recovery_Enter_Your_Email =
    "Info_SecuredEmail_Recovery_Enter_Your_Email";
inline constexpr std::string_view Info_Secured_NeverMarketing_Add_NeverSell =
    "Info_Secured_NeverMarketing_Add_NeverSell";
// From here the account messages are put together from parts in a fixed order: Unbind or Bind,
// then Unload or Load, then ToBind or ToRecovey, then the ending Unbind, Bind or BindOther. FB,
// Email and Phone have the same ten combinations. The parts would allow 2 x 2 x 2 x 3 = 24 for
// each kind, so a key assembled at run time can easily be one that has no constant here.
inline constexpr std::string_view Info_FB_Unbind_Unload_ToBind_Unbind =
    "Info_FB_Unbind_Unload_ToBind_Unbind";
inline constexpr std::string_view Info_FB_Unbind_Unload_ToBind_Bind =
    "Info_FB_Unbind_Unload_ToBind_Bind";
// After Unbind_Unload, the ToBind keys end in Unbind or Bind, but the ToRecovey keys end in Unbind
// or BindOther. There is no Info_FB_Unbind_Unload_ToRecovey_Bind, and code that covers the three
// endings has to deal with that gap.
inline constexpr std::string_view Info_FB_Unbind_Unload_ToRecovey_Unbind =
    "Info_FB_Unbind_Unload_ToRecovey_Unbind";
inline constexpr std::string_view Info_FB_Unbind_Unload_ToRecovey_BindOther =
    "Info_FB_Unbind_Unload_ToRecovey_BindOther";
// With Bind in front, all three endings are present, but only for ToRecovey: no key in the three
// families goes from Bind to ToBind.
inline constexpr std::string_view Info_FB_Bind_Unload_ToRecovey_Unbind =
    "Info_FB_Bind_Unload_ToRecovey_Unbind";
inline constexpr std::string_view Info_FB_Bind_Unload_ToRecovey_Bind =
    "Info_FB_Bind_Unload_ToRecovey_Bind";
inline constexpr std::string_view Info_FB_Bind_Unload_ToRecovey_BindOther =
    "Info_FB_Bind_Unload_ToRecovey_BindOther";
// Load occurs only after Bind, and no key begins with Unbind_Load. These three repeat the three
// above with a single word changed, so look at that word when choosing: Bind_Unload and Bind_Load
// are both valid constants, and a mix-up shows the wrong text without any error.
inline constexpr std::string_view Info_FB_Bind_Load_ToRecovey_Unbind =
    "Info_FB_Bind_Load_ToRecovey_Unbind";
inline constexpr std::string_view Info_FB_Bind_Load_ToRecovey_Bind =
    "Info_FB_Bind_Load_ToRecovey_Bind";
inline constexpr std::string_view Info_FB_Bind_Load_ToRecovey_BindOther =
    "Info_FB_Bind_Load_ToRecovey_BindOther";
// The e-mail set repeats the FB set with just the account word changed: replacing FB with Email
// gives a key that exists for each of the ten. A combination added to one family has to be added
// to the other two if they are to stay parallel.
inline constexpr std::string_view Info_Email_Unbind_Unload_ToBind_Unbind =
    "Info_Email_Unbind_Unload_ToBind_Unbind";
inline constexpr std::string_view Info_Email_Unbind_Unload_ToBind_Bind =
    "Info_Email_Unbind_Unload_ToBind_Bind";
inline constexpr std::string_view Info_Email_Unbind_Unload_ToRecovey_Unbind =
    "Info_Email_Unbind_Unload_ToRecovey_Unbind";
inline constexpr std::string_view Info_Email_Unbind_Unload_ToRecovey_BindOther =
    "Info_Email_Unbind_Unload_ToRecovey_BindOther";
inline constexpr std::string_view Info_Email_Bind_Unload_ToRecovey_Unbind =
    "Info_Email_Bind_Unload_ToRecovey_Unbind";
inline constexpr std::string_view Info_Email_Bind_Unload_ToRecovey_Bind =
    "Info_Email_Bind_Unload_ToRecovey_Bind";
inline constexpr std::string_view Info_Email_Bind_Unload_ToRecovey_BindOther =
    "Info_Email_Bind_Unload_ToRecovey_BindOther";
inline constexpr std::string_view Info_Email_Bind_Load_ToRecovey_Unbind =
    "Info_Email_Bind_Load_ToRecovey_Unbind";
inline constexpr std::string_view Info_Email_Bind_Load_ToRecovey_Bind =
    "Info_Email_Bind_Load_ToRecovey_Bind";
inline constexpr std::string_view Info_Email_Bind_Load_ToRecovey_BindOther =
    "Info_Email_Bind_Load_ToRecovey_BindOther";
// Here the e-mail family goes beyond the FB one. E-mail and phone each have four error keys, for
// an account or a code, with and without Input_Format, while FB has none. Code shared by the three
// kinds cannot expect an error text for FB.
inline constexpr std::string_view Info_Email_Account_Error = "Info_Email_Account_Error";
// The Input_Format keys are separate from the plain error keys, and the two cases are found in
// different ways. InputUtil::IsCode, for example, can tell only the form: 12345 fails because it
// has five digits, while 123456 passes whether or not it is the code that was sent.
inline constexpr std::string_view Info_Email_Input_Format_Account_Error =
    "Info_Email_Input_Format_Account_Error";
inline constexpr std::string_view Info_Email_Input_Format_Code_Error =
    "Info_Email_Input_Format_Code_Error";
inline constexpr std::string_view Info_Email_Code_Error = "Info_Email_Code_Error";
// This is the last of the three parallel sets, which hold 3 x 10 = 30 constants together. Keeping
// the same order in each lets them be compared line by line, and a missing combination then stands
// out.
inline constexpr std::string_view Info_Phone_Unbind_Unload_ToBind_Unbind =
    "Info_Phone_Unbind_Unload_ToBind_Unbind";
inline constexpr std::string_view Info_Phone_Unbind_Unload_ToBind_Bind =
    "Info_Phone_Unbind_Unload_ToBind_Bind";
inline constexpr std::string_view Info_Phone_Unbind_Unload_ToRecovey_Unbind =
    "Info_Phone_Unbind_Unload_ToRecovey_Unbind";
inline constexpr std::string_view Info_Phone_Unbind_Unload_ToRecovey_BindOther =
    "Info_Phone_Unbind_Unload_ToRecovey_BindOther";
inline constexpr std::string_view Info_Phone_Bind_Unload_ToRecovey_Unbind =
    "Info_Phone_Bind_Unload_ToRecovey_Unbind";
inline constexpr std::string_view Info_Phone_Bind_Unload_ToRecovey_Bind =
    "Info_Phone_Bind_Unload_ToRecovey_Bind";
inline constexpr std::string_view Info_Phone_Bind_Unload_ToRecovey_BindOther =
    "Info_Phone_Bind_Unload_ToRecovey_BindOther";
inline constexpr std::string_view Info_Phone_Bind_Load_ToRecovey_Unbind =
    "Info_Phone_Bind_Load_ToRecovey_Unbind";
inline constexpr std::string_view Info_Phone_Bind_Load_ToRecovey_Bind =
    "Info_Phone_Bind_Load_ToRecovey_Bind";
inline constexpr std::string_view Info_Phone_Bind_Load_ToRecovey_BindOther =
    "Info_Phone_Bind_Load_ToRecovey_BindOther";
// These are the same four endings as in the e-mail error keys. Code that handles both can choose
// the account kind first and the error second, without special cases.
inline constexpr std::string_view Info_Phone_Account_Error = "Info_Phone_Account_Error";
inline constexpr std::string_view Info_Phone_Input_Format_Account_Error =
    "Info_Phone_Input_Format_Account_Error";
inline constexpr std::string_view Info_Phone_Input_Format_Code_Error =
    "Info_Phone_Input_Format_Code_Error";
inline constexpr std::string_view Info_Phone_Code_Error = "Info_Phone_Code_Error";
inline constexpr std::string_view Info_Guest_Already = "Info_Guest_Already";
// The tutorial keys use more than one spelling. The names have Tutorial as far as
// Info_Tutorial_Let_Play_Match and Turorial after it, so a search for either prefix finds only
// part of the set.
inline constexpr std::string_view Info_Tutorial_WelcomeTo = "Info_Tutorial_WelcomeTo";
inline constexpr std::string_view Info_Tutorial_Learn_HowTo_Shoot =
    "Info_Tutorial_Learn_HowTo_Shoot";
inline constexpr std::string_view Info_Tutorial_Press_Here_And_Hold =
    "Info_Tutorial_Press_Here_And_Hold";
inline constexpr std::string_view Info_Tutorial_Release = "Info_Tutorial_Release";
inline constexpr std::string_view Info_Tutorial_Move_To_Aim = "Info_Tutorial_Move_To_Aim";
inline constexpr std::string_view Info_Tutorial_Wind_Affect_Shoot =
    "Info_Tutorial_Wind_Affect_Shoot";
inline constexpr std::string_view Info_Tutorial_Hit_The_Target_Twice =
    "Info_Tutorial_Hit_The_Target_Twice";
inline constexpr std::string_view Info_Tutorial_Complete = "Info_Tutorial_Complete";
// The value has Tutoaial, a spelling that no other key here shares and that differs from the
// constant's own name. Neither of the two tutorial prefixes finds this entry in the table.
inline constexpr std::string_view Info_Tutorial_Let_Play_Match = "Info_Tutoaial_Let_Play_Match";
// From here to Info_Turorial_Hit_The_Target_To_10Point, names and values both have Turorial, so
// each name is again its key. Respelling the values would need the same change in the table for
// the whole run.
inline constexpr std::string_view Info_Turorial_Great_Job = "Info_Turorial_Great_Job";
inline constexpr std::string_view Info_Turorial_Now_Tay_Your_Luck_In_1VS1_Match =
    "Info_Turorial_Now_Tay_Your_Luck_In_1VS1_Match";
inline constexpr std::string_view Info_Turorial_Classic_Mode_Rules =
    "Info_Turorial_Classic_Mode_Rules";
inline constexpr std::string_view Info_Turorial_Player_Win_Game = "Info_Turorial_Player_Win_Game";
inline constexpr std::string_view Info_Turorial_BackMainMenu = "Info_Turorial_BackMainMenu";
inline constexpr std::string_view Info_Turorial_Go_CrateVs = "Info_Turorial_Go_CrateVs";
inline constexpr std::string_view Info_Turorial_Crate_Unlock = "Info_Turorial_Crate_Unlock";
inline constexpr std::string_view Info_Turorial_Crate_ImmOpen = "Info_Turorial_Crate_ImmOpen";
inline constexpr std::string_view Info_Turorial_Crate_Open = "Info_Turorial_Crate_Open";
inline constexpr std::string_view Info_Turorial_Go_Store = "Info_Turorial_Go_Store";
inline constexpr std::string_view Info_Turorial_Go_SpecialOffer = "Info_Turorial_Go_SpecialOffer";
inline constexpr std::string_view Info_Turorial_SpecialOffer_Purchase =
    "Info_Turorial_SpecialOffer_Purchase";
inline constexpr std::string_view Info_Turorial_SpecialOffer_Confirm =
    "Info_Turorial_SpecialOffer_Confirm";
inline constexpr std::string_view Info_Turorial_Go_Arsenal = "Info_Turorial_Go_Arsenal";
inline constexpr std::string_view Info_Turorial_Go_EquippedTab = "Info_Turorial_Go_EquippedTab";
inline constexpr std::string_view Info_Turorial_Go_Selected_Card = "Info_Turorial_Go_Selected_Card";
inline constexpr std::string_view Info_Turorial_Go_Weapon_Window = "Info_Turorial_Go_Weapon_Window";
inline constexpr std::string_view Info_Turorial_Go_Weapon_Equip = "Info_Turorial_Go_Weapon_Equip";
inline constexpr std::string_view Info_Turorial_Go_Weapon_Upgrade =
    "Info_Turorial_Go_Weapon_Upgrade";
inline constexpr std::string_view Info_Turorial_Hit_The_Target_To_10Point =
    "Info_Turorial_Hit_The_Target_To_10Point";
inline constexpr std::string_view Info_Offline_Unable_Connect = "Info_Offline_Unable_Connect";
inline constexpr std::string_view Info_Offline_Connect_Network_To_Play_Online_Game =
    "Info_Offline_Connect_Network_To_Play_Online_Game";
inline constexpr std::string_view Info_FreeGift_FreeCoins = "Info_FreeGift_FreeCoins";
inline constexpr std::string_view Info_FreeGift_FreeGems = "Info_FreeGift_FreeGems";
inline constexpr std::string_view Info_FreeGift_Watch_Video_To_Get_Reward =
    "Info_FreeGift_Watch_Video_To_Get_Reward";
inline constexpr std::string_view Info_DailyBonus_Claim_Rewards = "Info_DailyBonus_Claim_Rewards";
// InputUtil::IsPermitName returns a State value and not a key, so its result has to be translated
// into one of these messages. For a refused word it also hands back the word itself, which none of
// these fixed keys can contain.
inline constexpr std::string_view Info_Profile_Name_Alter_Success =
    "Info_Profile_Name_Alter_Success";
inline constexpr std::string_view Info_Profile_Name_Input_New_Name =
    "Info_Profile_Name_Input_New_Name";
// The value has Have where the name has Contain. The result that IsPermitName gives for this case
// is called ContainSwearWord, which resembles the name and not the key.
inline constexpr std::string_view Info_Profile_Name_Contain_Swear_Word =
    "Info_Profile_Name_Have_Swear_Word";
inline constexpr std::string_view Info_Profile_Name_Too_Long = "Info_Profile_Name_Too_Long";
// No key here is called NoChange, the result IsPermitName gives when the new name equals the old
// one. The step from result to message therefore has to be written out case by case and cannot be
// built from the results' names.
inline constexpr std::string_view Info_Profile_Name_Repeat = "Info_Profile_Name_Repeat";
inline constexpr std::string_view Info_Profile_Name_Null = "Info_Profile_Name_Null";
inline constexpr std::string_view Info_Profile_Name_NonFormat = "Info_Profile_Name_NonFormat";
inline constexpr std::string_view Info_Pause_Ask_Sure_Leave_Game = "Info_Pause_Ask_Sure_Leave_Game";
inline constexpr std::string_view Info_Rematch_Ask_To_Rematch = "Info_Rematch_Ask_To_Rematch";
inline constexpr std::string_view Info_Rematch_Enemy_Reject_Rematch =
    "Info_Rematch_Enemy_Reject_Rematch";
inline constexpr std::string_view Info_Rematch_Wait_Rematch = "Info_Rematch_Wait_Rematch";
inline constexpr std::string_view Info_PlayGame_ShootOff_Round_Rule =
    "Info_PlayGame_ShootOff_Round_Rule";
inline constexpr std::string_view Info_PlayGame_ShootOff_Timing_Rule =
    "Info_PlayGame_ShootOff_Timing_Rule";
inline constexpr std::string_view Info_PlayGame_Your_Oppo_Has_Surrendered =
    "Info_PlayGame_Your_Oppo_Has_Surrendered";
inline constexpr std::string_view Info_PlayGame_Range_Exceed_Hint =
    "Info_PlayGame_Range_Exceed_Hint";
inline constexpr std::string_view Info_PlayGame_Next_Better_Box_Win_Times =
    "Info_PlayGame_Next_Better_Box_Win_Times";
inline constexpr std::string_view Info_PlayGame_ShotHead = "Info_PlayGame_ShotHead";
inline constexpr std::string_view Info_PlayGame_ShotBullseye = "Info_PlayGame_ShotBullseye";
// The GameEndReason keys do not treat the players alike. Quit_Game exists only with P1 or P2,
// Enter_Room_TimeOut exists with P1, with P2 and with neither, and Room_Crash has no player form.
// Adding a player suffix to each reason would therefore produce keys that are not here, such as
// Info_PlayGame_GameEndReason_Room_Crash_P1.
inline constexpr std::string_view Info_PlayGame_GameEndReason_Mone =
    "Info_PlayGame_GameEndReason_Mone";
inline constexpr std::string_view Info_PlayGame_GameEndReason_Normal =
    "Info_PlayGame_GameEndReason_Normal";
inline constexpr std::string_view Info_PlayGame_GameEndReason_Quit_Game_P1 =
    "Info_PlayGame_GameEndReason_Quit_Game_P1";
inline constexpr std::string_view Info_PlayGame_GameEndReason_Quit_Game_P2 =
    "Info_PlayGame_GameEndReason_Quit_Game_P2";
// This is a whole key and not a prefix, although the P1 and P2 forms below begin with it.
// Comparing only the beginning would take all three for the same reason.
inline constexpr std::string_view Info_PlayGame_GameEndReason_Enter_Room_TimeOut =
    "Info_PlayGame_GameEndReason_Enter_Room_TimeOut";
inline constexpr std::string_view Info_PlayGame_GameEndReason_Room_Crash =
    "Info_PlayGame_GameEndReason_Room_Crash";
inline constexpr std::string_view Info_PlayGame_GameEndReason_Enter_Room_TimeOut_P1 =
    "Info_PlayGame_GameEndReason_Enter_Room_TimeOut_P1";
inline constexpr std::string_view Info_PlayGame_GameEndReason_Enter_Room_TimeOut_P2 =
    "Info_PlayGame_GameEndReason_Enter_Room_TimeOut_P2";
inline constexpr std::string_view Info_Box_Crate_Slots_Full = "Info_Box_Crate_Slots_Full";
inline constexpr std::string_view Info_Box_Another_Box_Opening = "Info_Box_Another_Box_Opening";
inline constexpr std::string_view Info_Box_New_Chest = "Info_Box_New_Chest";
inline constexpr std::string_view Info_Collect_More_To_Upgrade = "Info_Collect_More_To_Upgrade";
inline constexpr std::string_view Info_Match_RoundEnterTotalTimes =
    "Info_Match_RoundEnterTotalTimes";
inline constexpr std::string_view Info_Match_RoundWinTotalTimes = "Info_Match_RoundWinTotalTimes";
inline constexpr std::string_view Info_Match_TimingEnterTotalTimes =
    "Info_Match_TimingEnterTotalTimes";
inline constexpr std::string_view Info_Match_TimingWinTotalTimes = "Info_Match_TimingWinTotalTimes";
// The totals for entering and winning exist for both Round and Timing, but the centre rate and the
// average ring number exist for Round alone. A screen that goes through both modes with the same
// list of figures has no Timing key for these two.
inline constexpr std::string_view Info_Match_RoundHitCenterRate = "Info_Match_RoundHitCenterRate";
inline constexpr std::string_view Info_Match_RoundAvgRingNumber = "Info_Match_RoundAvgRingNumber";
// ShotHead and ShotBullseye also occur under Info_PlayGame_, with entries of their own. Changing
// one wording leaves the other as it was.
inline constexpr std::string_view Info_Match_ShotHead = "Info_Match_ShotHead";
inline constexpr std::string_view Info_Match_ShotBullseye = "Info_Match_ShotBullseye";
// TargetDis is one word here, while Info_Mode_Target_Dis has an underscore inside it. Swapping
// Match for Mode in this key gives a string that is not among these constants.
inline constexpr std::string_view Info_Match_TargetDis = "Info_Match_TargetDis";
inline constexpr std::string_view Info_Rank_Missing_Last_Season = "Info_Rank_Missing_Last_Season";
inline constexpr std::string_view Info_Rank_Check_You_Reward = "Info_Rank_Check_You_Reward";
inline constexpr std::string_view Info_Rank_Come_On_This_Season = "Info_Rank_Come_On_This_Season";
inline constexpr std::string_view Info_Rank_Season_Will_End_In = "Info_Rank_Season_Will_End_In";
// The 500 is a fixed part of this one key, not a number added to a prefix. The shorter
// Info_Rank_Check_You_Reward is complete in itself, so the two have to be compared over their full
// length.
inline constexpr std::string_view Info_Rank_Check_You_Reward_Overstep_500 =
    "Info_Rank_Check_You_Reward_Overstep_500";
inline constexpr std::string_view Info_Rank_League_Rules = "Info_Rank_League_Rules";
inline constexpr std::string_view Info_NetWork_Failed_To_Connect_Want_To_Retry =
    "Info_NetWork_Failed_To_Connect_Want_To_Retry";
// The value has Loading, while the other Info_Load_ keys have Load. A filter on the Info_Load_
// prefix leaves this step out.
inline constexpr std::string_view Info_Load_UnpackLocalRs = "Info_Loading_UnpackLocalRs";
inline constexpr std::string_view Info_Load_Connect = "Info_Load_Connect";
inline constexpr std::string_view Info_Load_CheckRsAndVersion = "Info_Load_CheckRsAndVersion";
inline constexpr std::string_view Info_Load_DownLoadRs = "Info_Load_DownLoadRs";
inline constexpr std::string_view Info_Load_LoadRs = "Info_Load_LoadRs";
inline constexpr std::string_view Info_Load_Login = "Info_Load_Login";
// Not a complete key: the last underscore is where the number goes. A string_view cannot grow, so
// copy it into a std::string and append there. With 3 written without a leading zero, the result
// is Info_Load_Tip_3. The number has to be one that the table holds, since nothing here gives the
// range.
inline constexpr std::string_view Info_Load_Tip_ = "Info_Load_Tip_";
inline constexpr std::string_view Info_Mode_Classic_Mode_Rules = "Info_Mode_Classic_Mode_Rules";
inline constexpr std::string_view Info_Mode_Timing_Mode_Rules = "Info_Mode_Timing_Mode_Rules";
inline constexpr std::string_view Info_Mode_Target_Dis = "Info_Mode_Target_Dis";
inline constexpr std::string_view Info_Mode_Current_Range = "Info_Mode_Current_Range";
inline constexpr std::string_view Info_Mode_WindEffect = "Info_Mode_WindEffect";
inline constexpr std::string_view Info_Mode_BulletAnttWine = "Info_Mode_BulletAnttWine";
inline constexpr std::string_view Info_Mode_Wind_Intr = "Info_Mode_Wind_Intr";
inline constexpr std::string_view Info_Mode_Dis_Intr = "Info_Mode_Dis_Intr";
// Gold and Diamond each have a plain message and one ending in _GoStore, 2 x 2 = 4 keys. The plain
// key is the beginning of the longer one, so the ending is the whole difference between the two
// texts.
inline constexpr std::string_view Info_Currency_NotEnough_Gold = "Info_Currency_NotEnough_Gold";
inline constexpr std::string_view Info_Currency_NotEnough_Diamond =
    "Info_Currency_NotEnough_Diamond";
inline constexpr std::string_view Info_Currency_NotEnough_Gold_GoStore =
    "Info_Currency_NotEnough_Gold_GoStore";
inline constexpr std::string_view Info_Currency_NotEnough_Diamond_GoStore =
    "Info_Currency_NotEnough_Diamond_GoStore";
// Keep the underscore at the end. Without it, the number 2 would give Info_Mode_Arena2 in place of
// Info_Mode_Arena_2, and the compiler would not notice.
inline constexpr std::string_view Info_Mode_Arena_ = "Info_Mode_Arena_";
inline constexpr std::string_view Info_Recover_Ask_Continue_Game = "Info_Recover_Ask_Continue_Game";
inline constexpr std::string_view Info_CntFB_Benefit = "Info_CntFB_Benefit";
inline constexpr std::string_view Info_CntFB_Reward = "Info_CntFB_Reward";
inline constexpr std::string_view Info_Store_Daily_Refresh_In = "Info_Store_Daily_Refresh_In";
inline constexpr std::string_view Info_Store_Box_Refresh_In = "Info_Store_Box_Refresh_In";
inline constexpr std::string_view Info_Store_SuperSale_Refresh_In =
    "Info_Store_SuperSale_Refresh_In";
inline constexpr std::string_view Info_Store_Bullet_Purchase = "Info_Store_Bullet_Purchase";
// The value has Dismond, though the name has Diamond. The bullet and gold keys on either side
// match their names, so this one cannot be worked out from them.
inline constexpr std::string_view Info_Store_Diamond_Purchase = "Info_Store_Dismond_Purchase";
inline constexpr std::string_view Info_Store_Gold_Purchase = "Info_Store_Gold_Purchase";
inline constexpr std::string_view Info_Rate_Do_You_Enjoy_Our_Game =
    "Info_Rate_Do_You_Enjoy_Our_Game";
inline constexpr std::string_view Info_Rate_Give_Us_Five_Stars = "Info_Rate_Give_Us_Five_Stars";
// This key and the next differ by No_ alone and have the same type. Check that word against the
// condition that selects the message, because exchanging the two compiles.
inline constexpr std::string_view Info_Version_Update_No_Force = "Info_Version_Update_No_Force";
inline constexpr std::string_view Info_Version_Update_Force = "Info_Version_Update_Force";
inline constexpr std::string_view Info_Version_Receive_Rewards_Updating =
    "Info_Version_Receive_Rewards_Updating";
// This is the last of the prefixes that take a number. When adding another, name it in the list at
// the top too, since its form is the only other sign that it is not a key in itself.
inline constexpr std::string_view Info_Chat_Text_ = "Info_Chat_Text_";
inline constexpr std::string_view Info_ContactUs_Input_Questions_Suggestions =
    "Info_ContactUs_Input_Questions_Suggestions";
inline constexpr std::string_view Info_ContactUs_Please_Input_Your_Email =
    "Info_ContactUs_Please_Input_Your_Email";
inline constexpr std::string_view Info_ContactUs_Make_Sure_Email_Right =
    "Info_ContactUs_Make_Sure_Email_Right";
inline constexpr std::string_view Info_ContactUs_Content_Null_Error =
    "Info_ContactUs_Content_Null_Error";
inline constexpr std::string_view Info_ContactUs_Send_Success = "Info_ContactUs_Send_Success";
inline constexpr std::string_view Info_Stage_Unlock_Tier = "Info_Stage_Unlock_Tier";
inline constexpr std::string_view Info_Stage_Next_Level_Lock = "Info_Stage_Next_Level_Lock";
inline constexpr std::string_view Info_Single_Fail_Continue_Desc = "Info_Single_Fail_Continue_Desc";

// Weapon texts
inline constexpr std::string_view WeaponProperties_Range = "WeaponProperties_Range";
// The weapon keys come in two runs of the same six properties, in the same order. The second run
// adds Des directly, without an underscore: WeaponProperties_Speed becomes
// WeaponProperties_SpeedDes. A new property needs an entry in both runs to keep that rule true.
inline constexpr std::string_view WeaponProperties_Accuracy = "WeaponProperties_Accuracy";
inline constexpr std::string_view WeaponProperties_Speed = "WeaponProperties_Speed";
inline constexpr std::string_view WeaponProperties_ZoomIn = "WeaponProperties_ZoomIn";
inline constexpr std::string_view WeaponProperties_Stamina = "WeaponProperties_Stamina";
inline constexpr std::string_view WeaponProperties_Stability = "WeaponProperties_Stability";
inline constexpr std::string_view WeaponProperties_RangeDes = "WeaponProperties_RangeDes";
inline constexpr std::string_view WeaponProperties_AccuracyDes = "WeaponProperties_AccuracyDes";
inline constexpr std::string_view WeaponProperties_SpeedDes = "WeaponProperties_SpeedDes";
inline constexpr std::string_view WeaponProperties_ZoomInDes = "WeaponProperties_ZoomInDes";
inline constexpr std::string_view WeaponProperties_StaminaDes = "WeaponProperties_StaminaDes";
inline constexpr std::string_view WeaponProperties_StabilityDes = "WeaponProperties_StabilityDes";

// Bullet texts
inline constexpr std::string_view Bullet_QualityDes01 = "Bullet_QualityDes01";
// The number is written with two digits and is part of the key. Code that builds the key from the
// number 2 has to pad it to 02, because Bullet_QualityDes2 is a different string.
inline constexpr std::string_view Bullet_QualityDes02 = "Bullet_QualityDes02";
inline constexpr std::string_view Bullet_QualityDes03 = "Bullet_QualityDes03";
// These run from 01 to 05, but the quality texts stop at 03. One number cannot be used for both
// runs unchecked: 04 is valid here, yet there is no Bullet_QualityDes04.
inline constexpr std::string_view Bullet_Access01 = "Bullet_Access01";
inline constexpr std::string_view Bullet_Access02 = "Bullet_Access02";
inline constexpr std::string_view Bullet_Access03 = "Bullet_Access03";
inline constexpr std::string_view Bullet_Access04 = "Bullet_Access04";
inline constexpr std::string_view Bullet_Access05 = "Bullet_Access05";
inline constexpr std::string_view Bullet_Describe = "Bullet_Describe";

// The older front end and the single-player stages
inline constexpr std::string_view Info_Front_OpensAtLevel = "Info_Front_OpensAtLevel";
// The keys in this last group reuse the Info_ and Title_ prefixes, so the groups above do not hold
// every key with those beginnings. Look through the whole list before adding one.
inline constexpr std::string_view Info_Front_WeaponsLoading = "Info_Front_WeaponsLoading";
inline constexpr std::string_view Title_Loading_Home = "Title_Loading_Home";
inline constexpr std::string_view Title_Loading_Level = "Title_Loading_Level";
inline constexpr std::string_view Info_Praise_Great = "Info_Praise_Great";
// The praise keys have neither a number nor a common prefix constant, so they cannot be reached by
// counting. Code that picks one has to name the three constants itself, for instance in an array
// whose order it defines.
inline constexpr std::string_view Info_Praise_Perfect = "Info_Praise_Perfect";
inline constexpr std::string_view Info_Praise_Wonderful = "Info_Praise_Wonderful";

}  // namespace brisvane::LanguageVar
