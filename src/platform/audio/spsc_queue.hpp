#pragma once
// A fixed-capacity single-producer single-consumer ring. The producer stages items with push() and
// makes them visible with publish(), so that everything staged between two publishes reaches the
// consumer together (or not at all). No allocation after construction, no locks.

#include <atomic>
#include <cstddef>
#include <memory>

namespace velmo::audio {

template <typename T>
class SpscQueue {
 public:
  // Holds up to `capacity` items (rounded up to a power of two).
  explicit SpscQueue(std::size_t capacity) : mask_(roundUp(capacity) - 1), items_(new T[mask_ + 1]) {}

  // Producer: stages one item; false when the ring is full (the item is not staged).
  bool push(const T& item) {
    if (staged_ - cachedTail_ > mask_) {
      cachedTail_ = tail_.load(std::memory_order_acquire);
      if (staged_ - cachedTail_ > mask_) return false;
    }
    items_[staged_ & mask_] = item;
    ++staged_;
    return true;
  }
  // Producer: makes every staged item visible to the consumer at once.
  void publish() { head_.store(staged_, std::memory_order_release); }
  std::size_t staged() const { return staged_ - head_.load(std::memory_order_relaxed); }

  // Consumer: the next published item, or false when there is none.
  bool pop(T& out) {
    std::size_t tail = tail_.load(std::memory_order_relaxed);
    if (tail == cachedHead_) {
      cachedHead_ = head_.load(std::memory_order_acquire);
      if (tail == cachedHead_) return false;
    }
    out = items_[tail & mask_];
    tail_.store(tail + 1, std::memory_order_release);
    return true;
  }

  std::size_t capacity() const { return mask_ + 1; }

 private:
  static std::size_t roundUp(std::size_t n) {
    std::size_t p = 2;
    while (p < n) p <<= 1;
    return p;
  }

  const std::size_t mask_;
  std::unique_ptr<T[]> items_;
  // Producer side.
  alignas(64) std::size_t staged_ = 0;
  std::size_t cachedTail_ = 0;
  alignas(64) std::atomic<std::size_t> head_{0};
  // Consumer side.
  alignas(64) std::atomic<std::size_t> tail_{0};
  std::size_t cachedHead_ = 0;
};

}  // namespace velmo::audio
