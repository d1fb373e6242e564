#include "app/Application.h"

#include "models/LumavoState.h"
#include "views/camera/LumavoView.h"

std::unique_ptr<LumavoState> CreateLumavo() {
    return std::make_unique<LumavoState>(
        [](LumavoState& root) { root.scene = root.AddChild(std::make_unique<LumavoView>(&root)); });
}
