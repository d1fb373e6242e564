/*
 * Constructing it fills the inherited text fields with Polish wording.
 */
#pragma once

#include "strings/LVStrings.h"

class PL : public LVStrings {
public:
    PL();
};
