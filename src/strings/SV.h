#pragma once

#include "strings/LVStrings.h"

// The Swedish table.
class SV : public LVStrings {
public:
    SV();
};
