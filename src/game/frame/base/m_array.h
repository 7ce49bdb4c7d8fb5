#pragma once
// A list wrapper whose reads out of range give nothing instead of failing.

#include <cstdint>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "engine/core/ref.h"

namespace brisvane {

class Node;
class TargetBase;  // the battle's target

template <class T>
class MArray {
 public:
  MArray() = default;
  virtual ~MArray() = default;

  // The element, or an empty one outside 0 .. Length() - 1.
  virtual T Item(int32_t index) const {
    if (index < 0 || index >= Length()) return T{};
    return list_value[index];
  }
  virtual int32_t Length() const { return static_cast<int32_t>(list_value.size()); }
  virtual void Add(const T& value) {
    if (!Missing(value)) list_value.push_back(value);
  }
  virtual void AddRange(const std::vector<T>* values) {
    if (values != nullptr) list_value.insert(list_value.end(), values->begin(), values->end());
  }
  virtual void Remove(const T& value) {
    if (Missing(value)) return;
    for (auto it = list_value.begin(); it != list_value.end(); ++it) {
      if (*it == value) {
        list_value.erase(it);
        return;
      }
    }
  }
  virtual void RemoveAt(int32_t index) {
    if (index < 0 || index >= Length()) throw std::out_of_range("MArray::RemoveAt");
    list_value.erase(list_value.begin() + index);
  }
  virtual void Clear() { list_value.clear(); }

 protected:
  std::vector<T> list_value;

 private:
  // Only handles and pointers can be missing.
  static bool Missing(const T& value) {
    if constexpr (std::is_pointer_v<T> || requires { value.Get(); }) {
      return !value;
    } else {
      return false;
    }
  }
};

using GameObjectArray = MArray<Ref<Node>>;
using TargetBaseArray = MArray<Ref<TargetBase>>;

}  // namespace brisvane
