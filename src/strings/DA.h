#pragma once

#include "strings/LVStrings.h"

// The Danish table.
class DA : public LVStrings {
public:
    DA();
};
