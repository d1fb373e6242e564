#pragma once

#include "strings/LVStrings.h"

// Italian, in the tu form a teacher uses with a beginner; ISO is plural ("gli ISO") as
// Italian photographers say it.
class IT : public LVStrings {
public:
    IT();
};
