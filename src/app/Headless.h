#pragma once

#include "app/PhotoReport.h"

#include <QImage>
#include <QString>

class HeadlessStage;
struct CommandLine;
struct LoadableSettings;

// What the app does without a window. Each run has a temporary store of its own and a fresh
// application, so that it is the first run and the user's own store is never read or written.

// One photo with the settings, size, density, language and seed of the command line.
TakenPhoto TakeHeadlessPhoto(const CommandLine& options);

// What the app shows once its start-up has settled, at the command line's size, density,
// language and touch screen: the view it names, opened as its menu item would, or without one
// the camera screen with the start-up's Overview hint; or the one-line reason there is none.
struct HeadlessScreenshot {
    QImage image;
    QString error;
};
HeadlessScreenshot TakeHeadlessScreenshot(const CommandLine& options);

// The steps of a headless run, also for the harness's tests.
// Brings the running application to the viewfinder, sending the start-up's Overview hint away
// with the Back key as a user would.
void GoToViewfinder(HeadlessStage& run);
// From the viewfinder, opens one of the menu's screens as its item would; the clock is left
// where the opening starts.
void OpenFromMenu(HeadlessStage& run, const QString& view);
// Loads the settings, presses the shutter in the viewfinder and lets the clock run until the
// photo is done. Returns the final image, or a null image when no photo could be made.
QImage TakePhoto(HeadlessStage& run, const LoadableSettings& settings);
