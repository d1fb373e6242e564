#pragma once

#include "strings/LVStrings.h"

// The reference table: the other languages are translated from these texts.
class EN : public LVStrings {
public:
    EN();
};
