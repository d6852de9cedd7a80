#pragma once
// The peak of the process's resident memory over a measured stretch of work.

// Starts a new stretch: the peak falls back to what the process holds now. False when the
// system does not allow it (the peak then counts from the start of the process).
bool ResetPeakMemory();
// The highest resident memory of the process since the last reset, in MiB; 0 when unknown.
double PeakMemoryMiB();
// What the process holds now, in MiB; 0 when unknown.
double CurrentMemoryMiB();
