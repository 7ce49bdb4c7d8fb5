#pragma once
// A first-in, first-out queue that any thread may use, behind a lock of its own.

#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>

namespace brisvane {

template <class T>
class ConCurrentQueue {
 public:
  void Enqueue(T item) {
    std::lock_guard guard(lock_);
    items_.push_back(std::move(item));
  }
  // The first item, taken out; nothing when empty.
  std::optional<T> Dequeue() {
    std::lock_guard guard(lock_);
    if (items_.empty()) return std::nullopt;
    T item = std::move(items_.front());
    items_.pop_front();
    return item;
  }
  // The first item, left in; nothing when empty.
  std::optional<T> Peek() const {
    std::lock_guard guard(lock_);
    if (items_.empty()) return std::nullopt;
    return items_.front();
  }
  void Clear() {
    std::lock_guard guard(lock_);
    items_.clear();
  }
  size_t Count() const {
    std::lock_guard guard(lock_);
    return items_.size();
  }

 private:
  mutable std::mutex lock_;
  std::deque<T> items_;
};

}  // namespace brisvane
