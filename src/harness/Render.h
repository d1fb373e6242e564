#pragma once

#include "app/PhotoReport.h"

#include <QImage>

class Harness;
struct CommandLine;
struct LoadableSettings;

// Brings the running application on `harness` to the viewfinder, sending the start-up's Overview
// hint away with the Back key as a user would.
void GoToViewfinder(Harness& harness);
// From the viewfinder, opens one of the menu's screens as its item would; the clock is left
// where the opening starts.
void OpenFromMenu(Harness& harness, const QString& view);

// Loads the settings into the running application on `harness`, presses the shutter in the
// viewfinder and lets the clock run until the photo is done. Returns the final image, or a
// null image when no photo could be made.
QImage TakePhoto(Harness& harness, const LoadableSettings& settings);

// Takes one photo headless with the settings, size, language and seed of the command line, in
// a temporary store of its own and a fresh application, so that each photo is the first.
TakenPhoto TakeHeadlessPhoto(const CommandLine& options);
