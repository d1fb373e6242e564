#include "models/Round.h"

#include <cmath>

// floor(x + 0.5) would carry 0.49999999999999994 up to 1; comparing the fraction does not.
double Round::Nearest(double value) {
    const double whole = std::floor(value);
    return value - whole >= 0.5 ? whole + 1 : whole;
}

double Round::Third(double value) { return Nearest(3 * value) / 3; }
