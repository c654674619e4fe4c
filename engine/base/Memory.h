// The process's memory as the system sees it, and handing freed heap back to it.
#pragma once

namespace eng::memory {

// Resident memory now and at its highest so far, in KiB (0 where the system does not tell).
long residentKiB();
long peakResidentKiB();

// Lets the C library keep freed heap during play instead of giving it back (and faulting it in again)
// at every large free; the program returns it at moments of its choosing with returnFreedHeap(). Threads
// started afterwards share the one heap.
void keepFreedHeapUntilAsked();
// Gives the freed heap back to the system. Returns the resident KiB released (may be 0).
long returnFreedHeap();

}  // namespace eng::memory
