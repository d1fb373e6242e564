#pragma once

#include "strings/LVStrings.h"

// Ukrainian: the table is named after the language code "uk", not the country.
class UK : public LVStrings {
public:
    UK();
};
