#pragma once
// Counts the calls of the global operator new while counting is on. Linking AllocCounter.cpp into a
// program replaces operator new and delete for the whole program.
//   AllocCounter::Start(); game.Frames(600); long n = AllocCounter::Stop();
// With FL_ALLOC_TRACE=N in the environment, the first N counted allocations print a backtrace on
// stderr (link with -rdynamic for names).
#include <cstddef>

class AllocCounter {
public:
    static void Start();
    // The allocations since Start.
    static long Stop();
    static long Bytes();
};
