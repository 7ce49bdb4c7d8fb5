// Scene changes: in their step of the frame, immediate or in the background, and what survives.
#include <gmock/gmock.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/paths.h"
#include "engine/scene/scene_cancel.h"
#include "scene_fixture.h"

namespace brisvane::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Starts from a scene that has already run a frame, with one root of its own and one kept across
// loads. Kept is quiet, so the journal shows only what happens to the scenes' own objects.
class SceneLoadTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    Classes::Register<Probe>("JournalProbe");
    Paths::SetContentRoot(std::filesystem::read_symlink("/proc/self/exe").parent_path() /
                          "test-content");
    old = NewProbe("Old");
    kept = NewProbe("Kept");
    kept->quiet = true;
    Scenes::KeepAcrossLoads(&kept->GetNode());
    // Gets Old's OnStarted out of the way, so that the tests see only its per-frame and tear-down
    // hooks.
    Frames();
    Take();
  }
  std::vector<std::string> RootNames() {
    std::vector<std::string> names;
    for (Node* root : Scenes::AllRoots()) names.push_back(root->Name());
    return names;
  }
  Probe* old = nullptr;
  Probe* kept = nullptr;
};

TEST_F(SceneLoadTest, ALoadReplacesTheSceneAfterTheDestructionStep) {
  Ref<Probe> oldRef = old;
  old->afterFrame = [](Probe& self) {
    self.afterFrame = nullptr;
    // Asked for before the Destroy, yet carried out after it. Both happen in the frame that is
    // still running, so one Frames() call shows the old scene's end and the new one's OnCreated
    // and OnEnabled.
    Scenes::Load("LoadFirst");
    Destroy(&self.GetNode());  // the destruction step comes first
  };
  Frames();
  EXPECT_THAT(Take(),
              ElementsAre("Old.OnFrame", "Old.OnAfterFrame", "Old.OnDisabled", "Old.OnDestroyed",
                          "F1.OnCreated", "F1.OnEnabled", "F2.OnCreated", "F2.OnEnabled"));
  EXPECT_FALSE(oldRef);
  EXPECT_EQ(Scenes::CurrentName(), "LoadFirst");
  EXPECT_THAT(RootNames(), ElementsAre("F1", "F2", "Kept"));
  // A probe's default is 7, so 2 shows that the value was read from the scene's content.
  EXPECT_EQ(Scenes::Current().Roots()[1]->GetComponent<Probe>()->value, 2);
  Frames();  // every object of the scene is created before any starts
  EXPECT_THAT(Take(), ElementsAre("F1.OnStarted", "F2.OnStarted", "F1.OnFrame", "F2.OnFrame",
                                  "F1.OnAfterFrame", "F2.OnAfterFrame"));
  // F1, F2 and the kept probe, which outlived the change.
  EXPECT_EQ(Scenes::FindObjectsOfType<Probe>().size(), 3u);
}

// Notes its line when it is freed.
struct Freed {
  explicit Freed(std::string line) : line(std::move(line)) {}
  ~Freed() { Note(line); }
  std::string line;
};

// Never ends by itself: the parameter lives in the coroutine's frame, so its line is noted only
// when that frame is destroyed.
Routine Holding(std::shared_ptr<Freed> held) {
  for (;;) co_await NextFrame();
}

TEST_F(SceneLoadTest, TheOldScenesObjectsAndRoutinesAreFreedBeforeTheNextSceneIsBuilt) {
  // The closure owns the only reference, so "component freed" is noted when the probe's memory
  // goes, not when its OnDestroyed runs. The journal below thus tells hooks and freeing apart.
  old->destroyed = [held = std::make_shared<Freed>("component freed")](Probe&) {
    EXPECT_EQ(held.use_count(), 1);
  };
  old->StartRoutine(Holding(std::make_shared<Freed>("routine freed")));
  Scenes::Load("LoadFirst");
  Frames();
  EXPECT_THAT(Take(), ElementsAre("Old.OnFrame", "Old.OnAfterFrame", "Old.OnDisabled",
                                  "Old.OnDestroyed", "routine freed", "component freed",
                                  "F1.OnCreated", "F1.OnEnabled", "F2.OnCreated", "F2.OnEnabled"));
  EXPECT_EQ(Scenes::CurrentName(), "LoadFirst");
}

TEST_F(SceneLoadTest, AMissingSceneIsLoggedAndTheCurrentOneStays) {
  EXPECT_FALSE(Scenes::Exists("Nowhere"));
  EXPECT_TRUE(Scenes::Exists("LoadFirst"));
  old->quiet = true;
  Scenes::Load("Nowhere");
  Frames();
  EXPECT_EQ(errors.size(), 1u);
  // The failed load costs the current scene nothing: both roots are still there after the frame.
  EXPECT_THAT(RootNames(), ElementsAre("Old", "Kept"));
}

TEST_F(SceneLoadTest, ABackgroundLoadHoldsAtNineTenthsUntilActivationIsAllowed) {
  old->quiet = true;
  Ref<SceneLoad> load = Scenes::LoadAsync("LoadSecond");
  load->SetAllowActivation(false);
  EXPECT_EQ(load->Progress(), 0);
  Frames(3);
  EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
  EXPECT_FALSE(load->IsDone());
  EXPECT_THAT(RootNames(), ElementsAre("Old", "Kept"));
  // Loads come in by order of request, so even a plain Load cannot overtake the one being held.
  Scenes::Load("LoadFirst");  // waits behind the held load
  Frames();
  EXPECT_THAT(RootNames(), ElementsAre("Old", "Kept"));

  load->SetAllowActivation(true);
  Frames();
  EXPECT_TRUE(load->IsDone());
  EXPECT_EQ(load->Progress(), 1);
  EXPECT_EQ(load->SceneName(), "LoadSecond");
  EXPECT_EQ(Scenes::CurrentName(), "LoadFirst");  // the load behind it came in the same step
  // S1 is created and enabled, then torn down without OnStarted or OnFrame, because the queued
  // load replaces its scene before another frame begins.
  EXPECT_THAT(Take(), ElementsAre("S1.OnCreated", "S1.OnEnabled", "S1.OnDisabled", "S1.OnDestroyed",
                                  "F1.OnCreated", "F1.OnEnabled", "F2.OnCreated", "F2.OnEnabled"));
}

// A cancelled load, held or not, is dropped unbuilt and the one queued behind it comes in.
TEST_F(SceneLoadTest, ACancelledLoadIsDroppedAndTheLoadBehindItComesIn) {
  old->quiet = true;
  Ref<SceneLoad> held = Scenes::LoadAsync("LoadSecond");
  held->SetAllowActivation(false);
  Frames(2);
  Ref<SceneLoad> next = Scenes::LoadAsync("LoadFirst");
  Scenes::CancelLoad(held);
  // The handle turns false inside CancelLoad, before a frame runs. The journal below has no S1
  // line, since that scene was not built.
  EXPECT_FALSE(held);
  Frames();
  EXPECT_TRUE(next->IsDone());
  EXPECT_EQ(Scenes::CurrentName(), "LoadFirst");
  EXPECT_THAT(Take(), ElementsAre("F1.OnCreated", "F1.OnEnabled", "F2.OnCreated", "F2.OnEnabled"));
}

TEST_F(SceneLoadTest, ALoadAskedForDuringTheSceneChangeWaitsForTheNextFrame) {
  old->quiet = true;
  // This runs while LoadFirst is replacing the scene. Unlike a load that was queued beforehand,
  // one asked for here is left to the next frame.
  old->destroyed = [](Probe&) { Scenes::Load("LoadSecond"); };
  Scenes::Load("LoadFirst");
  Frames();
  EXPECT_EQ(Scenes::CurrentName(), "LoadFirst");
  Frames();
  EXPECT_EQ(Scenes::CurrentName(), "LoadSecond");
}

}  // namespace
}  // namespace brisvane::testing
