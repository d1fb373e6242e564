#pragma once

struct CommandLine;

// Renders the application headless as the command line asks and writes the PNG.
// Returns the process exit status.
int TakeScreenshot(const CommandLine& options);
