#pragma once

#include <memory>

class LumavoState;

// The whole application: the root with every screen that exists, as the window, the screenshot
// command and the scenario tests build it.
std::unique_ptr<LumavoState> CreateLumavo();
