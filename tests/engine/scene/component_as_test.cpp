// The kept casts give dynamic_cast's answers, whichever classes have met the table before.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/component_as.h"
#include "scene_fixture.h"

namespace brisvane::testing {
namespace {

struct Base : Component {};
struct Left : Base {};
struct Right : Base {};
struct Far : Left {};
struct Other : Component {};
struct Mixin {
  virtual ~Mixin() = default;
};
struct Mixed : Other, Mixin {};
// More classes than the table has places, so that some share one.
template <int N>
struct Numbered : Right {};

class ComponentAsTest : public SceneTest {
 protected:
  template <class T>
  Component* Add(Node* node) {
    return node->AddComponent(std::make_unique<T>());
  }
  template <int... N>
  void AddNumbered(Node* node, std::integer_sequence<int, N...>) {
    (all.push_back(Add<Numbered<N>>(node)), ...);
  }
  template <class T>
  void ExpectSameAsDynamicCast() {
    for (Component* c : all) EXPECT_EQ(ComponentAs<T>(c), dynamic_cast<T*>(c));
  }
  std::vector<Component*> all;
};

TEST_F(ComponentAsTest, AgreesWithDynamicCastForEveryClassAndRound) {
  Node* node = NewNode("N");
  for (Component* c : {Add<Base>(node), Add<Left>(node), Add<Right>(node), Add<Far>(node),
                       Add<Other>(node), Add<Mixed>(node)})
    all.push_back(c);
  AddNumbered(node, std::make_integer_sequence<int, 100>());
  // Asked three times round, each class's answer is looked up once and kept, or pushed out by
  // another class that shares its place and looked up again.
  for (int round = 0; round < 3; ++round) {
    ExpectSameAsDynamicCast<Component>();
    ExpectSameAsDynamicCast<Base>();
    ExpectSameAsDynamicCast<Left>();
    ExpectSameAsDynamicCast<Right>();
    ExpectSameAsDynamicCast<Far>();
    ExpectSameAsDynamicCast<Other>();
    ExpectSameAsDynamicCast<Mixin>();  // not a component: a cross-cast
    ExpectSameAsDynamicCast<Numbered<7>>();
  }
}

TEST_F(ComponentAsTest, FindsTheFirstOnTheNearestNodeThatHasOne) {
  Node* top = NewNode("Top");
  Node* middle = NewNode("Middle", top);
  Node* leaf = NewNode("Leaf", middle);
  Component* topLeft = Add<Left>(top);
  Add<Other>(middle);
  Component* first = Add<Far>(middle);
  Add<Left>(middle);
  EXPECT_EQ(ComponentOn<Left>(*middle), first);
  EXPECT_EQ(ComponentOn<Left>(*leaf), nullptr);
  EXPECT_EQ(ComponentInParent<Left>(*leaf), first);
  EXPECT_EQ(ComponentInParent<Left>(*top), topLeft);
  EXPECT_EQ(ComponentInParent<Right>(*leaf), nullptr);
  middle->SetActive(false);  // inactive nodes are searched too
  EXPECT_EQ(ComponentInParent<Left>(*leaf), first);
}

}  // namespace
}  // namespace brisvane::testing
