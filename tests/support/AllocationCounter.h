#pragma once

#include <cstddef>

namespace halvorn::testing {

// Counts heap allocations (every form of operator new) made on this thread while it is alive. The test
// binary replaces the global operator new and delete for this; no other test file may replace them.
// Scopes nest: each counts from its own construction.
class ScopedAllocationCount {
public:
    ScopedAllocationCount();
    ~ScopedAllocationCount();
    ScopedAllocationCount(const ScopedAllocationCount&) = delete;
    ScopedAllocationCount& operator=(const ScopedAllocationCount&) = delete;

    size_t Count() const;

private:
    size_t _startCount;
};

}  // namespace halvorn::testing
