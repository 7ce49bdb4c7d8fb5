/*
 * Enters the showroom components in the class registry, each under a string name, through the
 * single function Register.
 */
#include "showroom/showroom.h"

#include "showroom/burst_cue.h"
#include "showroom/card_showroom.h"
#include "showroom/chat_showroom.h"
#include "showroom/crate_contents_showroom.h"
#include "showroom/display_showroom.h"
#include "showroom/hud_showroom.h"
#include "showroom/lens_view.h"
#include "showroom/list_showroom.h"
#include "showroom/match_hud_showroom.h"
#include "showroom/notify_showroom.h"
#include "showroom/store_counter.h"
#include "showroom/thrower.h"
#include "showroom/widget_showroom.h"

namespace brisvane::showroom {

// Each string repeats its class's own name letter for letter. Nothing here finds classes by
// itself: a new component needs its header included above and a line of its own below, and
// renaming a class leaves its string as it was.
void Register() {
  Classes::Register<BurstCue>("BurstCue");
  Classes::Register<DisplayShowroom>("DisplayShowroom");
  Classes::Register<CardShowroom>("CardShowroom");
  Classes::Register<ChatShowroom>("ChatShowroom");
  Classes::Register<CrateContentsShowroom>("CrateContentsShowroom");
  Classes::Register<HudShowroom>("HudShowroom");
  Classes::Register<LensView>("LensView");
  Classes::Register<ListShowroom>("ListShowroom");
  Classes::Register<NotifyShowroom>("NotifyShowroom");
  Classes::Register<MatchHudShowroom>("MatchHudShowroom");
  Classes::Register<StoreCounter>("StoreCounter");
  Classes::Register<Thrower>("Thrower");
  Classes::Register<WidgetShowroom>("WidgetShowroom");
}

}  // namespace brisvane::showroom
