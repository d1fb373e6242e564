#pragma once

#include <QImage>

class Harness;
struct CommandLine;
struct LoadableSettings;

// Brings the running application on `harness` to the viewfinder, sending the start-up's Overview
// hint away with the Back key as a user would.
void GoToViewfinder(Harness& harness);

// Loads the settings into the running application on `harness`, presses the shutter in the
// viewfinder and lets the clock run until the photo is done. Returns the final image, or a
// null image when no photo could be made.
QImage TakePhoto(Harness& harness, const LoadableSettings& settings);

// Takes one photo headless with the settings of the command line and writes it as a PNG.
// Returns the process exit status.
int RenderPhoto(const CommandLine& options);
