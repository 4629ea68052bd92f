#include "MemorySetup.h"

#include <cstdlib>  // defines __GLIBC__ with the GNU C library

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace qm7 {

void KeepLargeBuffersOnTheHeap() {
#if defined(__GLIBC__)
    // Far above anything the program holds at once (a full contest is about 1 MB).
    constexpr int Limit = 16 * 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, Limit);
    mallopt(M_TRIM_THRESHOLD, Limit);
#endif
}

}  // namespace qm7
