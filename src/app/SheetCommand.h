#pragma once

struct CommandLine;

// `lumavo sheet`: the worksheet of the nine examples, or of a batch's photos, written as a PDF.
// Returns the process exit status.
int RunSheet(const CommandLine& options);
