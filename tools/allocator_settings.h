#ifndef TERRALITH_TOOLS_ALLOCATOR_SETTINGS_H
#define TERRALITH_TOOLS_ALLOCATOR_SETTINGS_H

// Conversions on several threads share one address space, and every change
// to its mappings (growing a thread's malloc heap with mprotect, handing
// freed memory back with munmap or madvise) takes the address-space lock for
// writing: meanwhile every other thread's page faults wait. Separate
// processes never wait on each other that way. So the command lets malloc
// keep what it has freed for the next file and grow its heaps in large
// steps: the mappings then seldom change and, reused, fresh pages need not
// be faulted in again. The cost is memory held until the command ends.

namespace terralith_cli {

// Call before the conversions start. Without glibc it does nothing.
void KeepFreedMemoryForReuse();

}  // namespace terralith_cli

#endif
