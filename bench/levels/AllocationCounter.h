#pragma once
// Heap bytes in use and their peak, counted by this program's operator new.

#include <cstddef>

namespace vajeh::bench {

size_t HeapInUse();
size_t HeapPeak();
// The peak restarts from what is in use now.
void ResetHeapPeak();

}  // namespace vajeh::bench
