#pragma once
// A pool of reusable objects. Obtain never fails: an empty pool grows by its step. Objects are
// shared, so one handed out stays valid even after the pool lets it go.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace brisvane {

// What a pooled object does when it is handed out or freed, and when the pool is torn down.
class IPoolable {
 public:
  virtual ~IPoolable() = default;
  virtual void IReset() = 0;
  virtual void IDestory() = 0;
};

template <class T>
class ObjectPool {
 public:
  using Delegate_NewObject = std::function<std::shared_ptr<T>()>;
  using Delegate_NewObject_ById = std::function<std::shared_ptr<T>(int32_t)>;

  explicit ObjectPool(int32_t initSize = 20, int32_t addSize = 10)
      : initSize_(initSize), addSize_(addSize) {}

  void Init() { InitSize(initSize_); }
  void Init(int32_t id) {
    id_ = id;
    Init();
  }
  void InitSize(int32_t count) {
    for (int32_t i = 0; i < count; ++i) objects_.push_back(Make());
  }

  std::shared_ptr<T> Obtain() {
    if (objects_.empty()) InitSize(addSize_);
    std::shared_ptr<T> object = std::move(objects_.back());
    objects_.pop_back();
    object->IReset();
    usedObjects_.push_back(object);
    return object;
  }
  void Free(const std::shared_ptr<T>& object) {
    if (!object) return;
    object->IReset();
    if (std::find(objects_.begin(), objects_.end(), object) == objects_.end()) {
      objects_.push_back(object);
    }
    if (auto used = std::find(usedObjects_.begin(), usedObjects_.end(), object);
        used != usedObjects_.end()) {
      usedObjects_.erase(used);
    }
  }
  int32_t FreeSize() const { return static_cast<int32_t>(objects_.size()); }
  int32_t UsedSize() const { return static_cast<int32_t>(usedObjects_.size()); }
  void FreeAll() {
    std::vector<std::shared_ptr<T>> used = usedObjects_;
    for (const auto& object : used) Free(object);
    usedObjects_.clear();
  }
  void ResetAll() {
    for (const auto& object : objects_) object->IReset();
  }
  void DestoryAll() {
    objects_.insert(objects_.end(), usedObjects_.begin(), usedObjects_.end());
    for (const auto& object : objects_) object->IDestory();
    objects_.clear();
    usedObjects_.clear();
  }

  Delegate_NewObject NewObject;
  Delegate_NewObject_ById NewObjectById;

 private:
  std::shared_ptr<T> Make() const {
    if (NewObject) return NewObject();
    if (NewObjectById) return NewObjectById(id_);
    if constexpr (std::is_default_constructible_v<T>) {
      return std::make_shared<T>();
    } else {
      throw std::logic_error("ObjectPool: no way to make an object");
    }
  }

  int32_t initSize_;
  int32_t addSize_;
  std::vector<std::shared_ptr<T>> objects_;      // free
  std::vector<std::shared_ptr<T>> usedObjects_;  // handed out
  int32_t id_ = 0;
};

}  // namespace brisvane
