#pragma once

#include <QImage>

class Harness;
class OutputFile;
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

// Prepares the file named for a command's output; on failure says why in one line.
bool PrepareOutput(OutputFile& output);
// Writes `image` there as a PNG; on failure says why in one line and leaves what was there.
bool WritePng(OutputFile& output, const QImage& image);

// Takes one photo headless with the settings of the command line and writes it as a PNG.
// Returns the process exit status.
int RenderPhoto(const CommandLine& options);
