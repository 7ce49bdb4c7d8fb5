#pragma once
// Fills the goods cards among its node's children, in order, with the triples of Goods
// ("type#id#count"), as a panel would when it starts, so that driver scripts can look at every
// look of a card. Seed the records first: the cards read them as they are filled.

#include <string>
#include <vector>

#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace brisvane::showroom {

class CardShowroom : public Component {
 public:
  static void Describe(Class<CardShowroom>& c) { c.Field("Goods", &CardShowroom::Goods); }
  std::vector<std::string> Goods;

 protected:
  void OnStarted() override;
};

}  // namespace brisvane::showroom
