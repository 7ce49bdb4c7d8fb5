// Singleton bases, the routine runner for plain classes, the object pool and the list wrapper.
#include <gmock/gmock.h>

#include "engine/scene/scene_fixture.h"
#include "engine/scene/scene_graph.h"
#include "game/frame/base/m_array.h"
#include "game/frame/base/object_pool.h"
#include "game/frame/base/singleton.h"
#include "game/frame/time/mono_helper.h"

namespace brisvane::testing {
namespace {

using ::testing::ElementsAre;

// Counts InitOnAwake, which should run on the instance that is kept.
struct Plain : Singleton<Plain> {
  int awakened = 0;
  void InitOnAwake() override { ++awakened; }
};
struct Lasting : SingletonDontDestroy<Lasting> {};
// Kept across scenes like Lasting, but it drops duplicates without a warning and has an Exists
// flag that can be read without asking for the instance.
struct Quiet : SingletonDontDestoryQuarn<Quiet> {};

class SingletonTest : public SceneTest {
 protected:
  // The base set-up runs first, then this sink takes over the log. Warnings go to the list
  // declared here and errors to the one inherited from the fixture.
  void SetUp() override {
    SceneTest::SetUp();
    Log::SetSink([this](LogChannel channel, std::string_view message) {
      if (channel == LogChannel::Warning) warnings.emplace_back(message);
      if (channel == LogChannel::Error) errors.emplace_back(message);
    });
  }
  // What a scene change does to the current scene's objects.
  void UnloadScene() {
    // Only roots of the current scene are destroyed, so kept singletons are left out. The frame
    // afterwards lets the destruction finish.
    SceneGraph::DestroyRoots(Scenes::Current());
    Frames();
  }
  std::vector<std::string> warnings;
};

TEST_F(SingletonTest, ADuplicateWarnsAndDestroysItselfAndTheFirstStays) {
  Plain* first = NewNode("First")->AddComponent<Plain>();
  // Held by Ref, which turns false once the component is destroyed; a raw pointer would dangle.
  Ref<Plain> second = NewNode("Second")->AddComponent<Plain>();
  // The duplicate is gone only after a frame has run, unlike the quiet kind below.
  Frames();
  EXPECT_EQ(Plain::Instance().Get(), first);
  EXPECT_FALSE(second);
  EXPECT_EQ(first->awakened, 1);
  EXPECT_THAT(warnings, ElementsAre("one instance already created :First destroy this new one!"));
}

TEST_F(SingletonTest, ASceneChangeEndsPlainSingletonsButNotKeptOnes) {
  NewNode("P")->AddComponent<Plain>();
  Lasting* lasting = NewNode("L")->AddComponent<Lasting>();
  Quiet* quiet = NewNode("Q")->AddComponent<Quiet>();
  UnloadScene();
  EXPECT_FALSE(Plain::Instance());
  EXPECT_EQ(Lasting::Instance().Get(), lasting);
  EXPECT_EQ(Quiet::Instance().Get(), quiet);
  // The destroyed instance must have given up its place, or this one would count as a duplicate.
  Plain* next = NewNode("P2")->AddComponent<Plain>();
  EXPECT_EQ(Plain::Instance().Get(), next);
}

TEST_F(SingletonTest, AQuietDuplicateLeavesExistsAsItWas) {
  Quiet* first = NewNode("Q1")->AddComponent<Quiet>();
  EXPECT_TRUE(Quiet::Exists);
  Ref<Quiet> duplicate = NewNode("Q2")->AddComponent<Quiet>();
  EXPECT_FALSE(duplicate);  // destroyed at once
  // The duplicate's own teardown must not clear the flag. Only the end of the real instance does,
  // as the DestroyNow below shows.
  EXPECT_TRUE(Quiet::Exists);
  EXPECT_EQ(Quiet::Instance().Get(), first);
  EXPECT_TRUE(warnings.empty());
  DestroyNow(&first->GetNode());
  EXPECT_FALSE(Quiet::Exists);
  EXPECT_FALSE(Quiet::Instance());
}

// Counts once when started and once a frame later, so the count tells how far the routine got.
Routine Steps(int* count) {
  ++*count;
  co_await NextFrame();
  ++*count;
}

struct Listener : Object {
  int frames = 0;
  void OnUpdate() {
    // Throws on the second call only, so a third call shows that the listener was not dropped.
    if (++frames == 2) throw std::runtime_error("listener trouble");
  }
};

TEST_F(SingletonTest, TheRunnerIsMadeOnDemandAndEndsWithItsScene) {
  int count = 0;
  MonoHelper::MyStartCoroutine(Steps(&count));
  ASSERT_TRUE(MonoHelper::Instance());
  EXPECT_EQ(MonoHelper::Instance()->GetNode().Name(), "[Singleton]MonoHelper");
  // The routine runs up to its first wait inside the call that starts it, before any frame.
  EXPECT_EQ(count, 1);
  Frames();
  EXPECT_EQ(count, 2);

  Listener listener;
  MonoHelper::AddUpdateListener(&listener, &Listener::OnUpdate);
  Frames(3);
  EXPECT_EQ(listener.frames, 3);  // a throw is logged and the next frame calls again
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_THAT(errors[0], ::testing::HasSubstr("MonoHelper Update"));
  EXPECT_THAT(errors[0], ::testing::HasSubstr("listener trouble"));

  Ref<MonoHelper> old = MonoHelper::Instance();
  MonoHelper::MyStartCoroutine(Steps(&count));
  // Unloading also runs a frame. A routine that outlived its runner would take its second step
  // there and make the count 4.
  UnloadScene();
  EXPECT_FALSE(old);
  EXPECT_EQ(count, 3);  // the sequence ended with its runner
  // Asking for the instance makes a new runner, which is a different object from the old one.
  EXPECT_TRUE(MonoHelper::Instance());
  EXPECT_FALSE(old == MonoHelper::Instance());
}

struct Pooled : IPoolable {
  int resets = 0, destroys = 0;
  void IReset() override { ++resets; }
  void IDestory() override { ++destroys; }
};

TEST(ObjectPoolTest, FreeingAllResetsEachOnceAndTearingDownReachesEveryObject) {
  // The pool starts with 2 objects and grows by 3 when it runs out. The third Obtain finds none
  // free, so 2 + 3 = 5 are made, and all 5 are free after FreeAll.
  ObjectPool<Pooled> pool(2, 3);
  int made = 0;
  pool.NewObjectById = [&made](int32_t id) {
    ++made;
    EXPECT_EQ(id, 42);
    return std::make_shared<Pooled>();
  };
  pool.Init(42);
  EXPECT_EQ(made, 2);
  auto a = pool.Obtain(), b = pool.Obtain(), c = pool.Obtain();
  EXPECT_EQ(made, 5);
  pool.FreeAll();
  EXPECT_EQ(pool.UsedSize(), 0);
  EXPECT_EQ(pool.FreeSize(), 5);
  // Three objects with two resets each give 6. The two that were never taken are not part of this
  // sum.
  EXPECT_EQ(a->resets + b->resets + c->resets, 6);  // once when taken, once when freed
  pool.Free(nullptr);
  // Taken again so that one object is in use during the teardown, which must reach used and free
  // objects alike.
  auto d = pool.Obtain();
  pool.DestoryAll();
  EXPECT_EQ(d->destroys, 1);
  EXPECT_EQ(a->destroys, 1);
  EXPECT_EQ(pool.FreeSize() + pool.UsedSize(), 0);
}

TEST(MArrayTest, ReadsOutsideTheListGiveNothing) {
  MArray<int> numbers;
  numbers.Add(4);
  numbers.Add(0);
  EXPECT_EQ(numbers.Length(), 2);
  EXPECT_EQ(numbers.Item(-1), 0);
  EXPECT_EQ(numbers.Item(2), 0);
  EXPECT_EQ(numbers.Item(0), 4);
  // Reading outside the list gives the type's empty value, but removing outside it throws.
  EXPECT_THROW(numbers.RemoveAt(2), std::out_of_range);
  // Remove takes a value and not an index: the 4 goes and the 0 moves to the front.
  numbers.Remove(4);
  EXPECT_EQ(numbers.Item(0), 0);

  GameObjectArray nodes;
  nodes.Add(nullptr);  // a missing value is ignored
  EXPECT_EQ(nodes.Length(), 0);
  EXPECT_FALSE(nodes.Item(0));
}

}  // namespace
}  // namespace brisvane::testing
