#pragma once

// What a benchmark reads about its own process.

// Wall-clock seconds since the process was started, its start-up included: since the moment in
// BENCH_LAUNCHED_AT (seconds since the epoch) when the launcher sets it.
double secondsSinceProcessStart();
// CPU seconds the process has used, user and system.
double cpuSeconds();
// Resident memory.
long residentKiB();
// Heap memory the program holds allocated, not counting what the allocator keeps in reserve.
long heapInUseKiB();

// Lets Qt handle the events that are waiting, the repaints among them.
void settle();
