/*
 * Ties the names of the lobby's panel classes, and of the views that go with them, to their C++
 * types, so that templates can refer to a class by text. It is one flat function without state or
 * conditions: a run of Classes::Register calls, with two groups handed to functions of their own.
 * Each call names its class twice, as a type and as a string, and the compiler checks only the
 * type.
 */
#include "game/panels/panels_classes.h"

#include "engine/scene/class_info.h"
#include "game/panels/account/account_classes.h"
#include "game/panels/arsenal/ui_arsenal.h"
#include "game/panels/arsenal/ui_bullet_panels.h"
#include "game/panels/arsenal/ui_weapon_display.h"
#include "game/panels/arsenal/ui_weapon_popover.h"
#include "game/panels/bonus/ui_free_bonus.h"
#include "game/panels/bonus/ui_get_reward.h"
#include "game/panels/crates/ui_crate_info.h"
#include "game/panels/crates/ui_crates_page.h"
#include "game/panels/home/ui_home_page.h"
#include "game/panels/levels/level_page_turns.h"
#include "game/panels/levels/ui_level_select.h"
#include "game/panels/mail/ui_mail_window.h"
#include "game/panels/mail/ui_social_contact.h"
#include "game/panels/main/ui_scene_mgr.h"
#include "game/panels/match_field/ui_match_field.h"
#include "game/panels/match_field/ui_match_field_display.h"
#include "game/panels/matching/match_searching_ctrl.h"
#include "game/panels/matching/ui_matching.h"
#include "game/panels/menu/front_chooser.h"
#include "game/panels/menu/ui_main_menu.h"
#include "game/panels/mission/ui_mission.h"
#include "game/panels/opening/crate_base.h"
#include "game/panels/opening/ui_crate_display.h"
#include "game/panels/opening/ui_open_crate.h"
#include "game/panels/play/ui_play_game.h"
#include "game/panels/player/player_info_views.h"
#include "game/panels/player/ui_player_info.h"
#include "game/panels/player/ui_player_profile.h"
#include "game/panels/player/ui_role_display.h"
#include "game/panels/player/ui_role_info.h"
#include "game/panels/rank/ui_rank.h"
#include "game/panels/rank/ui_rank_award.h"
#include "game/panels/rank/ui_rank_league.h"
#include "game/panels/reconnect/ui_reconnect.h"
#include "game/panels/result/result_side.h"
#include "game/panels/result/ui_game_result.h"
#include "game/panels/result/ui_rematch.h"
#include "game/panels/settings/settings_classes.h"
#include "game/panels/store/ui_cash_and_gem.h"
#include "game/panels/store/ui_currency_not_enough.h"
#include "game/panels/store/ui_currency_purchase.h"
#include "game/panels/store/ui_store.h"
#include "game/panels/store/ui_store_sections.h"
#include "game/panels/store/ui_store_super_sale.h"

namespace brisvane {

// Has to run before anything looks up one of these names. A new panel class needs its header above
// and a line here; without the line the program still builds, and the class merely stays unknown
// by name.
void RegisterPanelsClasses() {
  // In every line the string is spelled exactly like the type, so a name met in a template can be
  // searched for in the code as it stands. Each type and each name comes up once among the direct
  // calls here, so none of them relies on replacing an earlier one.
  Classes::Register<UISceneMgr>("UISceneMgr");
  Classes::Register<UISceneInit>("UISceneInit");
  Classes::Register<FrontChooser>("FrontChooser");
  Classes::Register<FrontSwitch>("FrontSwitch");
  Classes::Register<UIMainMenu>("UIMainMenu");
  Classes::Register<UIHomePage>("UIHomePage");
  Classes::Register<UILevelSelect>("UILevelSelect");
  Classes::Register<LevelTable>("LevelTable");
  Classes::Register<LevelTier>("LevelTier");
  Classes::Register<BtnInfo>("BtnInfo");
  // The part after the underscore belongs to the name: the string is the whole C++ name, not a
  // shortened one.
  Classes::Register<OfflineLevels_MyCode>("OfflineLevels_MyCode");
  Classes::Register<GameUIExtraCode>("GameUIExtraCode");
  Classes::Register<MatchField_MyCode>("MatchField_MyCode");
  Classes::Register<StageButton>("StageButton");
  Classes::Register<UIMatchField>("UIMatchField");
  Classes::Register<UIMatchFieldDisplay>("UIMatchFieldDisplay");
  Classes::Register<UIWeaponDisplay>("UIWeaponDisplay");
  Classes::Register<UIArsenal>("UIArsenal");
  Classes::Register<UIArsenalProperties>("UIArsenalProperties");
  Classes::Register<UIArsenalEquipped>("UIArsenalEquipped");
  Classes::Register<UIArsenalExhibit>("UIArsenalExhibit");
  Classes::Register<UIWeaponPopover1>("UIWeaponPopover1");
  Classes::Register<UIWeaponPopover2>("UIWeaponPopover2");
  Classes::Register<UIPerformanceInfo>("UIPerformanceInfo");
  Classes::Register<UIBulletBase>("UIBulletBase");
  Classes::Register<UIBulletPurchaseCom>("UIBulletPurchaseCom");
  Classes::Register<UIBulletNotEnough>("UIBulletNotEnough");
  Classes::Register<UIMatching>("UIMatching");
  Classes::Register<MatchSearchingCtrl>("MatchSearchingCtrl");
  Classes::Register<UIPlayGame>("UIPlayGame");
  Classes::Register<UIReconnect>("UIReconnect");
  Classes::Register<UIRecover>("UIRecover");
  Classes::Register<UIGameResult>("UIGameResult");
  Classes::Register<ResultSide>("ResultSide");
  Classes::Register<UIRematch>("UIRematch");
  Classes::Register<UIRematchReject>("UIRematchReject");
  Classes::Register<UIOpenCrate>("UIOpenCrate");
  // Shares its header with UIOpenCrate but is a panel in its own right, so it needs an entry of
  // its own.
  Classes::Register<UIAwardList>("UIAwardList");
  Classes::Register<UICrateDisplay>("UICrateDisplay");
  // GenerateCrate destroys a loaded model on which it finds no CrateBase, and the crate then opens
  // without a model. The crates' templates therefore depend on this name staying as it is.
  Classes::Register<CrateBase>("CrateBase");
  // The settings and account classes are listed in their own functions; calling them from here
  // lets one call of RegisterPanelsClasses cover them too.
  RegisterSettingsClasses();
  RegisterAccountClasses();
  // The store, its sections and the currency bar and dialog.
  Classes::Register<UICashAndGem>("UICashAndGem");
  Classes::Register<UICurrencyNotEnough>("UICurrencyNotEnough");
  Classes::Register<UIStore>("UIStore");
  Classes::Register<UIStoreDaily>("UIStoreDaily");
  Classes::Register<UIBattleFieldChest>("UIBattleFieldChest");
  Classes::Register<UIStoreBullet>("UIStoreBullet");
  Classes::Register<UIStoreSuperSale>("UIStoreSuperSale");
  Classes::Register<UISuperSale>("UISuperSale");
  Classes::Register<UICashPurchase>("UICashPurchase");
  Classes::Register<UICoinPurchase>("UICoinPurchase");
  // The home page's mail, missions, free bonus and reward window.
  Classes::Register<UIMission>("UIMission");
  Classes::Register<UISocialContact>("UISocialContact");
  Classes::Register<UIMailBox>("UIMailBox");
  Classes::Register<UIConnectFacebook>("UIConnectFacebook");
  Classes::Register<UIMailWindow>("UIMailWindow");
  Classes::Register<UIFreeBonus>("UIFreeBonus");
  Classes::Register<UIDailyBonus>("UIDailyBonus");
  Classes::Register<UIFreeGift>("UIFreeGift");
  Classes::Register<UIGetReward>("UIGetReward");
  Classes::Register<UIPlayerInfo>("UIPlayerInfo");
  Classes::Register<PlayerBaseInfo>("PlayerBaseInfo");
  // The spelling is the type's own, letter for letter. Changing the string alone would still
  // compile, but a template holding the present name would no longer match it.
  Classes::Register<ChallageCup>("ChallageCup");
  Classes::Register<MatchScore>("MatchScore");
  Classes::Register<UIPlayerProfile>("UIPlayerProfile");
  Classes::Register<UIRoleInfo>("UIRoleInfo");
  Classes::Register<UIRoleDisplay>("UIRoleDisplay");
  Classes::Register<UIRank>("UIRank");
  Classes::Register<UIRankLeague>("UIRankLeague");
  Classes::Register<RL_League>("RL_League");
  Classes::Register<RL_Rules>("RL_Rules");
  Classes::Register<UIRankAward>("UIRankAward");
  Classes::Register<UICratesPage>("UICratesPage");
  // The match's pause cards are not part of this list: RegisterPauseClasses enters them and has to
  // be called separately.
  Classes::Register<UICrateInfo>("UICrateInfo");
}

}  // namespace brisvane
