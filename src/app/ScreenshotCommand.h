#pragma once

struct CommandLine;

// `lumavo screenshot`: the app headless, as the command line asks, written as a PNG. Returns
// the process exit status.
int RunScreenshot(const CommandLine& options);
