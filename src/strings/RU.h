/*
 * Adds a subclass of LVStrings that supplies only its own constructor.
 */
#pragma once

#include "strings/LVStrings.h"

class RU : public LVStrings {
public:
    RU();
};
