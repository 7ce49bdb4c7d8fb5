// Creation, activation and destruction of nodes and components.
#include <gmock/gmock.h>

#include "scene_fixture.h"

namespace brisvane::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using LifecycleTest = SceneTest;

// Uses one child to separate three things: the parent's activity gates OnCreated, the component's
// own flag also gates OnEnabled, and a frame is needed for OnStarted.
TEST_F(LifecycleTest, HooksFollowActivityAndEnabling) {
  Node* parent = NewNode("P");
  parent->SetActive(false);
  Probe* child = NewProbe("C", parent);
  EXPECT_THAT(Take(), IsEmpty());  // nothing wakes under an inactive parent

  child->SetEnabled(false);
  parent->SetActive(true);
  EXPECT_THAT(Take(), ElementsAre("C.OnCreated"));  // created, but not enabled
  Frames();
  EXPECT_THAT(Take(), IsEmpty());  // not started while disabled

  child->SetEnabled(true);
  Frames();
  EXPECT_THAT(Take(), ElementsAre("C.OnEnabled", "C.OnStarted", "C.OnFrame", "C.OnAfterFrame"));
  parent->SetActive(false);
  // No frame runs between these two calls, so both hooks come from inside SetActive and reach the
  // child through its parent.
  parent->SetActive(true);
  EXPECT_THAT(Take(), ElementsAre("C.OnDisabled", "C.OnEnabled"));  // created and started once
  Frames();
  EXPECT_THAT(Take(), ElementsAre("C.OnFrame", "C.OnAfterFrame"));
}

TEST_F(LifecycleTest, ReparentingUnderAnInactiveNodeDisables) {
  Node* off = NewNode("Off");
  off->SetActive(false);
  Probe* probe = NewProbe("N");
  Take();
  // The probe's node keeps its own active flag; only its ancestor changes, and the hooks run
  // inside SetParent without a frame.
  probe->GetNode().SetParent(off);
  EXPECT_THAT(Take(), ElementsAre("N.OnDisabled"));
  probe->GetNode().SetParent(nullptr);
  EXPECT_THAT(Take(), ElementsAre("N.OnEnabled"));
}

TEST_F(LifecycleTest, AHookThatDeactivatesItsNodeStopsTheRest) {
  Node* node = NewNode("N");
  auto first = std::make_unique<Probe>();
  // Must be set before AddComponent, because on an active node OnCreated runs inside that call;
  // NewProbe would return the probe too late.
  first->created = [](Probe& self) { self.GetNode().SetActive(false); };
  node->AddComponent(std::move(first));
  auto* second = node->AddComponent<Probe>();
  EXPECT_THAT(Take(), ElementsAre("N.OnCreated"));  // no OnEnabled for either
  node->SetActive(true);
  // The first probe is already created, so it gets only OnEnabled and its deactivating action does
  // not run again. The second, added while the node was inactive, gets both hooks now.
  EXPECT_THAT(Take(), ElementsAre("N.OnEnabled", "N.OnCreated", "N.OnEnabled"));
  EXPECT_TRUE(second->ActiveAndEnabled());
}

TEST_F(LifecycleTest, ADestructionBatchRunsEveryHookBeforeAnyHandleTurnsFalse) {
  Node* a = NewNode("A");
  Probe* b = NewProbe("B", a);
  Probe* c = NewProbe("C");
  Probe* late = NewProbe("Late");
  Probe* spared = NewProbe("Spared");
  auto* aProbe = a->AddComponent<Probe>();
  Ref<Probe> bRef = b, cRef = c, lateRef = late;
  Ref<Node> aRef = a;
  int readFromSibling = 0;
  // Tear-down that uses a sibling of the same batch, and one that adds to the batch.
  aProbe->destroyed = [&](Probe&) {
    EXPECT_TRUE(bRef && cRef && aRef);
    readFromSibling = cRef->value;
    // Late joins while the batch is running: it is destroyed in the same Frames() call, but its
    // hooks come after those of A, B and C.
    Destroy(&lateRef->GetNode());
  };
  // Gets every probe started now, so that no OnStarted line mixes into the journal compared below.
  Frames();
  Take();

  Destroy(a);
  Destroy(&c->GetNode());
  Destroy(&c->GetNode());     // twice is once
  EXPECT_TRUE(aRef && bRef);  // waits for the destruction step
  Frames();
  std::vector<std::string> expected;
  // Doomed probes still get their whole last frame, B right after its parent A. Two hooks for five
  // nodes make ten lines, ahead of the eight tear-down lines.
  for (const char* hook : {"OnFrame", "OnAfterFrame"}) {
    for (const char* node : {"A", "B", "C", "Late", "Spared"}) {
      expected.push_back(std::string(node) + "." + hook);
    }
  }
  for (const char* line :
       {"A.OnDisabled", "B.OnDisabled", "C.OnDisabled", "A.OnDestroyed", "B.OnDestroyed",
        "C.OnDestroyed", "Late.OnDisabled", "Late.OnDestroyed"}) {
    expected.push_back(line);
  }
  EXPECT_EQ(Take(), expected);
  EXPECT_EQ(readFromSibling, 7);
  EXPECT_FALSE(aRef || bRef || cRef || lateRef);
  EXPECT_TRUE(Ref<Probe>(spared));
  ASSERT_EQ(Scenes::Current().Roots().size(), 1u);
  EXPECT_EQ(Scenes::Current().Roots()[0]->Name(), "Spared");
}

TEST_F(LifecycleTest, DestroyingOneComponentLeavesTheNode) {
  Node* node = NewNode("N");
  // Both probes sit on one node and would note the same "N." lines, so the survivor is silenced.
  node->AddComponent<Probe>()->quiet = true;
  auto* doomed = node->AddComponent<Probe>();
  Take();
  // Asked for before the first frame, so the probe is still started and run once before the
  // destruction step takes it.
  Destroy(doomed);
  Frames();
  EXPECT_THAT(Take(), ElementsAre("N.OnStarted", "N.OnFrame", "N.OnAfterFrame", "N.OnDisabled",
                                  "N.OnDestroyed"));
  EXPECT_EQ(node->Components().size(), 1u);
  EXPECT_TRUE(node->GetComponent<Probe>());
}

TEST_F(LifecycleTest, DestroyNowTurnsHandlesFalseAtOnceAndKeepsMemoryToTheFrameEnd) {
  Probe* probe = NewProbe("N");
  Ref<Probe> ref = probe;
  Take();
  DestroyNow(&probe->GetNode());
  EXPECT_THAT(Take(), ElementsAre("N.OnDisabled", "N.OnDestroyed"));
  EXPECT_FALSE(ref);
  EXPECT_THROW((void)ref->value, DeadRef);
  EXPECT_EQ(probe->value, 7);  // the memory stays until the frame's end (the sanitizer checks)
  EXPECT_TRUE(Scenes::Current().Roots().empty());
  Frames();
}

TEST_F(LifecycleTest, ComponentsAreFoundByBaseClassUpAndDown) {
  struct Special : Probe {};
  Node* root = NewNode("R");
  Node* mid = NewNode("M", root);
  Node* leaf = NewNode("L", mid);
  auto* special = leaf->AddComponent<Special>();
  auto* top = root->AddComponent<Probe>();
  // A search begins at the node it is called on: root's own probe wins over the deeper Special,
  // and leaf finds its own before going up. mid has none, so it goes on to root.
  EXPECT_EQ(root->GetComponentInChildren<Special>().Get(), special);
  EXPECT_EQ(root->GetComponentInChildren<Probe>().Get(), top);
  EXPECT_EQ(leaf->GetComponentInParent<Probe>().Get(), special);
  EXPECT_EQ(mid->GetComponentInParent<Probe>().Get(), top);
  EXPECT_EQ(root->GetComponentsInChildren<Probe>().size(), 2u);
  // This hides leaf too, through its parent. Passing true makes a search include inactive nodes;
  // without it only top is left, hence the count of 1 below.
  mid->SetActive(false);
  EXPECT_FALSE(root->GetComponentInChildren<Special>());
  EXPECT_EQ(root->GetComponentInChildren<Special>(true).Get(), special);
  EXPECT_FALSE(Scenes::FindObjectOfType<Special>());
  EXPECT_EQ(Scenes::FindObjectOfType<Special>(true).Get(), special);
  EXPECT_EQ(Scenes::FindObjectsOfType<Probe>().size(), 1u);
}

TEST_F(LifecycleTest, PathsFindInactiveNodes) {
  Node* root = NewNode("Root");
  Node* panel = NewNode("B C", root);
  Node* leaf = NewNode("D", panel);
  panel->SetActive(false);
  // Paths split at slashes, so the blank stays part of the name. They begin among the direct
  // children, so plain "D", a grandchild, is not found, whereas Path() begins with the root's own
  // name.
  EXPECT_EQ(root->Find("B C/D").Get(), leaf);
  EXPECT_FALSE(root->Find("B C/E"));
  EXPECT_FALSE(root->Find("D"));
  EXPECT_EQ(leaf->Path(), "Root/B C/D");
  NewNode("X", root);
  panel->SetSiblingIndex(1);
  EXPECT_EQ(root->Child(0)->Name(), "X");
  EXPECT_EQ(panel->SiblingIndex(), 1);
  panel->SetAsFirstSibling();
  EXPECT_EQ(root->Child(0), panel);
}

TEST_F(LifecycleTest, NodesKeptAcrossLoadsLiveInTheirOwnList) {
  Node* kept = NewNode("Kept");
  NewNode("Plain");
  Scenes::KeepAcrossLoads(kept);
  ASSERT_EQ(Scenes::AllRoots().size(), 2u);
  // Kept was made first yet comes last: the current scene's roots are listed before the kept ones.
  EXPECT_EQ(Scenes::AllRoots()[0]->Name(), "Plain");
  EXPECT_EQ(Scenes::AllRoots()[1], kept);
  EXPECT_EQ(Scenes::Current().Roots().size(), 1u);
  Node* child = NewNode("Child", kept);
  Scenes::KeepAcrossLoads(child);  // refused: not a root
  EXPECT_EQ(child->Parent(), kept);
}

}  // namespace
}  // namespace brisvane::testing
