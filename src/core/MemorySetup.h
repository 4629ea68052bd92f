// How the process takes memory for its large short-lived buffers.
#pragma once

namespace qm7 {

// Large short-lived buffers (a contest file's bytes and text, the table read from it)
// come from the heap, and their memory is kept for the next one. With the C library's
// defaults the first such buffer freed moves the size above which memory is mapped
// afresh, and later ones can land above it: every open and save then maps new pages and
// faults each one in. Called first thing in main.
void KeepLargeBuffersOnTheHeap();

}  // namespace qm7
