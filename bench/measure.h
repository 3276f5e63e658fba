#pragma once

// What a benchmark reads about its own process.

// Wall-clock seconds since the process was started, its start-up included.
double secondsSinceProcessStart();
// CPU seconds the process has used, user and system.
double cpuSeconds();
// Resident memory.
long residentKiB();
// Heap memory the program holds allocated, not counting what the allocator keeps in reserve.
long heapInUseKiB();
