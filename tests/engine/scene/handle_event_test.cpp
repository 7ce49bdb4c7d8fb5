// Handles to things that die, and events whose listeners do.
#include <gmock/gmock.h>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "scene_fixture.h"

namespace brisvane::testing {
namespace {

using ::testing::ElementsAre;

struct Plain : Object {
  int n = 0;
};
struct Derived : Plain {};

TEST(RefTest, HandlesTestFalseOnceTheirObjectDiesEvenWhenItsSlotIsReused) {
  Ref<Plain> empty;
  EXPECT_FALSE(empty);
  EXPECT_THROW((void)empty->n, DeadRef);

  auto first = std::make_unique<Derived>();
  Ref<Plain> ref = first.get();
  // As checks the object's real type: it succeeds here, as the object is a Derived, and gives an
  // empty handle for the Plain at the end of the test.
  Ref<Derived> derived = ref.As<Derived>();
  EXPECT_TRUE(ref && derived);
  EXPECT_TRUE(ref == first.get());
  std::size_t live = RefTable::LiveCount();
  first.reset();
  EXPECT_EQ(RefTable::LiveCount(), live - 1);
  // Testing a dead handle is allowed and gives false; going through it throws DeadRef.
  EXPECT_FALSE(ref || derived);
  EXPECT_THROW((void)ref->n, DeadRef);
  EXPECT_THROW((void)*derived, DeadRef);

  auto second = std::make_unique<Plain>();  // takes the freed slot
  // The slot is in use again, so a handle must know more than its slot to tell the new object from
  // the old one.
  EXPECT_FALSE(ref);
  EXPECT_FALSE(ref == Ref<Plain>(second.get()));
  EXPECT_TRUE(Ref<Plain>(second.get()));
  EXPECT_FALSE(Ref<Plain>(second.get()).As<Derived>());
}

TEST(RefTest, DeadHandlesToDifferentObjectsStayDifferent) {
  // The temporary unique_ptr dies at the end of its statement, so both handles are dead from the
  // start, and the second object may take the first one's slot. They must still differ in
  // comparison and hash to serve as keys.
  Ref<Plain> a = std::make_unique<Plain>().get();
  Ref<Plain> b = std::make_unique<Plain>().get();
  EXPECT_FALSE(a == b);
  EXPECT_NE(std::hash<Ref<Plain>>()(a), std::hash<Ref<Plain>>()(b));
}

struct Listener : Object {
  std::vector<std::string>* log;
  std::string name;
  Listener(std::vector<std::string>* l, std::string n) : log(l), name(std::move(n)) {}
  void Hear(int value) { log->push_back(name + std::to_string(value)); }
  void Other(int value) { log->push_back(name + "other" + std::to_string(value)); }
};

TEST(EventTest, KeepsOrderAndDuplicatesAndRemovesTheLastMatchingEntry) {
  std::vector<std::string> log;
  Listener a(&log, "a"), b(&log, "b");
  Event<int> event;
  event.Add(&a, &Listener::Hear);
  event.Add(&b, &Listener::Hear);
  event.Add(&a, &Listener::Hear);
  event.Add(&a, &Listener::Other);
  event.Fire(1);
  EXPECT_THAT(log, ElementsAre("a1", "b1", "a1", "aother1"));
  log.clear();
  // Of a's two Hear entries the later one goes, so a is still heard before b.
  EXPECT_TRUE(event.Remove(&a, &Listener::Hear));
  event.Fire(2);
  EXPECT_THAT(log, ElementsAre("a2", "b2", "aother2"));
  EXPECT_TRUE(event.Remove(&a, &Listener::Hear));
  EXPECT_FALSE(event.Remove(&a, &Listener::Hear));
  EXPECT_FALSE(event.Remove(&b, &Listener::Other));
  // Left by now are b's Hear and a's Other; RemoveAll takes the latter, whatever its method.
  event.RemoveAll(&a);
  EXPECT_EQ(event.Count(), 1u);
}

TEST(EventTest, ChangesWhileFiringTakeEffectFromTheNextFiring) {
  std::vector<std::string> log;
  Listener a(&log, "a"), b(&log, "b");
  Event<int> event;
  // The lambda is owned by a, so RemoveAll(&a) removes the very entry that is running. The firing
  // goes on to b's Other, and the newly added Hear waits for the second one.
  event.Add(&a, [&](int) {
    log.push_back("a adds b, removes itself");
    event.Add(&b, &Listener::Hear);
    event.RemoveAll(&a);
  });
  event.Add(&b, &Listener::Other);
  event.Fire(1);
  EXPECT_THAT(log, ElementsAre("a adds b, removes itself", "bother1"));
  log.clear();
  event.Fire(2);
  EXPECT_THAT(log, ElementsAre("bother2", "b2"));
}

TEST(EventTest, AListenerWhoseOwnerDiedIsSkippedAndDropped) {
  std::vector<std::string> log;
  Listener a(&log, "a");
  auto doomed = std::make_unique<Listener>(&log, "d");
  Event<int> event;
  // The doomed listener has an entry on each side of the one that kills it: the first is heard,
  // the last is skipped, and both are dropped, which leaves a's alone. On the second firing reset
  // finds an empty pointer and does nothing.
  event.Add(doomed.get(), &Listener::Hear);
  event.Add(&a, [&](int) { doomed.reset(); });  // dies while the event fires
  event.Add(doomed.get(), &Listener::Other);
  event.Fire(1);
  EXPECT_THAT(log, ElementsAre("d1"));
  EXPECT_EQ(event.Count(), 1u);
  event.Fire(2);
  EXPECT_THAT(log, ElementsAre("d1"));
}

}  // namespace
}  // namespace brisvane::testing
