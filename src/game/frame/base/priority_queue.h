#pragma once
// A binary min-heap of (key, value) pairs. The order among equal keys follows the heap's own
// moves, not the order of pushing: the timer scheduler's ties depend on exactly these rules.

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace brisvane {

template <class TKey, class TValue>
class PriorityQueue {
 public:
  using Pair = std::pair<TKey, TValue>;
  using Less = std::function<bool(const TKey&, const TKey&)>;

  PriorityQueue() : priorityComparer_(std::less<TKey>()) {}
  explicit PriorityQueue(Less comparer) : priorityComparer_(std::move(comparer)) {
    if (!priorityComparer_) throw std::invalid_argument("PriorityQueue: comparer is missing");
  }

  int Count() const { return static_cast<int>(queue_.size()); }
  const Pair& Top() const {
    if (queue_.empty()) throw std::out_of_range("PriorityQueue is empty");
    return queue_.front();
  }
  void Push(TKey key, TValue value) {
    queue_.emplace_back(std::move(key), std::move(value));
    SiftUp(queue_.size() - 1, true);
  }
  Pair Pop() {
    if (queue_.empty()) throw std::out_of_range("PriorityQueue is empty");
    Pair top = std::move(queue_.front());
    queue_.front() = std::move(queue_.back());
    queue_.pop_back();
    if (!queue_.empty()) SiftDown(0);
    return top;
  }
  void Clear() { queue_.clear(); }

  bool Contains(const TValue& value) const {
    for (const Pair& pair : queue_) {
      if (pair.second == value) return true;
    }
    return false;
  }
  // Removes the pair with the lowest position whose value equals the given one.
  bool Remove(const TValue& value) {
    for (std::size_t i = 0; i < queue_.size(); ++i) {
      if (queue_[i].second == value) {
        RemoveAt(i);
        return true;
      }
    }
    return false;
  }
  // Removes every pair with that key whose value passes the test (all of them without one),
  // walking from the last position down.
  bool RemoveAtPriority(const TKey& key,
                        const std::function<bool(const TValue&)>& shouldRemove = {}) {
    bool removed = false;
    for (std::size_t i = queue_.size(); i-- > 0;) {
      if (i >= queue_.size()) continue;
      const Pair& pair = queue_[i];
      if (!Less_(key, pair.first) && !Less_(pair.first, key) &&
          (!shouldRemove || shouldRemove(pair.second))) {
        RemoveAt(i);
        removed = true;
      }
    }
    return removed;
  }

  // The pairs in heap positions, not in key order.
  auto begin() const { return queue_.begin(); }
  auto end() const { return queue_.end(); }

  // The values, in heap positions.
  class ValueCollection {
   public:
    explicit ValueCollection(const std::vector<Pair>& queue) : queue_(queue) {}
    struct Iterator {
      typename std::vector<Pair>::const_iterator at;
      const TValue& operator*() const { return at->second; }
      Iterator& operator++() {
        ++at;
        return *this;
      }
      bool operator==(const Iterator&) const = default;
    };
    Iterator begin() const { return {queue_.begin()}; }
    Iterator end() const { return {queue_.end()}; }

   private:
    const std::vector<Pair>& queue_;
  };
  ValueCollection Values() const { return ValueCollection(queue_); }

 private:
  bool Less_(const TKey& a, const TKey& b) const { return priorityComparer_(a, b); }

  // Rises past ancestors with an equal key when pushing; only below a greater one after removal.
  void SiftUp(std::size_t i, bool pastEqual) {
    while (i > 0) {
      std::size_t parent = (i - 1) / 2;
      bool stop = pastEqual ? Less_(queue_[parent].first, queue_[i].first)
                            : !Less_(queue_[i].first, queue_[parent].first);
      if (stop) return;
      std::swap(queue_[parent], queue_[i]);
      i = parent;
    }
  }
  void SiftDown(std::size_t i) {
    for (;;) {
      std::size_t left = 2 * i + 1, right = 2 * i + 2, child;
      if (right < queue_.size()) {
        child = Less_(queue_[left].first, queue_[right].first) ? left : right;
      } else if (left < queue_.size()) {
        child = left;
      } else {
        return;
      }
      if (Less_(queue_[i].first, queue_[child].first)) return;
      std::swap(queue_[i], queue_[child]);
      i = child;
    }
  }
  void RemoveAt(std::size_t k) {
    queue_[k] = std::move(queue_.back());
    queue_.pop_back();
    if (k >= queue_.size()) return;
    if (k > 0 && Less_(queue_[k].first, queue_[(k - 1) / 2].first)) {
      SiftUp(k, false);
    } else {
      SiftDown(k);
    }
  }

  std::vector<Pair> queue_;
  Less priorityComparer_;
};

}  // namespace brisvane
