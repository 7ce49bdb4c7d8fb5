/*
 * Ties the front end's component types to text names, each spelled exactly like its C++ class.
 * Registration is one flat pass that creates no component and keeps no state of its own, so the
 * includes above exist to give the templates below complete types.
 */
#include "game/front/front_classes.h"

#include "engine/scene/class_info.h"
#include "game/front/arsenal/uui_arsenal_setup.h"
#include "game/front/arsenal/uui_preview_selected.h"
#include "game/front/arsenal/uui_weapon_category.h"
#include "game/front/loading/ui_loading_logic.h"
#include "game/front/looks/unlock_player_getup.h"
#include "game/front/looks/uui_player_get_up.h"
#include "game/front/menu/uui_exit_manager.h"
#include "game/front/menu/uui_levels.h"
#include "game/front/menu/uui_main_menu.h"
#include "game/front/notice/store_notices.h"
#include "game/front/wallet/uui_cash_and_gems.h"
#include "game/front/wallet/uui_more_coins_and_cash.h"

namespace brisvane {

// A new front-end component needs its own line here, even when it shares a header with another
// class: UnlockGetupWatchVideo is registered apart from UnlockPlayerGetup. The string is what a
// lookup by name has to match, so a renamed class keeps working under its old string.
void RegisterFrontClasses() {
  Classes::Register<UILoadingLogic>("UILoadingLogic");
  Classes::Register<UUIMainMenu>("UUIMainMenu");
  Classes::Register<UUILevels>("UUILevels");
  Classes::Register<UUILevelButton>("UUILevelButton");
  Classes::Register<UUIExitManager>("UUIExitManager");
  Classes::Register<UIExitPrompt>("UIExitPrompt");
  Classes::Register<UUICashAndGems>("UUICashAndGems");
  Classes::Register<UUIMoreCoinsAndCash>("UUIMoreCoinsAndCash");
  Classes::Register<UUIPlayerGetUp>("UUIPlayerGetUp");
  Classes::Register<UnlockPlayerGetup>("UnlockPlayerGetup");
  Classes::Register<UnlockGetupWatchVideo>("UnlockGetupWatchVideo");
  Classes::Register<UUIArsenalSetup>("UUIArsenalSetup");
  Classes::Register<UUIWeaponCategory>("UUIWeaponCategory");
  Classes::Register<UUIPreviewSelected>("UUIPreviewSelected");
  Classes::Register<StoreNotices>("StoreNotices");
  Classes::Register<UIStoreNotice>("UIStoreNotice");
}

}  // namespace brisvane
