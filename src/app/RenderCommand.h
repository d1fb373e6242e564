#pragma once

struct CommandLine;

// `lumavo render`: one photo written as a PNG, with its report as JSON on request, or a batch
// of them, each line's report on a line of its own. Returns the process exit status.
int RunRender(const CommandLine& options);
