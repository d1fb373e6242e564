/*
 * Declares the LVStrings subclass whose constructor, in RO.cpp, assigns the texts.
 */
#pragma once

#include "strings/LVStrings.h"

// Romanian.
class RO : public LVStrings {
public:
    RO();
};
