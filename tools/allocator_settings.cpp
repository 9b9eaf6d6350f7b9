#include "allocator_settings.h"

#include <stdlib.h>  // defines __GLIBC__ under glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace terralith_cli {

void KeepFreedMemoryForReuse() {
#if defined(__GLIBC__)
  // Free memory at a heap's top is given back only beyond this much.
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
  // A heap grows by this much more than the allocation needs; pages are
  // still faulted in only when touched.
  mallopt(M_TOP_PAD, 64 << 20);
#endif
}

}  // namespace terralith_cli
