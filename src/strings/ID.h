/*
 * Declares the string set whose Indonesian texts its constructor supplies.
 */
#pragma once

#include "strings/LVStrings.h"

// Indonesian.
class ID : public LVStrings {
public:
    ID();
};
