#pragma once

#include <cstdint>

// Counts the heap allocations (malloc, calloc, realloc, new: every way Qt and the standard
// library allocate) of all threads while counting is on.
namespace AllocationCounter {
void start();
// The allocations since start(); counting stops.
uint64_t stop();
} // namespace AllocationCounter
