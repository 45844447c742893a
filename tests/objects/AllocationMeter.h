#pragma once

#include <cstddef>

// The test program's operator new and delete keep count of the bytes in use, so that
// a test can see the most a call held at once.
class TAllocationMeter {
public:
    TAllocationMeter();
    // The most bytes held at once since construction, above what was held then.
    std::size_t PeakBytes() const;

private:
    std::size_t FBaseline;
};
