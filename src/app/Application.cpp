#include "app/Application.h"

#include "models/LumavoState.h"

std::unique_ptr<LumavoState> CreateLumavo() {
    return std::make_unique<LumavoState>([](LumavoState&) {});
}
