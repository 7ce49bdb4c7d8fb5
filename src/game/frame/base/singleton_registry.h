#pragma once
// The game's process-wide state (the data root, the managers, the front object, values held in
// statics) registers here how to drop it or put it back. The game itself never does: that state
// lives as long as the process. A host that runs the game over and over in one process, as the
// unit tests do, calls DropAll between runs, so that each run starts from a game that has made
// nothing yet and changed no value.

#include <functional>
#include <type_traits>
#include <utility>

namespace brisvane {

class SingletonRegistry {
 public:
  using Drop = std::function<void()>;
  // Registers the drop of an object just made; the next DropAll runs it once.
  static void Made(Drop drop);
  // Registers a reset that every DropAll runs, after the drops.
  static void OnEveryDrop(Drop reset);
  // Drops every object registered since the last call, the last made first, so that an object
  // made by another's constructor goes before the one that made it; then runs every reset.
  static void DropAll();
};

// A game-wide value held in a static, which each run starts at its first value: DropAll puts that
// back. It reads and assigns as the value itself; a class value (text, a list) is one.
//   static inline RunValue<FrontEnd> chosen_{FrontEnd::Classic};
template <class T, bool = std::is_class_v<T>>
class RunValue;

template <class T>
class RunValue<T, false> {
 public:
  RunValue(T initial = T{}) : initial_(initial), value_(initial) {  // NOLINT: as the value
    SingletonRegistry::OnEveryDrop([this] { value_ = initial_; });
  }
  RunValue(const RunValue&) = delete;
  // Takes the other's value and keeps its own first one.
  RunValue& operator=(const RunValue& other) { return *this = other.value_; }
  RunValue& operator=(T value) {
    value_ = value;
    return *this;
  }
  RunValue& operator+=(T step) {
    value_ += step;
    return *this;
  }
  RunValue& operator-=(T step) {
    value_ -= step;
    return *this;
  }
  operator T() const { return value_; }  // NOLINT: reads as the value
  T Get() const { return value_; }

 private:
  T initial_;
  T value_;
};

template <class T>
class RunValue<T, true> : public T {
 public:
  RunValue(T initial = T{}) : T(initial), initial_(std::move(initial)) {  // NOLINT: as the value
    SingletonRegistry::OnEveryDrop([this] { Get() = initial_; });
  }
  RunValue(const RunValue&) = delete;
  // Takes the other's value and keeps its own first one.
  RunValue& operator=(const RunValue& other) { return *this = static_cast<const T&>(other); }
  RunValue& operator=(T value) {
    Get() = std::move(value);
    return *this;
  }
  T& Get() { return *this; }

 private:
  T initial_;
};

}  // namespace brisvane
