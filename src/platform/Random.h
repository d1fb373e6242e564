#pragma once

#include <cstdint>

// The one process-wide source of uniform random numbers. A run that calls Seed first draws the
// same sequence every time, on every machine; without Seed each run draws its own.
class Random {
public:
    // Uniform in [0, 1), with 53 random bits: never 1.
    static double Next();
    static void Seed(std::uint64_t seed);
};
