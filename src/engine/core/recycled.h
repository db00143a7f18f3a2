#pragma once

#include <cstddef>

namespace tovik {

/// Memory for small objects that the game makes and drops by the thousand, as it does tweens. A block given back is
/// kept for the next request of its size on the same thread and never returned, so that a thread keeps at most what it
/// once had in use at a time. Larger requests go to the usual allocator, and so does everything in a build that checks
/// memory, so that a use after freeing is still found.
namespace recycled {
void* Take(size_t bytes);
/// `bytes` as asked of `Take`.
void Give(void* block, size_t bytes) noexcept;
}  // namespace recycled

/// An allocator for containers and `std::allocate_shared`.
template <class T>
struct Recycling {
  using value_type = T;

  Recycling() = default;
  template <class U>
  Recycling(const Recycling<U>&) {}

  T* allocate(size_t count) {
    static_assert(alignof(T) <= alignof(std::max_align_t));
    return static_cast<T*>(recycled::Take(count * sizeof(T)));
  }
  void deallocate(T* block, size_t count) noexcept { recycled::Give(block, count * sizeof(T)); }

  template <class U>
  bool operator==(const Recycling<U>&) const {
    return true;
  }
};

/// A base whose classes, and the classes derived from them, are made with recycled memory. Objects deleted through
/// a base need its destructor to be virtual, as always.
struct Recycled {
  static void* operator new(size_t bytes) { return recycled::Take(bytes); }
  static void operator delete(void* block, size_t bytes) noexcept { recycled::Give(block, bytes); }
};

}  // namespace tovik
