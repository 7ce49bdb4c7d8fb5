#pragma once
// Multicast callbacks. Entries keep their order and may repeat; each names an owner and is skipped,
// then dropped, once that owner has died. Removing takes out one entry by (owner, method), the last
// one added. Firing calls a snapshot, so listeners may add and remove entries while it runs.

#include <array>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/ref.h"

namespace brisvane {

template <class... Args>
class Event {
 public:
  template <class C>
  void Add(C* owner, void (C::*method)(Args...)) {
    entries_.push_back({Ref<Object>(owner), KeyOf(owner, method),
                        [owner, method](Args... args) { (owner->*method)(args...); }});
  }
  // A callable that lives as long as its owner. It can only be removed by RemoveAll(owner).
  void Add(Object* owner, std::function<void(Args...)> call) {
    entries_.push_back({Ref<Object>(owner), {}, std::move(call)});
  }

  // Removes the last entry added for (owner, method); returns whether there was one.
  template <class C>
  bool Remove(C* owner, void (C::*method)(Args...)) {
    Key key = KeyOf(owner, method);
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
      if (it->key == key && it->owner) {  // a dead owner's address may have been reused
        entries_.erase(std::next(it).base());
        return true;
      }
    }
    return false;
  }
  // Removes every entry that owner added.
  void RemoveAll(const Object* owner) {
    std::erase_if(entries_, [owner](const Entry& e) { return e.owner.Get() == owner; });
  }
  void Clear() { entries_.clear(); }

  // Counts the entries whose owner still lives.
  std::size_t Count() const {
    std::size_t n = 0;
    for (const Entry& e : entries_) n += e.owner ? 1 : 0;
    return n;
  }
  bool Empty() const { return Count() == 0; }

  void Fire(Args... args) {
    std::erase_if(entries_, [](const Entry& e) { return !e.owner; });
    std::vector<Entry> snapshot = entries_;
    for (Entry& e : snapshot) {
      if (e.owner) e.call(args...);
    }
  }
  void operator()(Args... args) { Fire(args...); }

 private:
  struct Key {
    const void* owner = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> method{};
    bool operator==(const Key&) const = default;
  };
  struct Entry {
    Ref<Object> owner;
    Key key;
    std::function<void(Args...)> call;
  };
  template <class C, class M>
  static Key KeyOf(C* owner, M method) {
    static_assert(sizeof(M) <= sizeof(Key::method));
    Key key{owner, {}};
    std::memcpy(key.method.data(), &method, sizeof(M));
    return key;
  }
  std::vector<Entry> entries_;
};

}  // namespace brisvane
