#pragma once

#include "strings/LVStrings.h"

// Spanish, in the tu form a teacher uses with a beginner; neutral between Spain and the
// Americas (present and simple past, no vosotros).
class ES : public LVStrings {
public:
    ES();
};
