/*
 * Hands out small blocks from per-thread free lists, one list for each size class, and falls back
 * to operator new when a list is empty.
 */
#include "engine/core/recycled.h"

#include <array>
#include <new>
#include <utility>

namespace tovik {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kChecksMemory = true;
#elif defined(__has_feature)
constexpr bool kChecksMemory = __has_feature(address_sanitizer);
#else
constexpr bool kChecksMemory = false;
#endif

constexpr size_t kGrain = alignof(std::max_align_t), kLargest = 512;

struct FreeBlock {
  FreeBlock* next;
};

/// The blocks given back, by size in grains. Nothing to destroy, so that it serves until the thread is gone.
thread_local std::array<FreeBlock*, kLargest / kGrain> freeBlocks{};

bool IsRecycled(size_t bytes) { return !kChecksMemory && bytes > 0 && bytes <= kLargest; }
// With a grain of 16, sizes 1 to 16 share list 0 and 17 to 32 share list 1.
FreeBlock*& FreeBlocksOf(size_t bytes) { return freeBlocks[(bytes - 1) / kGrain]; }

}  // namespace

void* recycled::Take(size_t bytes) {
  if (!IsRecycled(bytes)) return ::operator new(bytes);
  FreeBlock*& first = FreeBlocksOf(bytes);
  // Rounded up to whole grains, so the block can later serve any size in its class.
  if (!first) return ::operator new((bytes + kGrain - 1) / kGrain * kGrain);
  return std::exchange(first, first->next);
}

void recycled::Give(void* block, size_t bytes) noexcept {
  if (!block) return;
  if (!IsRecycled(bytes)) return ::operator delete(block, bytes);
  FreeBlock*& first = FreeBlocksOf(bytes);
  // The link lives inside the free block itself, so the list needs no memory of its own.
  first = new (block) FreeBlock{first};
}

}  // namespace tovik
