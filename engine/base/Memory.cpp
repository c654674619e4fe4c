#include "engine/base/Memory.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace eng::memory {

long residentKiB() {
    long pages = 0, resident = 0;
    FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return 0;
    int got = std::fscanf(f, "%ld %ld", &pages, &resident);
    std::fclose(f);
    if (got != 2) return 0;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

long peakResidentKiB() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

void keepFreedHeapUntilAsked() {
#if defined(__GLIBC__)
    // Pictures of a few MiB would otherwise each get their own mapping, made and unmade on every decode;
    // with a fixed, high mapping threshold they come from the heap, and a high trim threshold keeps a
    // free from shrinking the heap every frame. Scene changes call returnFreedHeap().
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
    // One heap for every thread: the picture decoders' buffers would otherwise each grow an arena of
    // their own, which keeps its freed pictures (about 8 MiB more, and more the longer a run plays).
    // The threads allocate a few large buffers a picture, so sharing the lock costs nothing that shows.
    mallopt(M_ARENA_MAX, 1);
#endif
}

long returnFreedHeap() {
    long before = residentKiB();
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
    long after = residentKiB();
    return before > after ? before - after : 0;
}

}  // namespace eng::memory
