// The heap the start's windows are built in, faulted in ahead.
//
// The main thread's first touch of each fresh page of its heap is a page
// fault, and building and drawing the first windows touches a few thousand
// of them.  Where a fault is dear (a virtual machine's paged memory: about
// 13 us each, against well under 1 us on bare hardware) that is a large
// part of the start.  So a stretch of the heap is taken at once and handed
// to a thread of its own, which touches each of its pages and gives it back
// to malloc, while the toolkit starts beside the other reads made ahead:
// the windows are then built in pages already in place.
#pragma once

#include <cstddef>

// Takes about `bytes` of the heap for the start and has a thread fault
// them in and free them.  Called once, on the main thread, before the
// toolkit starts (the main thread's own heap is the one its windows use);
// a second call does nothing.
void PrepareStartHeap(std::size_t bytes);

// Once the first windows are drawn, and at any end of the program: waits
// for the thread (long done by then) and frees the block that kept the
// stretch from going back to the system.  Does nothing when there is
// nothing to end.
void EndStartHeap();
