/*
 * Replaces the ordinary global operator new and delete so that heap blocks pass through Allocate
 * and Release, which keep the usable bytes, not the requested ones, in one atomic and their
 * highest total in another.
 */
#include "bench/levels/AllocationCounter.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace vajeh::bench {
namespace {

std::atomic<size_t> inUse{0};
std::atomic<size_t> peak{0};

void* Allocate(size_t size) {
  // malloc(0) may return null, which would read as a failure here.
  void* p = std::malloc(size == 0 ? 1 : size);
  if (!p) throw std::bad_alloc();
  size_t now = inUse.fetch_add(malloc_usable_size(p)) + malloc_usable_size(p);
  size_t seen = peak.load();
  // A failed exchange reloads seen, so the loop ends once the peak is at least now.
  while (now > seen && !peak.compare_exchange_weak(seen, now)) {
  }
  return p;
}

void Release(void* p) noexcept {
  if (!p) return;
  inUse.fetch_sub(malloc_usable_size(p));
  std::free(p);
}

}  // namespace

size_t HeapInUse() { return inUse.load(); }
size_t HeapPeak() { return peak.load(); }
void ResetHeapPeak() { peak.store(inUse.load()); }

}  // namespace vajeh::bench

void* operator new(size_t size) { return vajeh::bench::Allocate(size); }
void* operator new[](size_t size) { return vajeh::bench::Allocate(size); }
void operator delete(void* p) noexcept { vajeh::bench::Release(p); }
void operator delete[](void* p) noexcept { vajeh::bench::Release(p); }
void operator delete(void* p, size_t) noexcept { vajeh::bench::Release(p); }
void operator delete[](void* p, size_t) noexcept { vajeh::bench::Release(p); }
