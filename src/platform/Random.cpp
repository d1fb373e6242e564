#include "platform/Random.h"

#include <random>

namespace {

std::mt19937_64& Engine() {
    static std::mt19937_64 engine{std::random_device{}()};
    return engine;
}

}  // namespace

double Random::Next() {
    // Built from the engine's bits, not uniform_real_distribution, whose output differs between
    // standard libraries and which may round up to 1.
    return static_cast<double>(Engine()() >> 11) * 0x1.0p-53;
}

void Random::Seed(std::uint64_t seed) { Engine().seed(seed); }
