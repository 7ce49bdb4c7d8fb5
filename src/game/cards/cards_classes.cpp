#include "game/cards/cards_classes.h"

#include "engine/scene/class_info.h"
#include "game/cards/card_common.h"

namespace brisvane {

void RegisterCardsClasses() {
  Classes::Register<CardItem>("CardItem");
  Classes::Register<CardCommon>("CardCommon");
  Classes::Register<CardCommonView>("CardCommonView");
}

}  // namespace brisvane
