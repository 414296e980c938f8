// Interposes the C allocator of the benchmark program: every allocation, whether through
// operator new, QArrayData or the font machinery, passes through malloc, calloc or realloc.
#include "AllocationCounter.h"

#include <atomic>
#include <cstddef>

extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* pointer, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
}

namespace {

std::atomic<bool> Counting { false };
std::atomic<uint64_t> Count { 0 };

inline void Note()
{
    if (Counting.load(std::memory_order_relaxed))
        Count.fetch_add(1, std::memory_order_relaxed);
}

} // namespace

extern "C" {

void* malloc(size_t size)
{
    Note();
    return __libc_malloc(size);
}

void* calloc(size_t count, size_t size)
{
    Note();
    return __libc_calloc(count, size);
}

void* realloc(void* pointer, size_t size)
{
    Note();
    return __libc_realloc(pointer, size);
}

void* memalign(size_t alignment, size_t size)
{
    Note();
    return __libc_memalign(alignment, size);
}

void* aligned_alloc(size_t alignment, size_t size)
{
    Note();
    return __libc_memalign(alignment, size);
}

int posix_memalign(void** result, size_t alignment, size_t size)
{
    Note();
    void* pointer = __libc_memalign(alignment, size);
    if (!pointer)
        return 12; // ENOMEM
    *result = pointer;
    return 0;
}

} // extern "C"

namespace AllocationCounter {

void start()
{
    Count.store(0);
    Counting.store(true);
}

uint64_t stop()
{
    Counting.store(false);
    return Count.load();
}

} // namespace AllocationCounter
