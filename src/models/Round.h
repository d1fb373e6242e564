#pragma once

// Rounding with exact halves going up, toward plus infinity: -19.5 becomes -19, not -20.
class Round {
public:
    static double Nearest(double value);
    // The nearest whole number of thirds.
    static double Third(double value);
};
