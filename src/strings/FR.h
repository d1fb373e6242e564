#pragma once

#include "strings/LVStrings.h"

// French, in the tu form a teacher uses with a beginner. A plain space may stand before
// ! ? : ; because the line breaker keeps those marks with the word before them.
class FR : public LVStrings {
public:
    FR();
};
