// The number of heap allocations of the whole process, counted by bench/alloc_count.cpp
// (which replaces the global operator new; link it only into benchmark and test programs).
#pragma once

#include <cstdint>

namespace mr_bench {

// Allocations made through any form of operator new since the program started (all threads).
std::uint64_t AllocCount();

}  // namespace mr_bench
