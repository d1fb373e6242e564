#pragma once

#include "strings/LVStrings.h"

// The German table.
class DE : public LVStrings {
public:
    DE();
};
