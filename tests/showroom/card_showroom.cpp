/*
 * Walks the cards and the Goods texts side by side and stops when either runs out, leaving further
 * cards untouched.
 */
#include "showroom/card_showroom.h"

#include "engine/core/convert.h"
#include "engine/scene/node.h"
#include "game/cards/card_common.h"

namespace brisvane::showroom {

void CardShowroom::OnStarted() {
  size_t next = 0;
  for (Ref<CardCommon>& card : GetNode().GetComponentsInChildren<CardCommon>(true)) {
    if (next >= Goods.size()) break;
    const std::string& text = Goods[next++];
    // For "3#10#250", a is 1 and b is 4, giving "3", "10" and "250".
    const size_t a = text.find('#'), b = text.find('#', a + 1);
    const ComItem item(ParseInt(text.substr(0, a)), ParseInt(text.substr(a + 1, b - a - 1)),
                       ParseInt64(text.substr(b + 1)));
    card->SetComItem(&item);
  }
}

}  // namespace brisvane::showroom
