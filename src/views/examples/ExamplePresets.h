#pragma once

#include "models/LoadableSettings.h"

#include <vector>

// The nine ready-made set-ups of the Examples screen, each showing one lesson: preset 1 belongs to
// example1_mc, and so on. The build renders each into the picture the screen shows for it.
namespace ExamplePresets {
constexpr int COUNT = 9;
std::vector<LoadableSettings> All();
// The picture of preset `number` (1 to COUNT) in the resource.
QString PicturePath(int number);
}  // namespace ExamplePresets
