#pragma once
// Measured rounds that start as the first such work of a program does: with no free memory left
// over from an earlier round. A round that reuses the pages a former round left behind skips the
// cost of asking the system for memory, which a user pays at the first import of a session; a
// small file would then be measured warm and a large one partly cold.

// Hands the allocator's free pages back to the system.
void ReleaseFreeHeap();
