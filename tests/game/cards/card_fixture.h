#pragma once
// The menu scene with a card made from its template, and what a card test reads of it.

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_sprite.h"
#include "game/front/front_fixture.h"

namespace brisvane::testing {

class CardFixture : public FrontTest {
 protected:
  // The card of a template under UIPanel/, after the frame that starts it.
  template <class T>
  T& Card(std::string_view name) {
    Ref<Node> node = Scenes::Instantiate(std::string("UIPanel/") + std::string(name));
    EXPECT_TRUE(node);
    Frames(1);
    return *node->GetComponent<T>();
  }
  static std::string Text(Node& card, std::string_view path) {
    return card.Find(path)->GetComponent<UILabel>()->Text();
  }
  static std::string Sprite(Node& card, std::string_view path) {
    return card.Find(path)->GetComponent<UISprite>()->SpriteName();
  }
  static bool Shown(Node& card, std::string_view path) {
    return card.Find(path)->ActiveInHierarchy();
  }
};

}  // namespace brisvane::testing
