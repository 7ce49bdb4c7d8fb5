#pragma once
// Handles to things that can die. Everything a handle can point at derives from Object, which takes
// a slot in one table; a Ref is (slot, generation) and tests false once its object has been killed.
// Dereferencing a dead or empty Ref throws DeadRef, which the frame loop catches and logs.

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace brisvane {

class DeadRef : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// Base of every Ref target: nodes, components, routines, and plain objects that callbacks name as
// their owner. Not copyable: identity is the point.
class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  // False once Kill() has run: from then on every Ref to this object tests false.
  bool Alive() const { return alive_; }

 protected:
  // Turns every handle false. Owners call it when an object's death becomes visible, which for
  // scene objects is after the whole destruction batch has run its hooks; the destructor calls it
  // too. Killing twice does nothing.
  void Kill();

 private:
  template <class T>
  friend class Ref;
  friend class RefTable;
  uint32_t slot_;
  uint32_t generation_;
  bool alive_ = true;
};

// The slot table behind every Ref. Slots are reused; generations are not.
class RefTable {
 public:
  static Object* Lookup(uint32_t slot, uint32_t generation);
  static std::size_t LiveCount();
};

[[noreturn]] void ThrowDeadRef(const std::type_info& type, bool empty);

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) {  // NOLINT: a pointer converts to a handle wherever one is wanted
    if (object != nullptr && object->Object::Alive()) {
      slot_ = object->Object::slot_;
      generation_ = object->Object::generation_;
    }
  }
  template <class U>
    requires std::derived_from<U, T> && (!std::same_as<U, T>)
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

  // The object, or nullptr once it has died.
  T* Get() const {
    Object* object = generation_ == 0 ? nullptr : RefTable::Lookup(slot_, generation_);
    return object == nullptr ? nullptr : static_cast<T*>(object);
  }
  // The object; throws DeadRef when there is none.
  T& operator*() const { return *Checked(); }
  T* operator->() const { return Checked(); }
  explicit operator bool() const { return Get() != nullptr; }

  // The same object as a U, or an empty handle when it is not one.
  template <class U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(Get()));
  }

  // Handles compare by identity; two dead handles to different objects stay different.
  friend bool operator==(const Ref& a, const Ref& b) {
    return a.slot_ == b.slot_ && a.generation_ == b.generation_;
  }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
  std::size_t Hash() const { return (std::size_t{generation_} << 32) ^ slot_; }

 private:
  T* Checked() const {
    T* object = Get();
    if (object == nullptr) ThrowDeadRef(typeid(T), generation_ == 0);
    return object;
  }
  uint32_t slot_ = 0;
  uint32_t generation_ = 0;  // 0 means empty: live generations start at 1
};

}  // namespace brisvane

template <class T>
struct std::hash<brisvane::Ref<T>> {
  std::size_t operator()(const brisvane::Ref<T>& ref) const { return ref.Hash(); }
};
