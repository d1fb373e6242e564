/*
 * Adds only a constructor; every text field comes from LVStrings.
 */
#pragma once

#include "strings/LVStrings.h"

class KO : public LVStrings {
public:
    KO();
};
