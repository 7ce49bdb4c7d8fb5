#include "game/cards/cards_classes.h"

#include "engine/scene/class_info.h"
#include "game/cards/card_common.h"
#include "game/cards/match_field_card.h"
#include "game/cards/weapon/weapon_display_single.h"

namespace brisvane {

void RegisterCardsClasses() {
  Classes::Register<CardItem>("CardItem");
  Classes::Register<CardCommon>("CardCommon");
  Classes::Register<CardCommonView>("CardCommonView");
  Classes::Register<MatchFieldCard>("MatchFieldCard");
  Classes::Register<WeaponDisplaySingle>("WeaponDisplaySingle");
}

}  // namespace brisvane
