/*
 * Declares an LVStrings subclass that adds nothing but its own constructor.
 */
#pragma once

#include "strings/LVStrings.h"

// Brazilian Portuguese.
class PT : public LVStrings {
public:
    PT();
};
